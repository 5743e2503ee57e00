// The storey system matrix against a dense sum of Tt E T built here, its
// three geometric edge cases and the one-storey wall.
#include "solvers/building/AssembleSystemStiffness.h"

#include "solvers/building/BuildingTestSupport.h"
#include "solvers/building/GroupTestSupport.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quarnel::solvers::building::testing {
namespace {

Dense Zero(int n) { return Dense(n, std::vector<double>(n, 0.0)); }

// A dense symmetric n x n matrix packed by columns from the diagonal up.
std::vector<double> Packed(const Dense& e) {
    std::vector<double> packed;
    for (std::size_t l = 0; l < e.size(); ++l)
        for (std::size_t k = l + 1; k-- > 0;)
            packed.push_back(e[k][l]);
    return packed;
}

// KSYS unpacked into a dense symmetric matrix: column c holds c terms from
// its diagonal up, after the c(c-1)/2 terms of the columns before it.
Dense Unpacked(const std::vector<double>& ksys, int n) {
    Dense k = Zero(n);
    EXPECT_EQ(ksys.size(), static_cast<std::size_t>(n * (n + 1) / 2));
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= c; ++r)
            k[r - 1][c - 1] = k[c - 1][r - 1] = ksys[c * (c - 1) / 2 + (c - r)];
    return k;
}

struct Frame {
    double vx, vy, alpha; // alpha in degrees
    Dense e;
};

// The lever arm of a frame about the mass centre (xm, ym).
double Lever(const Frame& f, double xm, double ym) {
    const double a = f.alpha * std::numbers::pi / 180;
    return (f.vx - xm) * std::sin(a) - (f.vy - ym) * std::cos(a);
}

// Sum of Tt E T with T row k = (cos, sin, r(k)) at the degrees of freedom of
// storey k, formed as dense products.
Dense Reference(const std::vector<InMemoryRun::Storey>& storeys, const std::vector<Frame>& frames) {
    const int ndof = 3 * static_cast<int>(storeys.size());
    Dense k = Zero(ndof);
    for (const Frame& f : frames) {
        const int n = static_cast<int>(f.e.size());
        const double a = f.alpha * std::numbers::pi / 180;
        Dense t(n, std::vector<double>(ndof, 0.0));
        for (int s = 0; s < n; ++s) {
            t[s][3 * s] = std::cos(a);
            t[s][3 * s + 1] = std::sin(a);
            t[s][3 * s + 2] = Lever(f, storeys[s].xm, storeys[s].ym);
        }
        for (int r = 0; r < ndof; ++r)
            for (int c = 0; c < ndof; ++c)
                for (int p = 0; p < n; ++p)
                    for (int q = 0; q < n; ++q)
                        k[r][c] += t[p][r] * f.e[p][q] * t[q][c];
    }
    return k;
}

Dense RandomSymmetric(int n, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Dense e = Zero(n);
    for (int i = 0; i < n; ++i) {
        e[i][i] = 10 + u(rng);
        for (int j = i + 1; j < n; ++j)
            e[i][j] = e[j][i] = u(rng);
    }
    return e;
}

Dense Assembled(const std::vector<InMemoryRun::Storey>& storeys, const std::vector<Frame>& frames,
                InMemoryRun& memory) {
    for (const Frame& f : frames)
        memory.AddFrame(f.vx, f.vy, f.alpha, Packed(f.e));
    AssembleSystemStiffness(memory.run);
    return Unpacked(memory.run.ksys, 3 * static_cast<int>(storeys.size()));
}

