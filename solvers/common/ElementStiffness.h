#pragma once

#include "solvers/common/ElementMatrix.h"
#include "solvers/common/SolverModel.h"

#include <iosfwd>

namespace quarnel::solvers {

// Stiffness of one bar element of a plane frame or a grillage, in global axes.
//
// Units: any consistent set (the model's force and length units); angles in
// radians.
//
// Degrees of freedom of a joint, in global axes:
//   plane frame  u (along +x), v (along +y), phi (rotation, positive turning +x
//                towards -y, i.e. clockwise with y up);
//   grillage     phi x, phi y (right-handed rotations about +x and +y),
//                w (displacement along +z, out of the plane).
// Generalised end forces are conjugate to these: F = K * d.
//
// Rigid end zones: joint i carries the offset point Pi = (xi + DXi, yi + DYi),
// joint j the point Pj; Z = |Pj - Pi|, (c, s) the unit vector from Pi to Pj.
// The flexible part runs from Pi - Li*(c, s) to Pj + Lj*(c, s), its length is
// L = Z + Li + Lj, and the rigid arms from the joints to its ends are the
// eccentricities (ex, ey) of the two ends.

// Rigid arms from the joints to the ends of the flexible part.
struct Eccentricities {
    double exi = 0, eyi = 0, exj = 0, eyj = 0;
    bool any() const { return exi != 0 || eyi != 0 || exj != 0 || eyj != 0; }
};

// One element line of the deck with everything it refers to.
struct ElementDefinition {
    int number = 0; // element number, for messages
    int jointI = 0, jointJ = 0;
    double xi = 0, yi = 0, xj = 0, yj = 0; // joint coordinates
    int releaseType = 3;                   // 1, 2 or 3 (EndRelease)
    SolverMaterial material;
    SolverSection section; // `area` is It (torsion coefficient applied) for a grillage
    SolverRigidZone zone;
    double winkler = 0; // foundation modulus k_w, force / length^3
};

// What the solvers keep of one element after forming it.
struct ElementRecord {
    int jointI = 0, jointJ = 0;
    ElementMatrix k;    // in global axes, foundation and rigid zones included
    bool rigid = false; // an offset DXi, DYi, DXj or DYj is not 0
    SolverRigidZone zone;
    Eccentricities ecc;  // rigid arms, Li and Lj included
    double z = 0;        // length between the offset points
    double flexible = 0; // L = Z + Li + Lj
    double s = 0, c = 0; // sine and cosine of the axis from Pi to Pj
    EndRelease type = EndRelease::BothFixed;
    double e = 0, g = 0, alpha = 0;
    SolverSection section;
    double winkler = 0;
};

// Derived stiffness quantities of the flexible part (length L).
struct BeamStiffness {
    double l = 0;    // flexible length L
    double a = 0;    // E*I/L
    double kA = 0;   // E*A/L (frame) or G*It/L (grillage)
    double phiS = 0; // shear parameter E*I/(G*Aq*L^2); 0 when E*I is 0
};

// Type 1: kA along the axis (frame) or in torsion about it (grillage); the
// formula is the same for both kinds.
ElementMatrix BarMatrix(double s, double c, double kA);
// Type 2, bending hinge at end j, shear deformation included.
ElementMatrix HingedEndMatrix(bool frame, double s, double c, const BeamStiffness& b);
// Type 3, both ends fixed, shear deformation included.
ElementMatrix FixedEndMatrix(bool frame, double s, double c, const BeamStiffness& b);
// Consistent Winkler foundation of width B and modulus kw over the length L:
// across the axis for a frame; w and the rotation about the axis for a grillage.
void AddFoundation(ElementMatrix& k, bool frame, double kw, double width, double l, double s,
                   double c);
// K := T^T K T with the rigid arms of both ends.
void TransformRigidZones(ElementMatrix& k, bool frame, const Eccentricities& ecc);

// Forms one element: geometry, matrix by type, foundation (type 3 with kw > 0),
// rigid arms whenever any offset or extension is set. Throws SolverStop for a
// release type other than 1, 2, 3 or an element without flexible length.
ElementRecord FormElement(const ElementDefinition& def, bool frame);
// Element e (1-based) of a model read from its deck.
ElementRecord FormElement(const SolverModel& model, int e);

// The console print of one element's matrix: an empty line, then row r of the
// upper triangle after 13*(r-1) blanks, each entry 13 wide as 1PE13.5.
void PrintElementMatrix(std::ostream& out, const ElementMatrix& k);

} // namespace quarnel::solvers
