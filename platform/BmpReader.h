// Reads Windows bitmap files (BMP) as the view's picture export and other
// programs write them.
//
// Supported: the file header "BM" with the core (12-byte) or info (40-byte
// and longer, V4 and V5) headers; 1, 4 and 8 bits per pixel with a colour
// table; 16 and 32 bits per pixel plain (5-5-5, B-G-R-x) or with bit-field
// masks; 24 bits per pixel; rows bottom-up or top-down. Alpha is dropped.
// Not supported: run-length and embedded JPEG/PNG compression.
//
// Failure rules: ReadBmp never reads outside the given bytes; a file it cannot
// read gives false with a short English reason.
#pragma once

#include "platform/RgbImage.h"

#include <string>
#include <string_view>

namespace quarnel::platform {

// The largest picture read, in pixels (well above any screen or print export).
inline constexpr std::size_t kMaxBmpPixels = 100'000'000;

bool ReadBmp(std::string_view bytes, RgbImage& image, std::string& reason);

} // namespace quarnel::platform
