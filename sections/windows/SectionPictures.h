// The section pictures of the report writers: a section of a document's
// table drawn into the section editor's picture area (2500 × 3000 twips)
// without any window, saved as a bitmap file.
#pragma once

#include <string>

#include "model/SteelSectionTable.h"

namespace quarnel::sections {

// Draws the section (its properties recomputed on a copy; no holes) and
// writes the picture to `bitmapPath`; true when the file was written. With
// `compact` the picture has no grid, axes or dimension names.
bool SaveSectionBitmap(const SectionRecord& section, const std::string& bitmapPath,
                       bool compact = false);

// Gives the results page its section pictures.
void InstallSectionPictures();

} // namespace quarnel::sections
