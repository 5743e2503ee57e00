// The section pictures of the design results pages, the section editor's
// drawing written directly as PNG files: an RC section without dimensions
// on 200 × 200 pixels (3000 twips at 96 dpi), a steel section on the
// editor's picture area.
#pragma once

namespace quarnel::design {

// The side of an RC section's picture, pixels.
inline constexpr int kRcPictureSide = 200;

// Gives the design runs their section pictures (the program does this at
// start-up).
void InstallDesignSectionPictures();

} // namespace quarnel::design
