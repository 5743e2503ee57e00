// The principal axes of a weighted section from its moments about the
// centroid (any consistent unit, m^4 for areas in m^2).
#pragma once

namespace quarnel::drawing {

struct PrincipalAxes {
    double I1 = 0;    // major principal moment
    double I2 = 0;    // minor principal moment
    double Alpha = 0; // radians from the x axis to the axis of I1
};

// Mohr's circle of ixc, iyc and ixyc. Alpha is pi/2 when the y axis is the
// major one (Iyc equal to I1 within a relative 1e-7), 0 when the section has
// no distinct principal direction (|I1| equal to |I2| within a relative
// 1e-5), arctan(Ixyc / (Iyc - I1)) otherwise.
PrincipalAxes Principal(double ixc, double iyc, double ixyc);

} // namespace quarnel::drawing
