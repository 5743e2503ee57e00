#pragma once

#include <span>

namespace quarnel::solvers::building {

struct BuildingRun;
struct BuildingModel;

// The dynamic coefficient of a form of period t (seconds) from the project's
// spectrum: BETA0 at t = 0, the straight line up to BETAMAX at T1, beyond it
// SA / (t^SN + SC) cut to BETAMAX and then raised to BETAMIN.
double DynamicCoefficient(const BuildingModel& model, double t);

// The direction in plan (radians, counter-clockwise from x) of a form whose
// translations add up to (sx, sy), folded into -pi/2 .. pi/2.
double FormDirection(double sx, double sy);

// The earthquake case by modal response. The storey weights (force units) are
// turned into masses with g = 9.80665 (32.17405 for kip, ft) and scaled so
// that the eigen solution is well conditioned; the lowest NROOT forms come
// from the subspace iteration, which leaves the factors of the system matrix
// for the static cases. For each form j: omega_j^2 from the rescaled
// eigenvalue, T_j = 2 pi / omega_j, its direction THETA_j, the participation
// gamma_j, ETA = gamma_j phi, the storey forces F = ETA Q BETA_j C KC R (force
// units; moments in force times length) and the displacements of the mass
// centres U = ETA BETA_j C KC R g / omega_j^2 (length units; rotations in
// radians). The results are printed three forms at a time, then the mass
// participation. `forms` receives the eigenvectors (ndof x ncdim,
// column-major), `displacements` U (ndof x NROOT), run.formDirections THETA.
void SeismicAnalysis(BuildingRun& run, std::span<double> forms, std::span<double> displacements);

} // namespace quarnel::solvers::building
