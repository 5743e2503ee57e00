// A shear wall tied to a frame by a group link, against the force method
// worked out here: the wall's flexibility and openings at the link from a
// Timoshenko beam solved densely, the frame's from its files' numbers. The
// cut link's unknowns must close it (F X + A = 0), the storey system gains
// A^T F^-1 A, and in a whole run the storey forces of the wall, the frames
// and the link stay in equilibrium with the wind.
#include "solvers/building/AssembleSystemStiffness.h"
#include "solvers/building/BuildGroupFlexibility.h"
#include "solvers/building/DikProfile.h"
#include "solvers/building/ReadGroupLinks.h"
#include "solvers/building/SolveGroupLinks.h"

#include "solvers/building/WallBeam.h"
#include "solvers/common/ListingLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

namespace quarnel::solvers::building::testing {
namespace {

constexpr double kEmod = 3e4, kG2 = 2.4, kHeight = 3;
constexpr double kDistance = 1.5; // of the link from the wall's axis
constexpr double kSpring = 500;

// Two storeys over the mass centres (0.2, 0) and (0, 0.3): VNK 1 a wall
// along x at (0, 1), VNK 2 a frame along x at (0, -2), the link 1-2 with
// two X (the wall its I VNK); VNK 3 and 4 frames along y at x = 4 and -4 in
// no group.
const std::vector<InMemoryRun::Storey> kStoreys = {{0.2, 0, kHeight}, {0, 0.3, kHeight}};
const std::vector<double> kWi = {2, 1.5}, kWa = {1.5, 1.2};
const std::vector<std::array<double, 3>> kPlaces = {{0, 1, 0}, {0, -2, 0}, {4, 0, 90}, {-4, 0, 90}};

GroupFrame LinkedFrame() {
    GroupFrame frame;
    frame.n = 2;
    frame.k = ShearFrame({2000, 1200});
    frame.links = {1};
    frame.g = {{0.3, 0.1}, {-0.2, 0.4}};
    frame.f = {{0.004, 0.001}, {0.001, 0.003}};
    return frame;
}

GroupFrame PlainFrame() {
    GroupFrame frame;
    frame.n = 2;
    frame.k = ShearFrame({1500, 900});
    return frame;
}

WallBeam Beam() { return {kEmod, kG2, {kHeight, kHeight}, kWi, kWa, -1}; }

// E times the rotation, in the wall's own sign of moments, across storey t
// (from 1) of the beam's moments: (bottom + top) / 2 H / I.
double Rotation(const std::vector<WallBeam::Ends>& ends, int t) {
    const auto s = static_cast<std::size_t>(t - 1);
    return (ends[s].bottom + ends[s].top) / 2 * kHeight / kWi[s];
}

// The flexibility F of the cut link's two unknowns (unknown t: the link's
// vertical force in storey t, bending the wall by X a along the storey and
// pressing it by X): the wall's a^2 times the rotation across storey t per
// unit moment along storey k plus the axial H / (1.2 WA E), the frame's f
// (sign -1 squared), and the spring 1/C.
Dense Flexibility() {
    const WallBeam beam = Beam();
    const GroupFrame frame = LinkedFrame();
    Dense f = DenseZero(2, 2);
    for (int k = 1; k <= 2; ++k) {
        std::vector<double> couples(3, 0.0);
        couples[static_cast<std::size_t>(k - 1)] = 1;
        couples[static_cast<std::size_t>(k)] = -1;
        const auto ends = beam.Moments({0, 0}, couples);
        for (int t = 1; t <= 2; ++t)
            f[t - 1][k - 1] = kDistance * kDistance * Rotation(ends, t) / kEmod +
                              frame.f[t - 1][k - 1];
        f[k - 1][k - 1] += kHeight / (1.2 * kWa[static_cast<std::size_t>(k - 1)] * kEmod) + 1 / kSpring;
    }
    return f;
}

// A(c, I): the opening of the cut at unknown c for a unit storey
// displacement I. The wall moves in its plane by cos u + sin v + r phi at
// the storey; its opening is a times its rotation across the unknown's
// storey (+1, the I VNK). The frame's is -1 times minus its g.
Dense Openings() {
    const WallBeam beam = Beam();
    const GroupFrame frame = LinkedFrame();
    Dense a = DenseZero(2, 6);
    for (int st = 1; st <= 2; ++st) {
        std::vector<double> w(2, 0.0);
        w[static_cast<std::size_t>(st - 1)] = 1;
        const auto ends = beam.Moments(w, {0, 0, 0});
        for (int j : {0, 1}) {
            const double angle = kPlaces[static_cast<std::size_t>(j)][2] * std::numbers::pi / 180;
            const InMemoryRun::Storey& storey = kStoreys[static_cast<std::size_t>(st - 1)];
            const double lever = (kPlaces[static_cast<std::size_t>(j)][0] - storey.xm) * std::sin(angle) -
                                 (kPlaces[static_cast<std::size_t>(j)][1] - storey.ym) * std::cos(angle);
            const double share[3] = {std::cos(angle), std::sin(angle), lever};
            for (int t = 1; t <= 2; ++t)
                for (int m = 0; m < 3; ++m)
                    a[t - 1][3 * (st - 1) + m] +=
                        share[m] * (j == 0 ? kDistance * Rotation(ends, t) / kEmod
                                           : frame.g[t - 1][st - 1]);
        }
    }
    return a;
}

struct WallGroupRun {
    WallGroupRun() : group(kStoreys, GroupText(2, {{1, 2, kDistance, 0, kSpring, 2}}), kEmod) {
        BuildingRun& run = group.run();
        run.model.pois = 0.2;
        run.model.g2 = kG2;
        group.memory.AddWall(kPlaces[0][0], kPlaces[0][1], kPlaces[0][2], kWi, kWa);
        group.AddFrame(kPlaces[1][0], kPlaces[1][1], kPlaces[1][2], LinkedFrame());
        group.AddFrame(kPlaces[2][0], kPlaces[2][1], kPlaces[2][2], PlainFrame());
        group.AddFrame(kPlaces[3][0], kPlaces[3][1], kPlaces[3][2], PlainFrame());
        run.model.ngr = 1;
        AssembleSystemStiffness(run);
    }
    GroupRun group;
};

// E times the wall's rotation across storey t per unit moment along storey
// k, from the beam.
double WallRotation(int t, int k) {
    std::vector<double> couples(3, 0.0);
    couples[static_cast<std::size_t>(k - 1)] = 1;
    couples[static_cast<std::size_t>(k)] = -1;
    return Rotation(Beam().Moments({0, 0}, couples), t);
}

TEST(WallGroups, TwoLinksAtOneWallCoupleThroughItWithTheirSignsAndDistances) {
    // Link 1: the wall (I, a = 1.5) to frame 2, two X, spring 500; link 2:
    // frame 3 (I) to the wall (II, a = -2), one X, rigid. At the wall the
    // unknowns X1(1), X1(2) of link 1 and X2(1) of link 2 couple with the
    // product of the signs (+1)(-1) and of the distances, through the
    // rotation across storey 1 and its axial flexibility.
    GroupRun memory(kStoreys,
                    GroupText(3, {{1, 2, kDistance, 0, kSpring, 2}, {3, 1, 0, -2, -1, 1}}), kEmod);
    BuildingRun& run = memory.run();
    run.model.pois = 0.2;
    run.model.g2 = kG2;
    memory.memory.AddWall(kPlaces[0][0], kPlaces[0][1], kPlaces[0][2], kWi, kWa);
    memory.AddFrame(kPlaces[1][0], kPlaces[1][1], kPlaces[1][2], LinkedFrame());
    GroupFrame third = PlainFrame();
    third.links = {2};
    third.g = {{0.2, -0.1}};
    third.f = {{0.006}};
    memory.AddFrame(kPlaces[2][0], kPlaces[2][1], kPlaces[2][2], third);
    run.model.ngr = 1;
    AssembleSystemStiffness(run);
    run.linkLists.assign(3, {});
    const Group group = ReadGroupLinks(run, 1);
    const std::vector<long long> pointers = DikProfile(group.links);
    BuildGroupFlexibility(run, group, pointers);

    const GroupFrame frame = LinkedFrame();
    const double a2 = -2, axial1 = kHeight / (1.2 * kWa[0] * kEmod);
    Dense f = DenseZero(3, 3);
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 2; ++k)
            f[t - 1][k - 1] = kDistance * kDistance * WallRotation(t, k) / kEmod +
                              frame.f[t - 1][k - 1] +
                              (t == k ? kHeight / (1.2 * kWa[static_cast<std::size_t>(t - 1)] * kEmod) +
                                            1 / kSpring
                                      : 0.0);
    f[2][2] = a2 * a2 * WallRotation(1, 1) / kEmod + axial1 + 0.006;
    for (int t = 1; t <= 2; ++t)
        f[t - 1][2] = -kDistance * a2 * WallRotation(t, 1) / kEmod - (t == 1 ? axial1 : 0.0);
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= c; ++r)
            EXPECT_NEAR(run.work[static_cast<std::size_t>(pointers[static_cast<std::size_t>(c - 1)] - 1 + c - r)],
                        kEmod * f[r - 1][c - 1], 1e-9 * kEmod * f[0][0])
                << r << ", " << c;
}

