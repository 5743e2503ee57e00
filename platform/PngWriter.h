// Writes a picture as a PNG file image: 8-bit RGB, not interlaced, the pixel
// rows zlib-compressed at the best compression.
#pragma once

#include "platform/RgbImage.h"

#include <string>

namespace quarnel::platform {

// The bytes of the PNG file. Throws std::invalid_argument for an image
// without pixels (or not width * height * 3 bytes), std::runtime_error when
// compression fails.
std::string EncodePng(const RgbImage& image);

} // namespace quarnel::platform
