// A picture in memory: 8-bit red, green, blue per pixel, rows from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarnel::platform {

struct RgbImage {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 3 bytes: R, G, B; row 0 is the top row

    const std::uint8_t* Pixel(std::size_t x, std::size_t y) const {
        return &pixels[(y * width + x) * 3];
    }
};

} // namespace quarnel::platform
