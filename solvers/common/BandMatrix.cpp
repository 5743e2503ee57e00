#include "solvers/common/BandMatrix.h"

#include "solvers/common/SolverConsole.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quarnel::solvers {

BandMatrix::BandMatrix(int equations, int halfBand)
    : neq_(equations), halfBand_(std::min(halfBand, equations)),
      values_(static_cast<std::size_t>(SizeFor(equations, halfBand))) {}

std::int64_t BandMatrix::SizeFor(int equations, int halfBand) {
    if (equations < 1 || halfBand < 1) throw std::invalid_argument("empty band matrix");
    const std::int64_t n = equations;
    const std::int64_t h = std::min(halfBand, equations);
    return n * h - h * (h - 1) / 2;
}

std::size_t BandMatrix::RowStart(int i) const {
    if (i <= neq_ - halfBand_) return static_cast<std::size_t>(i) * halfBand_;
    const std::size_t l = RowLength(i);
    return values_.size() - l * (l + 1) / 2;
}

double& BandMatrix::operator()(int i, int j) {
    if (i > j) std::swap(i, j);
    return values_[RowStart(i) + (j - i)];
}

double BandMatrix::operator()(int i, int j) const {
    if (i > j) std::swap(i, j);
    return values_[RowStart(i) + (j - i)];
}

void BandMatrix::Clear() {
    std::fill(values_.begin(), values_.end(), 0.0);
}

namespace {

constexpr const char* kEquationText = "...Уpaвнeниe     ...";

// Console counter of the solvers: the text after `indent` blanks, the
// equation number rewritten behind it. No output without a console or for a
// system of one equation.
class EquationCounter {
public:
    EquationCounter(SolverConsole* console, int equations, int indent)
        : console_(equations > 1 ? console : nullptr) {
        if (console_) console_->Write(std::string(indent, ' ') + kEquationText);
    }
    void Show(int equation1Based) {
        if (console_) console_->Counter(equation1Based);
    }
    void End(bool withBlank) {
        if (console_) console_->WriteLine(withBlank ? " " : "");
    }

private:
    SolverConsole* console_;
};

} // namespace

namespace {

// Pivot rows eliminated together: every row below them is read and written
// once for all of them.
constexpr int kBlockRows = 8;

// The final pivot rows of one block of the elimination with their
// multipliers a(p, p + k) / a(p, p). A multiplier is 0 past the end of its
// row and along a retained row, which passes nothing on.
class PivotBlock {
public:
    PivotBlock(int halfBand, const BandRowKernels& kernels)
        : stride_(halfBand + kBlockRows), kernels_(kernels),
          multipliers_(static_cast<std::size_t>(kBlockRows) * stride_) {}

    // A new block whose first row is equation `first`.
    void Start(int first) {
        first_ = first;
        count_ = 0;
    }

    // The next row of the block: its `length` coefficients from the
    // diagonal, a pivot unless retained.
    void Add(const double* row, int length, bool pivot) {
        double* multipliers = Multipliers(count_);
        std::fill(multipliers, multipliers + stride_, 0.0);
        if (pivot) kernels_.divideRow(multipliers + 1, row + 1, row[0], length - 1);
        rows_[count_] = {row, length};
        ++count_;
    }

    // The terms that the block's rows pass on to the later row r, in the
    // order of the rows; none where the multiplier is exactly zero.
    int TermsOn(int r, RowTerm* terms) const {
        int count = 0;
        for (int b = 0; b < count_; ++b) {
            const int k = r - (first_ + b);
            const double c = Multipliers(b)[k];
            // Written whatever c is, kept only when c is not 0. Rows are at
            // least one coefficient long, so a(p, r) lies before row r even
            // where row p ends before column r.
            terms[count] = {c, rows_[b].start + k, rows_[b].length - k};
            count += c != 0;
        }
        return count;
    }

private:
    struct Row {
        const double* start;
        int length;
    };

    double* Multipliers(int b) { return &multipliers_[static_cast<std::size_t>(b) * stride_]; }
    const double* Multipliers(int b) const {
        return &multipliers_[static_cast<std::size_t>(b) * stride_];
    }

    int stride_;
    const BandRowKernels& kernels_;
    std::vector<double> multipliers_;
    Row rows_[kBlockRows] = {};
    int first_ = 0;
    int count_ = 0;
};

} // namespace

