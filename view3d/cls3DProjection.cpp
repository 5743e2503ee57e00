// Projection of the 3-D scene: rotation by the view angles, the optional
// perspective about a camera in front of the scene, and the mapping to
// back-buffer pixels; the light and depth cue of the shaded faces.
#include "view3d/cls3D.h"

#include "model/ErrorMessageText.h"
#include "view/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace quarnel::view3d {

namespace {

constexpr double Tolerance = 0.00001; // of zoom factors and angles

ScreenPoint ToScreen(double x, double y) {
    return {static_cast<std::int32_t>(view::Nearest(x)),
            static_cast<std::int32_t>(view::Nearest(y))};
}

// A point rescaled by m and shifted by whole pixels (see View_Change3D).
ScreenPoint Rescaled(ScreenPoint p, double m, long dx, long dy) {
    return ToScreen(p.x * m - dx, p.y * m + dy);
}

} // namespace

Projection cls3D::View_Change3D(float zoom, float left, float top, float alpha, float beta,
                                SceneView& view) {
    return Guard([&] {
        // Pan, zoom out and the first of two small zoom-in steps rescale the
        // integer screen points; the second step, or one of more than
        // double, re-projects them to restore precision; a new angle or a
        // changed scene rotates everything again.
        Projection mode = Projection::Rescale;
        if (std::fabs(zoom_) < Tolerance) {
            mode = Projection::Reproject;
        } else if (zoom - zoom_ > Tolerance) {
            if (zoomStep_ || zoom / zoom_ > 2) {
                zoomStep_ = false;
                mode = Projection::Reproject;
                depthReference_ = view.CamScr;
            } else {
                zoomStep_ = true;
            }
        }
        if (changed_ || std::fabs(alpha - alpha_) > Tolerance ||
            std::fabs(beta - beta_) > Tolerance) {
            zoomStep_ = false;
            changed_ = false;
            mode = Projection::Full;
        }
        double m = 1;
        long dx = 0, dy = 0;
        if (mode == Projection::Rescale) {
            m = zoom / zoom_;
            dx = view::Nearest(left - m * left_);
            dy = view::Nearest(top - m * top_);
        }
        // The last picture stays the same picture moved only while the
        // screen points move by whole pixels.
        if (mode == Projection::Rescale && m == 1) {
            moveX_ -= dx;
            moveY_ += dy;
        } else {
            drawn_.reset();
        }
        zoom_ = zoom;
        left_ = left;
        top_ = top;
        alpha_ = alpha;
        beta_ = beta;
        if (mode == Projection::Full) {
            sa_ = std::sin(alpha_);
            ca_ = std::cos(alpha_);
            sb_ = std::sin(beta_);
            cb_ = std::cos(beta_);
            Rotate();
            LightFaces();
        }
        ScreenVertices(mode, m, dx, dy);
        FaceScreenBoxes(mode);
        ProjectMarks(mode, m, dx, dy);
        if (mode != Projection::Rescale) {
            UpdateView(view);
            areaLeft_ = view.AreaLeft;
            areaRight_ = view.AreaRight;
            areaTop_ = view.AreaTop;
            areaBottom_ = view.AreaBottom;
        }
        return mode;
    });
}

// Every vertex turned into rotated co-ordinates, all marked Skip; the depth
// range, the depth reference and (with perspective) the camera: centred on
// the picture, in front of the nearest depth by the picture's largest span.
void cls3D::Rotate() {
    rotated_.resize(vertices_.size());
    screen_.resize(vertices_.size());
    float minX = -5, maxX = 5, minY = 5, maxY = -5, minZ = -5, maxZ = 5;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        SceneVertex& v = vertices_[i];
        v.Skip = true;
        const double w = v.X * sa_ + v.Y * ca_;
        const ScenePoint3 r{static_cast<float>(v.X * ca_ - v.Y * sa_),
                            static_cast<float>(w * cb_ - v.Z * sb_),
                            static_cast<float>(v.Z * cb_ + w * sb_)};
        rotated_[i] = r;
        if (i == 0) {
            minX = maxX = r.X;
            minY = maxY = r.Y;
            minZ = maxZ = r.Z;
        }
        minX = std::min(minX, r.X), maxX = std::max(maxX, r.X);
        minY = std::min(minY, r.Y), maxY = std::max(maxY, r.Y);
        minZ = std::min(minZ, r.Z), maxZ = std::max(maxZ, r.Z);
    }
    depthRange_ = maxY - minY;
    depthMax_ = maxY;
    depthReference_ = minY;
    if (perspective_) {
        camera_.X = (minX + maxX) / 2;
        camera_.Z = (minZ + maxZ) / 2;
        camera_.Y = minY - std::max({maxX - minX, maxZ - minZ, depthRange_});
    }
}