TEST(AssembleSystemStiffness, EqualsTheDenseSumOfEveryFramesProjectedMatrix) {
    std::mt19937 rng(89);
    std::uniform_real_distribution<double> place(-20.0, 20.0);
    for (int nst : {1, 2, 5}) {
        std::vector<InMemoryRun::Storey> storeys;
        for (int i = 0; i < nst; ++i)
            storeys.push_back({place(rng), place(rng)});
        std::vector<Frame> frames;
        for (double alpha : {0.0, 90.0, 30.0, -47.5, 135.0, 212.0})
            frames.push_back({place(rng), place(rng), alpha,
                              RandomSymmetric(std::uniform_int_distribution<int>(1, nst)(rng), rng)});
        InMemoryRun memory(storeys);
        const Dense k = Assembled(storeys, frames, memory);
        const Dense expected = Reference(storeys, frames);
        double scale = 0;
        for (const auto& row : expected)
            for (double term : row)
                scale = std::max(scale, std::abs(term));
        for (int r = 0; r < 3 * nst; ++r)
            for (int c = 0; c < 3 * nst; ++c)
                EXPECT_NEAR(k[r][c], expected[r][c], 1e-13 * scale)
                    << "nst " << nst << " term " << r + 1 << "," << c + 1;
        // The geometry of every frame at every storey of the building.
        for (std::size_t j = 0; j < frames.size(); ++j) {
            const VnkGeometry& g = memory.run.vgeo[j];
            EXPECT_NEAR(g.cos, std::cos(frames[j].alpha * std::numbers::pi / 180), 1e-15);
            EXPECT_NEAR(g.sin, std::sin(frames[j].alpha * std::numbers::pi / 180), 1e-15);
            ASSERT_EQ(g.lever.size(), static_cast<std::size_t>(nst));
            for (int s = 0; s < nst; ++s)
                EXPECT_NEAR(g.lever[s], Lever(frames[j], storeys[s].xm, storeys[s].ym), 1e-12);
        }
    }
}

const std::vector<InMemoryRun::Storey> kThreeStoreys = {{2, 5}, {3, 5}, {4, 5}};
const Dense kE = {{6, -2, 1}, {-2, 5, -3}, {1, -3, 4}};

TEST(AssembleSystemStiffness, AFrameAlongXThroughTheMassCentresAddsToUOnly) {
    InMemoryRun memory(kThreeStoreys);
    const Dense k = Assembled(kThreeStoreys, {{7, 5, 0, kE}}, memory);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(k[r][c], r % 3 == 0 && c % 3 == 0 ? kE[r / 3][c / 3] : 0.0)
                << r + 1 << "," << c + 1;
}

TEST(AssembleSystemStiffness, AFrameAlongYAddsToVAndPhiWithTheLeverArmVxLessXm) {
    InMemoryRun memory(kThreeStoreys);
    const Dense k = Assembled(kThreeStoreys, {{7, 1, 90, kE}}, memory);
    const double r[] = {7 - 2, 7 - 3, 7 - 4}; // VX - XM(k); cos 90 = 0 makes VY not count
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) {
            const double e = kE[p][q];
            EXPECT_NEAR(k[3 * p + 1][3 * q + 1], e, 1e-13);
            EXPECT_NEAR(k[3 * p + 1][3 * q + 2], e * r[q], 1e-13);
            EXPECT_NEAR(k[3 * p + 2][3 * q + 2], r[p] * e * r[q], 1e-13);
            for (int m = 0; m < 3; ++m)
                EXPECT_NEAR(k[3 * p][3 * q + m], 0.0, 1e-13); // no u terms
        }
}

TEST(AssembleSystemStiffness, NothingReachesTheStoreysAboveAShortFrame) {
    InMemoryRun memory(kThreeStoreys);
    const Dense e = {{6, -2}, {-2, 5}};
    const Dense k = Assembled(kThreeStoreys, {{-4, 9, 30, e}}, memory);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r >= 6 || c >= 6) {
                EXPECT_EQ(k[r][c], 0.0) << r + 1 << "," << c + 1;
            }
    EXPECT_NE(k[5][5], 0.0);
}

