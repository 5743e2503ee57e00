#pragma once

namespace quarnel::solvers::building {

struct BuildingRun;

// The stiffness centre of every storey from the assembled system matrix (not
// yet factorised), into run.centres: with the storey's own terms Kuu, Kvv,
// Kuv, Kup, Kvp and D = Kuu Kvv - Kuv^2,
//   XK = XM + (Kuu Kvp - Kuv Kup) / D,  YK = YM + (Kuv Kvp - Kvv Kup) / D,
// and 1000 for both when |D| <= 1.0E-10. The principal-axis angle is that of
// the smaller of the two translational stiffnesses.
void StoreyStiffnessCentres(BuildingRun& run);

// After the factorisation: the table of the centres above, then the centres
// by a rotational action, each storey loaded by a torque of its level times
// its rotational mass term. The point of a storey that does not move under
// that load is (XM - v/phi, YM + u/phi); a storey that does not turn
// (phi = 0) prints 1000 for both, as a singular storey does in the first
// table. The masses are overwritten by the displacements.
void PrintStiffnessCentres(BuildingRun& run);

} // namespace quarnel::solvers::building