// Which faces turn to the viewer and how the side light falls on them; the
// vertices of those faces (without shading: of the solids of visible
// groups) are the ones projected.
void cls3D::LightFaces() {
    if (!shade_) {
        for (const SceneSolid& solid : solids_)
            if (keys_[solid.Key])
                for (std::int32_t v : solid.Vertices)
                    vertices_[v].Skip = false;
        return;
    }
    // The view direction V, and the light L along the screen's X′.
    const double view[3] = {sa_ * cb_, ca_ * cb_, -sb_};
    const double light[3] = {ca_, -sa_, 0};
    // The camera in model co-ordinates, by the inverse rotation.
    const double w = camera_.Y * cb_ + camera_.Z * sb_;
    const double camera[3] = {camera_.X * ca_ + w * sa_, -camera_.X * sa_ + w * ca_,
                              camera_.Z * cb_ - camera_.Y * sb_};
    for (BspNode& node : nodes_)
        for (SceneFace& face : node.Faces) {
            const double* n = face.Normal;
            if (perspective_) {
                const SceneVertex& p = vertices_[face.Vertices.front()];
                face.Facing = n[0] * (p.X - camera[0]) + n[1] * (p.Y - camera[1]) +
                              n[2] * (p.Z - camera[2]);
            } else {
                face.Facing = n[0] * view[0] + n[1] * view[1] + n[2] * view[2];
            }
            if (!Drawable(face)) continue;
            // A double-sided face shows its back: its light is mirrored.
            const double s = face.DoubleSided ? -5 : 5;
            face.Light = static_cast<std::uint8_t>(
                view::Nearest((n[0] * light[0] + n[1] * light[1]) * s + 5));
            for (std::int32_t v : face.Vertices)
                vertices_[v].Skip = false;
        }
}

void cls3D::ScreenVertices(Projection mode, double m, long dx, long dy) {
    for (std::size_t i = 0; i < vertices_.size() && i < rotated_.size(); ++i) {
        if (vertices_[i].Skip) continue;
        if (mode == Projection::Rescale) {
            screen_[i] = Rescaled(screen_[i], m, dx, dy);
            continue;
        }
        ScenePoint3& r = rotated_[i];
        if (mode == Projection::Full && perspective_) {
            const double g = r.Y > camera_.Y ? (depthReference_ - camera_.Y) / (r.Y - camera_.Y) : 1;
            r.X = static_cast<float>(camera_.X + g * (r.X - camera_.X));
            r.Z = static_cast<float>(camera_.Z + g * (r.Z - camera_.Z));
        }
        screen_[i] = ToScreen(zoom_ * r.X - left_, top_ - zoom_ * r.Z);
    }
}

// The screen points of the drawn faces (or, without shading, of the solids
// of visible groups) and, after a rotation, the shaded colours.
void cls3D::FaceScreenBoxes(Projection mode) {
    if (!shade_) {
        for (SceneSolid& solid : solids_)
            if (keys_[solid.Key])
                for (std::size_t k = 0; k < solid.Vertices.size(); ++k)
                    solid.Points[k] = screen_[solid.Vertices[k]];
        return;
    }
    std::vector<double> meanDepth(solids_.size(), 0);
    if (mode == Projection::Full)
        for (std::size_t s = 0; s < solids_.size(); ++s) {
            const SceneSolid& solid = solids_[s];
            if (!keys_[solid.Key] || solid.Vertices.empty()) continue;
            double sum = 0;
            for (std::int32_t v : solid.Vertices)
                sum += rotated_[v].Y;
            meanDepth[s] = sum / solid.Vertices.size();
        }
    for (BspNode& node : nodes_)
        for (SceneFace& face : node.Faces) {
            if (!Drawable(face)) continue;
            face.Points.resize(face.Vertices.size());
            for (std::size_t k = 0; k < face.Vertices.size(); ++k)
                face.Points[k] = screen_[face.Vertices[k]];
            const auto [minX, maxX] = std::minmax_element(
                face.Points.begin(), face.Points.end(),
                [](ScreenPoint a, ScreenPoint b) { return a.x < b.x; });
            const auto [minY, maxY] = std::minmax_element(
                face.Points.begin(), face.Points.end(),
                [](ScreenPoint a, ScreenPoint b) { return a.y < b.y; });
            face.MinX = minX->x, face.MaxX = maxX->x;
            face.MinY = minY->y, face.MaxY = maxY->y;
            face.Size = std::min(face.MaxX - face.MinX, face.MaxY - face.MinY);
            if (mode != Projection::Full) continue;
            face.Depth = depthRange_ > Tolerance
                             ? (depthMax_ - meanDepth[face.Solid]) / depthRange_
                             : 0.5;
            face.ShadeColor = ShadeColor(face.Color, face.Light, face.Depth);
        }
}

