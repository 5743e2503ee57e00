// The faces of the scene's solids and their depth-sorting tree.
#include "view3d/cls3D.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "view/ViewTransform.h"
#include "view3d/ConvexPieces.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarnel::view3d {

namespace {

// One value serves all of these because MakeFace scales normals to length 1, so Distance yields a
// true length in model units. MakeFace also holds it against a cross product, which is twice the
// area of a triangle.
constexpr double Tolerance = 0.00001; // of normals, plane constants and distances

// The shapes whose DoubleSided solids are drawn as the wall plates of a
// member (the empty shape among them).
constexpr const char* PlateShapes = "RITLC";

} // namespace

// The positions of the convex pieces of each member profile's outline: "I"
// flanges and web (12 corners), "T" and "IT" web and flange (8), "L" the two
// legs (6), "C" flanges and web (8).
const cls3D::ProfileRows& cls3D::ProfileTable(const std::string& shape) {
    static const ProfileRows i{{0, 1, 2, 11}, {3, 4, 9, 10}, {5, 6, 7, 8}};
    static const ProfileRows t{{0, 1, 2, 7}, {3, 4, 5, 6}};
    static const ProfileRows l{{0, 1, 2, 3}, {0, 3, 4, 5}};
    static const ProfileRows c{{0, 1, 2, 3}, {0, 3, 4, 7}, {4, 5, 6, 7}};
    // Left empty on purpose: an empty table tells AddCapFaces to split the outline with
    // ConvexPieces instead. The rows above list their positions in rising order, so each piece
    // winds the same way as the outline it is taken from.
    static const ProfileRows whole;
    if (shape == "I") return i;
    if (shape == "T" || shape == "IT") return t;
    if (shape == "L") return l;
    if (shape == "C") return c;
    return whole;
}

// Builds the scene once: SolidFaces turns the solids into faces with their planes, and
// BuildBspTree sorts those into nodes_, which DrawTree later walks from node 0. With no solids it
// returns before built_ is set, so a later call can still build.
void cls3D::CreateScene() {
    if (solids_.empty() || built_) return;
    Guard([&] { BuildBspTree(SolidFaces()); });
    hash_ = {};
    // Sized only after the tree is built, because cutting a face calls FindOrAddVertex, which can
    // lengthen vertices_; both arrays must run parallel to it.
    rotated_.assign(vertices_.size(), {});
    screen_.assign(vertices_.size(), {});
    // Makes the next View_Change3D choose a full projection. A mere rescale would start from the
    // blank screen points assigned above.
    changed_ = true;
    built_ = true;
}

// An extruded solid lists its base outline first and then its top in the same order, so base
// corner k and top corner k are vertices k and corners + k. A flat solid has one outline, and all
// its vertices belong to it.
std::vector<SceneFace> cls3D::SolidFaces() {
    std::vector<SceneFace> faces;
    for (std::size_t s = 0; s < solids_.size(); ++s) {
        Global::KeepAlive();
        const SceneSolid& solid = solids_[s];
        const auto number = static_cast<std::int32_t>(s);
        const std::size_t corners =
            solid.Extruded() ? solid.Vertices.size() / 2 : solid.Vertices.size();
        const std::vector<std::int32_t> base(solid.Vertices.begin(),
                                             solid.Vertices.begin() + corners);
        const ProfileRows& table = ProfileTable(solid.Shape);
        // A flat solid gets its single outline as a face. An extruded DoubleSided solid gets no
        // caps at all, only what AddWalls makes of it.
        if (!solid.Extruded() || !solid.DoubleSided) AddCapFaces(base, table, false, number, faces);
        if (solid.Extruded()) {
            if (!solid.DoubleSided) {
                const std::vector<std::int32_t> top(solid.Vertices.begin() + corners,
                                                    solid.Vertices.end());
                // The top is wound backwards so that its normal opposes the base's. Base, top and
                // walls then agree: with the outline counter-clockwise seen from the top, all
                // their normals point into the solid; with it clockwise, all point out.
                AddCapFaces(top, table, true, number, faces);
            }
            AddWalls(solid, number, faces);
        }
    }
    return faces;
}

