// The skyline LDLt solver against a dense LAPACK Cholesky solve, and its two
// stops with their listing texts.
#include "solvers/building/SkylineSolver.h"

#include "solvers/common/FieldNotation.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

extern "C" void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
extern "C" void dpotrs_(const char* uplo, const int* n, const int* nrhs, const double* a,
                        const int* lda, double* b, const int* ldb, int* info);

namespace quarnel::solvers::building {
namespace {

// A symmetric matrix, dense (column-major, for LAPACK) and in skyline form.
struct Symmetric {
    int n = 0;
    std::vector<double> dense;
    std::vector<int> top; // the highest stored row of each column (1-based)

    double& operator()(int r, int c) { return dense[static_cast<std::size_t>(c - 1) * n + r - 1]; }

    std::vector<long long> Diagaddr() const {
        std::vector<long long> diag{1};
        for (int j = 1; j <= n; ++j)
            diag.push_back(diag.back() + (j - top[j - 1] + 1));
        return diag;
    }
    std::vector<double> Skyline() {
        std::vector<double> a;
        for (int j = 1; j <= n; ++j)
            for (int r = j; r >= top[j - 1]; --r)
                a.push_back((*this)(r, j));
        return a;
    }
};

// Random, symmetric and diagonally dominant (so positive definite); column j
// stores the rows from top[j-1] down, and is zero above.
Symmetric RandomProfile(int n, bool fullColumns, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Symmetric k{n, std::vector<double>(static_cast<std::size_t>(n) * n), {}};
    for (int j = 1; j <= n; ++j) {
        const int top = fullColumns ? 1 : std::uniform_int_distribution<int>(1, j)(rng);
        k.top.push_back(top);
        for (int r = top; r < j; ++r)
            k(r, j) = k(j, r) = u(rng);
    }
    for (int i = 1; i <= n; ++i) {
        double sum = 0;
        for (int j = 1; j <= n; ++j)
            sum += std::abs(k(i, j));
        k(i, i) = sum + 0.5 + std::abs(u(rng));
    }
    return k;
}

double MaxNorm(const std::vector<double>& v) {
    double norm = 0;
    for (double x : v)
        norm = std::max(norm, std::abs(x));
    return norm;
}

struct Listing {
    std::ostringstream bytes;
    ListingWriter writer{bytes};
    FieldNotationWriter notation{writer};
};

TEST(SkylineSolver, AgreesWithADenseCholeskySolveOnFullAndProfileMatrices) {
    std::mt19937 rng(20261217);
    for (bool fullColumns : {true, false}) {
        for (int n : {2, 3, 7, 30, 90}) {
            Symmetric k = RandomProfile(n, fullColumns, rng);
            std::vector<double> b(n);
            for (double& x : b)
                x = std::uniform_real_distribution<double>(-10, 10)(rng);

            // Dense reference: K = U'U by dpotrf, then dpotrs.
            std::vector<double> u = k.dense, reference = b;
            int info = 0, one = 1;
            dpotrf_("U", &n, u.data(), &n, &info);
            ASSERT_EQ(info, 0);
            dpotrs_("U", &n, &one, u.data(), &n, reference.data(), &n, &info);
            ASSERT_EQ(info, 0);

            std::vector<double> a = k.Skyline();
            const std::vector<long long> diag = k.Diagaddr();
            Listing listing;
            LdltSturm(a, diag, n, listing.notation);
            std::vector<double> x = b;
            SkylineReduceBack(a, x, diag, n);

            std::vector<double> residual(n), difference(n);
            for (int i = 1; i <= n; ++i) {
                residual[i - 1] = -b[i - 1];
                for (int j = 1; j <= n; ++j)
                    residual[i - 1] += k(i, j) * x[j - 1];
                difference[i - 1] = x[i - 1] - reference[i - 1];
            }
            const std::string shape = (fullColumns ? "full n=" : "profile n=") + std::to_string(n);
            EXPECT_LE(MaxNorm(residual), 1e-12 * MaxNorm(b)) << shape;
            EXPECT_LE(MaxNorm(difference), 1e-12 * MaxNorm(reference)) << shape;
            EXPECT_TRUE(listing.bytes.str().empty());

            // The factors stay as they are: a second solve is the same.
            std::vector<double> again = b;
            SkylineReduceBack(a, again, diag, n);
            EXPECT_EQ(again, x) << shape;
        }
    }
}

// The factorisation one column after the other as the textbook gives it,
// each term less its products in the order of the rows, the multipliers and
// pivot after.
void ColumnByColumn(std::vector<double>& a, const std::vector<long long>& diag, int n) {
    auto height = [&](int j) { return static_cast<int>(diag[j] - diag[j - 1] - 1); };
    auto k = [&](int r, int j) -> double& {
        return a[static_cast<std::size_t>(diag[j - 1] - 1 + (j - r))];
    };
    for (int j = 1; j <= n; ++j) {
        const int top = j - height(j);
        for (int r = top + 1; r < j; ++r) {
            const int q = std::min(r - top, height(r));
            double sum = 0;
            for (int m = r - q; m < r; ++m)
                sum += k(m, r) * k(m, j);
            if (q > 0) k(r, j) -= sum;
        }
        double s = 0;
        for (int r = j - 1; r >= top; --r) {
            const double l = k(r, j) / k(r, r);
            s += l * k(r, j);
            k(r, j) = l;
        }
        k(j, j) -= s;
    }
}

// Profiles whose columns start anywhere (tops equal, higher and lower within
// the columns taken together, empty columns) and loads of many columns: the
// factors are those of one column after the other and every column of a
// block of loads is its own solution, to the bit; each solves the dense
// system.
TEST(SkylineSolver, ColumnsFactorisedAndLoadsSolvedTogetherAreTheOneByOneResultsToTheBit) {
    std::mt19937 rng(20261218);
    for (int n : {5, 37, 120}) {
        Symmetric k = RandomProfile(n, false, rng);
        for (int j = 1; j <= n; j += 7)
            k.top[static_cast<std::size_t>(j - 1)] = j; // no row above the diagonal
        for (int j = 1; j <= n; ++j)
            for (int r = 1; r < k.top[static_cast<std::size_t>(j - 1)]; ++r)
                k(r, j) = k(j, r) = 0;
        const std::vector<long long> diag = k.Diagaddr();
        std::vector<double> a = k.Skyline(), reference = a;
        Listing listing;
        LdltSturm(a, diag, n, listing.notation);
        ColumnByColumn(reference, diag, n);
        EXPECT_EQ(a, reference) << "n=" << n;

        const int columns = 21; // more than one block and some left over
        std::vector<double> loads(static_cast<std::size_t>(columns) * n);
        for (double& x : loads)
            x = std::uniform_real_distribution<double>(-10, 10)(rng);
        std::vector<double> together = loads;
        SkylineReduceBack(a, together, diag, n, columns);

        std::vector<double> u = k.dense, dense = loads;
        int info = 0;
        dpotrf_("U", &n, u.data(), &n, &info);
        ASSERT_EQ(info, 0);
        dpotrs_("U", &n, &columns, u.data(), &n, dense.data(), &n, &info);
        ASSERT_EQ(info, 0);
        for (int c = 0; c < columns; ++c) {
            const auto from = loads.begin() + static_cast<std::ptrdiff_t>(c) * n;
            std::vector<double> alone(from, from + n);
            SkylineReduceBack(a, alone, diag, n);
            const std::vector<double> solved(together.begin() + (from - loads.begin()),
                                             together.begin() + (from - loads.begin()) + n);
            EXPECT_EQ(solved, alone) << "n=" << n << " column " << c;
            std::vector<double> difference(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                difference[static_cast<std::size_t>(i)] =
                    solved[static_cast<std::size_t>(i)] -
                    dense[static_cast<std::size_t>(c) * n + static_cast<std::size_t>(i)];
            EXPECT_LE(MaxNorm(difference), 1e-12 * MaxNorm(solved)) << "n=" << n;
        }
    }
}

TEST(SkylineSolver, ADiagonalMatrixIsItsOwnFactorAndDividesTheLoad) {
    std::vector<double> a = {4.0, 0.5, 8.0, 3.0};
    const std::vector<long long> diag = {1, 2, 3, 4, 5};
    Listing listing;
    LdltSturm(a, diag, 4, listing.notation);
    EXPECT_EQ(a, (std::vector<double>{4.0, 0.5, 8.0, 3.0}));
    std::vector<double> v = {2.0, 1.0, -4.0, 9.0};
    SkylineReduceBack(a, v, diag, 4);
    EXPECT_EQ(v, (std::vector<double>{0.5, 2.0, -0.5, 3.0}));
}

TEST(SkylineSolver, ASingleEquationIsSolvedByDivision) {
    std::vector<double> a = {4.0};
    const std::vector<long long> diag = {1, 2};
    Listing listing;
    LdltSturm(a, diag, 1, listing.notation);
    std::vector<double> v = {3.0};
    SkylineReduceBack(a, v, diag, 1);
    EXPECT_EQ(v[0], 0.75);
}

// The listing after a stop of the factorisation.
std::string StopText(std::vector<double> a, const std::vector<long long>& diag, int n) {
    Listing listing;
    EXPECT_THROW(LdltSturm(a, diag, n, listing.notation), SolverStop);
    return listing.bytes.str();
}

std::string PivotText(int equation, const char* pivot) {
    return "\r\n\r\n STOP - STIFFNESS MATRIX NOT POSITIVE DEFINITE  \r\n\r\n"
           " NONPOSITIVE PIVOT FOR EQUATION " +
           std::string(equation < 10 ? "   " : "  ") + std::to_string(equation) +
           "\r\n\r\n PIVOT =  " + pivot + "\r\n";
}

TEST(SkylineSolver, ANonPositivePivotStopsAtItsEquation) {
    // [[1 1 2] [1 1 3] [2 3 9]]: l(1,2) = 1 and d(2) = 1 - 1*1 = 0.
    EXPECT_EQ(StopText({1, 1, 1, 9, 3, 2}, {1, 2, 4, 7}, 3),
              PivotText(2, "  0.000000000000E+00"));
    // The first column of a larger matrix: its pivot is tested too.
    EXPECT_EQ(StopText({-1, 5, 2}, {1, 2, 4}, 2), PivotText(1, " -0.100000000000E+01"));
    // A single equation is tested like any other.
    EXPECT_EQ(StopText({-2}, {1, 2}, 1), PivotText(1, " -0.200000000000E+01"));
    EXPECT_EQ(StopText({0}, {1, 2}, 1), PivotText(1, "  0.000000000000E+00"));
    // Twelve equations, uncoupled but for (11,12) = 2: l = 2, d(12) = 1 - 2*2.
    std::vector<double> a(11, 1.0);
    a.insert(a.end(), {1.0, 2.0});
    std::vector<long long> diag;
    for (long long i = 1; i <= 12; ++i)
        diag.push_back(i);
    diag.push_back(14);
    EXPECT_EQ(StopText(a, diag, 12), PivotText(12, " -0.300000000000E+01"));
}

TEST(SkylineSolver, AMultiplierReachingTheGrowthLimitStops) {
    // [[1 1e7] [1e7 1e14+1]]: l(1,2) = 1e7/1 exactly, in either sign.
    const std::string growth =
        "\r\n\r\nSTOP - STURM SEQUENSE CHECK FAILED BECAUSE OF MULTIPLIER GROWTH FORCOLUMN"
        " NUMBER   2\r\n\r\n MULTIPLIER=";
    EXPECT_EQ(StopText({1, 1e14 + 1, 1e7}, {1, 2, 4}, 2), growth + "      0.10000000E+08\r\n");
    EXPECT_EQ(StopText({1, 1e14 + 1, -1e7}, {1, 2, 4}, 2), growth + "     -0.10000000E+08\r\n");
    // Just below the limit the matrix factorises: d(2) = (x^2 + 1) - x^2.
    const double x = 9.9999999e6;
    std::vector<double> a = {1, x * x + 1, x};
    Listing listing;
    LdltSturm(a, std::vector<long long>{1, 2, 4}, 2, listing.notation);
    EXPECT_EQ(a[2], x);
    EXPECT_NEAR(a[1], 1.0, 0.02); // x^2 is held to within 1/64
    EXPECT_TRUE(listing.bytes.str().empty());
}

} // namespace
} // namespace quarnel::solvers::building