std::optional<PivotFailure> BandFactor(BandMatrix& band, const std::vector<bool>& retained,
                                       SolverConsole* console, const BandRowKernels& kernels) {
    const int neq = band.equations();
    double* a = band.values().data();
    const double* end = a + band.size();
    std::vector<double> diagonal(neq);
    for (int i = 0; i < neq; ++i)
        diagonal[i] = a[band.RowStart(i)];

    PivotBlock block(band.halfBand(), kernels);
    RowTerm terms[kBlockRows];
    EquationCounter counter(console, neq, 7);
    for (int first = 0; first < neq; first += kBlockRows) {
        const int last = std::min(first + kBlockRows, neq);
        block.Start(first);
        // Each row of the block takes the updates of the block's rows above
        // it, is then final and becomes a pivot.
        for (int r = first; r < last; ++r) {
            double* row = a + band.RowStart(r);
            kernels.subtractTerms(row, terms, block.TermsOn(r, terms), end);
            if (r < neq - 1) counter.Show(r + 1);
            if (!retained[r] && !(row[0] > kPivotTolerance * std::abs(diagonal[r]))) {
                counter.End(true);
                return PivotFailure{r, row[0], diagonal[r]};
            }
            block.Add(row, band.RowLength(r), !retained[r]);
        }
        // The rows below the block that its pivot rows reach.
        const int reach = std::min(last - 1 + band.halfBand(), neq);
        if (last >= reach) continue;
        double* row = a + band.RowStart(last);
        for (int r = last; r < reach; row += band.RowLength(r++))
            kernels.subtractTerms(row, terms, block.TermsOn(r, terms), end);
    }
    counter.End(true);
    return std::nullopt;
}

namespace {

// The solution of one load vector with an eliminated band, a block of
// kBlockRows rows at a time, the blocks of BandFactor.
class LoadSolution {
public:
    LoadSolution(const BandMatrix& band, std::vector<double>& rhs, std::vector<double>& prescribed,
                 const std::vector<bool>& retained, SolverConsole* console,
                 const BandRowKernels& kernels)
        : band_(band), neq_(band.equations()), a_(band.values().data()), x_(rhs.data()),
          prescribed_(prescribed), retained_(retained), kernels_(kernels),
          counter_(console, neq_, 10) {}

    // The forward reduction. Each row of a block passes its term on to the
    // later rows of its block at once; the block's rows pass theirs on to
    // the loads below the block together: to the next block's loads at
    // once, to the loads beyond that block once the next block's rows have
    // been reduced, so that this work overlaps theirs. Every load takes its
    // terms in the order of the rows: the bits of one row after the other.
    void Forward() {
        std::size_t p = 0;
        RowTerm waiting[kBlockRows];
        int waitingCount = 0;
        for (int first = 0; first < neq_ - 1; first += kBlockRows) {
            const int end = std::min(first + kBlockRows, neq_ - 1);
            if (Whole(first, end))
                ReduceBlock<true>(first, end, p);
            else
                ReduceBlock<false>(first, end, p);
            if (waitingCount > 0)
                kernels_.subtractTerms(x_ + first + kBlockRows, waiting, waitingCount, nullptr);
            if (nextCount_ > 0) kernels_.subtractTerms(x_ + end, next_, nextCount_, nullptr);
            std::copy(beyond_, beyond_ + beyondCount_, waiting);
            waitingCount = beyondCount_;
        }
    }

    // The back-substitution, from the last block up: first the sums of the
    // block's rows over the columns below the block, all together, each
    // added to its row's load; then from the block's last row up, each
    // displacement found and its products passed at once to the sums of the
    // block's rows above it, so that every row takes the products of its
    // block from the farthest column to the nearest.
    void Back() {
        const double* storageEnd = a_ + band_.size();
        const double* beyondBlock[kBlockRows];
        int counts[kBlockRows];
        for (int first = (neq_ - 1) / kBlockRows * kBlockRows; first >= 0; first -= kBlockRows) {
            const int end = std::min(first + kBlockRows, neq_);
            const int size = end - first;
            for (int b = 0; b < size; ++b) {
                const int r = first + b;
                rows_[b] = a_ + band_.RowStart(r);
                lengths_[b] = band_.RowLength(r);
                counts[b] = std::max(0, r + lengths_[b] - end);
                beyondBlock[b] = counts[b] > 0 ? rows_[b] + (end - r) : nullptr;
                below_[b] = 0;
            }
            if (counts[size - 1] > 0)
                kernels_.dotRows(beyondBlock, counts, size, x_ + end, neq_ - end, storageEnd,
                                 below_);
            if (Whole(first, end))
                SubstituteBlock<true>(first, end);
            else
                SubstituteBlock<false>(first, end);
        }
        counter_.End(false);
    }

private:
    // A whole block: kBlockRows rows, none retained, in a band at least as
    // wide, so that each row reaches past the block's last row. Its rows
    // are solved with every bound known when compiled, the block's values
    // held in registers.
    bool Whole(int first, int end) const {
        if (end - first != kBlockRows || band_.halfBand() < kBlockRows) return false;
        for (int r = first; r < end; ++r)
            if (retained_[r]) return false;
        return true;
    }

