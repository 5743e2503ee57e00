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

SectionSums& SectionSums::operator+=(const SectionSums& other) {
    Area += other.Area;
    Sx += other.Sx;
    Sy += other.Sy;
    Ix += other.Ix;
    Iy += other.Iy;
    Ixy += other.Ixy;
    return *this;
}

CentralSection Central(const SectionSums& s) {
    CentralSection c;
    if (std::abs(s.Area) > 1e-20) {
        c.XC = s.Sy / s.Area;
        c.YC = s.Sx / s.Area;
    }
    c.Ixc = s.Ix - c.YC * c.YC * s.Area;
    c.Iyc = s.Iy - c.XC * c.XC * s.Area;
    c.Ixyc = s.Ixy - c.XC * c.YC * s.Area;
    c.Axes = Principal(c.Ixc, c.Iyc, c.Ixyc);
    return c;
}

} // namespace quarnel::drawing
