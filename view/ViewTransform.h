// The mapping between world coordinates and the pixels of the view.
//
// World coordinates: x to the right, y upwards, in the model's length unit.
// Pixels: x to the right, y downwards. The off-screen buffer is larger than
// the window (1.8 screens) and the window shows it from a margin of 0.4
// screen, so that a pan of up to 0.4 screen each way can be shown from the
// buffer. A world point (X, Y) lies in the buffer at
//     px = ZoomFactor * X - ScrLeft,  py = ScrTop - ZoomFactor * Y
// and the window's top-left pixel shows the world point (ScaleLeft, ScaleTop):
//     ScrLeft = ScaleLeft * ZoomFactor - MarginX,
//     ScrTop  = ScaleTop * ZoomFactor + MarginY.
#pragma once

#include <cmath>

namespace quarnel::view {

// To the nearest whole number, halves to the even one: the one rule by which
// the view turns a coordinate into pixels.
inline long Nearest(double v) {
    return std::lrint(v);
}

class ViewTransform {
public:
    // Buffer size and margins from the screen size in pixels.
    void Layout(int screenWidth, int screenHeight);
    // The window's client size in pixels.
    void Resize(int viewWidth, int viewHeight);

    float ZoomFactor() const { return zoom_; }
    float ScrLeft() const { return scrLeft_; }
    float ScrTop() const { return scrTop_; }
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    // The visible world window; ScaleHeight is negative (y runs upwards).
    float ScaleWidth() const { return static_cast<float>(viewWidth_) / zoom_; }
    float ScaleHeight() const { return -static_cast<float>(viewHeight_) / zoom_; }
    int ViewWidth() const { return viewWidth_; }
    int ViewHeight() const { return viewHeight_; }
    float MarginX() const { return marginX_; }
    float MarginY() const { return marginY_; }
    int BufferWidth() const { return bufferWidth_; }
    int BufferHeight() const { return bufferHeight_; }

    // World point to buffer pixel (not rounded).
    double BufferX(double x) const { return zoom_ * x - scrLeft_; }
    double BufferY(double y) const { return scrTop_ - zoom_ * y; }
    // Window pixel to world point.
    double WorldX(double windowX) const { return scaleLeft_ + windowX / zoom_; }
    double WorldY(double windowY) const { return scaleTop_ - windowY / zoom_; }

    // Moves the world window by (dx, dy) world units: the picture follows.
    void Pan(float dx, float dy);
    // Zooms by a factor; refused (false, nothing changed) when the new zoom
    // factor would leave 0.00001 .. 100000. With `centre` the world point
    // (px, py) keeps its window position, else the window's centre does.
    bool ZoomDelta(float delta, bool centre, float px, float py);
    // Fits the rectangle into the window, centred; refused (false) when the
    // fitting factor lies outside 0.0001 .. 10000, so also for a rectangle of
    // no extent. While a picture is captured (`capturing`) the buffer has no
    // margins and the window's scale is left alone.
    bool ZoomWindow(float x1, float y1, float x2, float y2, bool capturing);

    // Sets the state directly (the 3-D scene and picture capture do).
    void SetZoomFactor(float zoom) { zoom_ = zoom; }
    void SetScale(float left, float top);

private:
    void UpdateScreenOrigin();

    float zoom_ = 1;
    float scrLeft_ = 0;
    float scrTop_ = 0;
    float scaleLeft_ = 0;
    float scaleTop_ = 0;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
    float marginX_ = 0;
    float marginY_ = 0;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
};

} // namespace quarnel::view
