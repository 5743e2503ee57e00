#pragma once

#include "solvers/common/SolverProgram.h"

namespace quarnel::solvers {

// kif: plane frames, grillages and the frames of a building project, several models a run.
SolverProgram KifProgram();

} // namespace quarnel::solvers
