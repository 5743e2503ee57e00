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

std::optional<PivotFailure> BandFactor(BandMatrix& band, const std::vector<bool>& retained,
                                       SolverConsole* console) {
    const int neq = band.equations();
    std::vector<double>& a = band.values();
    std::vector<double> diagonal(neq);
    for (int i = 0; i < neq; ++i)
        diagonal[i] = a[band.RowStart(i)];

    EquationCounter counter(console, neq, 7);
    std::size_t p = 0;
    for (int i = 0; i < neq; ++i) {
        const int l = band.RowLength(i);
        if (i < neq - 1) counter.Show(i + 1);
        if (!retained[i]) {
            const double pivot = a[p];
            if (!(pivot > kPivotTolerance * std::abs(diagonal[i]))) {
                counter.End(true);
                return PivotFailure{i, pivot, diagonal[i]};
            }
            std::size_t q = p + l; // start of row i + k
            for (int k = 1; k < l; ++k) {
                const double c = a[p + k] / pivot;
                if (c != 0) {
                    const double* src = &a[p + k];
                    double* dst = &a[q];
                    const int n = l - k;
                    for (int m = 0; m < n; ++m)
                        dst[m] -= c * src[m];
                }
                q += band.RowLength(i + k);
            }
        }
        p += l;
    }
    counter.End(true);
    return std::nullopt;
}

void BandReduceBack(const BandMatrix& band, std::vector<double>& rhs,
                    std::vector<double>& prescribed, const std::vector<bool>& retained,
                    SolverConsole* console) {
    const int neq = band.equations();
    const std::vector<double>& a = band.values();
    EquationCounter counter(console, neq, 10);

    std::size_t p = 0;
    for (int i = 0; i < neq - 1; ++i) {
        const int l = band.RowLength(i);
        counter.Show(i + 1);
        const double c = retained[i] ? -prescribed[i] : rhs[i] / a[p];
        if (c != 0)
            for (int k = 1; k < l; ++k)
                rhs[i + k] -= c * a[p + k];
        p += l;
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
        double s = rhs[i];
        for (int k = 1; k < l; ++k)
            s += a[p + k] * rhs[i + k];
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
