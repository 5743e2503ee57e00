#include "view/ViewTransform.h"

#include <algorithm>

namespace quarnel::view {

void ViewTransform::Layout(int screenWidth, int screenHeight) {
    bufferWidth_ = static_cast<int>(Nearest(screenWidth * 1.8));
    bufferHeight_ = static_cast<int>(Nearest(screenHeight * 1.8));
    marginX_ = static_cast<float>(screenWidth * 0.4);
    marginY_ = static_cast<float>(screenHeight * 0.4);
    UpdateScreenOrigin();
}

void ViewTransform::Resize(int viewWidth, int viewHeight) {
    viewWidth_ = viewWidth;
    viewHeight_ = viewHeight;
}

void ViewTransform::SetScale(float left, float top) {
    scaleLeft_ = left;
    scaleTop_ = top;
    UpdateScreenOrigin();
}

void ViewTransform::UpdateScreenOrigin() {
    scrLeft_ = scaleLeft_ * zoom_ - marginX_;
    scrTop_ = scaleTop_ * zoom_ + marginY_;
}

void ViewTransform::Pan(float dx, float dy) {
    scaleLeft_ -= dx;
    scaleTop_ -= dy;
    UpdateScreenOrigin();
}

bool ViewTransform::ZoomDelta(float delta, bool centre, float px, float py) {
    const float zoom = zoom_ * delta;
    if (!(zoom <= 100000.0f && zoom >= 0.00001f)) return false;
    zoom_ = zoom;
    if (centre) {
        scaleLeft_ = px + (scaleLeft_ - px) / delta;
        scaleTop_ = py + (scaleTop_ - py) / delta;
    } else {
        scaleLeft_ -= (1 - delta) * ScaleWidth() / 2;
        scaleTop_ -= (1 - delta) * ScaleHeight() / 2;
    }
    UpdateScreenOrigin();
    return true;
}

bool ViewTransform::ZoomWindow(float x1, float y1, float x2, float y2, bool capturing) {
    const float dx = std::abs(x2 - x1);
    const float dy = std::abs(y2 - y1);
    float f = dy != 0 ? static_cast<float>(viewHeight_) / dy : 0;
    if (dx != 0) {
        const float fx = static_cast<float>(viewWidth_) / dx;
        if (fx < f || dy == 0) f = fx;
    }
    if (!(f <= 10000.0f && f >= 0.0001f)) return false;
    zoom_ = f;
    scrLeft_ = f * (std::min(x1, x2) + dx / 2) - static_cast<float>(viewWidth_) / 2;
    scrTop_ = f * (std::max(y1, y2) - dy / 2) + static_cast<float>(viewHeight_) / 2;
    if (!capturing) {
        scaleLeft_ = scrLeft_ / f;
        scaleTop_ = scrTop_ / f;
        scrLeft_ -= marginX_;
        scrTop_ += marginY_;
    }
    return true;
}

} // namespace quarnel::view
