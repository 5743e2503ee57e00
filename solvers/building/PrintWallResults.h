#pragma once

#include "solvers/building/CombineWallStresses.h"

#include <span>
#include <vector>

namespace quarnel::solvers {
class FieldNotationWriter;
}

namespace quarnel::solvers::building {

struct BuildingVnk;

// One load block of a wall: the end forces of its storeys (storey s at
// [s-1]) and, per storey, the vertical forces of its group links (in the
// order of its link list; empty without links).
struct WallBlock {
    std::vector<WallStoreyForces> storeys;
    std::vector<std::vector<double>> links;
};

// The combined results of a shear wall in the earthquake pass (kase 1, one
// block per eigen form, `theta` their directions in radians) or the wind
// pass (kase 2, the wind along X and along Y): per storey, with the wall's
// area A = 1.2 WA and section modulus W = sqrt(A WI / 3), the combination
// over the forms ("KK") and of the two directions ("XY": each form taken
// with cos theta into X and sin theta into Y), or of the two winds, with
// their edge stresses, resultants and angles (CombineWallStresses); then,
// when the wall has group links (their numbers in `linkNumbers`), the table
// of their combined vertical forces.
void PrintWallResults(FieldNotationWriter& listing, int kase, const BuildingVnk& wall,
                      const std::vector<WallBlock>& blocks, const std::vector<int>& linkNumbers,
                      std::span<const double> theta);

} // namespace quarnel::solvers::building
