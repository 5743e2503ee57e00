#pragma once

namespace quarnel::solvers::building {

struct BuildingRun;

// The storey system matrix run.ksys and the VNK geometry run.vgeo. Every VNK
// of n storeys adds Tt E T, E its condensed storey matrix and T its n x ndof
// projection (row k: cos, sin and r(k) at the three degrees of freedom of
// storey k), so it reaches only the storeys it spans. A one-storey shear wall
// takes the lateral stiffness of a cantilever of the storey height with
// bending and shear deformation,
//   3 E I / H^3 / (1 + 6 (1 + nu) I / (A H^2)),
// its base springs not counted. A taller wall takes the forces of its unit
// states (WallMatrix) at its levels, and its record in run.frameMatrices
// becomes those unit states. A wall whose section or storey height is not
// positive, or whose base springs are neither positive nor -1, stops the run
// with a console message.
void AssembleSystemStiffness(BuildingRun& run);

} // namespace quarnel::solvers::building
