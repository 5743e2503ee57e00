#pragma once

#include "solvers/building/WorkBlocks.h"

#include <span>

namespace quarnel::solvers::building {

struct BuildingRun;

// The final forces of the frames for one load-case pass (KASE 1 earthquake,
// 2 wind, 3 temperature, s + 3 vertical-load state s), from the storey
// displacements u of the pass (ndof values per load block, CaseDisplacements).
// For every VNK j and block m:
//   - its in-plane displacements D(i, m) = cos u + sin v + r(i) phi at its
//     storeys i = 1..n, in the temperature pass plus the slab expansion;
//   - in the earthquake pass its drift table: SR(i) = sqrt(sum over the forms
//     of D(i, m)^2), the storey's relative value SR(i) - SR(i-1) and SR(i),
//     then D(i, m) of at most nine forms, all times 1000 (millimetres in a
//     metre project);
//   - a frame's storey forces B = K D, K its condensed storey matrix, plus in
//     a vertical pass its held-storey forces of the state, plus for a member
//     of a group the forces C G of its links, G the link forces on the frame
//     (the sign of each link at the frame times the X of the block); a
//     storey force is positive along its plane's (cos, sin), in the
//     project's force units.
// The VNK are taken group by group, each group's members in their order,
// then the VNK of no group. Every frame's forces file gets B and -G block by
// block: the run's first pass starts it with its head, every later pass
// appends. The temperature pass of a
// project without the temperature case writes no block (kif reads one only
// when the head announces it). A frame whose files hold link unknowns while it is in
// no group stops the run before any file is written. A shear wall has no
// forces file: in the earthquake and wind passes its forces and their
// combinations are printed (WallFinalForces).
void FinalForces(BuildingRun& run, int kase, const WorkBlocks& blocks, std::span<double> u);

} // namespace quarnel::solvers::building