void cls3D::ProjectMarks(Projection mode, double m, long dx, long dy) {
    auto place = [&](const ScenePoint3& p, ScreenPoint& s) {
        s = mode == Projection::Rescale ? Rescaled(s, m, dx, dy) : ProjectPoint(p);
    };
    for (GridLine& g : grid_)
        place(g.P1, g.S1), place(g.P2, g.S2);
    for (SceneLine& l : lines_)
        place(l.P1, l.S1), place(l.P2, l.S2);
    for (ScenePoint& p : points_) {
        place(p.P, p.S1);
        p.S2 = p.S1;
    }
    for (SceneLabel& l : labels_)
        place(l.P, l.S);
}

ScreenPoint cls3D::ProjectPoint(const ScenePoint3& p) const {
    const double w = p.X * sa_ + p.Y * ca_;
    double x = p.X * ca_ - p.Y * sa_;
    double z = p.Z * cb_ + w * sb_;
    if (perspective_) {
        const double y = w * cb_ - p.Z * sb_;
        const double g = y > camera_.Y ? (depthReference_ - camera_.Y) / (y - camera_.Y) : 1;
        x = camera_.X + g * (x - camera_.X);
        z = camera_.Z + g * (z - camera_.Z);
    }
    return ToScreen(x * zoom_ - left_, top_ - z * zoom_);
}

// The range of the projected picture becomes the view's limits: with
// perspective over the vertices projected, else over all of them.
void cls3D::UpdateView(SceneView& view) const {
    bool first = true;
    float minX = -5, maxX = 5, minZ = -5, maxZ = 5;
    for (std::size_t i = 0; i < rotated_.size(); ++i) {
        if (perspective_ && vertices_[i].Skip) continue;
        const ScenePoint3& r = rotated_[i];
        if (first) {
            minX = maxX = r.X;
            minZ = maxZ = r.Z;
            first = false;
        }
        minX = std::min(minX, r.X), maxX = std::max(maxX, r.X);
        minZ = std::min(minZ, r.Z), maxZ = std::max(maxZ, r.Z);
    }
    view.LimitLeft = minX;
    view.LimitRight = maxX;
    view.LimitBottom = minZ;
    view.LimitTop = maxZ;
    view.CamX = camera_.X;
    view.CamY = camera_.Y;
    view.CamZ = camera_.Z;
    view.CamScr = depthReference_;
    view.Perspective = perspective_;
}

std::int32_t cls3D::ShadeColor(std::int32_t color, int light, double depth) {
    // The nearest solids brightest (h 205), the farthest darkest (h 105).
    const double h = 100 * std::clamp(depth, 0.0, 1.0) + 105;
    const double l = 0.7 * h;
    double red = 0, green = 0, blue = 0;
    switch (color) {
    case 0x0000FF: red = h, green = l, blue = l; break;        // red
    case 0x00FF00: red = l, green = h, blue = l; break;        // green
    case 0x00FFFF: red = h, green = 0.95 * h, blue = l; break; // yellow
    case 0xFF0000: red = l, green = l, blue = h; break;        // blue
    case 0xFF00FF: red = h, green = l, blue = h; break;        // magenta
    case 0xFFFF00: red = l, green = h, blue = h; break;        // cyan
    case 0xFFFFFF: red = h, green = h, blue = h; break;        // white
    default: break;
    }
    auto component = [&](double c) {
        return static_cast<std::int32_t>(std::min(view::Nearest(c) + 6L * light, 255L));
    };
    return component(red) | component(green) << 8 | component(blue) << 16;
}

} // namespace quarnel::view3d
