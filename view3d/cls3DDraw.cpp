// Drawing of the projected 3-D scene: the shaded faces back to front (a
// painter's walk of the depth-sorting tree) or the solids' wire frames,
// then the lines, points and labels over them.
#include "view3d/cls3D.h"

#include "model/ErrorMessageText.h"
#include "view3d/FaceCover.h"
#include "view3d/SceneCanvas.h"

#include <algorithm>
#include <array>

namespace quarnel::view3d {

namespace {

constexpr std::int32_t OutlineGrey = 0x808080;

} // namespace

void cls3D::Draw(SceneCanvas& canvas, const SceneView& view) {
    Guard([&] {
        if (view.Raster) drawn_.reset(); // until the picture is whole
        pen_.reset();
        brush_.reset();
        if (view.GridOn) DrawGrid(canvas, view);
        if (shade_) {
            if (!solids_.empty() && !nodes_.empty()) DrawTree(canvas, 0, view);
        } else if (outline_) {
            DrawOutlines(canvas);
        }
        if (DrawLines) {
            SetPen(canvas, LineColor, LineWidth);
            for (const SceneLine& line : lines_)
                if (line.Visible) canvas.Polyline(std::array{line.S1, line.S2});
        }
        if (DrawPoints) {
            SetPen(canvas, PointColor, PointWidth);
            for (const ScenePoint& point : points_)
                if (point.Visible) canvas.Polyline(std::array{point.S1, point.S2});
        }
        if (DrawLabels)
            for (const SceneLabel& label : labels_)
                if (label.Visible) canvas.Text(label.S, label.Text, label.Color);
        if (view.Raster) {
            drawn_ = StateFor(view);
            moveX_ = moveY_ = 0;
        }
        redraw_.reset();
    });
}

cls3D::PictureState cls3D::StateFor(const SceneView& view) const {
    return {shade_,         outline_,     DrawPoints,     DrawLines,     DrawLabels,
            BoundSolidsOnly, view.GridOn, LineColor,      LineWidth,     PointColor,
            PointWidth,     view.GridColor, view.AreaLeft, view.AreaRight, view.AreaTop,
            view.AreaBottom};
}

std::optional<cls3D::MovedPicture> cls3D::PictureMove(const SceneView& view) {
    redraw_.reset();
    if (!drawn_ || changed_ || !view.Raster || !(StateFor(view) == *drawn_)) return std::nullopt;
    // Beyond this share of the buffer a whole drawing costs no more.
    constexpr double Worth = 0.6;
    PictureTiles tiles = TilesToRedraw(view);
    if (tiles.Share() > Worth) return std::nullopt;
    MovedPicture moved{moveX_, moveY_, tiles.Strips()};
    redraw_ = std::move(tiles);
    return moved;
}

// The strips that come into view, and the boxes of the shapes that lie
// partly outside the buffer (W x H from its top-left corner) at their new
// place or at their old one. A label is drawn as glyph images, cut at the
// buffer's edge pixel by pixel: the same wherever it stands.
PictureTiles cls3D::TilesToRedraw(const SceneView& view) const {
    const long width = view.AreaRight, height = view.AreaBottom;
    PictureTiles tiles(width, height);
    const long dx = moveX_, dy = moveY_;
    if (dx > 0) tiles.Mark({0, 0, dx, height});
    if (dx < 0) tiles.Mark({width + dx, 0, width, height});
    if (dy > 0) tiles.Mark({0, 0, width, dy});
    if (dy < 0) tiles.Mark({0, height + dy, width, height});
    const auto stroke = [&](ScreenPoint a, ScreenPoint b, long width) {
        const long reach = width + 2;
        tiles.MarkClipped({std::min<long>(a.x, b.x) - reach, std::min<long>(a.y, b.y) - reach,
                           std::max<long>(a.x, b.x) + reach + 1,
                           std::max<long>(a.y, b.y) + reach + 1},
                          dx, dy);
    };
    for (const BspNode& node : nodes_)
        for (const SceneFace& face : node.Faces)
            if (Drawable(face)) tiles.MarkClipped(PaintedBox(face), dx, dy);
    if (view.GridOn)
        for (const GridLine& line : grid_)
            stroke(line.S1, line.S2, 1);
    if (DrawLines)
        for (const SceneLine& line : lines_)
            if (line.Visible) stroke(line.S1, line.S2, LineWidth);
    if (DrawPoints)
        for (const ScenePoint& point : points_)
            if (point.Visible) stroke(point.S1, point.S2, PointWidth);
    return tiles;
}

// The pixels a face may paint: its screen box and the pixels round it that
// its pen and the outline's reach.
PixelStrip cls3D::PaintedBox(const SceneFace& face) {
    constexpr long Reach = 2;
    return {face.MinX - Reach, face.MinY - Reach, face.MaxX + Reach + 1, face.MaxY + Reach + 1};
}

void cls3D::DrawGrid(SceneCanvas& canvas, const SceneView& view) {
    SetPen(canvas, view.GridColor, 1);
    for (const GridLine& line : grid_)
        canvas.Polyline(std::array{line.S1, line.S2});
}

// Without shading: every shown solid as the closed outlines of its base and
// top and the edges between them.
void cls3D::DrawOutlines(SceneCanvas& canvas) {
    for (const SceneSolid& solid : solids_) {
        if (!solid.Visible) continue;
        SetPen(canvas, solid.Color, 1);
        const std::size_t n = solid.Extruded() ? solid.Points.size() / 2 : solid.Points.size();
        const std::span<const ScreenPoint> base(solid.Points.data(), n);
        auto closed = [&](std::span<const ScreenPoint> ring) {
            std::vector<ScreenPoint> points{ring.back()};
            points.insert(points.end(), ring.begin(), ring.end());
            canvas.Polyline(points);
        };
        closed(base);
        if (!solid.Extruded()) continue;
        const std::span<const ScreenPoint> top(solid.Points.data() + n, n);
        closed(top);
        for (std::size_t i = 0; i < n; ++i)
            canvas.Polyline(std::array{base[i], top[i]});
    }
}

// The far side of each splitting plane first, then the node, then the near
// side. On a raster, faces that the nodes painted after them cover wholly
// are left out, and in the strips of a moved picture the faces that paint
// no pixel of them: the picture is the same.
void cls3D::DrawTree(SceneCanvas& canvas, std::int32_t root, const SceneView& view) {
    paintOrder_.clear();
    WalkTree(root, paintOrder_);
    if (!view.Exposed.empty() && redraw_)
        LeaveOutUntouched(*redraw_);
    else if (view.Raster)
        HideCoveredFaces(paintOrder_);
    else
        for (BspNode& node : nodes_)
            for (SceneFace& face : node.Faces)
                face.Covered = !OnScreen(face);
    for (std::int32_t node : paintOrder_)
        DrawNode(canvas, nodes_[static_cast<std::size_t>(node)]);
}

void cls3D::WalkTree(std::int32_t node, std::vector<std::int32_t>& order) const {
    if (node < 0 || node >= static_cast<std::int32_t>(nodes_.size())) return;
    const BspNode& n = nodes_[static_cast<std::size_t>(node)];
    if (n.Faces.empty()) return;
    const bool frontTowardsViewer = n.Faces.front().Facing > SceneFace::FacingTolerance;
    WalkTree(frontTowardsViewer ? n.Positive : n.Negative, order);
    order.push_back(node);
    WalkTree(frontTowardsViewer ? n.Negative : n.Positive, order);
}

// From the last node painted back to the first. A node's faces are tested
// before any of them covers: its outlines come after all of its fills.
void cls3D::HideCoveredFaces(const std::vector<std::int32_t>& order) {
    FaceCover cover(areaLeft_, areaTop_, areaRight_, areaBottom_);
    for (auto node = order.rbegin(); node != order.rend(); ++node) {
        std::vector<SceneFace>& faces = nodes_[static_cast<std::size_t>(*node)].Faces;
        for (SceneFace& face : faces)
            face.Covered = !OnScreen(face) || cover.Hidden(face);
        for (const SceneFace& face : faces)
            if (!face.Covered) cover.Add(face);
    }
}

void cls3D::LeaveOutUntouched(const PictureTiles& tiles) {
    for (BspNode& node : nodes_)
        for (SceneFace& face : node.Faces)
            face.Covered = !OnScreen(face) || !tiles.Touches(PaintedBox(face));
}

bool cls3D::OnScreen(const SceneFace& face) const {
    return Drawable(face) && face.Size > 0 && areaLeft_ < face.MaxX && face.MinX < areaRight_ &&
           areaTop_ < face.MaxY && face.MinY < areaBottom_;
}

void cls3D::DrawNode(SceneCanvas& canvas, const BspNode& node) {
    for (const SceneFace& face : node.Faces) {
        if (face.Covered) continue;
        SetPen(canvas, face.ShadeColor, 1);
        if (face.Size == 1) {
            canvas.Polyline(face.Points); // a face one pixel thin
            continue;
        }
        SetBrush(canvas, face.ShadeColor);
        canvas.Polygon(face.Points);
    }
    if (!outline_) return;
    SetPen(canvas, OutlineGrey, 1);
    for (const SceneFace& face : node.Faces) {
        if (face.Covered) continue;
        // The edges that cuts made are not part of the solid's outline.
        ScreenPoint at = face.Points.back();
        for (std::size_t k = 0; k < face.Points.size(); ++k) {
            const bool hidden = k < face.Hidden.size() && face.Hidden[k];
            if (!hidden) canvas.Line(at, face.Points[k]);
            at = face.Points[k];
        }
    }
}

// A pen or brush is made only when it differs from the one made last.
void cls3D::SetPen(SceneCanvas& canvas, std::int32_t colour, int width) {
    if (pen_ == std::pair{colour, width}) return;
    canvas.SetPen(colour, width);
    pen_ = {colour, width};
}

void cls3D::SetBrush(SceneCanvas& canvas, std::int32_t colour) {
    if (brush_ == colour) return;
    canvas.SetBrush(colour);
    brush_ = colour;
}

} // namespace quarnel::view3d
