// Writes a picture as a PNG file image: 8-bit RGB, not interlaced, the pixel
// rows zlib-compressed at the best compression.
#pragma once

#include "platform/RgbImage.h"

#include <functional>
#include <string>

namespace quarnel::platform {

// The bytes of the PNG file. Throws std::invalid_argument for an image
// without pixels (or not width * height * 3 bytes), std::runtime_error when
// compression fails. A given `meanwhile` is called between the parts of the
// compression (the same bytes are written), so that a caller can keep its
// window alive over a large picture.
std::string EncodePng(const RgbImage& image, const std::function<void()>& meanwhile = {});

} // namespace quarnel::platform
