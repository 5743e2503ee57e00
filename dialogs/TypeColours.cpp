#include "dialogs/TypeColours.h"

#include <cmath>
#include <random>

namespace quarnel::dialogs {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

int Component(int base) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return static_cast<int>(std::nearbyint(base - 80 * uniform(Generator())));
}

} // namespace

std::int32_t TypeColours::Draw(int red, int green, int blue) {
    const int r = Component(red);
    const int g = Component(green);
    const int b = Component(blue);
    return r | (g << 8) | (b << 16);
}

void TypeColours::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

} // namespace quarnel::dialogs