TEST(WallGroups, DikHoldsTheWallsBendingAndAxialFlexibilityBesideTheFrames) {
    WallGroupRun memory;
    BuildingRun& run = memory.group.run();
    run.linkLists.assign(4, {});
    const Group group = ReadGroupLinks(run, 1);
    const std::vector<long long> pointers = DikProfile(group.links);
    BuildGroupFlexibility(run, group, pointers);
    const Dense f = Flexibility();
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= c; ++r)
            EXPECT_NEAR(run.work[static_cast<std::size_t>(pointers[static_cast<std::size_t>(c - 1)] - 1 + c - r)],
                        kEmod * f[r - 1][c - 1], 1e-9 * kEmod * f[0][0])
                << r << ", " << c;
}

TEST(WallGroups, TheLinkForcesCloseTheCutAndStiffenTheStoreySystem) {
    WallGroupRun memory;
    BuildingRun& run = memory.group.run();
    const std::vector<double> before = run.ksys;
    SolveGroupLinks(run);
    ASSERT_EQ(run.groups.size(), 1u);
    const Group& group = run.groups[0];
    ASSERT_EQ(group.x.size(), 6u);
    const Dense f = Flexibility(), a = Openings();
    Dense fInverseA = DenseZero(2, 6);
    for (int i = 0; i < 6; ++i) {
        const std::vector<double> x = group.x[static_cast<std::size_t>(i)];
        const std::vector<double> solved = SolveDense(f, {a[0][i], a[1][i]});
        for (int r = 0; r < 2; ++r) {
            // F X + A = 0: the cut closes.
            EXPECT_NEAR(x[static_cast<std::size_t>(r)], -solved[static_cast<std::size_t>(r)],
                        1e-8 * (1 + std::abs(solved[static_cast<std::size_t>(r)])))
                << "state " << i + 1 << " unknown " << r + 1;
            fInverseA[r][i] = solved[static_cast<std::size_t>(r)];
        }
    }
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= c; ++r) {
            const auto at = static_cast<std::size_t>(c * (c - 1) / 2 + c - r);
            double extra = 0;
            for (int k = 0; k < 2; ++k)
                extra += a[k][r - 1] * fInverseA[k][c - 1];
            EXPECT_NEAR(run.ksys[at] - before[at], extra, 1e-8 * (1 + std::abs(extra)))
                << r << ", " << c;
        }
}


