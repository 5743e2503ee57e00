// The subspace iteration against closed forms of shear buildings and a dense
// LAPACK solution of random eccentric buildings, its pass counts, and the
// stops of the iteration and of the generalized Jacobi step.
#include "solvers/building/SubspaceIteration.h"

#include "solvers/building/AssembleSystemStiffness.h"
#include "solvers/building/BuildingTestSupport.h"
#include "solvers/building/JacobiGeneralized.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n,
                       double* a, const int* lda, double* b, const int* ldb, double* w,
                       double* work, const int* lwork, int* info);

namespace quarnel::solvers::building::testing {
namespace {

constexpr double kRtol = 1.0E-6;

struct Eigen {
    std::vector<double> lambda, x;
    int nc = 0, passes = 0;
};

// The eigen solution of the assembled system with the masses b.
Eigen Solve(InMemoryRun& memory, const std::vector<double>& b, int nroot) {
    BuildingRun& run = memory.run;
    AssembleSystemStiffness(run);
    const int n = run.model.ndof;
    Eigen e;
    e.nc = SubspaceSize(nroot, n);
    e.lambda.resize(static_cast<std::size_t>(e.nc));
    e.x.resize(static_cast<std::size_t>(n) * e.nc);
    e.passes = SubspaceIteration(run.ksys, b, run.model.diagaddr, e.lambda, e.x, n, e.nc, nroot,
                                 run.listing, run.console);
    return e;
}

TEST(SubspaceIteration, FindsTheClosedFormsOfSymmetricAndShearBuildings) {
    {
        // One storey, frames along x at y = +-a (kx each), along y at x = +-b
        // (ky each): the three decoupled values 2kx/m, 2ky/m, (2kx a^2 + 2ky b^2)/j.
        const double kx = 3, ky = 5, a = 2, bb = 1.5, m = 2, j = 0.5;
        InMemoryRun memory({{0, 0, 3}});
        memory.AddFrame(0, a, 0, {kx});
        memory.AddFrame(0, -a, 0, {kx});
        memory.AddFrame(bb, 0, 90, {ky});
        memory.AddFrame(-bb, 0, 90, {ky});
        const Eigen e = Solve(memory, {m, m, j}, 3);
        ASSERT_EQ(e.nc, 3);
        const double expected[] = {2 * kx / m, 2 * ky / m, (2 * kx * a * a + 2 * ky * bb * bb) / j};
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR(e.lambda[r], expected[r], kRtol * expected[r]) << r;
    }
    // Uniform shear buildings of n storeys (k, m): along x
    // omega_r^2 = 4 (k/m) sin^2((2r - 1) pi / (2 (2n + 1))); y and rotation
    // are made much stiffer so that the lowest n forms are those along x.
    for (int n : {5, 10}) {
        const double k = 7, m = 3;
        std::vector<InMemoryRun::Storey> storeys(static_cast<std::size_t>(n), {0, 0, 3});
        InMemoryRun memory(storeys);
        const std::vector<double> half(static_cast<std::size_t>(n), k / 2);
        const std::vector<double> stiff(static_cast<std::size_t>(n), 1000 * k);
        memory.AddFrame(0, 1, 0, ShearFrame(half));
        memory.AddFrame(0, -1, 0, ShearFrame(half));
        memory.AddFrame(4, 0, 90, ShearFrame(stiff));
        memory.AddFrame(-4, 0, 90, ShearFrame(stiff));
        std::vector<double> b;
        for (int i = 0; i < n; ++i)
            b.insert(b.end(), {m, m, 0.1});
        const Eigen e = Solve(memory, b, n);
        for (int r = 1; r <= n; ++r) {
            const double s = std::sin((2 * r - 1) * std::numbers::pi / (2 * (2 * n + 1)));
            EXPECT_NEAR(e.lambda[r - 1], 4 * k / m * s * s, kRtol * 4 * k / m * s * s)
                << n << " storeys, form " << r;
        }
    }
    {
        // Two storeys, m1 != m2, k1 != k2: the roots of
        // m1 m2 l^2 - (m1 k2 + m2 (k1 + k2)) l + k1 k2 = 0.
        const double k1 = 10, k2 = 4, m1 = 2, m2 = 1;
        InMemoryRun memory({{0, 0, 3}, {0, 0, 3}});
        memory.AddFrame(0, 1, 0, ShearFrame({k1 / 2, k2 / 2}));
        memory.AddFrame(0, -1, 0, ShearFrame({k1 / 2, k2 / 2}));
        memory.AddFrame(4, 0, 90, ShearFrame({1000 * k1, 1000 * k2}));
        memory.AddFrame(-4, 0, 90, ShearFrame({1000 * k1, 1000 * k2}));
        const Eigen e = Solve(memory, {m1, m1, 0.1, m2, m2, 0.1}, 2);
        const double p = m1 * k2 + m2 * (k1 + k2), d = std::sqrt(p * p - 4 * m1 * m2 * k1 * k2);
        const double roots[] = {(p - d) / (2 * m1 * m2), (p + d) / (2 * m1 * m2)};
        for (int r = 0; r < 2; ++r)
            EXPECT_NEAR(e.lambda[r], roots[r], kRtol * roots[r]) << r;
    }
}

// The system matrix in full (column-major) from its packed columns.
std::vector<double> Dense(const BuildingRun& run) {
    const int n = run.model.ndof;
    std::vector<double> k(static_cast<std::size_t>(n) * n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= c; ++r)
            k[(c - 1) * n + r - 1] = k[(r - 1) * n + c - 1] =
                run.ksys[run.model.diagaddr[c - 1] - 1 + (c - r)];
    return k;
}

TEST(SubspaceIteration, AgreesWithADenseGeneralizedSolutionOnRandomEccentricBuildings) {
    std::mt19937 rng(90);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int trial = 0; trial < 12; ++trial) {
        const int nst = 3 + trial * 17 / 11;
        std::vector<InMemoryRun::Storey> storeys;
        for (int i = 0; i < nst; ++i)
            storeys.push_back({4 * u(rng) - 2, 4 * u(rng) - 2, 3});
        InMemoryRun memory(storeys);
        // Two frames roughly along x, two roughly along y, one oblique; all
        // eccentric to the mass centres.
        const double angles[] = {20 * u(rng) - 10, 20 * u(rng) - 10, 80 + 20 * u(rng),
                                 80 + 20 * u(rng), 30 + 30 * u(rng)};
        const double places[][2] = {{0, 6}, {1, -5}, {7, 0}, {-6, 1}, {3, 3}};
        for (int f = 0; f < 5; ++f) {
            std::vector<double> k;
            for (int i = 0; i < nst; ++i)
                k.push_back(50 + 100 * u(rng));
            memory.AddFrame(places[f][0], places[f][1], angles[f], ShearFrame(k));
        }
        const int n = 3 * nst;
        std::vector<double> b;
        for (int i = 0; i < nst; ++i) {
            const double m = 1 + u(rng);
            b.insert(b.end(), {m, m, m * (5 + 10 * u(rng))});
        }
        const int nroot = std::min(1 + trial * 3 / 2, 18);
        AssembleSystemStiffness(memory.run);
        std::vector<double> k = Dense(memory.run), kCopy = k, mDense(static_cast<std::size_t>(n) * n);
        for (int i = 0; i < n; ++i)
            mDense[i * n + i] = b[i];
        std::vector<double> w(n), work(64 * n);
        const int itype = 1, lwork = 64 * n;
        int info = 0;
        dsygv_(&itype, "N", "U", &n, kCopy.data(), &n, mDense.data(), &n, w.data(), work.data(),
               &lwork, &info);
        ASSERT_EQ(info, 0);

        const int nc = SubspaceSize(nroot, n);
        std::vector<double> lambda(nc), x(static_cast<std::size_t>(n) * nc);
        SubspaceIteration(memory.run.ksys, b, memory.run.model.diagaddr, lambda, x, n, nc, nroot,
                          memory.run.listing, memory.run.console);
        for (int r = 0; r < nroot; ++r) {
            // No form is missed: the r-th value is the r-th of the dense solution.
            EXPECT_NEAR(lambda[r], w[r], 1e-6 * w[r]) << nst << " storeys, form " << r + 1;
            const double* phi = &x[static_cast<std::size_t>(r) * n];
            // The residual in the norm of M^-1 against lambda (phit M phi = 1):
            // the eigenvalues meet RTOL, so the forms are good to about its root.
            double residual = 0;
            for (int i = 0; i < n; ++i) {
                double kphi = 0;
                for (int c = 0; c < n; ++c)
                    kphi += k[c * n + i] * phi[c];
                const double ri = kphi - lambda[r] * b[i] * phi[i];
                residual += ri * ri / b[i];
            }
            EXPECT_LT(std::sqrt(residual) / lambda[r], 1e-2) << nst << " storeys, form " << r + 1;
            for (int s = 0; s <= r; ++s) {
                double mass = 0;
                for (int i = 0; i < n; ++i)
                    mass += phi[i] * b[i] * x[static_cast<std::size_t>(s) * n + i];
                EXPECT_NEAR(mass, s == r ? 1.0 : 0.0, 1e-9) << "forms " << r + 1 << ", " << s + 1;
            }
        }
    }
}

TEST(SubspaceIteration, SizesTheSubspaceByTheFormsAndTheOrder) {
    const int cases[][3] = {{1, 150, 2}, {8, 150, 16}, {18, 150, 26}, {5, 6, 6}, {3, 3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(SubspaceSize(c[0], c[1]), c[2]) << c[0] << " forms, order " << c[1];
}

int Passes(const std::string& console) {
    int count = 0;
    for (std::size_t at = 0; (at = console.find("... Итepaция ", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

// Two storeys on two frames along x and two along y (the last one oblique
// at `lastAngle`).
void TwoStoreyFrames(InMemoryRun& memory, double lastAngle) {
    memory.AddFrame(0, 1, 0, ShearFrame({10, 4}));
    memory.AddFrame(0, -1, 0, ShearFrame({10, 4}));
    memory.AddFrame(4, 0, 90, ShearFrame({8, 5}));
    memory.AddFrame(-4, 0, lastAngle, ShearFrame({8, 5}));
}

TEST(SubspaceIteration, ReturnsAfterThreePassesAtTheEarliest) {
    // Two storeys and five forms: the six vectors span the whole space, so
    // the first pass is exact; its change is 1 against the zero start, the
    // second pass confirms it and one final pass follows.
    InMemoryRun memory({{0, 0, 3}, {1, 0, 3}});
    TwoStoreyFrames(memory, 80);
    const Eigen e = Solve(memory, {2, 2, 1, 1, 1, 0.5}, 5);
    EXPECT_EQ(e.nc, 6);
    EXPECT_EQ(e.passes, 3);
    EXPECT_EQ(Passes(memory.out.str()), 3);
    EXPECT_EQ(memory.Listing(), "");
}

TEST(SubspaceIteration, MakesOneFinalPassAfterTheIterationLimitWithItsMessageOnce) {
    // A dense matrix with the closely spaced values 1, 1.005, 1.010 ...: one
    // form on two vectors converges by the ratio 1/1.010 per pass, and its
    // value still changes by more than 1.0E-6 after 100 passes.
    const int n = 12;
    std::mt19937 rng(7);
    std::normal_distribution<double> normal;
    std::vector<double> q(static_cast<std::size_t>(n) * n);
    for (double& v : q)
        v = normal(rng);
    for (int c = 0; c < n; ++c) { // Gram-Schmidt: orthonormal columns
        for (int p = 0; p < c; ++p) {
            double d = 0;
            for (int i = 0; i < n; ++i)
                d += q[c * n + i] * q[p * n + i];
            for (int i = 0; i < n; ++i)
                q[c * n + i] -= d * q[p * n + i];
        }
        double norm = 0;
        for (int i = 0; i < n; ++i)
            norm += q[c * n + i] * q[c * n + i];
        for (int i = 0; i < n; ++i)
            q[c * n + i] /= std::sqrt(norm);
    }
    std::vector<double> packed;
    std::vector<long long> diagaddr{1};
    for (int c = 0; c < n; ++c) {
        for (int r = c; r >= 0; --r) {
            double v = 0;
            for (int p = 0; p < n; ++p)
                v += q[p * n + r] * (1 + 0.005 * p) * q[p * n + c];
            packed.push_back(v);
        }
        diagaddr.push_back(static_cast<long long>(packed.size()) + 1);
    }
    InMemoryRun memory({InMemoryRun::Storey()});
    std::vector<double> b(n, 1.0), lambda(2), x(2 * n);
    const int passes = SubspaceIteration(packed, b, diagaddr, lambda, x, n, 2, 1,
                                         memory.run.listing, memory.run.console);
    EXPECT_EQ(passes, 101);
    EXPECT_EQ(Passes(memory.out.str()), 101);
    EXPECT_EQ(memory.Listing(),
              "1*** NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONSPERMITTED\r\n"
              " WE ACCEPT CURRENT ITERATION VALUES/ THE STURM SEQUENCE CHECK IS NOT PERFORMED\r\n");
    EXPECT_NEAR(lambda[0], 1.0, 1e-2);
}

TEST(SubspaceIteration, StopsWhenTheSubspaceExceedsTheDegreesOfFreedomWithMass) {
    // Two storeys, the upper one without mass: two masses for four vectors.
    InMemoryRun memory({{0, 0, 3}, {0, 0, 3}});
    TwoStoreyFrames(memory, 90);
    EXPECT_THROW(Solve(memory, {2, 2, 0, 0, 0, 0}, 2), SolverStop);
    EXPECT_EQ(memory.Listing(),
              "\r\n\r\n\r\n STOP, NC IS LARGER THAN THE NUMBER OF MASS DEGRESS OF FREEDOM \r\n");
    EXPECT_EQ(Passes(memory.out.str()), 0);
}

TEST(JacobiGeneralized, SolvesAPairOfMatricesAndStopsOnTheTwoFaults) {
    {
        // A = [[4 1] [1 3]], B = [[2 0] [0 1]]: det(A - l B) = 2l^2 - 10l + 11.
        InMemoryRun memory({InMemoryRun::Storey()});
        std::vector<double> a{4, 1, 3}, b{2, 0, 1}, z(4), lambda(2), work(2);
        JacobiGeneralized(a, b, z, lambda, work, 2, 1e-12, 12, memory.run.listing,
                          memory.run.console);
        std::sort(lambda.begin(), lambda.end());
        EXPECT_NEAR(lambda[0], (10 - std::sqrt(12.0)) / 4, 1e-12);
        EXPECT_NEAR(lambda[1], (10 + std::sqrt(12.0)) / 4, 1e-12);
        for (int j = 0; j < 2; ++j) // zt B z = 1
            EXPECT_NEAR(2 * z[2 * j] * z[2 * j] + z[2 * j + 1] * z[2 * j + 1], 1.0, 1e-12);
        EXPECT_NE(memory.out.str().find("            ...Teкущa итepaция пo Якoби   ...\b\b\b\b\b\b  1..."),
                  std::string::npos);
    }
    const std::string heading = "***ERROR SOLUTION STOP /        MATRICES NOT POSITIVE DEFINITE/II=";
    {
        // A non-positive diagonal term at position 3 (term (2,2)).
        InMemoryRun memory({InMemoryRun::Storey()});
        std::vector<double> a{1, 0, -2}, b{1, 0, 1}, z(4), lambda(2), work(2);
        EXPECT_THROW(JacobiGeneralized(a, b, z, lambda, work, 2, 1e-12, 12, memory.run.listing,
                                       memory.run.console),
                     SolverStop);
        EXPECT_EQ(memory.Listing(), heading + "   3A(II)= -0.200000000000E+01B(II)=  0.100000000000E+01\r\n");
    }
    {
        // A = [[1 2.1] [2.1 1.1]], B = [[1 2] [2 1]]: uB = -0.1, uL = 0.1,
        // uJ = -0.1, c = (0.01 - 0.04) / 4 < 0.
        InMemoryRun memory({InMemoryRun::Storey()});
        std::vector<double> a{1, 2.1, 1.1}, b{1, 2, 1}, z(4), lambda(2), work(2);
        try {
            JacobiGeneralized(a, b, z, lambda, work, 2, 1e-12, 12, memory.run.listing,
                              memory.run.console);
            ADD_FAILURE() << "no stop";
        } catch (const SolverStop& stop) {
            // The reason as the listing has it, then the stop code.
            EXPECT_STREQ(stop.what(),
                         "***ERROR SOLUTION STOP /        MATRICES NOT POSITIVE DEFINITE/II=\n1000");
            EXPECT_TRUE(stop.InListing());
        }
        EXPECT_EQ(memory.Listing(), heading + "\r\n");
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
