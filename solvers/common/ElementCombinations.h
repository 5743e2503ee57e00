#pragma once

#include "solvers/common/SolverModel.h"

#include <vector>

namespace quarnel::solvers {

class ListingWriter;

// The combinations of a model, after its last load case: the coefficient
// table, then element by element and combination by combination the combined
// end forces with the normal stresses at the two fibres of both ends.
//
// `caseForces[c - 1][e - 1]` holds the end forces of load case c on element e
// in the element's own directions: M*a, Na (grillage Ta), Qa, M*b, Nb (Tb),
// Qb, moments at the rigid-zone faces. A combination is the sum of the cases
// times the coefficients of its row in `model.combinations` (in route 2 the
// load cases follow the three columns of the building's actions).
//
// Stresses, in force / length^2 of the model's units: fibre + (the bottom
// fibre, at distance y from the centroid) N/A + M/W+ with W+ = I/y; fibre -
// N/A - M/W- with W- = I/(H - y); a grillage has no N/A term. A section with
// y = 0, y = H, A = 0 (plane frame) or Aq = 0 stops the run (SolverStop)
// before anything is written.
//
// The extra actions of a building frame in route 2 (earthquake, wind and
// temperature rows) need the forces of the building solution, which this
// routine does not take: every combination is printed with its static rows.
void ElementCombinations(const SolverModel& model,
                         const std::vector<std::vector<EndForces>>& caseForces,
                         ListingWriter& listing);

} // namespace quarnel::solvers
