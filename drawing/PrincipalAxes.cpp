#include "drawing/PrincipalAxes.h"

#include <algorithm>
#include <cmath>

namespace quarnel::drawing {

namespace {

bool Near(double a, double b, double relative) {
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

} // namespace

PrincipalAxes Principal(double ixc, double iyc, double ixyc) {
    PrincipalAxes p;
    const double m = (ixc + iyc) / 2;
    const double r = std::sqrt((ixc - iyc) * (ixc - iyc) / 4 + ixyc * ixyc);
    p.I1 = m + r;
    p.I2 = m - r;
    p.Alpha = Near(iyc, p.I1, 1e-7) ? 1.570796326794895 : std::atan(ixyc / (iyc - p.I1));
    if (Near(std::abs(p.I1), std::abs(p.I2), 1e-5)) p.Alpha = 0;
    return p;
}

} // namespace quarnel::drawing
