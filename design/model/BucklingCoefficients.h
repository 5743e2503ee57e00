// The buckling coefficient mu of one column: its buckling length is mu times
// its length. Either one of the eight standard (Euler) cases of supports and
// axial load, or a column of a sway frame restrained by the beams at its
// ends, after the approximate formulas of the frame-stability tables.
//
// The frame formulas take lengths and second moments of area in any one
// consistent set of units (the calculator asks for cm and cm4): only the
// ratios I / l matter. Where a formula's result is not a finite positive
// number (negative inputs) it gives no value.
#pragma once

#include <array>
#include <optional>

namespace quarnel::design {

// The standard cases 0 to 7, by their supports and load:
//   0 fixed base, free top, load at the top            2
//   1 hinged base, hinged top held sideways            1
//   2 fixed base, hinged top held sideways             0.7
//   3 fixed base, top clamped, free along the axis     0.5
//   4 fixed base, top clamped, free to sway            1
//   5 hinged base, top clamped, free to sway           2
//   6 as 1, the axial load spread along the column     0.725
//   7 as 0, the axial load spread along the column     1.12
inline constexpr std::array<double, 8> EulerCoefficients{2, 1, 0.7, 0.5, 1, 2, 0.725, 1.12};

// One bar of the frame: its length l and second moment of area I.
struct FrameBar {
    double length = 0;
    double inertia = 0;
};

// The column and the two beams at each of its ends. The bottom beams count
// only for a column of two or more storeys.
struct FrameColumn {
    FrameBar column;
    std::array<FrameBar, 2> top;
    std::array<FrameBar, 2> bottom;
};

enum class FrameKind { OneStoreyHinged, OneStoreyFixed, TwoStoreys, MultiStorey };

// n = (lc / Ic) (I1 / l1 + I2 / l2): the beams' stiffness against the
// column's. A beam counts only with a length above 0; n is 0 when Ic is 0.
double BeamStiffnessRatio(const FrameBar& column, const std::array<FrameBar, 2>& beams);

// mu of a one-storey frame column with the beam ratio n: hinged base
// 2 sqrt(1 + 0.38 / n), no value for n = 0; fixed base
// sqrt((n + 0.56) / (n + 0.14)).
std::optional<double> OneStoreyCoefficient(bool fixedBase, double n);

// mu of a column of a frame of two or more storeys, ns and ni the ratios of
// the beams at its top and at its bottom (each taken as at most 50):
// (ni + 0.63) sqrt((ns + 0.28) / (ns ni (ni + 0.9) + 0.1 ns)), times 0.9 for
// two storeys; no value unless ns > 0.2 and ni >= 0.03.
std::optional<double> MultiStoreyCoefficient(bool twoStoreys, double ns, double ni);

// mu of the frame column; no value where the formulas give none. For two or
// more storeys ns and ni are half the beam ratios of the top and the bottom
// beams.
std::optional<double> FrameBucklingCoefficient(FrameKind kind, const FrameColumn& frame);

} // namespace quarnel::design
