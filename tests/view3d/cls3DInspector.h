// The tests' view of cls3D's face-building steps, and the helpers the scene
// tests share.
#pragma once

#include "view3d/cls3D.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace quarnel::view3d {

using Point3 = std::array<double, 3>;

class cls3DInspector {
public:
    // The scene needs one solid for the colour of the faces made here.
    explicit cls3DInspector(cls3D& scene) : s_(scene) {}

    static std::int32_t VertexHashKey(double x, double y, double z) {
        return cls3D::VertexHashKey(x, y, z);
    }

    // A face of solid 0 through the points, entered as vertices; none when
    // the points span no plane. The scene needs one solid for the colour.
    std::optional<SceneFace> Face(const std::vector<Point3>& points) {
        if (s_.solids_.empty())
            s_.AddSolid("", {100, 101, 100}, {100, 100, 101}, {0, 0, 0}, 0, 0, 0, 7, false);
        std::vector<std::int32_t> vertices;
        for (const Point3& p : points)
            vertices.push_back(s_.FindOrAddVertex(p[0], p[1], p[2]));
        return s_.FaceOf(vertices, std::vector<bool>(vertices.size(), false), 0);
    }

    // The faces of the solids before the tree cuts any.
    std::vector<SceneFace> SolidFaces() { return s_.SolidFaces(); }

    struct Classified {
        int side = 0; // 0 in the plane, 1 negative side, 2 positive side, 3 crossing
        std::optional<SceneFace> negative, positive;
    };
    Classified Classify(const SceneFace& splitter, const SceneFace& face) {
        cls3D::Classification c = s_.ClassifyFace(splitter, face);
        return {static_cast<int>(c.side), std::move(c.negative), std::move(c.positive)};
    }

    Point3 At(std::int32_t vertex) const {
        const SceneVertex& v = s_.Vertices().at(vertex);
        return {v.X, v.Y, v.Z};
    }

private:
    cls3D& s_;
};

inline Point3 Minus(const Point3& a, const Point3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline Point3 Cross(const Point3& a, const Point3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Dot(const Point3& a, const Point3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Newell's vector of a polygon: its normal times twice its area.
inline Point3 AreaVector(const std::vector<Point3>& polygon) {
    Point3 n{0, 0, 0};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point3& p = polygon[i];
        const Point3& q = polygon[(i + 1) % polygon.size()];
        n[0] += (p[1] - q[1]) * (p[2] + q[2]);
        n[1] += (p[2] - q[2]) * (p[0] + q[0]);
        n[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    return n;
}

inline double Area(const std::vector<Point3>& polygon) {
    const Point3 n = AreaVector(polygon);
    return std::sqrt(Dot(n, n)) / 2;
}

// Every corner turns the same way about the normal (straight corners allowed).
inline bool Convex(const std::vector<Point3>& polygon) {
    const Point3 normal = AreaVector(polygon);
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point3 turn = Cross(Minus(polygon[(k + 1) % n], polygon[k]),
                                  Minus(polygon[(k + 2) % n], polygon[(k + 1) % n]));
        if (Dot(turn, normal) < -1e-9) return false;
    }
    return true;
}

} // namespace quarnel::view3d
