#pragma once

#include "solvers/building/BuildingPhases.h"

namespace quarnel::solvers::building {

// Plugs the static load cases into the phases of a run: the vertical-load and
// temperature load vectors, the displacements of every pass (earthquake,
// wind, temperature, each vertical-load state) and the frames' final forces
// with their forces files.
void AddStaticCasePhases(BuildingPhases& phases);

} // namespace quarnel::solvers::building
