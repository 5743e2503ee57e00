#pragma once

#include "solvers/building/BuildingPhases.h"

namespace quarnel::solvers::building {

struct BuildingRun;

// Solves every group of the project by the force method, in file order: its
// input and echo, its flexibility matrix DIK (factorised once), the link
// forces X of the unit displacement of every storey degree of freedom of the
// group, with which the group's links stiffen the storey system, then of the
// temperature case and of every vertical-load state, whose loads gain the
// link forces. The groups with their X stay in run.groups for the final
// forces. Returns the largest number of links at one member (m0) and of
// unknowns of one group (m4).
//
// A profile of DIK beyond its work area stops the run with the console
// message naming the group; so do the checks of the group input and of the
// members' exchange files.
GroupSizes SolveGroupLinks(BuildingRun& run);

// Plugs the groups into the phases of a run.
void AddGroupPhases(BuildingPhases& phases);

} // namespace quarnel::solvers::building
