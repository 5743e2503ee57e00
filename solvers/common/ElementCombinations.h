#pragma once

#include "solvers/common/ElementStressRecord.h"
#include "solvers/common/SolverModel.h"

#include <array>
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
// Stresses (ElementStressRecord): a grillage's static rows have no N/A term.
// A section without finite stresses stops the run (SolverStop) before
// anything is written.

// The forces of a building frame's extra actions (route 2), from the
// building solution, for the rows of one kind of stress: each set M, N, Q at
// end a, then at end b, in the element's directions.
class CombinationExtraActions {
public:
    virtual ~CombinationExtraActions() = default;
    // Earthquake by the method XY (values 0..5) and KK (6..11).
    virtual std::array<double, 12> Earthquake(int element, StressKind kind) const = 0;
    virtual EndForces Wind(int element, StressKind kind) const = 0;
    // Temperature, for the fibre + rows.
    virtual EndForces Temperature(int element) const = 0;
};

// In route 2, a combination whose earthquake coefficient is not 0 prints the
// twelve earthquake rows (S +- CE times the XY and the KK sets, each kind of
// stress), else one with a wind coefficient the six wind rows, else one with
// a temperature coefficient the two temperature rows; the stresses of these
// rows always include N/A. Every other combination, and every combination
// when `extra` is null, prints the two static rows.
void ElementCombinations(const SolverModel& model,
                         const std::vector<std::vector<EndForces>>& caseForces,
                         ListingWriter& listing, const CombinationExtraActions* extra = nullptr);

} // namespace quarnel::solvers