    // The rows first .. end - 1 of the forward reduction, from the row that
    // starts at a_[p] (p moved past them): their terms on the later rows of
    // the block, and those they pass on below it collected.
    template <bool WholeBlock> void ReduceBlock(int first, int end, std::size_t& p) {
        const int size = WholeBlock ? kBlockRows : end - first;
        double y[kBlockRows] = {};
        const double* rows[kBlockRows] = {};
        int lengths[kBlockRows] = {};
#pragma GCC unroll 8
        for (int b = 0; b < size; ++b) {
            y[b] = x_[first + b];
            rows[b] = a_ + p;
            lengths[b] = band_.RowLength(first + b);
            p += lengths[b];
        }
        nextCount_ = beyondCount_ = 0;
#pragma GCC unroll 8
        for (int b = 0; b < size; ++b) {
            const int i = first + b;
            counter_.Show(i + 1);
            const double* row = rows[b];
            const double c = !WholeBlock && retained_[i] ? -prescribed_[i] : y[b] / row[0];
            // A zero term is not passed on.
            const bool passed = c != 0;
            const int reach = WholeBlock ? kBlockRows : std::min(size, b + lengths[b]);
#pragma GCC unroll 8
            for (int j = b + 1; j < kBlockRows && j < reach; ++j) {
                const double reduced = y[j] - c * row[j - b];
                y[j] = passed ? reduced : y[j];
            }
            const int below = i + lengths[b] - end;
            if (!passed || below <= 0) continue;
            next_[nextCount_++] = {c, row + (end - i), std::min(below, kBlockRows)};
            if (below > kBlockRows)
                beyond_[beyondCount_++] = {c, row + (end - i) + kBlockRows, below - kBlockRows};
        }
#pragma GCC unroll 8
        for (int b = 0; b < size; ++b)
            x_[first + b] = y[b];
    }

    // The rows first .. end - 1 of the back-substitution, their sums below
    // the block in below_. A displacement is the sum times -1 / pivot.
    template <bool WholeBlock> void SubstituteBlock(int first, int end) {
        const int size = WholeBlock ? kBlockRows : end - first;
        double sums[kBlockRows], inverse[kBlockRows];
#pragma GCC unroll 8
        for (int b = 0; b < size; ++b) {
            sums[b] = lengths_[b] > 1 ? x_[first + b] + below_[b] : x_[first + b];
            inverse[b] = !WholeBlock && retained_[first + b] ? 0 : -1.0 / rows_[b][0];
        }
#pragma GCC unroll 8
        for (int b = size - 1; b >= 0; --b) {
            const int r = first + b;
            if (r < neq_ - 1) counter_.Show(r + 1);
            double d;
            if (!WholeBlock && retained_[r]) {
                d = prescribed_[r];
                prescribed_[r] = rows_[b][0] * d + sums[b];
            } else {
                d = sums[b] * inverse[b];
            }
            x_[r] = d;
#pragma GCC unroll 8
            for (int q = 0; q < b; ++q)
                if (WholeBlock || q + lengths_[q] > b) sums[q] += rows_[q][b - q] * d;
        }
    }

    const BandMatrix& band_;
    const int neq_;
    const double* a_;
    double* x_;
    std::vector<double>& prescribed_;
    const std::vector<bool>& retained_;
    const BandRowKernels& kernels_;
    EquationCounter counter_;
    // The terms of the last reduced block on the next block's loads and on
    // the loads beyond.
    RowTerm next_[kBlockRows], beyond_[kBlockRows];
    int nextCount_ = 0, beyondCount_ = 0;
    // The rows of the block being substituted and their sums below it.
    const double* rows_[kBlockRows] = {};
    int lengths_[kBlockRows] = {};
    double below_[kBlockRows] = {};
};

} // namespace

void BandReduceBack(const BandMatrix& band, std::vector<double>& rhs,
                    std::vector<double>& prescribed, const std::vector<bool>& retained,
                    SolverConsole* console, const BandRowKernels& kernels) {
    LoadSolution solution(band, rhs, prescribed, retained, console, kernels);
    solution.Forward();
    solution.Back();
}

} // namespace quarnel::solvers
