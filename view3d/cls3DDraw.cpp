// Drawing of the projected 3-D scene: the shaded faces back to front (a
// painter's walk of the depth-sorting tree) or the solids' wire frames,
// then the lines, points and labels over them.
#include "view3d/cls3D.h"

#include "model/ErrorMessageText.h"
#include "view3d/FaceCover.h"
#include "view3d/SceneCanvas.h"

#include <array>

namespace quarnel::view3d {

namespace {

constexpr std::int32_t OutlineGrey = 0x808080;

} // namespace

void cls3D::Draw(SceneCanvas& canvas, const SceneView& view) {
    Guard([&] {
        pen_.reset();
        brush_.reset();
        if (view.GridOn) DrawGrid(canvas, view);
        if (shade_) {
            if (!solids_.empty() && !nodes_.empty()) DrawTree(canvas, 0, view.Raster);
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
    });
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
// are left out: the picture is the same.
void cls3D::DrawTree(SceneCanvas& canvas, std::int32_t root, bool raster) {
    paintOrder_.clear();
    WalkTree(root, paintOrder_);
    if (raster)
        HideCoveredFaces(paintOrder_);
    else
        for (BspNode& node : nodes_)
            for (SceneFace& face : node.Faces)
                face.Covered = false;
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
            face.Covered = OnScreen(face) && cover.Hidden(face);
        for (const SceneFace& face : faces)
            if (!face.Covered && OnScreen(face)) cover.Add(face);
    }
}

bool cls3D::OnScreen(const SceneFace& face) const {
    return Drawable(face) && face.Size > 0 && areaLeft_ < face.MaxX && face.MinX < areaRight_ &&
           areaTop_ < face.MaxY && face.MinY < areaBottom_;
}

void cls3D::DrawNode(SceneCanvas& canvas, const BspNode& node) {
    for (const SceneFace& face : node.Faces) {
        if (face.Covered || !OnScreen(face)) continue;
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
        if (face.Covered || !OnScreen(face)) continue;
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
