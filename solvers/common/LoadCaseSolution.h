#pragma once

#include "solvers/common/SolverModel.h"

#include <string>
#include <vector>

namespace quarnel::solvers {

class SolverConsole;
class StiffnessSystem;

// One load case solved on an eliminated stiffness system.
struct LoadCaseSolution {
    // Displacements d of K d = -b, 0-based equations (U, V, PHI or PHI X,
    // PHI Y, W of each joint); a held equation keeps 0.
    std::vector<double> displacements;
    // Fixed-end forces of every element (global, the slot 0 of the case).
    std::vector<EndForces> fixedEnd;
    // Warnings for loads on equations that nothing stiffens (UTF-8 lines for
    // the listing and the console), written before the displacements.
    std::vector<std::string> heldLoadWarnings;
};

// Builds the load vector of the case (temperatures, joint loads, element
// loads) and solves it, the equation counter on `console` when set. The
// loads of the deck are added to `initialLoads` when given (b of one value
// per equation, in the same sign convention), else to zero.
LoadCaseSolution SolveLoadCase(const SolverModel& model, const StiffnessSystem& system,
                               const LoadCase& loadCase, SolverConsole* console = nullptr,
                               const std::vector<double>* initialLoads = nullptr);

} // namespace quarnel::solvers
