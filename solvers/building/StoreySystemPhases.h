#pragma once

#include "solvers/building/BuildingPhases.h"

namespace quarnel::solvers::building {

// Plugs the storey system into the phases of a run: its assembly, its
// factorisation (without the earthquake case, whose eigen solution
// factorises it) and the storey stiffness centres before and after it.
void AddStoreySystemPhases(BuildingPhases& phases);

} // namespace quarnel::solvers::building
