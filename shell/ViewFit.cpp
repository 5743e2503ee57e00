#include "shell/ViewFit.h"

#include <algorithm>
#include <array>

namespace quarnel::shell {

namespace {

// Pixels per model unit that fit a box of that extent into the strip.
double Scale(const PixelRect& strip, double width, double height) {
    if (strip.Empty()) return 0;
    const double across = width > 0 ? strip.width / width : 0;
    const double down = height > 0 ? strip.height / height : 0;
    if (across == 0) return down;
    if (down == 0) return across;
    return std::min(across, down);
}

} // namespace

ModelWindow FitIntoFreePart(const ModelWindow& box, int viewWidth, int viewHeight, PixelRect covered) {
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    if (viewWidth <= 0 || viewHeight <= 0 || (width <= 0 && height <= 0)) return box;
    // The covered part as it lies within the view.
    const int coverLeft = std::clamp(covered.left, 0, viewWidth);
    const int coverTop = std::clamp(covered.top, 0, viewHeight);
    const int coverRight = std::clamp(covered.left + covered.width, 0, viewWidth);
    const int coverBottom = std::clamp(covered.top + covered.height, 0, viewHeight);
    if (covered.Empty() || coverRight <= coverLeft || coverBottom <= coverTop) return box;

    const std::array<PixelRect, 4> strips{{
        {0, 0, viewWidth, coverTop},
        {0, coverBottom, viewWidth, viewHeight - coverBottom},
        {0, 0, coverLeft, viewHeight},
        {coverRight, 0, viewWidth - coverRight, viewHeight},
    }};
    const PixelRect* best = nullptr;
    double scale = 0;
    for (const PixelRect& strip : strips) {
        const double s = Scale(strip, width, height);
        if (s > scale) {
            scale = s;
            best = &strip;
        }
    }
    if (best == nullptr) return box;
    // The box's centre at the strip's centre.
    const double centreX = (box.left + box.right) / 2.0;
    const double centreY = (box.bottom + box.top) / 2.0;
    const double left = centreX - (best->left + best->width / 2.0) / scale;
    const double top = centreY + (best->top + best->height / 2.0) / scale;
    return {static_cast<float>(left), static_cast<float>(top - viewHeight / scale),
            static_cast<float>(left + viewWidth / scale), static_cast<float>(top)};
}

} // namespace quarnel::shell