TEST(AssembleSystemStiffness, AOneStoreyWallIsACantileverWithShearDeformation) {
    // E 3e7, I 2, A 1.5, H 3, nu 0.2:
    //   3 E I / H^3 = 3 * 3e7 * 2 / 27 = 2e7 / 3
    //   6 (1 + nu) I / (A H^2) = 6 * 1.2 * 2 / (1.5 * 9) = 16 / 15
    //   k = (2e7 / 3) / (31 / 15) = 1e8 / 31
    InMemoryRun memory({{0, 0, 3}, {0, 0, 4}});
    memory.run.model.emod = 3e7;
    memory.run.model.pois = 0.2;
    memory.AddWall(8, 0, 0, {2}, {1.5});
    AssembleSystemStiffness(memory.run);
    EXPECT_NEAR(memory.run.frameMatrices[0].at(0), 1e8 / 31, 1e-6);
    // Along x through the mass centre: the u term of storey 1 alone.
    const Dense k = Unpacked(memory.run.ksys, 6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(k[r][c], r == 0 && c == 0 ? 1e8 / 31 : 0.0, 1e-6) << r + 1 << "," << c + 1;
}

TEST(AssembleSystemStiffness, AWallItCannotSolveStopsTheRun) {
    struct Case {
        std::vector<double> wi, wa;
        double height;
        std::string message;
    };
    const Case cases[] = {
        {{2, 2}, {1.5, 0}, 3,
         "  Шайба BHK 1: инерционният момент, сечението за срязване и височината на етажа"
         " трябва да са положителни!!!"},
        {{0}, {1.5}, 3, "  Шайба BHK 1: инерционният момент, сечението за срязване и височината"
                        " на етажа трябва да са положителни!!!"},
        {{2}, {0}, 3, "  Шайба BHK 1: инерционният момент, сечението за срязване и височината"
                      " на етажа трябва да са положителни!!!"},
        {{2}, {1.5}, 0, "  Шайба BHK 1: инерционният момент, сечението за срязване и височината"
                        " на етажа трябва да са положителни!!!"},
    };
    for (const Case& c : cases) {
        InMemoryRun memory({{0, 0, c.height}, {0, 0, 3}});
        memory.AddWall(0, 0, 0, c.wi, c.wa);
        try {
            AssembleSystemStiffness(memory.run);
            ADD_FAILURE() << c.message;
        } catch (const SolverStop& stop) {
            EXPECT_EQ(stop.what(), c.message);
        }
    }
    // The storey above a taller wall needs its height too.
    {
        InMemoryRun memory({{0, 0, 3}, {0, 0, 3}, {0, 0, 0}});
        memory.AddWall(0, 0, 0, {2, 2}, {1.5, 1.5});
        EXPECT_THROW(AssembleSystemStiffness(memory.run), SolverStop);
    }
    // Base springs are positive or -1 for none.
    for (double spring : {0.0, -2.0}) {
        InMemoryRun memory({{0, 0, 3}, {0, 0, 3}});
        memory.AddWall(0, 0, 0, {2, 2}, {1.5, 1.5});
        memory.run.model.vnk[0].vcf = spring;
        EXPECT_THROW(AssembleSystemStiffness(memory.run), SolverStop) << spring;
    }
}

TEST(AssembleSystemStiffness, ATallerWallEntersWithTheInverseOfItsCantileverFlexibility) {
    // A uniform wall of three storeys of 3 m (E 3e7, I 2, shear area 1.5,
    // nu 0.2) in a four-storey building, at 30 degrees and off the mass
    // centres, beside a frame: for the levels z_i <= z_j its flexibility is
    //   z_i^2 (3 z_j - z_i) / (6 E I) + z_i 2 (1 + nu) / (E A).
    const std::vector<InMemoryRun::Storey> storeys = {{1, 2}, {1.5, 2}, {2, 2.5}, {2, 3}};
    Dense f = Zero(3);
    for (int p = 1; p <= 3; ++p)
        for (int q = 1; q <= 3; ++q) {
            const double zi = 3.0 * std::min(p, q), zj = 3.0 * std::max(p, q);
            f[p - 1][q - 1] = zi * zi * (3 * zj - zi) / (6 * 3e7 * 2) + zi * 2.4 / (3e7 * 1.5);
        }
    Dense k = Zero(3);
    for (int c = 0; c < 3; ++c) {
        std::vector<double> unit(3, 0.0);
        unit[c] = 1;
        const std::vector<double> column = SolveDense(f, unit);
        for (int r = 0; r < 3; ++r)
            k[r][c] = column[r];
    }
    InMemoryRun memory(storeys);
    memory.run.model.emod = 3e7;
    memory.run.model.pois = 0.2;
    memory.run.model.g2 = 2.4;
    memory.AddWall(6, -3, 30, {2, 2, 2}, {1.5, 1.5, 1.5});
    const Frame frame{-2, 5, 90, kE};
    const Dense ksys = Assembled(storeys, {frame}, memory);
    const Dense expected = Reference(storeys, {{6, -3, 30, k}, frame});
    double scale = 0;
    for (const auto& row : expected)
        for (double term : row)
            scale = std::max(scale, std::abs(term));
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_NEAR(ksys[r][c], expected[r][c], 1e-9 * scale) << r + 1 << "," << c + 1;
    // The wall's record holds its unit states: three of six joints, and the
    // fourth storey's state is nought.
    ASSERT_EQ(memory.run.frameMatrices[0].size(), 4u * 6u);
    for (int joint = 0; joint < 6; ++joint)
        EXPECT_EQ(memory.run.frameMatrices[0][18 + joint], 0.0);
}

} // namespace
} // namespace quarnel::solvers::building::testing
