#include "solvers/common/BandMatrix.h"
#include "solvers/common/SolverConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" void dposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda,
                       double* b, const int* ldb, int* info);

using namespace quarnel::solvers;

namespace {

// A dense symmetric matrix, row-major.
struct Dense {
    int n;
    std::vector<double> a;
    explicit Dense(int size) : n(size), a(static_cast<std::size_t>(size) * size) {}
    double& operator()(int i, int j) { return a[static_cast<std::size_t>(i) * n + j]; }
};

// Random symmetric positive definite (diagonally dominant) band matrix.
Dense RandomBand(int n, int halfBand, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Dense d(n);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < std::min(n, i + halfBand); ++j)
            d(i, j) = d(j, i) = u(rng);
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int j = 0; j < n; ++j)
            sum += std::abs(d(i, j));
        d(i, i) = sum + 0.5 + std::abs(u(rng));
    }
    return d;
}

BandMatrix ToBand(Dense& d, int halfBand) {
    BandMatrix band(d.n, halfBand);
    for (int i = 0; i < d.n; ++i)
        for (int j = i; j < std::min(d.n, i + halfBand); ++j)
            band(i, j) = d(i, j);
    return band;
}

// Reference: d_F from K_FF d_F = -b_F - K_FR p by LAPACK, residuals of the
// retained rows from the full matrix.
void DenseSolve(Dense& k, const std::vector<double>& b, const std::vector<bool>& retained,
                const std::vector<double>& p, std::vector<double>& d,
                std::vector<double>& residual) {
    std::vector<int> free;
    for (int i = 0; i < k.n; ++i)
        if (!retained[i]) free.push_back(i);
    const int nf = static_cast<int>(free.size());
    std::vector<double> kff(static_cast<std::size_t>(nf) * nf), rhs(nf);
    for (int r = 0; r < nf; ++r) {
        rhs[r] = -b[free[r]];
        for (int i = 0; i < k.n; ++i)
            if (retained[i]) rhs[r] -= k(free[r], i) * p[i];
        for (int c = 0; c < nf; ++c)
            kff[static_cast<std::size_t>(c) * nf + r] = k(free[r], free[c]);
    }
    if (nf > 0) {
        int info = 0, one = 1;
        dposv_("U", &nf, &one, kff.data(), &nf, rhs.data(), &nf, &info);
        ASSERT_EQ(info, 0);
    }
    d = p;
    for (int r = 0; r < nf; ++r)
        d[free[r]] = rhs[r];
    residual.assign(k.n, 0.0);
    for (int i = 0; i < k.n; ++i) {
        if (!retained[i]) continue;
        residual[i] = b[i];
        for (int j = 0; j < k.n; ++j)
            residual[i] += k(i, j) * d[j];
    }
}

// The elimination and the solution one row after the other, coefficient by
// coefficient: the arithmetic that the solver must reproduce to the bit.
void EliminateRowByRow(BandMatrix& band, const std::vector<bool>& retained) {
    const int n = band.equations();
    for (int i = 0; i < n; ++i) {
        if (retained[i]) continue;
        const int end = std::min(n, i + band.halfBand());
        for (int r = i + 1; r < end; ++r) {
            const double c = band(i, r) / band(i, i);
            if (c == 0) continue;
            for (int j = r; j < end; ++j)
                band(r, j) -= c * band(i, j);
        }
    }
}

void ReduceBackRowByRow(const BandMatrix& band, std::vector<double>& rhs,
                        std::vector<double>& prescribed, const std::vector<bool>& retained) {
    const int n = band.equations();
    auto end = [&](int i) { return std::min(n, i + band.halfBand()); };
    for (int i = 0; i + 1 < n; ++i) {
        const double c = retained[i] ? -prescribed[i] : rhs[i] / band(i, i);
        if (c == 0) continue;
        for (int j = i + 1; j < end(i); ++j)
            rhs[j] -= c * band(i, j);
    }
    for (int i = n - 1; i >= 0; --i) {
        // Blocks of eight rows from the first: the products beyond the
        // row's block in four partial sums, p(k) over the columns e + k,
        // e + 4 + k ... from the farthest down, then those inside the block
        // from the farthest to the nearest, as the solver states.
        const int e = std::min(n, i / 8 * 8 + 8);
        double p[4] = {};
        for (int j = end(i) - 1; j >= e; --j)
            p[(j - e) % 4] += band(i, j) * rhs[j];
        double sum = rhs[i];
        if (end(i) > i + 1) {
            sum += (p[0] + p[2]) + (p[1] + p[3]);
            for (int j = std::min(e, end(i)) - 1; j > i; --j)
                sum += band(i, j) * rhs[j];
        }
        if (!retained[i]) {
            rhs[i] = sum * (-1.0 / band(i, i));
            continue;
        }
        rhs[i] = prescribed[i];
        prescribed[i] = band(i, i) * prescribed[i] + sum;
    }
}

} // namespace

