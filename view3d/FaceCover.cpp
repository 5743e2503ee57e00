#include "view3d/FaceCover.h"

#include <algorithm>
#include <cmath>

namespace quarnel::view3d {

namespace {

// Twice the signed area of the triangle a, b, c (x to the right, y down).
std::int64_t Cross(ScreenPoint a, ScreenPoint b, ScreenPoint c) {
    return std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
}

// The sign of the points' turn when all their corners turn the same way (or
// go straight), else 0.
int ConvexTurn(const std::vector<ScreenPoint>& p) {
    const std::size_t n = p.size();
    int turn = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        const int sign = (c > 0) - (c < 0);
        if (sign == 0) continue;
        if (turn != 0 && sign != turn) return 0;
        turn = sign;
    }
    return turn;
}

// Whole-number roundings for |v| < 2^62, without the library's calls: a
// face's rows take them by the hundred thousand.
double RoundUp(double v) {
    const auto t = static_cast<double>(static_cast<long long>(v));
    return t < v ? t + 1 : t;
}

double RoundDown(double v) {
    const auto t = static_cast<double>(static_cast<long long>(v));
    return t > v ? t - 1 : t;
}

// The word with bits from..to (0..63) set.
std::uint64_t Bits(long from, long to) {
    const std::uint64_t high = to == 63 ? ~0ULL : (1ULL << (to + 1)) - 1;
    return high & ~((1ULL << from) - 1);
}

} // namespace

FaceCover::FaceCover(long left, long top, long right, long bottom)
    : left_(left), top_(top), width_(std::max(0L, right - left)),
      height_(std::max(0L, bottom - top)), words_((width_ + WordBits - 1) / WordBits),
      bits_(static_cast<std::size_t>(words_ * height_), 0) {}

bool FaceCover::AllSet(long y, long x0, long x1) const {
    const Word* row = bits_.data() + y * words_;
    const long w0 = x0 / WordBits, w1 = x1 / WordBits;
    for (long w = w0; w <= w1; ++w) {
        const Word want = Bits(w == w0 ? x0 % WordBits : 0, w == w1 ? x1 % WordBits : 63);
        if ((row[w] & want) != want) return false;
    }
    return true;
}

void FaceCover::Set(long y, long x0, long x1) {
    Word* row = bits_.data() + y * words_;
    const long w0 = x0 / WordBits, w1 = x1 / WordBits;
    for (long w = w0; w <= w1; ++w)
        row[w] |= Bits(w == w0 ? x0 % WordBits : 0, w == w1 ? x1 % WordBits : 63);
}

bool FaceCover::Hidden(const SceneFace& face) const {
    // The fill lies within the points' box; a pen of width 1 strays at most
    // a pixel out of it.
    const long x0 = face.MinX - 1 - left_, x1 = face.MaxX + 1 - left_;
    const long y0 = face.MinY - 1 - top_, y1 = face.MaxY + 1 - top_;
    if (x0 < 0 || y0 < 0 || x1 >= width_ || y1 >= height_) return false;
    for (long y = y0; y <= y1; ++y)
        if (!AllSet(y, x0, x1)) return false;
    return true;
}

void FaceCover::Add(const SceneFace& face) {
    const std::vector<ScreenPoint>& p = face.Points;
    if (face.Size < 2 || p.size() < 3) return;
    for (const ScreenPoint& q : p)
        if (std::abs(q.x) > Reach || std::abs(q.y) > Reach) return;
    const int turn = ConvexTurn(p);
    if (turn == 0) return;
    // The pixel centres (x + 1/2, cy) that lie Inset or more on the inner
    // side of every edge a -> b: with e = b - a,
    // turn · (ex · (cy - ay) - ey · (x + 1/2 - ax)) >= Inset · |e|,
    // a bound on x linear in cy (or, for a level edge, a bound on cy).
    edges_.clear();
    for (std::size_t i = 0; i < p.size(); ++i) {
        const ScreenPoint a = p[i], b = p[(i + 1) % p.size()];
        const double rise = turn * double(b.x - a.x), slope = -turn * double(b.y - a.y);
        if (rise == 0 && slope == 0) continue;
        const double need = Inset * std::hypot(rise, slope);
        if (slope == 0)
            edges_.push_back({need + rise * a.y, rise, Edge::Row});
        else
            edges_.push_back({a.x - 0.5 + (need + rise * a.y) / slope, -rise / slope,
                              slope > 0 ? Edge::From : Edge::To});
    }
    const long y0 = std::max(0L, face.MinY - top_);
    const long y1 = std::min(height_ - 1, face.MaxY - top_);
    for (long y = y0; y <= y1; ++y) {
        const double cy = static_cast<double>(y + top_) + 0.5;
        double from = std::max<double>(face.MinX, left_);
        double to = std::min<double>(face.MaxX, left_ + width_ - 1);
        for (const Edge& e : edges_) {
            const double bound = e.base + e.step * cy;
            if (e.kind == Edge::From)
                from = std::max(from, RoundUp(bound));
            else if (e.kind == Edge::To)
                to = std::min(to, RoundDown(bound));
            else if (e.step * cy < e.base)
                from = to + 1;
        }
        if (from <= to)
            Set(y, static_cast<long>(from) - left_, static_cast<long>(to) - left_);
    }
}

} // namespace quarnel::view3d
