#include "view/ResultColorScale.h"

namespace quarnel::view {

void ResultColorScale::SetRange(float low, float high) {
    steps_.resize(11);
    for (int i = 0; i <= 10; ++i)
        steps_[i].Value = low + (high - low) * static_cast<float>(i) / 10;
    steps_[10].Value = high;
}

Colour ResultColorScale::ColourOf(float value) const {
    if (steps_.size() < 11) return 0;
    int k = 1;
    while (k < 10 && !(steps_[k].Value > value))
        ++k;
    return steps_[k - 1].Color;
}

} // namespace quarnel::view
