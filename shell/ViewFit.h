// Fitting a part of the model into the part of the view that a window over
// it (the command window) leaves free.
#pragma once

namespace quarnel::shell {

// A rectangle of the view in pixels, from the view's top left corner, y down.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// A window of the model in model units, y up.
struct ModelWindow {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// The model window to zoom the whole view to (clsView::ZoomWindow fits a
// window of the view's proportions exactly) so that `box` shows as large as
// it can in one of the four strips of the view beside `covered` (above,
// below, left of or right of it), centred in that strip. A box with no
// extent, a view of no size or nothing covered gives `box` itself.
ModelWindow FitIntoFreePart(const ModelWindow& box, int viewWidth, int viewHeight, PixelRect covered);

} // namespace quarnel::shell
