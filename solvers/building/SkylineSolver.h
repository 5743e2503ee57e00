#pragma once

#include <span>

namespace quarnel::solvers {
class FieldNotationWriter;
} // namespace quarnel::solvers

namespace quarnel::solvers::building {

// The direct solver of the building's symmetric systems (the storey system
// matrix and the flexibility matrix of a group), stored in skyline form:
//
// - `a` holds the upper triangle column after column, each column from its
//   diagonal upwards: with D(j) = diagaddr[j-1] (the 1-based address of the
//   diagonal of column j, j = 1..n), a[D(j) - 1] is the term (j, j) and
//   a[D(j) - 1 + i] the term (j - i, j) for i = 1..h(j), where
//   h(j) = D(j+1) - D(j) - 1 rows above the diagonal are stored. Rows above a
//   column's top are zero.
// - `diagaddr` holds the n + 1 addresses, diagaddr[0] = 1; the storey system
//   matrix stores every column in full, diagaddr[i-1] = i(i-1)/2 + 1.
//
// LdltSturm factorises the matrix in place into L D Lt without pivoting: each
// diagonal then holds its pivot d(j), each term above it the multiplier
// l(r, j) of Lt. Every pivot must be positive and every multiplier below
// 1.0E7 in magnitude; otherwise the message is written into the results
// listing and the run stops (SolverStop without a console text).
void LdltSturm(std::span<double> a, std::span<const long long> diagaddr, int n,
               FieldNotationWriter& listing);

// Solves with the factors of LdltSturm: v holds `columns` right-hand sides
// of n values, one after the other, on entry and their solutions on return.
// The factors are not changed, so any number of right-hand sides can be
// solved in turn; each column comes out the same, to the bit, whether it is
// solved alone or with others.
void SkylineReduceBack(std::span<const double> a, std::span<double> v,
                       std::span<const long long> diagaddr, int n, int columns = 1);

} // namespace quarnel::solvers::building
