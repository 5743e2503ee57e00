#pragma once

namespace quarnel::solvers::building {

struct BuildingRun;
struct Group;

// Adds a group's links to the storey system matrix: for the unit
// displacement of every storey degree of freedom I of the group (the first
// 3 nstg records of group.x), the storey forces Z(t) = sum over u of
// C_u(t) G(u) that the link forces G take onto each member frame (on a
// member wall the level forces of the continuity moments that the links'
// moments along its storeys call up), projected into the storey system, are added to the terms (I, J) of run.ksys at and
// right of the diagonal. So the system stiffness gains the group's
// A^T DIK^-1 A, A the members' displacements across the cut links for unit
// storey displacements. A member frame whose coupling vectors do not fit the
// group work area stops the run with a console message.
void GroupStoreyStiffening(BuildingRun& run, const Group& group);

} // namespace quarnel::solvers::building