std::string StoreyLine(const InMemoryRun::Storey& storey) {
    char line[96];
    std::snprintf(line, sizeof line, "%10.1f%10.1f%10.2f%10.2f%10.1f%10.1f%10.1f%10.1f", 100.0,
                  1000.0, storey.xm, storey.ym, storey.hst, 0.0, 0.0, 0.0);
    return line;
}

TEST(WallGroups, AWholeRunKeepsTheWallTheFramesAndTheLinkInEquilibriumWithTheWind) {
    const std::vector<std::array<double, 6>> wind = {{1000, 200, 500, -100, 800, 300},
                                                     {1500, 100, -200, 50, 1200, 400}};
    std::ostringstream text;
    text << " 2  4  1\r\n " << kEmod << "  0.2  0.00001  1\r\n*W*\r\n"
         << " 1.0  0.25  0.15  2  0  1.0  1.0  0.8  2.5  0.4  0.8  1.0  0.0\r\n"
         << "Client\r\n\r\nObject\r\n\r\nEngineer\r\nReviewer\r\nkN, m, deg\r\n";
    for (const InMemoryRun::Storey& storey : kStoreys)
        text << StoreyLine(storey) << "\r\n";
    text << " 2  0  1  0  -1  -1\r\n";
    for (std::size_t k = 0; k < kWi.size(); ++k)
        text << " " << kWi[k] << "  " << kWa[k] << "\r\n";
    for (std::size_t j = 1; j < kPlaces.size(); ++j)
        text << " 2  " << kPlaces[j][0] << "  " << kPlaces[j][1] << "  " << kPlaces[j][2] << "\r\n";
    text << GroupText(2, {{1, 2, kDistance, 0, kSpring, 2}});
    for (const auto& storey : wind) {
        for (double value : storey)
            text << " " << value;
        text << "\r\n";
    }
    TemporaryFolder folder;
    WriteBytes(folder.path() / "house.dvk", text.str());
    LinkedFrame().Write(folder.path(), 2);
    PlainFrame().Write(folder.path(), 3);
    PlainFrame().Write(folder.path(), 4);
    const MezorResult result = RunMezor(folder.path(), {"house.dvk"}, "", "house.pvk", AllPhases());
    ASSERT_EQ(result.status, 0) << result.console;

    const std::string& listing = result.listing;
    std::size_t at = listing.find(ToListingPage(" BHK  1\r\n"));
    ASSERT_NE(at, std::string::npos);
    for (int direction = 0; direction < 2; ++direction) {
        at = listing.find(ToListingPage(direction == 0 ? " BETPOBO BЪЗДEЙCTBИE ПO X"
                                                       : " BETPOBO BЪЗДEЙCTBИE ПO Y"),
                          at);
        ASSERT_NE(at, std::string::npos);
        // The heading, the link-number line with link 1, then the storeys.
        std::vector<std::vector<double>> rows;
        for (int skip = 0; skip < 3; ++skip)
            at = listing.find("\r\n", at) + 2;
        for (int s = 0; s < 2; ++s) {
            const std::size_t end = listing.find("\r\n", at);
            rows.push_back(LineNumbers(listing.substr(at, end - at)));
            at = end + 2;
        }
        ASSERT_EQ(rows[0].size(), 7u);
        const std::vector<double> wall = {rows[0][3] - rows[1][3], rows[1][3]};
        std::vector<std::vector<double>> forces = {wall};
        const ForcesFile linked = ReadForcesFile(folder.path() / "house.f02", 2, 2);
        ASSERT_EQ(linked.blocks.size(), 2u);
        forces.push_back(linked.blocks[static_cast<std::size_t>(direction)]);
        for (const char* name : {"house.f03", "house.f04"})
            forces.push_back(ReadForcesFile(folder.path() / name, 2).blocks[static_cast<std::size_t>(direction)]);
        const std::vector<double> sum =
            Projected(2, forces, kPlaces, {kStoreys[0].xm, kStoreys[1].xm},
                      {kStoreys[0].ym, kStoreys[1].ym});
        for (int k = 0; k < 2; ++k)
            for (int m = 0; m < 3; ++m)
                EXPECT_NEAR(sum[static_cast<std::size_t>(3 * k + m)],
                            wind[static_cast<std::size_t>(k)][static_cast<std::size_t>(3 * direction + m)],
                            0.5)
                    << "direction " << direction << " storey " << k + 1 << " dof " << m + 1;
        // The frame is the link's II VNK: its file's link forces -G are +X,
        // which the wall, the I VNK, shows as its normal forces N(t) = X(t)
        // and as the link's forces at its levels X(1) - X(2) and X(2).
        const std::vector<double>& x = linked.links[static_cast<std::size_t>(direction)];
        ASSERT_EQ(x.size(), 2u);
        EXPECT_GT(std::abs(x[0]) + std::abs(x[1]), 1.0);
        EXPECT_NEAR(rows[0][4], x[0], 0.051);
        EXPECT_NEAR(rows[1][4], x[1], 0.051);
        EXPECT_NEAR(rows[0][6], x[0] - x[1], 0.051);
        EXPECT_NEAR(rows[1][6], x[1], 0.051);
    }
    // The combined link forces of the wind: sqrt of the two winds' squares.
    EXPECT_NE(listing.find(ToListingPage("  ГPAHИЧHИ BEPTИKAЛHИ CИЛИ B ГPУП. BPЪЗKA Nш")),
              std::string::npos);
}

} // namespace
} // namespace quarnel::solvers::building::testing
