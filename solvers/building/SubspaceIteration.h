#pragma once

#include <span>

namespace quarnel::solvers {
class FieldNotationWriter;
class SolverConsole;
} // namespace quarnel::solvers

namespace quarnel::solvers::building {

// The size of the subspace for `nroot` forms of a problem of order n:
// min(2 nroot, nroot + 8), but not more than n.
int SubspaceSize(int nroot, int n);

// t = M x for the diagonal mass matrix M = diag(b), all of order n.
void MassTimesVector(std::span<double> t, std::span<const double> b, std::span<const double> x,
                     int n);

// The lowest eigenpairs of K phi = lambda M phi, K the system matrix in
// skyline storage with its diagonal addresses (SkylineSolver.h), M = diag(b),
// by subspace iteration on SubspaceSize(nroot, n) vectors started from the
// lumped masses (no random part). The iteration stops when the lowest `nroot`
// eigenvalues change by no more than 1.0E-6 relative, or after 100
// iterations with a message in the listing, and then makes one final pass.
// On return lambda[0..nc) holds the eigenvalues in ascending order and the
// columns 0..nc of x (n x ncdim, column-major) their forms with
// phit M phi = 1; k holds its LDLt factors for the static cases.
// Returns the number of passes made. Fewer positive masses than vectors, and
// the stops of the factorisation and of the Jacobi solution, stop the run.
int SubspaceIteration(std::span<double> k, std::span<const double> b,
                      std::span<const long long> diagaddr, std::span<double> lambda,
                      std::span<double> x, int n, int ncdim, int nroot,
                      FieldNotationWriter& listing, SolverConsole& console);

} // namespace quarnel::solvers::building
