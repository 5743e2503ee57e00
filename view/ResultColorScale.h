// The result colour scale: eleven steps of the model (clsFrame::ScaleColors),
// colours 0..9 fixed, levels 0..10 set by each drawing that uses the scale.
// A value takes the colour of the step below the first level above it, step
// 9 when no level is above it: the colours run from blue at the smallest
// value to red at the largest.
#pragma once

#include "model/FrameRecords.h"
#include "view/ViewStyle.h"

#include <vector>

namespace quarnel::view {

class ResultColorScale {
public:
    explicit ResultColorScale(std::vector<ColorStep>& steps) : steps_(steps) {}

    // Level 0 at `low`, level 10 at `high`, the others evenly between.
    void SetRange(float low, float high);
    Colour ColourOf(float value) const;

private:
    std::vector<ColorStep>& steps_;
};

} // namespace quarnel::view
