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

// The weighted sums of a section about the global axes: the area A, the
// first moments Sx = sum of y dA and Sy = sum of x dA, the second moments
// Ix = sum of y^2 dA, Iy = sum of x^2 dA and the product Ixy = sum of x y dA.
struct SectionSums {
    double Area = 0, Sx = 0, Sy = 0, Ix = 0, Iy = 0, Ixy = 0;
    SectionSums& operator+=(const SectionSums& other);
};

// What the sums give about the centroid: the centroid itself (0, 0 for an
// area of magnitude 1e-20 or less), the moments about axes through it
// parallel to the global ones, and the principal axes of those.
struct CentralSection {
    double XC = 0, YC = 0;
    double Ixc = 0, Iyc = 0, Ixyc = 0;
    PrincipalAxes Axes;
};
CentralSection Central(const SectionSums& sums);

} // namespace quarnel::drawing
