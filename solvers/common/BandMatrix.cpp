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

void BandReduceBack(const BandMatrix& band, std::vector<double>& rhs,
                    std::vector<double>& prescribed, const std::vector<bool>& retained,
                    SolverConsole* console, const BandRowKernels& kernels) {
    const int neq = band.equations();
    const std::vector<double>& a = band.values();
    EquationCounter counter(console, neq, 10);

    // The forward reduction a block of rows at a time: each row passes its
    // term on to the rows of its block at once, and the block's rows pass
    // theirs on to the load below the block together, each value taking them
    // in the order of the rows (the bits of one row after the other).
    std::size_t p = 0;
    RowTerm terms[kBlockRows];
    for (int first = 0; first < neq - 1; first += kBlockRows) {
        const int end = std::min(first + kBlockRows, neq - 1);
        int count = 0;
        for (int i = first; i < end; ++i) {
            const int l = band.RowLength(i);
            counter.Show(i + 1);
            const double c = retained[i] ? -prescribed[i] : rhs[i] / a[p];
            if (c != 0) {
                const int inside = std::min(end - 1 - i, l - 1);
                if (inside > 0) {
                    const RowTerm term{c, &a[p + 1], inside};
                    kernels.subtractTerms(&rhs[i + 1], &term, 1, nullptr);
                }
                const int below = i + l - end;
                if (below > 0) terms[count++] = {c, &a[p + (end - i)], below};
            }
            p += l;
        }
        if (count > 0) kernels.subtractTerms(&rhs[end], terms, count, nullptr);
    }

    const int last = neq - 1;
    if (retained[last]) {
        const double s = rhs[last];
        rhs[last] = prescribed[last];
        prescribed[last] = a[p] * prescribed[last] + s;
    } else {
        rhs[last] = -rhs[last] / a[p];
    }

    for (int i = neq - 2; i >= 0; --i) {
        counter.Show(i + 1);
        const int l = band.RowLength(i);
        p -= l;
        // The row before this one is the next: asked for from memory now,
        // as the rows are walked backwards.
        if (i > 0)
            for (std::size_t q = p - static_cast<std::size_t>(band.RowLength(i - 1)); q < p; q += 8)
                __builtin_prefetch(&a[q]);
        const double s = l > 1 ? rhs[i] + kernels.dotRow(&a[p + 1], &rhs[i + 1], l - 1) : rhs[i];
        if (retained[i]) {
            rhs[i] = prescribed[i];
            prescribed[i] = a[p] * prescribed[i] + s;
        } else {
            rhs[i] = -s / a[p];
        }
    }
    counter.End(false);
}

} // namespace quarnel::solvers
