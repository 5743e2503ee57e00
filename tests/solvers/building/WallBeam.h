// A shear wall as a vertical Timoshenko beam, one element of exact stiffness
// per storey, solved densely: the independent answer for the wall's storey
// stiffness, its moments and its flexibility.
#pragma once

#include "solvers/building/GroupTestSupport.h"

#include <vector>

namespace quarnel::solvers::building::testing {

struct WallBeam {
    double e = 1, g2 = 2.4; // modulus, and the modulus over the shear modulus
    std::vector<double> h, i, a; // storey heights, moments of inertia, shear areas
    double baseSpring = -1;      // rotational spring at the base; -1: fixed

    int Storeys() const { return static_cast<int>(h.size()); }

    // The moments of the wall with its levels displaced by w (level at the
    // top of storey t at [t-1]) and nodal couples c (joint J at [J-1]): at
    // [s-1] the moments at the bottom and the top of storey s, in the sign
    // for which the shear of storey s is (top - bottom) / H(s) and a wall
    // bent towards +w by a load at its top has a negative base moment.
    struct Ends {
        double bottom = 0, top = 0;
    };
    std::vector<Ends> Moments(const std::vector<double>& w, const std::vector<double>& c) const;

    // The lateral stiffness at the levels, every rotation free.
    Dense StoreyStiffness() const;
};

} // namespace quarnel::solvers::building::testing