// Adds one end of a solid as convex faces, which the plane cuts in ClassifyFace rely on. Without a
// table the pieces carry flags for the edges made by the splitting; table pieces carry none, so
// all their edges count as outline.
void cls3D::AddCapFaces(const std::vector<std::int32_t>& polygon, const ProfileRows& table,
                        bool reversed, std::int32_t solid, std::vector<SceneFace>& faces) {
    if (table.empty()) {
        std::vector<std::array<double, 3>> corners;
        for (std::int32_t v : polygon)
            corners.push_back({vertices_[v].X, vertices_[v].Y, vertices_[v].Z});
        for (ConvexPiece& piece : ConvexPieces(corners)) {
            std::vector<std::int32_t> face;
            for (int k : piece.Corners)
                face.push_back(polygon[k]);
            if (reversed) {
                // The edge into corner k comes out of corner k+1 when reversed.
                std::reverse(face.begin(), face.end());
                std::reverse(piece.Hidden.begin(), piece.Hidden.end());
                // Hidden[k] belongs to the edge that ends in corner k, so reversing the corners
                // also shifts the flags by one. Flags h0 h1 h2 h3 become h3 h2 h1 h0 by the
                // reversal and h0 h3 h2 h1 by this rotation, which matches corners 3 2 1 0.
                std::rotate(piece.Hidden.begin(), piece.Hidden.end() - 1, piece.Hidden.end());
            }
            AddFace(face, solid, faces, piece.Hidden);
        }
        return;
    }
    for (const auto& row : table) {
        std::vector<std::int32_t> face;
        for (int k = 0; k < 4; ++k) {
            const int position = row[reversed ? 3 - k : k];
            if (position >= static_cast<int>(polygon.size())) {
                // The emptied list still goes to AddFace, where MakeFace refuses fewer than three
                // vertices, so the piece is dropped without a special case.
                face.clear(); // an outline shorter than its profile: no such piece
                break;
            }
            face.push_back(polygon[position]);
        }
        AddFace(face, solid, faces);
    }
}

// A DoubleSided member of a plate shape shows only the middle planes of its
// plates; any other extruded solid has one wall per outline edge.
void cls3D::AddWalls(const SceneSolid& solid, std::int32_t number, std::vector<SceneFace>& faces) {
    const int n = static_cast<int>(solid.Vertices.size() / 2);
    // Joins base edge from-to with the same edge of the top. Starting at `to` gives the wall a
    // normal that agrees with those of the caps.
    auto wall = [&](int from, int to) {
        if (std::max(from, to) >= n) return; // an outline shorter than its profile
        AddFace({solid.Vertices[to], solid.Vertices[from], solid.Vertices[n + from],
                 solid.Vertices[n + to]},
                number, faces);
    };
    // The search is for a substring, not for a single letter: "IT" counts as a plate shape because
    // its two letters stand side by side in PlateShapes. Reordering that string would change which
    // shapes match.
    if (solid.DoubleSided && std::string(PlateShapes).find(solid.Shape) != std::string::npos) {
        const std::string& s = solid.Shape;
        if (s == "R") {
            wall(1, 2);
        } else if (s == "T") {
            wall(1, 2);
            wall(4, 5);
        } else if (s == "I" || s == "C") {
            wall(0, 1);
            wall(3, 4);
            wall(6, 7);
        } else {
            // Reached by the plate shapes not named above, such as "L" and "IT"; "IT" thus takes
            // other edges than "T", although both share one profile table.
            wall(0, 1);
            wall(3, 4);
        }
        return;
    }
    for (int j = 0; j < n; ++j)
        wall(j, (j + 1) % n);
}

// Without flags every edge counts as part of the outline. A face whose corners span no area is
// silently left out.
void cls3D::AddFace(const std::vector<std::int32_t>& vertices, std::int32_t solid,
                    std::vector<SceneFace>& faces, const std::vector<bool>& hidden) {
    std::optional<SceneFace> face = FaceOf(
        vertices, hidden.empty() ? std::vector<bool>(vertices.size(), false) : hidden, solid);
    if (face) faces.push_back(std::move(*face));
}

