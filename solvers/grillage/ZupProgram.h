#pragma once

#include "solvers/common/SolverProgram.h"

namespace quarnel::solvers {

// zup: grillages and plates, one model a run.
SolverProgram ZupProgram();

} // namespace quarnel::solvers
