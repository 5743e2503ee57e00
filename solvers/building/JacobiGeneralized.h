#pragma once

#include <span>

namespace quarnel::solvers {
class FieldNotationWriter;
class SolverConsole;
} // namespace quarnel::solvers

namespace quarnel::solvers::building {

// Position (from 1) of the term (j, l), j <= l, of a symmetric matrix of order
// n stored as its upper triangle row after row: (1,1), (1,2) ... (1,n), (2,2) ...
inline int RowPackedPosition(int j, int l, int n) { return (j - 1) * n - (j - 1) * j / 2 + l; }

// Solves A z = lambda B z for two symmetric positive definite matrices of
// order n >= 2, row packed as above, by the generalized Jacobi method: sweeps
// of rotations that null each off-diagonal pair whose coupling
// A(j,l)^2 / (A(j,j) A(l,l)) or B(j,l)^2 / (B(j,j) B(l,l)) is not below the
// sweep's threshold (0.01^s)^2, until the eigenvalues change by no more than
// `tolerance` relative and every coupling is below tolerance^2, or after
// `maxSweeps` sweeps without a word. On return lambda[0..n) holds the
// eigenvalues (not sorted), z (n x n, column j for lambda[j]) the eigenvectors
// with zt B z = 1 for the B given; a and b are overwritten, nearly diagonal.
// `work` holds n values. The sweep count shows on the console. A diagonal
// term that is not positive, or a rotation without a real solution, writes
// its message into the listing and stops the run; the latter shows "1000".
void JacobiGeneralized(std::span<double> a, std::span<double> b, std::span<double> z,
                       std::span<double> lambda, std::span<double> work, int n, double tolerance,
                       int maxSweeps, FieldNotationWriter& listing, SolverConsole& console);

} // namespace quarnel::solvers::building