// Hidden must hold one flag per vertex. Colour and DoubleSided are taken from the solid, but
// Visible is not set here, so ClassifyFace copies it to the pieces of a cut face.
std::optional<SceneFace> cls3D::FaceOf(std::vector<std::int32_t> vertices, std::vector<bool> hidden,
                                       std::int32_t solid) const {
    const std::optional<Plane> plane = MakeFace(vertices);
    if (!plane) return std::nullopt;
    SceneFace face;
    face.Solid = solid;
    std::copy(plane->Normal.begin(), plane->Normal.end(), face.Normal);
    face.D = plane->D;
    face.Points.resize(vertices.size());
    face.Vertices = std::move(vertices);
    face.Hidden = std::move(hidden);
    face.Color = solids_[solid].Color;
    face.DoubleSided = solids_[solid].DoubleSided;
    return face;
}

// The plane by the right-hand rule over the vertex order, from the first
// corner whose two edges out of vertex 0 span an area.
std::optional<cls3D::Plane> cls3D::MakeFace(const std::vector<std::int32_t>& vertices) const {
    if (vertices.size() < 3) return std::nullopt;
    const SceneVertex& p0 = vertices_[vertices[0]];
    // Corners in line with vertex 0 give a zero cross product and are passed over. As the faces
    // are convex, whichever corner is taken gives the same direction.
    for (std::size_t k = 1; k + 1 < vertices.size(); ++k) {
        const SceneVertex &p = vertices_[vertices[k]], &q = vertices_[vertices[k + 1]];
        const double a[3] = {double(p.X) - p0.X, double(p.Y) - p0.Y, double(p.Z) - p0.Z};
        const double b[3] = {double(q.X) - p0.X, double(q.Y) - p0.Y, double(q.Z) - p0.Z};
        const std::array<double, 3> n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                      a[0] * b[1] - a[1] * b[0]};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (length > Tolerance) {
            Plane plane{{n[0] / length, n[1] / length, n[2] / length}, 0};
            // D is the normal's dot product with a point of the plane, so a point p lies in the
            // plane when Normal·p = D. A horizontal face at height 3 with normal (0, 0, 1) has D =
            // 3.
            plane.D = plane.Normal[0] * p0.X + plane.Normal[1] * p0.Y + plane.Normal[2] * p0.Z;
            return plane;
        }
    }
    return std::nullopt;
}

// The divisor is one more than the largest difference, so the result runs from 0 towards 1.
// BuildBspTree turns it into an index of its list.
double cls3D::Random() {
    return static_cast<double>(random_() - random_.min()) /
           (static_cast<double>(random_.max() - random_.min()) + 1);
}

