#pragma once

#include "solvers/common/SolverModel.h"

namespace quarnel::solvers {

// The three stresses of a bar end, in force / length² of the model's units:
// fibre + (the bottom fibre, at distance y from the centroid) N/A + M/W+ with
// W+ = I/y; fibre - N/A - M/W- with W- = I/(H - y); shear Q/Aq.
enum class StressKind { FibrePlus = 0, FibreMinus = 1, Shear = 2 };

inline constexpr StressKind kStressKinds[3] = {StressKind::FibrePlus, StressKind::FibreMinus,
                                               StressKind::Shear};

// The section values of an element that turn its end forces into stresses.
struct ElementStressRecord {
    double wPlus = 0;  // I / y
    double wMinus = 0; // I / (H - y)
    double area = 0;   // A, plane frames only
    double shearArea = 0;

    // Stress of one kind from an end's moment m, normal force n, shear q; the
    // normal force counts only where `normal` is set.
    double At(StressKind kind, bool normal, double m, double n, double q) const;
};

// The stress values of an element's section. A section with y = 0, y = H,
// A = 0 (plane frame) or Aq = 0 has no finite stresses: it stops the run
// (SolverStop) with a message naming the section and the element.
ElementStressRecord ElementStressRecordOf(const SolverModel& model, const SolverElement& element);

} // namespace quarnel::solvers
