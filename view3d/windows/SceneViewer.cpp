/*
 * Carries state by value between a cls3D scene and a clsView. Both event handlers start from a
 * fresh snapshot made by Read; projecting copies the resulting limits and camera back into the
 * view, while drawing sends the scene's calls through an adapter to the view's pixel canvas.
 * Rectangles change convention on the way, since QRect counts its right and bottom pixels as
 * inside and the scene's strips end one past them.
 */
#include "view3d/windows/SceneViewer.h"

#include "view/PixelCanvas.h"
#include "view/ViewFontSet.h"
#include "view/clsView.h"
#include "view3d/SceneCanvas.h"

#include <vector>

namespace quarnel::view3d {

namespace {

// The scene's drawing calls as the view's pixel drawing, with the pen and
// brush made last.
class ViewSceneCanvas : public SceneCanvas {
public:
    explicit ViewSceneCanvas(view::clsView& view) : canvas_(view) {}

    void SetPen(std::int32_t colour, int width) override { pen_ = {colour, width}; }
    void SetBrush(std::int32_t colour) override { brush_ = {colour, view::BrushStyle::Solid}; }
    void Line(ScreenPoint from, ScreenPoint to) override {
        canvas_.Line(Pixel(from), Pixel(to), pen_);
    }
    void Polyline(std::span<const ScreenPoint> points) override {
        canvas_.Polyline(Pixels(points), pen_);
    }
    void Polygon(std::span<const ScreenPoint> points) override {
        canvas_.Polygon(Pixels(points), pen_, brush_);
    }
    // Takes its own colour and ignores the pen and brush; the point is the left end of the text's
    // bottom edge.
    void Text(ScreenPoint at, const std::string& text, std::int32_t colour) override {
        canvas_.Text(Pixel(at), text, view::ViewFontSet::Horizontal, view::TextAlign::Left,
                     view::PixelCanvas::Baseline::Bottom, colour);
    }

private:
    static view::PixelCanvas::Pixel Pixel(ScreenPoint p) { return {double(p.x), double(p.y)}; }
    // The points as pixels, in room kept from one shape to the next.
    const std::vector<view::PixelCanvas::Pixel>& Pixels(std::span<const ScreenPoint> points) {
        pixels_.clear();
        for (ScreenPoint p : points)
            pixels_.push_back(Pixel(p));
        // Every call refills the same buffer, so the reference is good only until the next one.
        return pixels_;
    }

    view::PixelCanvas canvas_;
    std::vector<view::PixelCanvas::Pixel> pixels_;
    view::ViewPen pen_;
    view::ViewBrush brush_;
};

} // namespace

SceneViewer::SceneViewer(cls3D& scene, view::clsView& view)
    : scene_(scene), view_(view),
      change_(view.Events().Change3D.Subscribe(
          [this](float zoom, float left, float top, float alpha, float beta) {
              Change3D(zoom, left, top, alpha, beta);
          })),
      redraw_(view.Events().Redraw.Subscribe([this] { Redraw(); })) {
    view.SetPictureMoveQuery([this]() -> std::optional<view::clsView::PictureMove> {
        const std::optional<cls3D::MovedPicture> moved = scene_.PictureMove(Read());
        if (!moved) return std::nullopt;
        view::clsView::PictureMove move{
            QPoint(static_cast<int>(moved->Dx), static_cast<int>(moved->Dy)), {}};
        // The scene's strip ends one past its last pixel, the corner given here is that pixel:
        // Left 10 and Right 20 become 10 to 19.
        for (const PixelStrip& s : moved->Strips)
            move.redraw.emplace_back(QPoint(int(s.Left), int(s.Top)),
                                     QPoint(int(s.Right) - 1, int(s.Bottom) - 1));
        return move;
    });
}

SceneViewer::~SceneViewer() {
    // The query holds this object's address, so it must be taken out before the object goes; the
    // view must therefore outlive the viewer.
    view_.SetPictureMoveQuery({});
}

// The limits and the camera position are not filled in: they are results of the projection. CamScr
// goes both ways, read here and written back by Change3D.
SceneView SceneViewer::Read() const {
    SceneView v;
    v.GridOn = view_.GridOn;
    v.GridColor = view_.GridColor();
    view_.GetDrawingArea(v.AreaLeft, v.AreaRight, v.AreaTop, v.AreaBottom);
    v.CamScr = view_.CamScr;
    v.Raster = !view_.Capturing(); // a bitmap or a vector picture is made once
    return v;
}

void SceneViewer::Change3D(float zoom, float left, float top, float alpha, float beta) {
    SceneView v = Read();
    // After a Rescale nothing is copied back, so the view keeps the limits and camera it had.
    if (scene_.View_Change3D(zoom, left, top, alpha, beta, v) == Projection::Rescale) return;
    view_.LimitLeft = v.LimitLeft;
    view_.LimitRight = v.LimitRight;
    view_.LimitBottom = v.LimitBottom;
    view_.LimitTop = v.LimitTop;
    view_.CamX = v.CamX;
    view_.CamY = v.CamY;
    view_.CamZ = v.CamZ;
    view_.CamScr = v.CamScr;
    view_.Perspective = v.Perspective;
}

void SceneViewer::Redraw() {
    ViewSceneCanvas canvas(view_);
    SceneView v = Read();
    // QRect::right() is left + width - 1, so a strip 100 pixels wide from 0 has right() 99 and is
    // passed on as 0 to 100.
    for (const QRect& strip : view_.Exposed())
        v.Exposed.push_back({strip.left(), strip.top(), strip.right() + 1, strip.bottom() + 1});
    scene_.Draw(canvas, v);
}

} // namespace quarnel::view3d