// Depth first, the negative subtree of a node before its positive one, on a
// stack of its own: node numbers come in the order of a recursive build.
void cls3D::BuildBspTree(std::vector<SceneFace> faces) {
    struct Task {
        std::int32_t parent;
        bool positive;
        std::vector<SceneFace> faces;
    };
    if (faces.empty()) {
        // Keeps node 0 in existence; WalkTree stops at a node without faces, so nothing is
        // painted.
        nodes_.emplace_back(); // a root without faces
        return;
    }
    std::vector<Task> stack;
    stack.push_back({BspNode::None, false, std::move(faces)});
    while (!stack.empty()) {
        Task task = std::move(stack.back());
        stack.pop_back();
        const auto number = static_cast<std::int32_t>(nodes_.size());
        nodes_.emplace_back();
        // Parents are held by number, not by pointer, because the emplace_back above may move all
        // of nodes_.
        if (task.parent != BspNode::None)
            (task.positive ? nodes_[task.parent].Positive : nodes_[task.parent].Negative) = number;

        std::vector<SceneFace>& list = task.faces;
        const long m = static_cast<long>(list.size());
        // Picks the splitting face at random. With m = 5 the rounded value lies in 1 to 5 and the
        // index in 0 to 4; with m = 1 it is 0.
        const long s = view::Nearest((m - 1) * Random() + 1) - 1;
        std::vector<SceneFace> inPlane, negative, positive;
        inPlane.reserve(static_cast<std::size_t>(m));
        inPlane.push_back(std::move(list[s]));
        const SceneFace& splitter = inPlane[0]; // stays in place: room for every face is kept
        for (long f = 0; f < m; ++f) {
            Global::KeepAlive();
            // The splitter has already been moved out of the list, so its slot holds nothing to
            // classify.
            if (f == s) continue;
            SceneFace& face = list[f];
            Classification c = ClassifyFace(splitter, face);
            switch (c.side) {
            case Side::InPlane:
                inPlane.push_back(std::move(face));
                break;
            case Side::Negative:
                negative.push_back(std::move(face));
                break;
            case Side::Positive:
                positive.push_back(std::move(face));
                break;
            case Side::Crossing:
                // A piece too thin to have a plane is absent and is dropped. Each face adds at
                // most one piece to a side, so a subtree's list is always shorter than its
                // parent's and the build ends.
                if (c.negative) negative.push_back(std::move(*c.negative));
                if (c.positive) positive.push_back(std::move(*c.positive));
                break;
            }
        }
        nodes_[number].Faces = std::move(inPlane);
        // The positive task is pushed first so that the negative one is popped first. Empty sides
        // get no task and so no node.
        if (!positive.empty()) stack.push_back({number, true, std::move(positive)});
        if (!negative.empty()) stack.push_back({number, false, std::move(negative)});
    }
}

// Tries the splitter's plane both ways round, since faces back to back share a plane with opposite
// signs: normal (0, 0, 1) with D = 3 equals (0, 0, -1) with D = -3. Such faces end up in one node.
bool cls3D::SamePlane(const SceneFace& splitter, const SceneFace& face) {
    for (double sign : {1.0, -1.0}) {
        bool same = std::fabs(sign * face.D - splitter.D) <= Tolerance;
        for (int a = 0; a < 3 && same; ++a)
            same = std::fabs(sign * face.Normal[a] - splitter.Normal[a]) <= Tolerance;
        if (same) return true;
    }
    return false;
}

// Signed: above zero on the side the splitter's normal points to, below zero on the other.
double cls3D::Distance(const SceneFace& splitter, std::int32_t vertex) const {
    const SceneVertex& v = vertices_[vertex];
    return splitter.Normal[0] * v.X + splitter.Normal[1] * v.Y + splitter.Normal[2] * v.Z -
           splitter.D;
}

