#include "solvers/building/SubspaceIteration.h"

#include "solvers/building/JacobiGeneralized.h"
#include "solvers/building/SkylineSolver.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverConsole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace quarnel::solvers::building {

namespace {

constexpr double kRtol = 1.0E-6;
constexpr int kMaxIterations = 100;
constexpr double kJacobiTolerance = 1.0E-12;
constexpr int kJacobiSweeps = 12;

// Column j (from 1) of an n-row column-major matrix.
std::span<double> Column(std::span<double> m, int n, int j) {
    return m.subspan(static_cast<std::size_t>(j - 1) * n, static_cast<std::size_t>(n));
}

double Dot(std::span<const double> u, std::span<const double> v) {
    double sum = 0;
    for (std::size_t i = 0; i < u.size(); ++i)
        sum += u[i] * v[i];
    return sum;
}

// Column 1 the masses, the others unit vectors at the largest ratios of mass
// to diagonal stiffness, taken strip by strip from the end.
void StartingVectors(std::span<const double> k, std::span<const double> b,
                     std::span<const long long> diagaddr, std::span<double> x, int n, int nc,
                     FieldNotationWriter& listing) {
    std::vector<double> w(static_cast<std::size_t>(n));
    int masses = 0;
    for (int i = 0; i < n; ++i) {
        x[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)];
        w[static_cast<std::size_t>(i)] =
            b[static_cast<std::size_t>(i)] / k[static_cast<std::size_t>(diagaddr[i] - 1)];
        if (b[static_cast<std::size_t>(i)] > 0) ++masses;
    }
    if (nc > masses) {
        ListingStop(listing,
                    R"(/,/,/ " STOP, NC IS LARGER THAN THE NUMBER OF MASS DEGRESS OF FREEDOM ")");
    }
    std::fill(x.begin() + n, x.begin() + static_cast<std::ptrdiff_t>(nc) * n, 0.0);
    const int g = n / nc;
    int e = n - g;
    for (int j = 2; j <= nc; ++j) {
        double best = 0;
        int p = 0;
        for (int i = 1; i <= e; ++i)
            if (w[static_cast<std::size_t>(i - 1)] >= best) {
                best = w[static_cast<std::size_t>(i - 1)];
                p = i;
            }
        for (int i = e; i <= n; ++i)
            if (w[static_cast<std::size_t>(i - 1)] > best) {
                best = w[static_cast<std::size_t>(i - 1)];
                p = i;
            }
        w[static_cast<std::size_t>(p - 1)] = 0;
        Column(x, n, j)[static_cast<std::size_t>(p - 1)] = 1;
        e -= g;
    }
}

} // namespace

int SubspaceSize(int nroot, int n) { return std::min({2 * nroot, nroot + 8, n}); }

void MassTimesVector(std::span<double> t, std::span<const double> b, std::span<const double> x,
                     int n) {
    for (int i = 0; i < n; ++i)
        t[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)] * x[static_cast<std::size_t>(i)];
}

int SubspaceIteration(std::span<double> k, std::span<const double> b,
                      std::span<const long long> diagaddr, std::span<double> lambda,
                      std::span<double> x, int n, int ncdim, int nroot,
                      FieldNotationWriter& listing, SolverConsole& console) {
    const int nc = SubspaceSize(nroot, n);
    const auto nt = static_cast<std::size_t>(nc * (nc + 1) / 2);
    std::vector<double> ar(nt), br(nt), z(static_cast<std::size_t>(nc) * nc),
        previous(static_cast<std::size_t>(nc)), jacobiWork(static_cast<std::size_t>(nc)),
        t(static_cast<std::size_t>(std::max(n, nc)));
    const std::span<double> xs = x.first(static_cast<std::size_t>(n) * ncdim);

    StartingVectors(k, b, diagaddr, xs, n, nc, listing);
    LdltSturm(k, diagaddr, n, listing);

    bool finalPass = false;
    for (int pass = 1;; ++pass) {
        char line[48];
        std::snprintf(line, sizeof line, "          ... Итepaция %3d...", pass);
        console.WriteLine(line);

        // Projections of K and M on the vectors; X becomes K^-1 X, then M X
        // (the solved vectors themselves in the final pass).
        std::size_t q = 0;
        for (int j = 1; j <= nc; ++j) {
            std::span<double> tj(t.data(), static_cast<std::size_t>(n));
            std::ranges::copy(Column(xs, n, j), tj.begin());
            SkylineReduceBack(k, tj, diagaddr, n);
            for (int i = j; i <= nc; ++i)
                ar[q++] = Dot(Column(xs, n, i), tj);
            std::ranges::copy(tj, Column(xs, n, j).begin());
        }
        q = 0;
        for (int j = 1; j <= nc; ++j) {
            std::span<double> tj(t.data(), static_cast<std::size_t>(n));
            MassTimesVector(tj, b, Column(xs, n, j), n);
            for (int i = j; i <= nc; ++i)
                br[q++] = Dot(Column(xs, n, i), tj);
            if (!finalPass) std::ranges::copy(tj, Column(xs, n, j).begin());
        }

        JacobiGeneralized(ar, br, z, lambda.first(static_cast<std::size_t>(nc)), jacobiWork, nc,
                          kJacobiTolerance, kJacobiSweeps, listing, console);

        // Ascending eigenvalues, with their B diagonal and their vectors.
        for (bool exchanged = true; exchanged;) {
            exchanged = false;
            for (int i = 1; i < nc; ++i) {
                if (!(lambda[static_cast<std::size_t>(i)] < lambda[static_cast<std::size_t>(i - 1)]))
                    continue;
                std::swap(lambda[static_cast<std::size_t>(i)], lambda[static_cast<std::size_t>(i - 1)]);
                std::swap(br[static_cast<std::size_t>(RowPackedPosition(i, i, nc) - 1)],
                          br[static_cast<std::size_t>(RowPackedPosition(i + 1, i + 1, nc) - 1)]);
                std::swap_ranges(Column(z, nc, i).begin(), Column(z, nc, i).end(),
                                 Column(z, nc, i + 1).begin());
                exchanged = true;
            }
        }

        // X = X Z, row by row.
        for (int i = 0; i < n; ++i) {
            for (int l = 0; l < nc; ++l)
                t[static_cast<std::size_t>(l)] = xs[static_cast<std::size_t>(l) * n + i];
            for (int c = 0; c < nc; ++c)
                xs[static_cast<std::size_t>(c) * n + i] =
                    Dot(std::span<const double>(t).first(static_cast<std::size_t>(nc)),
                        Column(z, nc, c + 1));
        }
        if (finalPass) return pass;

        // The forms asked for, within the subspace.
        bool converged = true;
        for (int i = 0; i < std::min(nroot, nc) && converged; ++i)
            converged = std::abs(lambda[static_cast<std::size_t>(i)] - previous[static_cast<std::size_t>(i)]) /
                            lambda[static_cast<std::size_t>(i)] <=
                        kRtol;
        if (converged || pass >= kMaxIterations) {
            if (!converged)
                listing.Print(R"("1" "*** NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS" "PERMITTED" / " WE ACCEPT CURRENT ITERATION VALUES/" " THE STURM SEQUENCE CHECK IS NOT PERFORMED")");
            finalPass = true;
            continue;
        }
        std::copy(lambda.begin(), lambda.begin() + nc, previous.begin());
    }
}

} // namespace quarnel::solvers::building
