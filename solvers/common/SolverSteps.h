#pragma once

#include "solvers/common/SolverRun.h"

namespace quarnel::solvers {

// The numerical steps of a real run: the element matrix print of the
// dialogue and SolveModel.
SolverSteps SolutionSteps(const SolverProgram& program);

} // namespace quarnel::solvers
