#include "solvers/common/LoadCaseSolution.h"

#include "solvers/common/FixedEndForces.h"
#include "solvers/common/StiffnessSystem.h"

namespace quarnel::solvers {

LoadCaseSolution SolveLoadCase(const SolverModel& model, const StiffnessSystem& system,
                               const LoadCase& loadCase, SolverConsole* console,
                               const std::vector<double>* initialLoads) {
    LoadCaseSolution solution;
    if (initialLoads)
        solution.displacements = *initialLoads;
    else
        solution.displacements.assign(model.EquationCount(), 0.0);
    solution.fixedEnd.assign(model.ElementCount(), EndForces{});
    AddCaseLoads(model, system.elements(), loadCase, solution.displacements, solution.fixedEnd);
    solution.heldLoadWarnings = system.HeldLoadWarnings(solution.displacements);
    std::vector<double> prescribed(model.EquationCount(), 0.0);
    system.Solve(solution.displacements, prescribed, console);
    return solution;
}

} // namespace quarnel::solvers
