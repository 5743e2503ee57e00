#pragma once

#include "solvers/common/ElementStressRecord.h"
#include "solvers/common/SolverModel.h"
#include "solvers/frame/LimitForceGroup.h"

#include <array>
#include <vector>

namespace quarnel::solvers {

class GroupWorkFiles;
class ListingWriter;

// The limit forces of a building frame's earthquake or wind (route 2): for
// every element end and kind of stress, the stresses s(f) of the group's case
// slots combined into the stress of the whole group, and a set of end forces
// that goes with it.
//
// Units and signs are those of the element end forces and of the stresses
// (ElementStressRecord): forces and moments in the model's units, in the
// element's own directions; stresses in force / length².
//
// Two combinations of the slot stresses of one kind at one end:
//   KK  C_KK = √Σ s(f)²;
//   XY  the earthquake in X, X = √Σ (s(f)·cos θ(f))², and in Y,
//       Y = √Σ (s(f)·sin θ(f))²; for the wind X = s(1), Y = s(2);
//       C_XY = √(X² + Y²).
// The forces going with them (a zero divisor taken as 1.0E20, so that
// vanishing stresses give zero forces):
//   KK  F = Σ s(f)·F(f) / C_KK;
//   XY  earthquake FX = Σ s(f)·cos²θ(f)·F(f) / X and FY = Σ s(f)·sin²θ(f)·F(f) / Y,
//       wind FX = F(1) and FY = F(2); F = (FX·X + FY·Y) / C_XY.
// The fibres carry M and N, the shear Q; the other forces of a kind stay 0.
struct CriterionLimit {
    double combinedXY = 0;      // C_XY
    double combinedKK = 0;      // C_KK
    std::array<double, 3> xy{}; // M, N, Q of the end by the method XY
    std::array<double, 3> kk{}; // the same by the method KK
};

// The M, N, Q of one end in each case slot of the group (slot f at f - 1).
using SlotEndForces = std::vector<std::array<double, 3>>;

CriterionLimit CombineCriterion(const LimitForceGroup& group, StressKind kind,
                                const ElementStressRecord& section, const SlotEndForces& slots);

// The forces an end is designed for under the group. Candidates, in this
// order: fibre + KK, fibre + XY, fibre - KK, fibre - XY; Mg and Ng come from
// the first candidate, and a later one replaces them only with a greater N
// (ties keep the earlier). Qg is the largest absolute shear of shear KK and
// shear XY, kept as a magnitude: the combinations add it with both signs.
struct GoverningForces {
    double m = 0; // Mg
    double n = 0; // Ng
    double q = 0; // Qg ≥ 0
};

// `limits` by stress kind (fibre +, fibre -, shear).
GoverningForces GoverningOf(const std::array<CriterionLimit, 3>& limits);

// For every element of `model`: the limit forces of the group from the first
// group.Slots() slots of `slotForces` (slotForces[f - 1][e - 1] the end forces
// of case slot f on element e), written to the group's records of `files`
// whatever `print` says. Every record of a kind of stress holds the governing
// forces of both ends (fibres: Mg and Ng, shear: Qg), the earthquake record
// in its XY and in its KK set alike.
//
// The listing gets the section's title; with `print` also its heading and,
// per element, a line with one blank and the XY and KK lines of the three
// kinds of stress, each with the combined stress and the governing forces of
// both ends.
//
// A section without finite stresses stops the run (SolverStop) before
// anything is written.
void ElementLimitForces(const SolverModel& model, const LimitForceGroup& group,
                        const std::vector<std::vector<EndForces>>& slotForces, bool print,
                        ListingWriter& listing, GroupWorkFiles& files);

} // namespace quarnel::solvers
