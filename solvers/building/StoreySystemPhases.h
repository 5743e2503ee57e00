#pragma once

#include "solvers/building/BuildingPhases.h"

namespace quarnel::solvers::building {

// Plugs the storey system into the phases of a run: its assembly, its
// factorisation (with the earthquake case by the eigen solution of the
// seismic analysis, which factorises it) and the storey stiffness centres
// before and after it.
void AddStoreySystemPhases(BuildingPhases& phases);

} // namespace quarnel::solvers::building
