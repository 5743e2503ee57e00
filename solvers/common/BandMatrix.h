#pragma once

#include "solvers/common/BandRowKernels.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quarnel::solvers {

// The banded global stiffness matrix of a solver: the upper triangle of a
// symmetric matrix of `equations()` rows, row by row without gaps. Row i
// (0-based) starts with its diagonal and holds the columns i .. i + L(i) - 1,
// L(i) = min(halfBand, equations - i): every row is halfBand long except the
// last halfBand - 1 rows, each one shorter than the one before.
// Equation numbers here are 0-based: joint j (1-based) owns 3j-3, 3j-2, 3j-1.
class BandMatrix {
public:
    BandMatrix(int equations, int halfBand);

    // Number of stored coefficients of a band of this shape.
    static std::int64_t SizeFor(int equations, int halfBand);

    int equations() const { return neq_; }
    int halfBand() const { return halfBand_; }
    std::size_t size() const { return values_.size(); }

    int RowLength(int i) const { return i < neq_ - halfBand_ ? halfBand_ : neq_ - i; }
    std::size_t RowStart(int i) const;

    // Coefficient (i, j) or (j, i); |i - j| must be below RowLength(min(i, j)).
    double& operator()(int i, int j);
    double operator()(int i, int j) const;

    std::vector<double>& values() { return values_; }
    const std::vector<double>& values() const { return values_; }
    void Clear();

private:
    int neq_;
    int halfBand_;
    std::vector<double> values_;
};

// An equation that the elimination could not use as a pivot.
struct PivotFailure {
    int equation = 0;    // 0-based
    double pivot = 0;    // the reduced diagonal met
    double diagonal = 0; // the assembled diagonal
};

// Pivots at or below this fraction of their assembled diagonal are taken as
// zero: the model is a mechanism in that equation.
inline constexpr double kPivotTolerance = 1e-11;

class SolverConsole;

// Gaussian elimination of the band in place (rows kept unnormalised: row i
// then holds D(i) * L^T(i, .) of an LDL^T factorisation over the equations not
// retained). Retained equations are never pivots: they keep the updates of the
// rows above them and pass none on. Every other pivot is tested against its
// assembled diagonal; the first one at or below kPivotTolerance times it
// stops the elimination and is returned (the band is then unusable).
// The rows are eliminated in blocks of pivot rows, each coefficient taking
// the updates of the pivot rows in their order: the result is that of the
// elimination one row after the other, to the bit, with any `kernels`.
std::optional<PivotFailure> BandFactor(BandMatrix& band, const std::vector<bool>& retained,
                                       SolverConsole* console = nullptr,
                                       const BandRowKernels& kernels = ChosenBandRowKernels());

// Solves K d = -b on a band that BandFactor eliminated with the same retained
// flags. On entry `rhs` holds b, `prescribed` the displacement of every
// retained equation; on return `rhs` holds d (the prescribed value at a
// retained equation) and `prescribed`, at a retained equation, its residual
// sum_j K(i,j) d(j) + b(i): the force needed there to hold the prescribed
// value. Entries of `prescribed` at other equations are neither read nor
// written. The counter is shown when `console` is set. The forward
// reduction gives the bits of the reduction one row after the other. The
// back-substitution takes the rows in the blocks of BandFactor, the last
// block first: row i of a block that ends before row e sums
// s = (y(i) + S) + U(i,e-1) d(e-1) + U(i,e-2) d(e-2) ... + U(i,i+1) d(i+1),
// left to right, where y(i) is its reduced load, U(i,.) its eliminated row
// and S the kernels' dotRows sum of its products beyond the block (s = y(i)
// for a row of one coefficient); then d(i) = s * (-1 / U(i,i)). The same
// bits with any `kernels`.
void BandReduceBack(const BandMatrix& band, std::vector<double>& rhs,
                    std::vector<double>& prescribed, const std::vector<bool>& retained,
                    SolverConsole* console = nullptr,
                    const BandRowKernels& kernels = ChosenBandRowKernels());

} // namespace quarnel::solvers
