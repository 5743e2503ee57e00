// The section pictures of the reinforced-concrete design results page: the
// section editor's drawing, without dimensions, on a picture of 200 × 200
// pixels (3000 twips at 96 dpi) written directly as a PNG file.
#pragma once

namespace quarnel::design {

// The side of a picture, pixels.
inline constexpr int kRcPictureSide = 200;

// Gives the design run its section pictures (the program does this at
// start-up).
void InstallRcSectionPictures();

} // namespace quarnel::design