TEST(BandMatrix, StorageMatchesRowLayout) {
    BandMatrix band(7, 3);
    EXPECT_EQ(band.size(), 7u * 3 - 3);
    EXPECT_EQ(BandMatrix::SizeFor(7, 3), 18);
    EXPECT_EQ(band.RowStart(4), 12u);
    EXPECT_EQ(band.RowStart(5), 15u); // rows of length 2 and 1 at the end
    EXPECT_EQ(band.RowStart(6), 17u);
    EXPECT_EQ(BandMatrix::SizeFor(6, 6), 21); // full upper triangle
    band(6, 5) = 2.5;
    EXPECT_EQ(band.values()[16], 2.5);
}

TEST(BandMatrix, SolveAgreesWithDenseLapackWithRetainedEquations) {
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    struct Shape {
        int n, halfBand;
    };
    for (Shape shape : {Shape{1, 1}, Shape{2, 2}, Shape{3, 3}, Shape{12, 1}, Shape{30, 6},
                        Shape{61, 9}, Shape{61, 61}, Shape{150, 24}}) {
        for (double fraction : {0.0, 0.15, 0.5}) {
            Dense k = RandomBand(shape.n, shape.halfBand, rng);
            BandMatrix band = ToBand(k, shape.halfBand);
            std::vector<bool> retained(shape.n);
            for (int i = 0; i < shape.n; ++i)
                retained[i] = (u(rng) + 1) / 2 < fraction;
            ASSERT_FALSE(BandFactor(band, retained).has_value());
            for (int round = 0; round < 2; ++round) { // two prescribed sets, one band
                std::vector<double> b(shape.n), p(shape.n, 0.0), d, residual;
                for (double& v : b)
                    v = u(rng);
                for (int i = 0; i < shape.n; ++i)
                    if (retained[i]) p[i] = round == 0 ? 0.0 : u(rng);
                DenseSolve(k, b, retained, p, d, residual);
                std::vector<double> rhs = b, prescribed = p;
                BandReduceBack(band, rhs, prescribed, retained);
                for (int i = 0; i < shape.n; ++i) {
                    EXPECT_NEAR(rhs[i], d[i], 1e-12)
                        << shape.n << "/" << shape.halfBand << " " << i;
                    if (!retained[i]) continue;
                    EXPECT_NEAR(prescribed[i], residual[i], 1e-11) << shape.n << " " << i;
                }
            }
        }
    }
}

// The solver eliminates several pivot rows at a time with vector kernels;
// every coefficient must still take the same updates in the same order as
// in the elimination one row after the other (and, in the back-substitution,
// the sums of each row in the stated order), so that results (and the
// listings printed from them) are the same bits on every processor. Shapes
// around the block of pivot rows and the vector width, bands shorter and
// longer than the block, the full triangle, retained equations, zero
// couplings (skipped multipliers) and rows near the end of the storage; the
// sums beyond a block reach every remainder of four columns.
TEST(BandMatrix, EveryKernelGivesTheRowByRowResultsToTheBit) {
    std::mt19937 rng(4417);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    struct Shape {
        int n, halfBand;
    };
    const std::vector<const BandRowKernels*> kernels = AvailableBandRowKernels();
    ASSERT_FALSE(kernels.empty());
    EXPECT_STREQ(kernels.front()->name, "portable");
    EXPECT_EQ(&ChosenBandRowKernels(), kernels.back());
    for (Shape shape : {Shape{1, 1}, Shape{5, 2}, Shape{7, 7}, Shape{8, 3}, Shape{9, 9},
                        Shape{17, 5}, Shape{40, 8}, Shape{40, 12}, Shape{41, 41}, Shape{64, 14},
                        Shape{77, 23}, Shape{100, 33}, Shape{123, 18}, Shape{300, 63}}) {
        for (double zeros : {0.0, 0.4}) {
            for (double fraction : {0.0, 0.2}) {
                Dense k = RandomBand(shape.n, shape.halfBand, rng);
                for (int i = 0; i < shape.n; ++i)
                    for (int j = i + 1; j < std::min(shape.n, i + shape.halfBand); ++j)
                        if (u(rng) < zeros) k(i, j) = k(j, i) = 0;
                std::vector<bool> retained(shape.n);
                for (int i = 0; i < shape.n; ++i)
                    retained[i] = u(rng) < fraction;
                BandMatrix expected = ToBand(k, shape.halfBand);
                EliminateRowByRow(expected, retained);
                std::vector<double> b(shape.n), p(shape.n, 0.0);
                for (int i = 0; i < shape.n; ++i) {
                    b[i] = u(rng) - 0.5;
                    if (retained[i]) p[i] = u(rng) - 0.5;
                }
                std::vector<double> expectedRhs = b, expectedPrescribed = p;
                ReduceBackRowByRow(expected, expectedRhs, expectedPrescribed, retained);
                for (const BandRowKernels* kernel : kernels) {
                    SCOPED_TRACE(std::string(kernel->name) + " " + std::to_string(shape.n) + "/" +
                                 std::to_string(shape.halfBand) + " zeros " +
                                 std::to_string(zeros) + " retained " + std::to_string(fraction));
                    BandMatrix band = ToBand(k, shape.halfBand);
                    ASSERT_FALSE(BandFactor(band, retained, nullptr, *kernel).has_value());
                    ASSERT_EQ(band.values(), expected.values());
                    std::vector<double> rhs = b, prescribed = p;
                    BandReduceBack(band, rhs, prescribed, retained, nullptr, *kernel);
                    EXPECT_EQ(rhs, expectedRhs);
                    EXPECT_EQ(prescribed, expectedPrescribed);
                }
            }
        }
    }
}

