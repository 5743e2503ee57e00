#pragma once

#include "solvers/common/ElementStiffness.h"
#include "solvers/common/SolverModel.h"

#include <array>

namespace quarnel::solvers {

// Fixed-end forces of loaded elements, in the solvers' sign convention: the
// values are entries of the load vector b of K d = -b, that is minus the
// equivalent joint loads (the forces that the restraints of the element's
// joints take). Units are the model's.
//
// Local values (LocalEndValues) are taken at the two ends of the element's
// flexible part: n along the axis (a plane frame's axial force, a grillage's
// twisting moment), v across it (a plane frame's force along the left normal
// (-s, c); a grillage's vertical force along +w) and m the bending moment
// (conjugate of the plane frame's clockwise rotation; for a grillage of the
// rotation about the normal (-s, c) in the plane). A load is given by the
// same three components: na along the axis, t across it (pointing the other
// way: a plane frame's t is the component along (s, -c), a grillage's t the
// vertical force along -w), mc its moment.
//
// Global values (EndForces) follow the joint equations: a plane frame's X, Y,
// M at joint i then joint j, a grillage's MX, MY, W. They include the rigid
// arms of the element (offsets and extensions), over which the values of the
// flexible ends are carried to the joints.
//
// Load data as the deck gives them (SolverModel): plane frame Fx along +x, Fy
// along -y, M clockwise; grillage Mx, My about +x and +y, F along -w;
// distances from the element's first offset point.

struct LocalEndValues {
    double ni = 0, nj = 0, vi = 0, vj = 0, mi = 0, mj = 0;
};

// The span that carries a load: the flexible part of length `length`, with
// positions x measured from its start, and the rigid parts of the element
// along its axis before it (armI) and after it (armJ), both >= 0. A load on a
// rigid part goes wholly to its end of the flexible part; a load outside the
// element is taken by the formulas of the flexible part as they stand.
struct LoadSpan {
    double length = 0;
    double armI = 0;
    double armJ = 0;
};

// A concentrated load (na, t, mc) at x, on a prismatic bar without shear
// deformation or foundation.
LocalEndValues ConcentratedLocal(EndRelease type, const LoadSpan& span, double x, double na,
                                 double t, double mc);

// A distributed load varying linearly from (na0, t0) per unit length at x0 to
// (na1, t1) at x1 (x0 < x1): the exact integral of the concentrated values.
LocalEndValues DistributedLocal(EndRelease type, const LoadSpan& span, double x0, double x1,
                                double na0, double t0, double na1, double t1);

// Global fixed-end forces of one element under each kind of element load.
// `values` of a concentrated load: plane frame Fx, Fy, M; grillage Mx, My, F.
EndForces ConcentratedFixedEnd(const ElementRecord& element, bool frame,
                               const std::array<double, 3>& values, double at);
// `kind` 1 or 2 (plane frame: along X, along Y; grillage: twisting moment,
// vertical force); q1 at `start`, q2 at the end of the loaded length, which is
// `length` or, when that is 0 or runs past the element, the rest of it.
EndForces DistributedFixedEnd(const ElementRecord& element, bool frame, int kind, double q1,
                              double q2, double start, double length);
// Temperatures at the top and the bottom fibre: N = E A alpha (top + bottom)/2
// (plane frame), M = E I alpha (bottom - top)/H, by the end-release type.
// `number` names the element in the message for a section of height 0.
EndForces TemperatureFixedEnd(const ElementRecord& element, bool frame, double top, double bottom,
                              int number);

// Adds all loads of one load case into b (`rhs`, 0-based equations, sized and
// cleared by the caller) and the fixed-end forces of every loaded element into
// `fixedEnd` (one entry per element, global, cleared by the caller):
// temperatures, joint loads (plane frame -Fx, +Fy, -M; grillage -Mx, -My,
// +Fz), distributed and concentrated element loads.
void AddCaseLoads(const SolverModel& model, const std::vector<ElementRecord>& elements,
                  const LoadCase& loadCase, std::vector<double>& rhs,
                  std::vector<EndForces>& fixedEnd);

} // namespace quarnel::solvers
