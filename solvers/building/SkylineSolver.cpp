#include "solvers/building/SkylineSolver.h"

#include "solvers/common/FieldNotation.h"

#include <algorithm>
#include <cmath>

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

} // namespace

void LdltSturm(std::span<double> a, std::span<const long long> diagaddr, int n,
               FieldNotationWriter& listing) {
    const Skyline<double> k(a, diagaddr);
    for (int j = 1; j <= n; ++j) {
        const int h = k.Height(j);
        const int top = j - h;
        // The terms below the top: less the products with the rows that both
        // columns store.
        for (int r = top + 1; r <= j - 1; ++r) {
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

void SkylineReduceBack(std::span<const double> a, std::span<double> v,
                       std::span<const long long> diagaddr, int n) {
    const Skyline<const double> f(a, diagaddr);
    for (int j = 1; j <= n; ++j) {
        double sum = 0;
        for (int r = j - 1; r >= j - f.Height(j); --r)
            sum += f(r, j) * v[static_cast<std::size_t>(r - 1)];
        v[static_cast<std::size_t>(j - 1)] -= sum;
    }
    for (int j = 1; j <= n; ++j)
        v[static_cast<std::size_t>(j - 1)] /= f(j, j);
    for (int j = n; j >= 2; --j)
        for (int r = j - 1; r >= j - f.Height(j); --r)
            v[static_cast<std::size_t>(r - 1)] -= f(r, j) * v[static_cast<std::size_t>(j - 1)];
}

} // namespace quarnel::solvers::building
