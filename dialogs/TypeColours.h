// The colours of new plate and beam types: every component is its base less
// 80 times a uniform random number in [0, 1), red, green and blue drawn in
// that order, each rounded to the nearest whole number (halves to even).
#pragma once

#include <cstdint>

namespace quarnel::dialogs {

class TypeColours {
public:
    // RGB (red in the lowest byte) from the bases of the three components.
    static std::int32_t Draw(int red, int green, int blue);
    // Starts the generator (a std::mt19937 read through
    // std::uniform_real_distribution<double>(0, 1)) again from `seed`.
    static void Seed(std::uint32_t seed);
};

} // namespace quarnel::dialogs
