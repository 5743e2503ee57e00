#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace quarnel::solvers {
class FieldNotationWriter;
}

namespace quarnel::solvers::building {

// The end forces of one storey of a shear wall in one load block: the
// bending moments at its lower and upper joint, its shear and its normal
// force (force and length units of the project; moments in the sign of
// WallMatrix, the normal force positive as the group links give it).
struct WallStoreyForces {
    double lower = 0, upper = 0, q = 0, n = 0;
};

// The combination of one storey's blocks. The edge stresses of a block are
//   E1 = N/A + M_lower/W,  E2 = N/A - M_lower/W   at the lower joint,
//   E3 = N/A + M_upper/W,  E4 = N/A - M_upper/W   at the upper joint,
// the (+) and (-) edge of the section; each is combined over the blocks as
// the square root of the sum of squares, and the M and N printed beside it
// are the blocks' M and N weighted by their ratios E/S (0 for a combined
// stress S at or below 1e-6), so that they keep the signs of the
// contributions. The shear is combined the same way.
struct WallCombination {
    // Lower joint: M and N with the (+) edge, M and N with the (-) edge, Q;
    // then the same five at the upper joint.
    std::array<double, 10> slots{};
    // The two horizontal directions ("XY", "WG"): per edge (+) and (-) the
    // mean of the lower and upper joint's stress of the first block (sx)
    // and of the second (sy), their resultant and its angle in degrees.
    std::array<double, 2> sx{}, sy{}, resultant{}, angle{};
    std::vector<double> links; // the combined forces of the wall's links
};

// The direction in degrees of the stress pair (sx, sy): 0 for |sx| and |sy|
// below 1e-7, +-90 for |sx| below 1e-7 by the sign of sx sy, else
// atan(sy/sx) turned into the half plane of sx (sx < 0 and sy = 0 gives
// 180).
double StressAngle(double sx, double sy);

// Combines storey `storey` of a wall over `blocks` (their link forces, one
// value per link, in `links` block by block) and prints its rows into the
// listing. `label` is "KK" (the eigen forms), "XY" (the X and Y sums of the
// earthquake) or "WG" (the wind along X and along Y). A is the wall's area
// and W its section modulus at the storey.
WallCombination CombineWallStresses(FieldNotationWriter& listing, int storey,
                                    std::string_view label,
                                    std::span<const WallStoreyForces> blocks,
                                    std::span<const std::vector<double>> links, double w,
                                    double a);

} // namespace quarnel::solvers::building
