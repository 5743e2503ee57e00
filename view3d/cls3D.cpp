/*
 * Fills the scene's tables and decides what in them is shown. Solids refer to shared vertices
 * found through a hash table, and carry the number of the group that was newest when they were
 * added; points, lines and labels stand alone. Visibility is stored on each item and recomputed
 * from the group switches and the limits box by Bounds, so a change to a group shows only after
 * that. Extents measures the scene, replaces the limits box and lays the grid. Solids must all be
 * added before the tree is built.
 */
#include "view3d/cls3D.h"

#include "model/ErrorMessageText.h"
#include "view/ViewTransform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace quarnel::view3d {

namespace {

// Must exceed the largest key VertexHashKey returns: fifteen nines give 27 · 11111 / 3 = 99999.
constexpr int HashBuckets = 100001;
constexpr double SameVertex = 0.001; // closer on every axis: one vertex
constexpr double BoxMargin = 0.01;   // the limits box is this much larger

ScenePoint3 Single(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

std::array<double, 3> Coordinates(const ScenePoint3& p) {
    return {p.X, p.Y, p.Z};
}

std::array<double, 3> Coordinates(const SceneVertex& v) {
    return {v.X, v.Y, v.Z};
}

} // namespace

// Key 0 exists from the start, so solids added before the first AddKey have a group and KeyCount
// is 0.
cls3D::cls3D()
    : keys_{true}, hash_(HashBuckets),
      random_(
          static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
}

// Like the other two switches, marks the scene changed even when the value stays the same.
void cls3D::SetShade(bool on) {
    shade_ = on;
    changed_ = true;
}

void cls3D::SetOutline(bool on) {
    outline_ = on;
    changed_ = true;
}

void cls3D::SetPerspective(bool on) {
    perspective_ = on;
    changed_ = true;
}

void cls3D::AddKey() {
    keys_.push_back(true);
}

void cls3D::AddSolid(const std::string& shape, const std::vector<float>& x,
                     const std::vector<float>& y, const std::vector<float>& z, float dx, float dy,
                     float dz, std::int32_t color, bool doubleSided) {
    Guard([&] {
        const std::size_t count = std::min({x.size(), y.size(), z.size()});
        // Tested before built_, so a list that is too short is ignored even after the tree exists,
        // while a real solid raises an error.
        if (count < 3) return;
        if (built_) RaiseError(ErrorNumber::InvalidCall);
        SceneSolid solid;
        // The newest group's number: AddKey has to come before the solids of its group.
        solid.Key = KeyCount();
        solid.Length = std::sqrt(double(dx) * dx + double(dy) * dy + double(dz) * dz);
        solid.Shape = shape;
        solid.Color = color;
        solid.DoubleSided = doubleSided;
        for (std::size_t i = 0; i < count; ++i)
            solid.Vertices.push_back(FindOrAddVertex(x[i], y[i], z[i]));
        // The top repeats the base in the same order, so vertex count + i lies above vertex i.
        // Walls and caps can rely on this only because shared vertices are still listed once per
        // corner.
        if (solid.Extruded())
            for (std::size_t i = 0; i < count; ++i)
                solid.Vertices.push_back(
                    FindOrAddVertex(double(x[i]) + dx, double(y[i]) + dy, double(z[i]) + dz));
        solid.Points.resize(solid.Vertices.size());
        solids_.push_back(std::move(solid));
    });
}

// Labels, points and lines carry no key, so hiding a group leaves them alone. They also have no
// built_ check and may be added after the tree is made.
void cls3D::AddLabel(const std::string& text, double x, double y, double z, std::int32_t color) {
    SceneLabel label;
    label.P = Single(x, y, z);
    label.Color = color;
    label.Text = text;
    labels_.push_back(std::move(label));
}

void cls3D::AddPoint(float x, float y, float z) {
    ScenePoint point;
    point.P = {x, y, z};
    points_.push_back(point);
}

void cls3D::AddLine(double x1, double y1, double z1, double x2, double y2, double z2) {
    SceneLine line;
    line.P1 = Single(x1, y1, z1);
    line.P2 = Single(x2, y2, z2);
    lines_.push_back(line);
}

std::int32_t cls3D::FindOrAddVertex(double x, double y, double z) {
    std::vector<std::int32_t>& bucket = hash_.at(VertexHashKey(x, y, z));
    // Different points can share a key, so the co-ordinates themselves are compared. The first
    // match wins and keeps its own position; the new point takes it over.
    for (std::int32_t v : bucket) {
        const SceneVertex& p = vertices_[v];
        if (std::fabs(p.X - x) < SameVertex && std::fabs(p.Y - y) < SameVertex &&
            std::fabs(p.Z - z) < SameVertex)
            return v;
    }
    const ScenePoint3 p = Single(x, y, z);
    vertices_.push_back({p.X, p.Y, p.Z, false});
    const auto number = static_cast<std::int32_t>(vertices_.size() - 1);
    bucket.push_back(number);
    return number;
}

// The last five digits of each co-ordinate in hundredths, summed in threes
// across the fifteen digits of the three co-ordinates: points in the same
// hundredth on every axis share a key.
std::int32_t cls3D::VertexHashKey(double x, double y, double z) {
    int digits[15];
    const double coordinates[3] = {x, y, z};
    for (int axis = 0; axis < 3; ++axis) {
        const double hundredths = 100 * coordinates[axis];
        // Written as a negated <= so that NaN fails too and raises the error instead of reaching
        // the rounding.
        if (!(std::fabs(hundredths) <= std::numeric_limits<std::int32_t>::max()))
            RaiseError(ErrorNumber::Overflow);
        long r = view::Nearest(hundredths);
        for (int i = 4; i >= 0; --i) {
            int digit = static_cast<int>(r % 10);
            // The remainder of a negative number is negative in C++; adding 10 keeps each digit in
            // 0..9. For -12 the digits are 0 0 0 9 8.
            if (digit < 0) digit += 10;
            digits[5 * axis + i] = digit;
            r /= 10;
        }
    }
    // Carries are kept, as a group's sum can reach 27. Hundredths of 123, 0, 0 give the sums 1, 5,
    // 0, 0, 0, so h = 15000 and the key is 5000.
    std::int32_t h = 0;
    for (int g = 0; g < 5; ++g)
        h = 10 * h + digits[3 * g] + digits[3 * g + 1] + digits[3 * g + 2];
    return h / 3;
}

// Only the switch changes here; solids and faces keep their old visibility until Bounds runs.
void cls3D::Show(std::int32_t key, bool visible) {
    if (key < 0 || key > KeyCount()) return;
    keys_[key] = visible;
    changed_ = true;
}

void cls3D::Limits(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax) {
    box_.Min = {xMin, yMin, zMin};
    box_.Max = {xMax, yMax, zMax};
    changed_ = true;
    Bounds();
}

void cls3D::Bounds() {
    drawn_.reset(); // what is shown changes
    // The negated test also puts NaN outside. A box whose least value is above its greatest by
    // more than twice the margin lets no point through.
    auto inside = [&](const std::array<double, 3>& p, double margin) {
        for (int a = 0; a < 3; ++a)
            if (!(box_.Min[a] - margin <= p[a] && p[a] <= box_.Max[a] + margin)) return false;
        return true;
    };
    auto strictlyInside = [&](const ScenePoint3& point) {
        const std::array<double, 3> p = Coordinates(point);
        for (int a = 0; a < 3; ++a)
            if (!(box_.Min[a] + BoxMargin < p[a] && p[a] < box_.Max[a] - BoxMargin)) return false;
        return true;
    };
    for (SceneSolid& solid : solids_) {
        // One vertex outside hides the whole solid; solids are not cut at the box.
        solid.Visible = keys_[solid.Key] &&
                        std::all_of(solid.Vertices.begin(), solid.Vertices.end(), [&](int v) {
                            return inside(Coordinates(vertices_[v]), BoxMargin);
                        });
    }
    // Has to follow the loop over the solids, whose fresh flags the faces copy. Before the tree is
    // built there are no nodes and this does nothing.
    for (BspNode& node : nodes_)
        for (SceneFace& face : node.Faces)
            face.Visible = solids_[face.Solid].Visible;
    if (BoundSolidsOnly) return;
    for (SceneLabel& label : labels_)
        label.Visible = inside(Coordinates(label.P), BoxMargin);
    for (ScenePoint& point : points_)
        point.Visible = inside(Coordinates(point.P), BoxMargin);
    // Only the ends are tested: a line that passes through the box with both ends outside is
    // hidden.
    for (SceneLine& line : lines_)
        line.Visible = strictlyInside(line.P1) || strictlyInside(line.P2);
}

void cls3D::Extents(ViewExtents& view) {
    Guard([&] {
        drawn_.reset(); // the grid is laid again
        SceneBox e;
        bool first = true;
        // The first point sets both bounds, so the zeros in e never count as a point.
        auto grow = [&](const std::array<double, 3>& p) {
            for (int a = 0; a < 3; ++a) {
                e.Min[a] = first ? p[a] : std::min(e.Min[a], p[a]);
                e.Max[a] = first ? p[a] : std::max(e.Max[a], p[a]);
            }
            first = false;
        };
        // Without solids the origin joins the extents, even when there are labels, points or
        // lines, so the bounds are always set.
        if (vertices_.empty()) grow({0, 0, 0});
        // Hidden items count as well: showing or hiding a group does not change the extents.
        for (const SceneVertex& v : vertices_)
            grow(Coordinates(v));
        for (const SceneLabel& label : labels_)
            grow(Coordinates(label.P));
        for (const ScenePoint& point : points_)
            grow(Coordinates(point.P));
        for (const SceneLine& line : lines_) {
            grow(Coordinates(line.P1));
            grow(Coordinates(line.P2));
        }
        for (int a = 0; a < 3; ++a) {
            // Rounds outwards by about 0.05: a range from 0 to 10 becomes -0.05 to 10.05.
            e.Max[a] = std::floor(100 * e.Max[a] + 5) * 0.01;
            e.Min[a] = std::floor(100 * e.Min[a] - 5) * 0.01;
            // Flat or tiny scenes get a span of 2 about their centre. With the margin below, X and
            // Y then span at least 2.5, so the grid counts n and m cannot be zero as divisors.
            if (e.Max[a] - e.Min[a] < 2) {
                const double centre = (e.Max[a] + e.Min[a]) / 2;
                e.Min[a] = centre - 1;
                e.Max[a] = centre + 1;
            }
        }
        // The view gets the extents before the X and Y margins are added; the limits box gets them
        // after.
        view.ExtentBack = float(e.Min[0]), view.ExtentFront = float(e.Max[0]);
        view.ExtentLeft = float(e.Min[1]), view.ExtentRight = float(e.Max[1]);
        view.ExtentBottom = float(e.Min[2]), view.ExtentTop = float(e.Max[2]);

        for (int a = 0; a < 2; ++a) {
            const double margin = (e.Max[a] - e.Min[a]) / 8;
            e.Min[a] -= margin;
            e.Max[a] += margin;
        }
        // Visibility is not recomputed here; items follow the new box at the next Bounds.
        box_ = e;

        grid_.clear();
        const double spanX = e.Max[0] - e.Min[0], spanY = e.Max[1] - e.Min[1], z = e.Min[2];
        const long n = view::Nearest(spanX), m = view::Nearest(spanY);
        // Runs to n inclusive, so both borders get a line. A span of 12.625 gives n = 13: 14 lines
        // about 0.97 apart.
        for (long j = 0; j <= n; ++j) {
            const double gx = e.Min[0] + j * (spanX / n);
            grid_.push_back({Single(gx, e.Min[1], z), Single(gx, e.Max[1], z), {}, {}});
        }
        for (long i = 0; i <= m; ++i) {
            const double gy = e.Min[1] + i * (spanY / m);
            grid_.push_back({Single(e.Min[0], gy, z), Single(e.Max[0], gy, z), {}, {}});
        }
    });
}

void cls3D::Remove() {
    keys_.assign(1, true);
    vertices_.clear();
    // Must be emptied together with the vertices: old numbers left in a bucket would point into
    // the new, shorter table.
    hash_.assign(HashBuckets, {});
    solids_.clear();
    nodes_.clear();
    lines_.clear();
    points_.clear();
    labels_.clear();
    rotated_.clear();
    screen_.clear();
    // Lets AddSolid accept solids again. The limits box and the display switches keep their
    // values.
    built_ = false;
    drawn_.reset();
}

} // namespace quarnel::view3d
