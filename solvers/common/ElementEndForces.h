#pragma once

#include "solvers/common/ElementStiffness.h"
#include "solvers/common/ResultsListing.h"

#include <vector>

namespace quarnel::solvers {

// The end forces of one element in a solved load case.
//
// F = K·d + F0 in global directions (F0 the case's fixed-end forces of the
// element, d its six displacements), then in the element's own directions
// with s, c of its axis from end a to end b:
//   plane frame  Na = −(c·F1 + s·F2), Qa = c·F2 − s·F1, Ma = F3,
//                Nb = c·F4 + s·F5,   Qb = s·F4 − c·F5, Mb = −F6;
//   grillage     Ta = −(c·F1 + s·F2), Ma = c·F2 − s·F1, Qa = F3,
//                Tb = c·F4 + s·F5,   Mb = s·F4 − c·F5, Qb = −F6.
// An element with rigid offsets also gets the moments M* at the faces of its
// rigid zones, the ends of its flexible part (the rigid arms the stiffness
// uses, extensions Li and Lj included); a grillage's torsions T are then those
// at the faces too. Without offsets M* = M.
//
// `displacements` are 0-based equations: joint j owns 3j-3, 3j-2, 3j-1.
ElementEndForceLine ElementEndForces(bool frame, const ElementRecord& element,
                                     const std::vector<double>& displacements,
                                     const EndForces& fixedEnd);

// The six values kept for the combinations: M*a, Na (Ta), Qa, M*b, Nb (Tb), Qb.
EndForces CombinationForces(const ElementEndForceLine& forces);

} // namespace quarnel::solvers
