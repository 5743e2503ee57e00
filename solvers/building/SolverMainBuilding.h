#pragma once

#include "solvers/building/BuildingPhases.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace quarnel::solvers::building {

// The main routine of mezor: the project file named by the first argument (or
// asked for on the console when no such file exists), the listing beside it,
// the model input with its echo, then the phases of the solution in their
// order: the storey system, the vertical-load and temperature loads, the
// groups, the division of WORK, the stiffness centres, the seismic analysis or
// the factorisation, the load-case passes (earthquake, wind, temperature) and
// one pass per vertical-load state.
//
// Returns the exit status: 0 after the normal end, which prints "2010" on the
// console; 1 after every stop, whose message is printed on the console and,
// once the listing is open, at its end (the listing keeps what was written
// before). A run whose phases are not all given stops after the input echo.
int SolverMainBuilding(const std::vector<std::string>& arguments, const BuildingPhases& phases,
                       std::istream& in, std::ostream& out);

} // namespace quarnel::solvers::building
