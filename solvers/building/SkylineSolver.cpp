#include "solvers/building/SkylineSolver.h"

#include "solvers/common/FieldNotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quarnel::solvers::building {

namespace {

constexpr double kGrowthLimit = 1.0E7;

// 1-based access to a skyline matrix: column j, row r <= j.
template <typename Value>
class Skyline {
public:
    Skyline(std::span<Value> a, std::span<const long long> diagaddr) : a_(a), diag_(diagaddr) {}

    // Rows stored above the diagonal of column j.
    int Height(int j) const { return static_cast<int>(diag_[j] - diag_[j - 1] - 1); }
    Value& operator()(int r, int j) const {
        return a_[static_cast<std::size_t>(diag_[j - 1] - 1 + (j - r))];
    }

private:
    std::span<Value> a_;
    std::span<const long long> diag_;
};

[[noreturn]] void StopForGrowth(FieldNotationWriter& listing, int column, double multiplier) {
    ListingStop(listing,
                R"(/,/ "STOP - STURM SEQUENSE CHECK FAILED BECAUSE OF MULTIPLIER GROWTH FORCOLUMN)"
                R"( NUMBER" I4 / / " MULTIPLIER=" E20.8)",
                {static_cast<long long>(column), multiplier});
}

[[noreturn]] void StopForPivot(FieldNotationWriter& listing, int equation, double pivot) {
    ListingStop(listing,
                R"(/,/ " STOP - STIFFNESS MATRIX NOT POSITIVE DEFINITE  " / /)"
                R"( " NONPOSITIVE PIVOT FOR EQUATION " I4 / / " PIVOT =  " E20.12)",
                {static_cast<long long>(equation), pivot});
}

// Right-hand sides solved side by side: each term of the factors is read
// once for all of them, while their values stay in the processor's cache.
constexpr std::size_t kSolvedTogether = 16;

// The `Width` columns of n values at the front of v, one after the other,
// solved side by side (equation after equation, the columns of one equation
// together); each column meets the terms in the order of the one-column
// solution.
template <std::size_t Width>
void SolveColumns(const Skyline<const double>& f, std::span<double> v, int n) {
    const auto rows = static_cast<std::size_t>(n);
    std::vector<std::array<double, Width>> w(rows);
    for (std::size_t c = 0; c < Width; ++c)
        for (std::size_t i = 0; i < rows; ++i)
            w[i][c] = v[c * rows + i];
    auto row = [&w](int equation) -> std::array<double, Width>& {
        return w[static_cast<std::size_t>(equation - 1)];
    };
    for (int j = 1; j <= n; ++j) {
        std::array<double, Width> sum{};
        for (int r = j - 1; r >= j - f.Height(j); --r) {
            const double term = f(r, j);
            const std::array<double, Width>& wr = row(r);
            for (std::size_t c = 0; c < Width; ++c)
                sum[c] += term * wr[c];
        }
        std::array<double, Width>& wj = row(j);
        for (std::size_t c = 0; c < Width; ++c)
            wj[c] -= sum[c];
    }
    for (int j = 1; j <= n; ++j) {
        const double pivot = f(j, j);
        for (double& value : row(j))
            value /= pivot;
    }
    for (int j = n; j >= 2; --j) {
        const std::array<double, Width> wj = row(j); // a copy: no row it changes is it
        for (int r = j - 1; r >= j - f.Height(j); --r) {
            const double term = f(r, j);
            std::array<double, Width>& wr = row(r);
            for (std::size_t c = 0; c < Width; ++c)
                wr[c] -= term * wj[c];
        }
    }
    for (std::size_t c = 0; c < Width; ++c)
        for (std::size_t i = 0; i < rows; ++i)
            v[c * rows + i] = w[i][c];
}

// Columns factorised together: the rows above the first of them reduce all
// of them in one pass, their products in flight side by side.
constexpr int kColumnsTogether = 4;

// sum[b] += x[i] * y[b][i] for i = from down to `to`, in that order.
template <int Count>
void AddProducts(const double* x, const std::array<const double*, kColumnsTogether>& y, int from,
                 int to, std::array<double, kColumnsTogether>& sum) {
    for (int i = from; i >= to; --i) {
        const double xi = x[i];
        for (int b = 0; b < Count; ++b)
            sum[static_cast<std::size_t>(b)] += xi * y[static_cast<std::size_t>(b)][i];
    }
}