// A pivot that fails in the middle of a block of pivot rows, past the first
// block: every kernel stops there with the reduced diagonal of the
// elimination one row after the other.
TEST(BandMatrix, EveryKernelStopsAtTheFirstFailingPivot) {
    std::mt19937 rng(12);
    Dense k = RandomBand(60, 10, rng);
    k(37, 37) = -k(37, 37);
    k(50, 50) = -k(50, 50);
    BandMatrix expected = ToBand(k, 10);
    const std::vector<bool> retained(60, false);
    EliminateRowByRow(expected, retained);
    for (const BandRowKernels* kernel : AvailableBandRowKernels()) {
        SCOPED_TRACE(kernel->name);
        BandMatrix band = ToBand(k, 10);
        const auto failure = BandFactor(band, retained, nullptr, *kernel);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->equation, 37);
        EXPECT_EQ(failure->pivot, expected(37, 37));
        EXPECT_EQ(failure->diagonal, k(37, 37));
    }
}

TEST(BandMatrix, ZeroDiagonalEquationHeldAtItsPrescribedValue) {
    // Equation 2 has no stiffness at all; the rest is the system without it.
    std::mt19937 rng(7);
    Dense k = RandomBand(6, 4, rng);
    for (int j = 0; j < 6; ++j)
        k(2, j) = k(j, 2) = 0;
    BandMatrix band = ToBand(k, 4);
    std::vector<bool> retained(6, false);
    retained[2] = true;
    ASSERT_FALSE(BandFactor(band, retained).has_value());
    std::vector<double> b = {1, -2, 3, 0.5, 0, 4}, d, residual;
    std::vector<double> p(6, 0.0);
    DenseSolve(k, b, retained, p, d, residual);
    std::vector<double> rhs = b, prescribed = p;
    BandReduceBack(band, rhs, prescribed, retained);
    EXPECT_EQ(rhs[2], 0.0);
    EXPECT_DOUBLE_EQ(prescribed[2], 3.0); // the load that the held equation takes
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(rhs[i], d[i], 1e-13);
}

TEST(BandMatrix, MechanismOrNegativePivotStopsTheElimination) {
    // Two springs in series with no support: singular in the last equation.
    {
        Dense k(3);
        const double kk = 1e6;
        k(0, 0) = kk, k(0, 1) = k(1, 0) = -kk;
        k(1, 1) = 2 * kk, k(1, 2) = k(2, 1) = -kk, k(2, 2) = kk;
        BandMatrix band = ToBand(k, 2);
        const auto failure = BandFactor(band, std::vector<bool>(3, false));
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->equation, 2);
        EXPECT_DOUBLE_EQ(failure->diagonal, kk);
        EXPECT_LT(std::abs(failure->pivot), 1e-6);
    }
    {
        std::mt19937 rng(3);
        Dense k = RandomBand(8, 3, rng);
        k(5, 5) = -k(5, 5);
        BandMatrix band = ToBand(k, 3);
        const auto failure = BandFactor(band, std::vector<bool>(8, false));
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->equation, 5);
        EXPECT_LT(failure->pivot, 0);
    }
}

TEST(BandMatrix, ConsoleCounter) {
    Dense k(3);
    for (int i = 0; i < 3; ++i)
        k(i, i) = 2;
    BandMatrix band = ToBand(k, 1);
    std::vector<bool> retained(3, false);
    std::istringstream in;
    std::ostringstream out;
    SolverConsole console(in, out);
    ASSERT_FALSE(BandFactor(band, retained, &console).has_value());
    const std::string bs(7, '\b');
    EXPECT_EQ(out.str(), std::string(7, ' ') + "...Уpaвнeниe     ..." + bs + "   1..." + bs +
                             "   2..." + " \n");
    out.str("");
    std::vector<double> rhs = {2, 4, 6}, prescribed(3);
    BandReduceBack(band, rhs, prescribed, retained, &console);
    EXPECT_EQ(out.str(), std::string(10, ' ') + "...Уpaвнeниe     ..." + bs + "   1..." + bs +
                             "   2..." + bs + "   2..." + bs + "   1..." + "\n");
    EXPECT_EQ(rhs, (std::vector<double>{-1, -2, -3}));

    BandMatrix single(1, 1);
    single(0, 0) = 4;
    out.str("");
    ASSERT_FALSE(BandFactor(single, {false}, &console).has_value());
    std::vector<double> one = {2}, p1 = {0};
    BandReduceBack(single, one, p1, {false}, &console);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(one[0], -0.5);
}
