#include "solvers/common/GlobalAssembly.h"

#include <algorithm>
#include <array>

namespace quarnel::solvers {

void AssembleElementStiffness(BandMatrix& band, const ElementRecord& element) {
    std::array<int, 6> eq{};
    for (int d = 0; d < 3; ++d) {
        eq[d] = 3 * (element.jointI - 1) + d;
        eq[d + 3] = 3 * (element.jointJ - 1) + d;
    }
    for (int r = 0; r < 6; ++r)
        for (int c = r; c < 6; ++c) {
            // An element from a joint to itself (through its offsets) meets
            // both (r, c) and (c, r) on one diagonal coefficient.
            const double twice = r != c && eq[r] == eq[c] ? 2.0 : 1.0;
            band(eq[r], eq[c]) += twice * element.k(r, c);
        }
}

void AssembleSupportsAndSprings(BandMatrix& band, std::vector<double>& supportStiffness,
                                const std::vector<SpringGroup>& springs) {
    supportStiffness.assign(band.equations(), 0.0);
    for (const SpringGroup& group : springs) {
        const std::array<double, 6>& c = group.constants;
        for (int joint : group.joints) {
            const int d = 3 * (joint - 1);
            band(d, d) += c[0];
            band(d + 1, d + 1) += c[1];
            band(d + 2, d + 2) += c[2];
            band(d, d + 1) += c[3];
            band(d, d + 2) += c[4];
            band(d + 1, d + 2) += c[5];
            std::copy(c.begin(), c.begin() + 3, supportStiffness.begin() + d);
        }
    }
}

} // namespace quarnel::solvers