// The terms (r, j) of the columns j = first..last for the rows r < first
// (whose columns are final): each less the products with the rows that both
// columns store, k(m, r) k(m, j) summed over m upwards from the lower of the
// two columns' tops, the same sums in the same order as one column at a time.
void ReduceAboveBlock(const Skyline<double>& k, int first, int last) {
    const int count = last - first + 1;
    std::array<int, kColumnsTogether> tops{};
    int highest = first;
    for (int b = 0; b < count; ++b) {
        tops[static_cast<std::size_t>(b)] = first + b - k.Height(first + b);
        highest = std::min(highest, tops[static_cast<std::size_t>(b)]);
    }
    for (int r = highest + 1; r < first; ++r) {
        const double* x = &k(r, r); // k(m, r) at x[r - m]
        std::array<const double*, kColumnsTogether> y{};
        std::array<int, kColumnsTogether> lows{};
        std::array<double, kColumnsTogether> sum{};
        std::array<bool, kColumnsTogether> reached{};
        int common = 0; // the highest first row among the sums
        int reaching = 0;
        for (int b = 0; b < count; ++b) {
            const auto at = static_cast<std::size_t>(b);
            const int j = first + b;
            lows[at] = std::max(tops[at], r - k.Height(r));
            reached[at] = r > tops[at] && lows[at] < r;
            if (!reached[at]) continue;
            y[at] = &k(j, j) + (j - r); // k(m, j) at y[r - m]
            common = std::max(common, lows[at]);
            ++reaching;
        }
        for (int b = 0; b < count; ++b) {
            const auto at = static_cast<std::size_t>(b);
            if (!reached[at]) continue;
            std::array<const double*, kColumnsTogether> one{y[at]};
            std::array<double, kColumnsTogether> part{sum[at]};
            AddProducts<1>(x, one, r - lows[at], r - common + 1, part);
            if (reaching < kColumnsTogether) AddProducts<1>(x, one, r - common, 1, part);
            sum[at] = part[0];
        }
        if (reaching == kColumnsTogether) AddProducts<kColumnsTogether>(x, y, r - common, 1, sum);
        for (int b = 0; b < count; ++b)
            if (reached[static_cast<std::size_t>(b)]) k(r, first + b) -= sum[static_cast<std::size_t>(b)];
    }
}

} // namespace

void LdltSturm(std::span<double> a, std::span<const long long> diagaddr, int n,
               FieldNotationWriter& listing) {
    const Skyline<double> k(a, diagaddr);
    for (int first = 1; first <= n; first += kColumnsTogether) {
        const int last = std::min(first + kColumnsTogether - 1, n);
        ReduceAboveBlock(k, first, last);
        for (int j = first; j <= last; ++j) {
            const int top = j - k.Height(j);
            // The terms of the rows in the block: less the products with the
            // rows that both columns store.
            for (int r = std::max(top + 1, first); r <= j - 1; ++r) {
                const int q = std::min(r - top, k.Height(r));
                if (q == 0) continue;
                double sum = 0;
                for (int m = r - q; m <= r - 1; ++m)
                    sum += k(m, r) * k(m, j);
                k(r, j) -= sum;
            }
            // Multipliers and pivot.
            double s = 0;
            for (int r = j - 1; r >= top; --r) {
                const double l = k(r, j) / k(r, r);
                if (std::abs(l) >= kGrowthLimit) StopForGrowth(listing, j, l);
                s += l * k(r, j);
                k(r, j) = l;
            }
            k(j, j) -= s;
            // A single equation is tested like any other; NaN fails too.
            if (!(k(j, j) > 0)) StopForPivot(listing, j, k(j, j));
        }
    }
}

void SkylineReduceBack(std::span<const double> a, std::span<double> v,
                       std::span<const long long> diagaddr, int n, int columns) {
    const Skyline<const double> f(a, diagaddr);
    const auto rows = static_cast<std::size_t>(n);
    int first = 0;
    for (; first + static_cast<int>(kSolvedTogether) <= columns; first += kSolvedTogether)
        SolveColumns<kSolvedTogether>(f, v.subspan(static_cast<std::size_t>(first) * rows), n);
    for (; first < columns; ++first)
        SolveColumns<1>(f, v.subspan(static_cast<std::size_t>(first) * rows), n);
}

} // namespace quarnel::solvers::building
