// The section pictures of the report writers: a section of a document's
// table drawn into the section editor's picture area (2500 × 3000 twips)
// without any window, saved as a bitmap file.
#pragma once

#include <string>

#include "model/SteelSectionTable.h"

namespace quarnel::sections {

class SectionImage;

// Draws the section (its properties recomputed on a copy; no holes) on the
// picture; with `compact` the picture has no grid, axes or dimension names.
void DrawSectionPicture(const SectionRecord& section, SectionImage& picture, bool compact);

// Draws the section as DrawSectionPicture does and writes it to `path` in
// the image format ("BMP", "PNG"); true when the file was written.
bool SaveSectionPicture(const SectionRecord& section, SectionImage& picture,
                        const std::string& path, const char* format, bool compact);

// The same on the section editor's picture area, as a bitmap file.
bool SaveSectionBitmap(const SectionRecord& section, const std::string& bitmapPath,
                       bool compact = false);

// Gives the results page and the element inspector their section pictures.
void InstallSectionPictures();

} // namespace quarnel::sections
