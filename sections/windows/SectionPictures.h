// The section pictures of the report writers: a section of a document's
// table drawn into the section editor's picture area (2500 × 3000 twips)
// without any window, saved as a bitmap file.
#pragma once

#include <string>

#include "model/SteelSectionTable.h"

namespace quarnel::sections {

class SectionImage;

// Draws the section (its properties recomputed on a copy; no holes) on the
// picture and writes it to `path` in the image format ("BMP", "PNG"); true
// when the file was written. With `compact` the picture has no grid, axes or
// dimension names.
bool SaveSectionPicture(const SectionRecord& section, SectionImage& picture,
                        const std::string& path, const char* format, bool compact);

// The same on the section editor's picture area, as a bitmap file.
bool SaveSectionBitmap(const SectionRecord& section, const std::string& bitmapPath,
                       bool compact = false);

// Gives the results page its section pictures.
void InstallSectionPictures();

} // namespace quarnel::sections
