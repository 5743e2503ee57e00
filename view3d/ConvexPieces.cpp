#include "view3d/ConvexPieces.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quarnel::view3d {

namespace {

struct Point2 {
    double u = 0, v = 0;
};

// The polygon in its own plane: the axis along which the plane's normal is
// largest is dropped, and the two others are turned so that the polygon runs
// counter-clockwise.
std::vector<Point2> InPlane(const std::vector<std::array<double, 3>>& polygon) {
    std::array<double, 3> normal{0, 0, 0}; // Newell's normal: twice the area
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = polygon[i];
        const auto& q = polygon[(i + 1) % n];
        normal[0] += (p[1] - q[1]) * (p[2] + q[2]);
        normal[1] += (p[2] - q[2]) * (p[0] + q[0]);
        normal[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (std::fabs(normal[a]) > std::fabs(normal[axis])) axis = a;
    const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
    const double turn = normal[axis] < 0 ? -1 : 1;
    std::vector<Point2> points;
    for (const auto& p : polygon)
        points.push_back({turn * p[a1], p[a2]});
    return points;
}

class Cutter {
public:
    explicit Cutter(std::vector<Point2> points) : p_(std::move(points)) {
        Point2 lo = p_[0], hi = p_[0];
        for (const Point2& a : p_) {
            lo = {std::min(lo.u, a.u), std::min(lo.v, a.v)};
            hi = {std::max(hi.u, a.u), std::max(hi.v, a.v)};
        }
        const double size = std::max(hi.u - lo.u, hi.v - lo.v);
        tolerance_ = 1e-9 * size * size; // of twice a triangle's area
    }

    bool Flat() const {
        double area = 0;
        for (std::size_t i = 0; i < p_.size(); ++i)
            area += Cross(p_[i], p_[(i + 1) % p_.size()]);
        return std::fabs(area) <= tolerance_;
    }

    std::vector<ConvexPiece> Pieces(ConvexPiece whole) const {
        std::vector<ConvexPiece> done, open{std::move(whole)};
        while (!open.empty()) {
            ConvexPiece piece = std::move(open.back());
            open.pop_back();
            const int m = static_cast<int>(piece.Corners.size());
            int reflex = -1, target = -1;
            for (int k = 0; k < m && target < 0; ++k)
                if (!LeftOn(piece, k - 1, k, k + 1)) reflex = k, target = Diagonal(piece, k);
            if (reflex < 0) {
                done.push_back(std::move(piece));
                continue;
            }
            if (target < 0) return {}; // no diagonal: the polygon crosses itself
            auto [first, second] = Split(piece, reflex, target);
            open.push_back(std::move(first));
            open.push_back(std::move(second));
        }
        return done;
    }

private:
    static double Cross(const Point2& a, const Point2& b) { return a.u * b.v - a.v * b.u; }

    const Point2& At(const ConvexPiece& piece, int k) const {
        const int m = static_cast<int>(piece.Corners.size());
        return p_[piece.Corners[((k % m) + m) % m]];
    }
    // Twice the signed area of the triangle a, b, c: positive when c lies to
    // the left of a → b.
    double Area2(const Point2& a, const Point2& b, const Point2& c) const {
        return (b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v);
    }
    bool Left(const Point2& a, const Point2& b, const Point2& c) const {
        return Area2(a, b, c) > tolerance_;
    }
    bool LeftOn(const Point2& a, const Point2& b, const Point2& c) const {
        return Area2(a, b, c) >= -tolerance_;
    }
    bool LeftOn(const ConvexPiece& piece, int a, int b, int c) const {
        return LeftOn(At(piece, a), At(piece, b), At(piece, c));
    }
    bool Between(const Point2& a, const Point2& b, const Point2& c) const {
        if (std::fabs(Area2(a, b, c)) > tolerance_) return false;
        return std::min(a.u, b.u) <= c.u && c.u <= std::max(a.u, b.u) &&
               std::min(a.v, b.v) <= c.v && c.v <= std::max(a.v, b.v);
    }
    // On strictly opposite sides of the line (the tolerance apart).
    bool Opposite(double s, double t) const {
        return (s > tolerance_ && t < -tolerance_) || (s < -tolerance_ && t > tolerance_);
    }
    // The segments a–b and c–d cross or touch.
    bool Touch(const Point2& a, const Point2& b, const Point2& c, const Point2& d) const {
        const bool cross =
            Opposite(Area2(a, b, c), Area2(a, b, d)) && Opposite(Area2(c, d, a), Area2(c, d, b));
        return cross || Between(a, b, c) || Between(a, b, d) || Between(c, d, a) ||
               Between(c, d, b);
    }
    // The segment from corner a towards corner b starts into the piece.
    bool InCone(const ConvexPiece& piece, int a, int b) const {
        const Point2 &pa = At(piece, a), &pb = At(piece, b);
        const Point2 &before = At(piece, a - 1), &after = At(piece, a + 1);
        if (LeftOn(pa, after, before)) return Left(pa, pb, before) && Left(pb, pa, after);
        return !(LeftOn(pa, pb, after) && LeftOn(pb, pa, before));
    }
    bool IsDiagonal(const ConvexPiece& piece, int a, int b) const {
        const int m = static_cast<int>(piece.Corners.size());
        const Point2 &pa = At(piece, a), &pb = At(piece, b);
        if (std::fabs(pa.u - pb.u) + std::fabs(pa.v - pb.v) == 0) return false;
        if (!InCone(piece, a, b) || !InCone(piece, b, a)) return false;
        for (int k = 0; k < m; ++k) {
            const int k1 = (k + 1) % m;
            if (k == a || k == b || k1 == a || k1 == b) continue;
            if (Touch(pa, pb, At(piece, k), At(piece, k1))) return false;
        }
        return true;
    }
    // A diagonal from the reflex corner r, preferring one that leaves r
    // convex in both pieces; -1 when there is none.
    int Diagonal(const ConvexPiece& piece, int r) const {
        const int m = static_cast<int>(piece.Corners.size());
        int any = -1;
        for (int step = 2; step < m - 1; ++step) {
            const int b = (r + step) % m;
            if (!IsDiagonal(piece, r, b)) continue;
            if (LeftOn(At(piece, b), At(piece, r), At(piece, r + 1)) &&
                LeftOn(At(piece, r - 1), At(piece, r), At(piece, b)))
                return b;
            if (any < 0) any = b;
        }
        return any;
    }
    // The two pieces on either side of the diagonal a–b: a..b and b..a, each
    // closing over the diagonal, which is a cut.
    static std::pair<ConvexPiece, ConvexPiece> Split(const ConvexPiece& piece, int a, int b) {
        const int m = static_cast<int>(piece.Corners.size());
        auto run = [&](int from, int to) {
            ConvexPiece part;
            for (int k = from;; k = (k + 1) % m) {
                part.Corners.push_back(piece.Corners[k]);
                part.Hidden.push_back(k == from ? true : bool(piece.Hidden[k]));
                if (k == to) break;
            }
            return part;
        };
        return {run(a, b), run(b, a)};
    }

    std::vector<Point2> p_;
    double tolerance_ = 0;
};

} // namespace

std::vector<ConvexPiece> ConvexPieces(const std::vector<std::array<double, 3>>& polygon) {
    ConvexPiece whole;
    whole.Corners.resize(polygon.size());
    std::iota(whole.Corners.begin(), whole.Corners.end(), 0);
    whole.Hidden.assign(polygon.size(), false);
    if (polygon.size() < 4) return {whole};
    const Cutter cutter(InPlane(polygon));
    if (cutter.Flat()) return {whole};
    std::vector<ConvexPiece> pieces = cutter.Pieces(whole);
    if (pieces.empty()) return {whole};
    return pieces;
}

} // namespace quarnel::view3d