// Tells on which side of the splitter a face lies and cuts it in two if it crosses. Pieces are
// returned only for a crossing; in the other cases the caller moves the whole face.
cls3D::Classification cls3D::ClassifyFace(const SceneFace& splitter, const SceneFace& face) {
    if (SamePlane(splitter, face)) return {Side::InPlane, {}, {}};
    bool anyPositive = false, anyNegative = false;
    for (std::size_t k = 0; k < face.Vertices.size() && !(anyPositive && anyNegative); ++k) {
        const double c = Distance(splitter, face.Vertices[k]);
        anyPositive = anyPositive || c > Tolerance;
        anyNegative = anyNegative || c < -Tolerance;
    }
    if (!anyNegative) return {anyPositive ? Side::Positive : Side::InPlane, {}, {}};
    if (!anyPositive) return {Side::Negative, {}, {}};

    // Crossing: a vertex in the plane counts as positive.
    const int n = static_cast<int>(face.Vertices.size());
    auto positive = [&](int k) { return Distance(splitter, face.Vertices[k % n]) > -Tolerance; };
    int k1 = -1, k2 = -1;
    // Finds where the outline changes sides; k1 and k2 are the first vertices after the change.
    // Sides + - - + give k1 = 1 and k2 = 3, while + + + - give k1 = 3 and k2 = 0, as the last step
    // wraps round. A convex face changes sides just twice.
    for (int i = 1; i <= n; ++i)
        if (positive(i) != positive(i - 1)) {
            if (k1 < 0) k1 = i % n;
            k2 = i % n;
        }
    const Side firstSide = positive(0) ? Side::Positive : Side::Negative;
    // Where the edge into vertex `to` meets the plane, as the fraction of
    // the way back to the vertex before; none for an edge along the plane.
    auto crossing = [&](int to) -> std::optional<double> {
        const double den = Distance(splitter, face.Vertices[(to + n - 1) % n]) -
                           Distance(splitter, face.Vertices[to]);
        if (std::fabs(den) <= Tolerance) return std::nullopt;
        // With distance -1 at `to` and 3 at the vertex before, den is 4 and the fraction 1/4: a
        // quarter of the way back the distance is 0.
        return -Distance(splitter, face.Vertices[to]) / den;
    };
    const std::optional<double> t1 = crossing(k1), t2 = crossing(k2);
    // An edge too nearly parallel to the plane gives no usable cut point, so the face stays whole
    // and goes to the side of vertex 0.
    if (!t1 || !t2) return {firstSide, {}, {}};
    auto cut = [&](int to, double t) {
        const SceneVertex &p1 = vertices_[face.Vertices[to]],
                          &p0 = vertices_[face.Vertices[(to + n - 1) % n]];
        return FindOrAddVertex(float(p1.X + t * (double(p0.X) - p1.X)),
                               float(p1.Y + t * (double(p0.Y) - p1.Y)),
                               float(p1.Z + t * (double(p0.Z) - p1.Z)));
    };
    const std::int32_t i1 = cut(k1, *t1), i2 = cut(k2, *t2);

    std::vector<std::int32_t> a, b;
    std::vector<bool> hiddenA, hiddenB;
    auto copy = [&](std::vector<std::int32_t>& to, std::vector<bool>& hidden, int from, int end) {
        for (int k = from; k < end; ++k) {
            to.push_back(face.Vertices[k]);
            hidden.push_back(face.Hidden[k]);
        }
    };
    // Piece a holds vertex 0 and b the vertices from k1 up to k2. For k1 = 1 and k2 = 3 in a
    // square, a is 0, i1, i2, 3 and b is i1, 1, 2, i2. The shortened edges keep their old flags,
    // and the new edge between i1 and i2 is hidden in both.
    copy(a, hiddenA, 0, k1);
    a.push_back(i1), hiddenA.push_back(face.Hidden[k1]);
    a.push_back(i2), hiddenA.push_back(true);
    // When k2 is 0 the piece closes from i2 straight to vertex 0, which is already its first
    // entry.
    if (k2 != 0) copy(a, hiddenA, k2, n);
    b.push_back(i1), hiddenB.push_back(true);
    copy(b, hiddenB, k1, k2 == 0 ? n : k2);
    b.push_back(i2), hiddenB.push_back(face.Hidden[k2]);

    auto piece = [&](std::vector<std::int32_t>& vertices, std::vector<bool>& hidden) {
        // A cut through a vertex repeats it: one edge of no length goes.
        for (std::size_t k = 0; vertices.size() > 1 && k < vertices.size();) {
            const std::size_t next = (k + 1) % vertices.size();
            if (vertices[k] != vertices[next]) {
                ++k;
                continue;
            }
            vertices.erase(vertices.begin() + long(next));
            hidden.erase(hidden.begin() + long(next));
            // Removing entry 0 when k is the last one shifts everything down, so k must follow. It
            // is then compared with its new neighbour before moving on.
            if (next < k) --k;
        }
        std::optional<SceneFace> f = FaceOf(vertices, hidden, face.Solid);
        if (f) f->Visible = face.Visible;
        return f;
    };
    Classification result{Side::Crossing, {}, {}};
    std::optional<SceneFace> pieceA = piece(a, hiddenA), pieceB = piece(b, hiddenB);
    // Piece a contains vertex 0, so firstSide says which side it belongs to, and b takes the
    // other.
    if (firstSide == Side::Negative) {
        result.negative = std::move(pieceA);
        result.positive = std::move(pieceB);
    } else {
        result.negative = std::move(pieceB);
        result.positive = std::move(pieceA);
    }
    return result;
}

} // namespace quarnel::view3d
