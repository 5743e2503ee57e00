#pragma once

#include "solvers/common/BandMatrix.h"
#include "solvers/common/ElementStiffness.h"
#include "solvers/common/SolverModel.h"

#include <vector>

namespace quarnel::solvers {

// Adds the global stiffness of one element (its 6 x 6 matrix on the equations
// of its joints i and j, either joint the higher-numbered) into the band.
void AssembleElementStiffness(BandMatrix& band, const ElementRecord& element);

// Adds the spring groups (supports are springs of kRigidSpring): C1, C2, C3 on
// the diagonal of the joint's three equations, C4 coupling the first with the
// second, C5 the first with the third, C6 the second with the third.
// `supportStiffness` (one value per equation, cleared here) receives C1, C2,
// C3 of the last group that names the joint.
void AssembleSupportsAndSprings(BandMatrix& band, std::vector<double>& supportStiffness,
                                const std::vector<SpringGroup>& springs);

} // namespace quarnel::solvers
