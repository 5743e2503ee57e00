// Groups of VNK tied by group links, solved by the force method: the
// profile of the flexibility matrix by hand, the matrix against a dense one
// assembled here from the frames' numbers, the stiffening of the storey
// system against A^T F^-1 A computed here with LAPACK, a one-storey group
// worked by hand, the equilibrium of the forces files with the link forces,
// and the echo, the messages and the refusals of the group input.
#include "solvers/building/AssembleSystemStiffness.h"
#include "solvers/building/BuildGroupFlexibility.h"
#include "solvers/building/DikProfile.h"
#include "solvers/building/GroupStoreyStiffening.h"
#include "solvers/building/GroupTestSupport.h"
#include "solvers/building/ReadGroupLinks.h"
#include "solvers/building/SolveGroupLinks.h"
#include "solvers/common/ListingLine.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace quarnel::solvers::building::testing {
namespace {

// The message of the SolverStop that `action` throws, or "" when none.
template <typename Action>
std::string StopMessage(Action action) {
    try {
        action();
    } catch (const SolverStop& stop) {
        return stop.what();
    }
    return "";
}

std::vector<GroupLink> Links(const std::vector<std::array<int, 3>>& links) {
    std::vector<GroupLink> result;
    int first = 0;
    for (const auto& [vnk1, vnk2, count] : links) {
        GroupLink link;
        link.vnk1 = vnk1;
        link.vnk2 = vnk2;
        link.lnx = link.count = count;
        link.first = first;
        first += count;
        result.push_back(link);
    }
    return result;
}

TEST(DikProfile, ColumnsReachTheFirstUnknownOfTheFirstEarlierLinkSharingAVnk) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> links; // VNK I, VNK II, X count
        std::vector<long long> pointers;
    };
    const Case cases[] = {
        // A-B (2 X): heights 1, 2. B-C (3 X) shares B with link 1: heights
        // 2 + 1, 2 + 2, 2 + 3. C-D (2 X) shares C with link 2: 3 + 1, 3 + 2.
        {"chain A-B, B-C, C-D", {{1, 2, 2}, {2, 3, 3}, {3, 4, 2}}, {1, 2, 4, 7, 11, 16, 20, 25}},
        // Every column covers only its own link: heights 1, 2, 1, 1, 2.
        {"no shared VNK", {{1, 2, 2}, {3, 4, 1}, {5, 6, 2}}, {1, 2, 4, 5, 6, 8}},
        // Link 4 shares VNK 2 with link 1 only: its columns reach over links
        // 1 to 3 (1 + 2 + 1 unknowns): heights 4 + 1, 4 + 2.
        {"far-back shared link", {{1, 2, 1}, {3, 4, 2}, {5, 6, 1}, {7, 2, 2}},
         {1, 2, 3, 5, 6, 11, 17}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DikProfile(Links(c.links)), c.pointers) << c.name;
}

TEST(DikProfile, AProfileOfAMillionValuesFitsAndOneMoreIsRefused) {
    // Links sharing no VNK store m(m+1)/2 values each: 1413 -> 998,991,
    // 44 -> 990, 5 -> 15, 2 -> 3, 1 -> 1: 1,000,000 in all.
    std::vector<std::array<int, 3>> links;
    int vnk = 1;
    for (int count : {1413, 44, 5, 2, 1}) {
        links.push_back({vnk, vnk + 1, count});
        vnk += 2;
    }
    const std::vector<long long> exact = DikProfile(Links(links));
    EXPECT_EQ(exact.back() - 1, 1'000'000);
    EXPECT_EQ(StopMessage([&] { CheckDikSize(exact, 1); }), "");
    links.push_back({vnk, vnk + 1, 1});
    const std::vector<long long> over = DikProfile(Links(links));
    EXPECT_EQ(StopMessage([&] { CheckDikSize(over, 7); }),
              "  Бpoй eлeмeнти нa DIK-мaтpицaтa нaдвишaвa 1000000!!!\n"
              "  Haмaлeтe бpoя нa гpупoвитe вpъзки в гpупa  7 !");
}

// A symmetric positive definite n x n matrix from the generator, scaled.
Dense RandomSpd(std::mt19937& random, int n, double scale) {
    std::uniform_real_distribution<double> value(-1, 1);
    Dense m = DenseZero(n, n);
    for (auto& row : m)
        for (double& x : row)
            x = value(random);
    Dense a = DenseZero(n, n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            for (int k = 0; k < n; ++k)
                a[r][c] += m[k][r] * m[k][c];
            a[r][c] = scale * (a[r][c] + (r == c ? 0.5 : 0.0));
        }
    return a;
}

// A group of frames with the numbers of its files, its links and the
// group unknown and sign of each frame unknown, worked out from the links.
struct GroupCase {
    std::vector<InMemoryRun::Storey> storeys;
    std::vector<GroupFrame> frames; // VNK 1, 2, ...
    std::vector<std::array<double, 3>> places; // x, y, angle of each frame
    std::vector<LinkLine> links;

    // The group unknowns (from 0) with the signs of frame j's unknowns.
    std::vector<std::pair<int, double>> Unknowns(int j) const {
        std::vector<std::pair<int, double>> unknowns;
        int first = 0;
        for (const LinkLine& link : links) {
            const int count = std::abs(link.lnx);
            if (link.vnk1 == j || link.vnk2 == j)
                for (int u = 0; u < count; ++u)
                    unknowns.push_back({first + u, link.vnk1 == j ? 1.0 : -1.0});
            first += count;
        }
        return unknowns;
    }
    int Neq() const {
        int neq = 0;
        for (const LinkLine& link : links)
            neq += std::abs(link.lnx);
        return neq;
    }
    // The flexibility of the cut links, sum over the frames of their
    // flexibilities with the signs, plus 1/C of the springs.
    Dense Flexibility() const {
        Dense f = DenseZero(Neq(), Neq());
        for (std::size_t j = 0; j < frames.size(); ++j) {
            const auto unknowns = Unknowns(static_cast<int>(j + 1));
            for (std::size_t u = 0; u < unknowns.size(); ++u)
                for (std::size_t w = 0; w < unknowns.size(); ++w)
                    f[unknowns[u].first][unknowns[w].first] +=
                        unknowns[u].second * unknowns[w].second * frames[j].f[u][w];
        }
        int first = 0;
        for (const LinkLine& link : links) {
            for (int u = 0; u < std::abs(link.lnx); ++u)
                if (link.c != -1) f[first + u][first + u] += 1 / link.c;
            first += std::abs(link.lnx);
        }
        return f;
    }
    // A(c, I): the opening of the cut of unknown c for the unit storey
    // displacement I, the frames' g with their signs and their in-plane
    // shares cos, sin and the lever arm (x - xm) sin - (y - ym) cos.
    Dense Openings() const {
        const std::size_t ndof = 3 * storeys.size();
        Dense a = DenseZero(Neq(), ndof);
        for (std::size_t j = 0; j < frames.size(); ++j) {
            const double angle = places[j][2] * std::numbers::pi / 180;
            const auto unknowns = Unknowns(static_cast<int>(j + 1));
            for (std::size_t u = 0; u < unknowns.size(); ++u)
                for (int t = 0; t < frames[j].n; ++t) {
                    const double lever = (places[j][0] - storeys[t].xm) * std::sin(angle) -
                                         (places[j][1] - storeys[t].ym) * std::cos(angle);
                    const double share[3] = {std::cos(angle), std::sin(angle), lever};
                    for (int m = 0; m < 3; ++m)
                        a[unknowns[u].first][3 * t + m] +=
                            unknowns[u].second * frames[j].g[u][t] * share[m];
                }
        }
        return a;
    }
    int Members() const {
        int members = 0;
        for (const GroupFrame& frame : frames)
            members += frame.links.empty() ? 0 : 1;
        return members;
    }
};

// The run of the case in memory, its group read and the storey system
// assembled.
struct CaseRun {
    CaseRun(const GroupCase& c, double emod)
        : run(c.storeys, GroupText(c.Members(), c.links), emod) {
        for (std::size_t j = 0; j < c.frames.size(); ++j)
            run.AddFrame(c.places[j][0], c.places[j][1], c.places[j][2], c.frames[j]);
        run.run().model.ngr = 1;
        AssembleSystemStiffness(run.run());
    }
    GroupRun run;
};

// The skyline DIK of run.work as a dense matrix.
Dense DenseDik(const std::vector<double>& work, const std::vector<long long>& pointers) {
    const std::size_t neq = pointers.size() - 1;
    Dense dik = DenseZero(neq, neq);
    for (std::size_t c = 1; c <= neq; ++c)
        for (std::size_t r = c; r > c - static_cast<std::size_t>(pointers[c] - pointers[c - 1]);
             --r)
            dik[r - 1][c - 1] = dik[c - 1][r - 1] =
                work[static_cast<std::size_t>(pointers[c - 1] - 1) + c - r];
    return dik;
}

GroupFrame Frame(int n, std::vector<int> links, Dense g, Dense f) {
    GroupFrame frame;
    frame.n = n;
    frame.k = ShearFrame(std::vector<double>(static_cast<std::size_t>(n), 1000.0));
    frame.links = std::move(links);
    frame.g = std::move(g);
    frame.f = std::move(f);
    return frame;
}

TEST(BuildGroupFlexibility, DikIsTheSignedSumOfTheFramesFlexibilitiesPlusTheSprings) {
    const std::vector<InMemoryRun::Storey> oneStorey(1), twoStoreys(2);
    const std::vector<std::array<double, 3>> places = {{0, 1, 0}, {0, -1, 0}, {3, 0, 90}};
    struct Case {
        const char* name;
        GroupCase group;
    };
    const Case cases[] = {
        // Two frames, one link of two X: frame 2 is its II VNK, so the signs
        // cancel in its block. A rigid link adds no spring.
        {"two frames, rigid",
         {oneStorey,
          {Frame(1, {1}, {{0.1}, {0.2}}, {{0.004, 0.001}, {0.001, 0.003}}),
           Frame(1, {1}, {{0.3}, {-0.1}}, {{0.002, -0.0005}, {-0.0005, 0.005}})},
          places,
          {{1, 2, 0, 0, -1, 2}}}},
        {"two frames, spring 500",
         {oneStorey,
          {Frame(1, {1}, {{0.1}, {0.2}}, {{0.004, 0.001}, {0.001, 0.003}}),
           Frame(1, {1}, {{0.3}, {-0.1}}, {{0.002, -0.0005}, {-0.0005, 0.005}})},
          places,
          {{1, 2, 0, 0, 500, 2}}}},
        // Three links 1-2 (2 X), 2-3 (1 X), 1-3 (1 X, given as a list): the
        // cross terms of the links that share a VNK take the product of
        // their signs there.
        {"three links",
         {twoStoreys,
          {Frame(2, {1, 3}, {{0.1, 0.2}, {0.3, 0.1}, {-0.2, 0.4}},
                 {{0.004, 0.001, 0.0005}, {0.001, 0.003, -0.001}, {0.0005, -0.001, 0.006}}),
           Frame(2, {1, 2}, {{0.2, 0.1}, {-0.1, 0.3}, {0.5, 0.2}},
                 {{0.005, 0.002, 0.001}, {0.002, 0.004, 0.0015}, {0.001, 0.0015, 0.003}}),
           Frame(2, {2, 3}, {{0.3, -0.2}, {0.1, 0.1}},
                 {{0.002, 0.0007}, {0.0007, 0.0035}})},
          places,
          {{1, 2, 0, 0, -1, 2}, {2, 3, 0, 0, 250, 1}, {1, 3, 0, 0, 400, -1, {2}}}}},
    };
    const double emod = 2.0e4;
    for (const Case& c : cases) {
        CaseRun run(c.group, emod);
        BuildingRun& building = run.run.run();
        building.linkLists.assign(static_cast<std::size_t>(building.model.nvnk), {});
        const Group group = ReadGroupLinks(building, 1);
        const std::vector<long long> pointers = DikProfile(group.links);
        BuildGroupFlexibility(building, group, pointers);
        const Dense dik = DenseDik(building.work, pointers);
        const Dense f = c.group.Flexibility();
        for (std::size_t r = 0; r < f.size(); ++r)
            for (std::size_t col = 0; col < f.size(); ++col)
                EXPECT_NEAR(dik[r][col], emod * f[r][col], 1e-9 * emod)
                    << c.name << " (" << r + 1 << ", " << col + 1 << ")";
    }
}

// A group of four frames, the last of one to three storeys, in a
// three-storey building, tied by links 1-2, 2-3, 1-3 and 3-4 of random X counts and
// springs, with random flexibilities and link displacements.
GroupCase RandomGroup(std::mt19937& random) {
    std::uniform_real_distribution<double> value(-1, 1);
    std::uniform_int_distribution<int> count(1, 3), storeys(1, 3);
    GroupCase c;
    c.storeys = {{0.5, -0.3}, {0.2, 0.1}, {-0.4, 0.3}};
    const std::array<std::array<int, 2>, 4> pairs = {{{1, 2}, {2, 3}, {1, 3}, {3, 4}}};
    for (const auto& [vnk1, vnk2] : pairs)
        // The stiffness field holds whole numbers.
        c.links.push_back({vnk1, vnk2, 0, 0,
                           value(random) > 0 ? -1.0 : std::round(300 + 100 * value(random)),
                           count(random)});
    for (int j = 1; j <= 4; ++j) {
        GroupFrame frame;
        frame.n = j < 4 ? 3 : storeys(random); // every storey has three frames
        std::vector<double> k;
        for (int t = 0; t < frame.n; ++t)
            k.push_back(2000 + 500 * value(random));
        frame.k = ShearFrame(k);
        for (int l = 1; l <= 4; ++l)
            if (pairs[l - 1][0] == j || pairs[l - 1][1] == j) frame.links.push_back(l);
        c.frames.push_back(frame);
        c.places.push_back({3 * value(random), 3 * value(random), j % 2 == 0 ? 90.0 : 30.0 * value(random)});
    }
    for (std::size_t j = 0; j < 4; ++j) {
        GroupFrame& frame = c.frames[j];
        const int nr = static_cast<int>(c.Unknowns(static_cast<int>(j + 1)).size());
        frame.f = RandomSpd(random, nr, 1e-3);
        frame.g = DenseZero(nr, frame.n);
        for (auto& row : frame.g)
            for (double& x : row)
                x = value(random);
    }
    return c;
}

TEST(SolveGroupLinks, RandomGroupsSolveDikAndStiffenKsysByATransposeFInverseA) {
    std::mt19937 random(2026);
    const double emod = 3.0e4;
    for (int trial = 0; trial < 6; ++trial) {
        const GroupCase c = RandomGroup(random);
        CaseRun run(c, emod);
        BuildingRun& building = run.run.run();
        const std::vector<double> before = building.ksys;
        const GroupSizes sizes = SolveGroupLinks(building);
        EXPECT_EQ(sizes.m4, c.Neq());
        EXPECT_EQ(sizes.m0, 3); // VNK 3 has links 2, 3 and 4
        ASSERT_EQ(building.groups.size(), 1u);
        const Group& group = building.groups[0];
        ASSERT_EQ(group.nstg, 3);
        ASSERT_EQ(group.x.size(), 9u);

        // DIK X = R: R(c) = -EMOD times the opening of cut c, the ".V"
        // storey block being -g.
        const Dense f = c.Flexibility();
        const Dense a = c.Openings();
        const int ndof = 9;
        for (int i = 0; i < ndof; ++i) {
            const std::vector<double>& x = group.x[static_cast<std::size_t>(i)];
            for (int r = 0; r < c.Neq(); ++r) {
                double residual = emod * a[r][i];
                double scale = std::abs(residual);
                for (int col = 0; col < c.Neq(); ++col) {
                    residual -= emod * f[r][col] * x[col];
                    scale += std::abs(emod * f[r][col] * x[col]);
                }
                EXPECT_LE(std::abs(residual), 1e-10 * scale) << trial << " state " << i;
            }
        }
        // KSYS gains A^T F^-1 A in its upper triangle and stays positive
        // definite.
        Dense fInverseA = DenseZero(c.Neq(), ndof);
        for (int i = 0; i < ndof; ++i) {
            std::vector<double> column(static_cast<std::size_t>(c.Neq()));
            for (int r = 0; r < c.Neq(); ++r)
                column[r] = a[r][i];
            const std::vector<double> solved = SolveDense(f, column);
            for (int r = 0; r < c.Neq(); ++r)
                fInverseA[r][i] = solved[r];
        }
        Dense stiffened = DenseZero(ndof, ndof);
        for (int col = 1; col <= ndof; ++col)
            for (int r = 1; r <= col; ++r) {
                const std::size_t at = static_cast<std::size_t>(col * (col - 1) / 2 + (col - r));
                double extra = 0;
                for (int k = 0; k < c.Neq(); ++k)
                    extra += a[k][r - 1] * fInverseA[k][col - 1];
                EXPECT_NEAR(building.ksys[at] - before[at], extra, 1e-8 * (1 + std::abs(extra)))
                    << trial << " (" << r << ", " << col << ")";
                stiffened[r - 1][col - 1] = stiffened[col - 1][r - 1] = building.ksys[at];
            }
        EXPECT_TRUE(PositiveDefinite(stiffened)) << trial;
    }
}

// One storey, its mass centre at the origin: frames 1 (y = 2) and 2
// (y = -3) along x tied by one link of one X with a spring C = 2000, and
// frame 3 along y at x = 4 in no group. Lever arms r = (x - xm) sin -
// (y - ym) cos: -2, 3 and 4.
constexpr double kK1 = 1000, kK2 = 2000, kK3 = 1500;
constexpr double kG1 = 0.5, kG2 = -0.25;   // the frames' g
constexpr double kF1 = 0.002, kF2 = 0.003; // their flexibilities
constexpr double kC = 2000;
// By the force method: cut the link; the cut opens by sigma1 v1 + sigma2 v2
// per unit storey displacement, v = -g the ".V" storey block, sigma = +1 at
// the I VNK and -1 at the II VNK, times the in-plane share of the frame (1
// along x, its lever arm for the rotation). X closes it against the
// flexibility F = f1 + f2 + 1/C:
//   u:   opening -(0.5) + (-0.25) = -0.75             X = 0.75 / F
//   phi: opening -(0.5)(-2) + (-0.25)(3) = 0.25       X = -0.25 / F
constexpr double kF = kF1 + kF2 + 1 / kC;
constexpr double kXu = 0.75 / kF, kXphi = -0.25 / kF;

GroupCase HandGroup() {
    GroupCase c;
    c.storeys = {InMemoryRun::Storey()};
    c.storeys[0].hst = 3;
    GroupFrame one, two, three;
    one.k = {kK1};
    one.links = {1};
    one.g = {{kG1}};
    one.f = {{kF1}};
    two.k = {kK2};
    two.links = {1};
    two.g = {{kG2}};
    two.f = {{kF2}};
    three.k = {kK3};
    c.frames = {one, two, three};
    c.places = {{0, 2, 0}, {0, -3, 0}, {4, 0, 90}};
    c.links = {{1, 2, 0, 0, kC, 1}};
    return c;
}

// The storey matrix with the link by hand: the frames' K projected, plus
// for the link the storey forces g sigma X it takes onto the frames:
//   (u, u)     K1 + K2 + (0.5 + 0.25) Xu            = 3000 + 0.75^2 / F
//   (u, phi)   -2 K1 + 3 K2 + (-2)(0.5) Xu + 3(0.25) Xu = 4000 - 0.1875 / F
//   (phi, phi) 4 K1 + 9 K2 + 16 K3 + 0.0625 / F
//   (v, v) K3, (v, phi) 4 K3, (u, v) 0.
Dense HandKsys() {
    const double kuu = kK1 + kK2 + 0.5625 / kF;
    const double kuphi = -2 * kK1 + 3 * kK2 - 0.1875 / kF;
    const double kphiphi = 4 * kK1 + 9 * kK2 + 16 * kK3 + 0.0625 / kF;
    return {{kuu, 0, kuphi}, {0, kK3, 4 * kK3}, {kuphi, 4 * kK3, kphiphi}};
}

TEST(SolveGroupLinks, AOneStoreyGroupOfTwoFramesAgreesWithTheForceMethodByHand) {
    CaseRun run(HandGroup(), 2.1e7);
    BuildingRun& building = run.run.run();
    SolveGroupLinks(building);
    const Group& group = building.groups[0];
    ASSERT_EQ(group.x.size(), 3u);
    EXPECT_NEAR(group.x[0][0], kXu, 1e-9 * kXu);
    EXPECT_NEAR(group.x[1][0], 0, 1e-12);
    EXPECT_NEAR(group.x[2][0], kXphi, 1e-9 * std::abs(kXphi));
    const Dense k = HandKsys();
    for (int col = 1; col <= 3; ++col)
        for (int r = 1; r <= col; ++r)
            EXPECT_NEAR(building.ksys[static_cast<std::size_t>(col * (col - 1) / 2 + col - r)],
                        k[r - 1][col - 1], 1e-9 * std::abs(k[2][2]))
                << r << ", " << col;
    // VNK 3 belongs to no group: its link list is empty.
    EXPECT_TRUE(building.linkLists[2].empty());
    EXPECT_EQ(building.linkLists[0].size(), 1u);
}

std::string StoreyLine(const InMemoryRun::Storey& storey) {
    char line[96];
    std::snprintf(line, sizeof line, "%10.1f%10.1f%10.2f%10.2f%10.1f%10.1f%10.1f%10.1f", storey.q,
                  storey.iq, storey.xm, storey.ym, storey.hst, 0.0, 0.0, storey.tst);
    return line;
}

// The project file of a group case with the marks, its wind per storey
// (Fx, Fy, Mz of the x wind, then of the y wind) and its frames' files.
void WriteGroupProject(const std::filesystem::path& folder, const GroupCase& c,
                       const std::string& marks, const std::vector<std::array<double, 6>>& wind) {
    std::string text = " " + std::to_string(c.storeys.size()) + "  " +
                       std::to_string(c.frames.size()) + "  0\r\n 21000000.  0.2  0.00001  1\r\n" +
                       marks + "\r\n" +
                       " 1.0  0.25  0.15  2  2  1.3  1.0  0.8  2.5  0.4  0.8  1.0  0.0\r\n" +
                       "Client\r\n\r\nObject\r\n\r\nEngineer\r\nReviewer\r\nkN, m, deg\r\n";
    for (const InMemoryRun::Storey& storey : c.storeys)
        text += StoreyLine(storey) + "\r\n";
    for (std::size_t j = 0; j < c.frames.size(); ++j) {
        char line[64];
        std::snprintf(line, sizeof line, " %d  %.2f  %.2f  %.1f\r\n", c.frames[j].n, c.places[j][0],
                      c.places[j][1], c.places[j][2]);
        text += line;
    }
    text += GroupText(c.Members(), c.links);
    if (marks[1] == 'W')
        for (const auto& storey : wind) {
            for (double value : storey)
                text += " " + std::to_string(value);
            text += "\r\n";
        }
    WriteBytes(folder / "house.dvk", text);
    for (std::size_t j = 0; j < c.frames.size(); ++j)
        c.frames[j].Write(folder, static_cast<int>(j + 1));
}

TEST(SolveGroupLinks, TheForcesFilesOfTheHandGroupHoldItsStoreyAndLinkForces) {
    TemporaryFolder folder;
    const GroupCase c = HandGroup();
    WriteGroupProject(folder.path(), c, "*W*", {{10, 0, 0, 0, 5, 0}});
    const MezorResult result = RunMezor(folder.path(), {"house.dvk"}, "", "house.pvk", AllPhases());
    ASSERT_EQ(result.status, 0) << result.console;
    // The storey displacements of the two winds from the matrix by hand.
    const Dense k = HandKsys();
    const std::vector<double> winds[2] = {SolveDense(k, {10, 0, 0}), SolveDense(k, {0, 5, 0})};
    const ForcesFile files[3] = {ReadForcesFile(folder.path() / "house.f01", 1, 1),
                                 ReadForcesFile(folder.path() / "house.f02", 1, 1),
                                 ReadForcesFile(folder.path() / "house.f03", 1, 0)};
    for (const ForcesFile& file : files) {
        EXPECT_EQ(file.nb, 2);
        ASSERT_EQ(file.blocks.size(), 2u);
        EXPECT_EQ(file.unread, 0u);
    }
    for (int w = 0; w < 2; ++w) {
        const double u = winds[w][0], v = winds[w][1], phi = winds[w][2];
        const double x = kXu * u + kXphi * phi;
        // Frame 1: K1 (u - 2 phi) + g1 (+X); its link force -G = -X.
        EXPECT_NEAR(files[0].blocks[w][0], kK1 * (u - 2 * phi) + kG1 * x, 1e-9) << w;
        EXPECT_NEAR(files[0].links[w][0], -x, 1e-9) << w;
        // Frame 2, the II VNK: K2 (u + 3 phi) + g2 (-X); -G = +X.
        EXPECT_NEAR(files[1].blocks[w][0], kK2 * (u + 3 * phi) - kG2 * x, 1e-9) << w;
        EXPECT_NEAR(files[1].links[w][0], x, 1e-9) << w;
        // Frame 3, in no group: K3 (v + 4 phi).
        EXPECT_NEAR(files[2].blocks[w][0], kK3 * (v + 4 * phi), 1e-9) << w;
    }
}

// Two storeys: frames 1 and 2 along x tied by a link of two X, frames 3 and
// 4 along y in no group (four frames, so that the slab expansion strains
// them); vertical-load states with held forces and link displacements,
// storey temperatures.
GroupCase TwoStoreyGroup(int states) {
    GroupCase c;
    c.storeys = {{0.5, 0.25, 3, 100, 1000, 20}, {-0.5, 0, 3, 100, 1000, 25}};
    GroupFrame one, two, three, four;
    one.n = two.n = three.n = four.n = 2;
    one.k = ShearFrame({2000, 1000});
    two.k = ShearFrame({3000, 1500});
    three.k = ShearFrame({2500, 1200});
    four.k = ShearFrame({1800, 900});
    one.links = two.links = {1};
    one.g = {{0.3, 0.1}, {-0.2, 0.4}};
    two.g = {{0.1, -0.3}, {0.25, 0.2}};
    one.f = {{0.004, 0.001}, {0.001, 0.003}};
    two.f = {{0.002, -0.0005}, {-0.0005, 0.005}};
    for (int s = 1; s <= states; ++s) {
        one.held.push_back({5.0 * s, -3.0});
        two.held.push_back({-2.0, 4.0 * s});
        three.held.push_back({1.0, 1.0 * s});
        four.held.push_back({-1.0, 0.5});
        one.v0.push_back({0.001 * s, -0.002});
        two.v0.push_back({0.003, 0.0005 * s});
    }
    c.frames = {one, two, three, four};
    c.places = {{3, 2, 0}, {-3, -2, 0}, {4, 1, 90}, {-4, -1, 90}};
    c.links = {{1, 2, 0, 0, 800, 2}};
    return c;
}

TEST(SolveGroupLinks, ForcesFilesWithTheLinkForcesStayInEquilibriumInEveryPass) {
    const std::vector<std::array<double, 6>> wind = {{1.0, 0.5, 0.2, 0.3, 2.0, 0.1},
                                                     {2.0, 0.4, -0.3, 0.2, 3.0, 0.5}};
    struct Case {
        const char* marks;
        int states;
    };
    for (const Case& test : {Case{"*W*", 0}, Case{"*WT", 2}, Case{"**T", 1}}) {
        TemporaryFolder folder;
        const GroupCase c = TwoStoreyGroup(test.states);
        WriteGroupProject(folder.path(), c, test.marks, wind);
        const MezorResult result =
            RunMezor(folder.path(), {"house.dvk"}, "", "house.pvk", AllPhases());
        ASSERT_EQ(result.status, 0) << test.marks << result.console;
        std::vector<ForcesFile> files;
        for (int j = 1; j <= 4; ++j)
            files.push_back(ReadForcesFile(folder.path() / ("house.f0" + std::to_string(j)), 2,
                                           j < 3 ? 2 : 0));
        const bool windCase = test.marks[1] == 'W', temperature = test.marks[2] == 'T';
        const std::size_t blocks = (windCase ? 2 : 0) + (temperature ? 1 : 0) + test.states;
        for (const ForcesFile& file : files) {
            ASSERT_EQ(file.blocks.size(), blocks) << test.marks;
            EXPECT_EQ(file.unread, 0u) << test.marks;
        }
        std::vector<double> xm, ym;
        for (const InMemoryRun::Storey& storey : c.storeys) {
            xm.push_back(storey.xm);
            ym.push_back(storey.ym);
        }
        for (std::size_t b = 0; b < blocks; ++b) {
            std::vector<std::vector<double>> forces;
            for (const ForcesFile& file : files)
                forces.push_back(file.blocks[b]);
            const std::vector<double> sum = Projected(2, forces, c.places, xm, ym);
            std::vector<double> load(6, 0.0);
            if (windCase && b < 2)
                for (int storey = 0; storey < 2; ++storey)
                    for (int m = 0; m < 3; ++m)
                        load[3 * storey + m] = wind[storey][3 * b + m];
            for (std::size_t i = 0; i < 6; ++i)
                EXPECT_NEAR(sum[i], load[i], 1e-9) << test.marks << " block " << b << " at " << i;
            // The link forces on the two frames of one link are opposite
            // and not all zero.
            for (int u = 0; u < 2; ++u)
                EXPECT_NEAR(files[0].links[b][u], -files[1].links[b][u], 1e-9) << test.marks;
            EXPECT_GT(std::abs(files[0].links[b][0]) + std::abs(files[0].links[b][1]), 1e-9)
                << test.marks << " block " << b;
        }
    }
}

TEST(SolveGroupLinks, AFrameWithLinkUnknownsInNoGroupStopsTheRun) {
    // Frame 3 of the hand group given one link unknown in its files.
    TemporaryFolder folder;
    GroupCase c = HandGroup();
    c.frames[2].g = {{0.1}};
    c.frames[2].f = {{0.001}};
    WriteGroupProject(folder.path(), c, "*W*", {{10, 0, 0, 0, 5, 0}});
    const MezorResult result = RunMezor(folder.path(), {"house.dvk"}, "", "", AllPhases());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.console.find(
                  " HECЪOTBETCTBИE БPOЙ X HA BPЪЗKИTE: 0 B PIRUN, 1 B KIFZUP  BHK  3\n"),
              std::string::npos)
        << result.console;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "house.f01"));
}

TEST(SolveGroupLinks, ANegativeLinkStiffnessOtherThanMinusOneStopsTheRun) {
    // The hand group with C = -5: a spring that pulls the storey system out
    // of positive definiteness, refused as the link is read.
    TemporaryFolder folder;
    GroupCase c = HandGroup();
    c.links = {{1, 2, 0, 0, -5, 1}};
    WriteGroupProject(folder.path(), c, "*W*", {{10, 0, 0, 0, 5, 0}});
    const MezorResult result = RunMezor(folder.path(), {"house.dvk"}, "", "house.pvk", AllPhases());
    const std::string message = "  гpупa 1, вpъзкa 1: кopaвинaтa C = -5.00 във house.dvk e "
                                "oтpицaтeлнa (-1 oзнaчaвa вpъзкa бeз пpужинa)!!!";
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.console.find(message + "\n"), std::string::npos) << result.console;
    EXPECT_EQ(result.console.find("NOT POSITIVE DEFINITE"), std::string::npos) << result.console;
    const std::string last = ToListingPage(message) + "\r\n";
    ASSERT_GE(result.listing.size(), last.size());
    EXPECT_EQ(result.listing.substr(result.listing.size() - last.size()), last);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "house.f01"));
}

TEST(ReadGroupLinks, TheEchoListsEveryLinkAndAnExplicitListAddsItsCount) {
    // Link 2 has three listed X on the line after it.
    const std::string text = GroupText(3, {{1, 2, 1.25, 0.5, -1, 2}, {2, 3, 0, 2.75, 1500, -3, {4, 5, 6}}});
    InMemoryRun memory(std::vector<InMemoryRun::Storey>(2), text);
    for (int j = 0; j < 3; ++j)
        memory.AddFrame(0, 0, 0, ShearFrame({1, 1}));
    memory.run.linkLists.assign(3, {});
    const Group group = ReadGroupLinks(memory.run, 1);
    EXPECT_EQ(group.neq, 5);
    EXPECT_EQ(group.Link(2).first, 2);
    EXPECT_EQ(group.Link(2).listed, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(group.members, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(group.nstg, 2);
    EXPECT_EQ(group.maxl, 2);
    const LinkList& middle = memory.run.linkLists[1];
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_EQ(middle[0].signedLink, -1); // the II VNK of link 1
    EXPECT_EQ(middle[0].distance, 0.5);
    EXPECT_EQ(middle[1].signedLink, 2);
    EXPECT_EQ(middle[1].distance, 0.0);
    const std::string expected = ToListingPage(
        " БP. BHK B ГPУПATA     3\r\n"
        " БP. ГPУПOBИ BPЪЗKИ    2\r\n"
        "\r\n"
        " ГPУПOBA BPЪЗKA    I BHK    II BHK     PAЗCT.OT I BHK      PAЗCT.OT II BHK      "
        "         C        БPOЙ X  \r\n"
        "       1             1         2              1.25                 0.50      "
        "          -1.00         2\r\n"
        "       2             2         3              0.00                 2.75      "
        "        1500.00        -3\r\n");
    EXPECT_EQ(memory.Listing(), expected);
}

TEST(ReadGroupLinks, ChecksOfTheGroupInputStopWithTheirMessages) {
    auto star = [](int links) {
        std::vector<LinkLine> lines;
        for (int l = 1; l <= links; ++l)
            lines.push_back({1, l + 1, 0, 0, -1, 1});
        return GroupText(links + 1, lines);
    };
    struct Case {
        const char* name;
        std::string text;
        std::string message; // "" when the group is accepted
    };
    const Case cases[] = {
        {"member count", GroupText(3, {{1, 2, 0, 0, -1, 1}}),
         " Heкopeктeн бpoй BHK в гpупaтa   NSG=   3 NB=   2"},
        {"stiffness 0", GroupText(2, {{1, 2, 0, 0, 0, 1}}),
         "  гpупa 1, вpъзкa 1: кopaвинaтa C e 0 (пpужинa oт 0 нe пpeдaвa cили; -1 oзнaчaвa "
         "вpъзкa бeз пpужинa)!!!"},
        {"20 links at VNK 1", star(20), ""},
        {"21 links at VNK 1", star(21),
         "  Maкcимaлeн бpoй гpупoви вpъзки нa eднa BHK e 20!!! (BHK 1: 21)"},
        {"101 links", "  2101\r\n", "  Maкcимaлeн бpoй вpъзки в гpупa e 100!!!"},
        {"200 listed entries",
         GroupText(2, {{1, 2, 0, 0, -1, -99, std::vector<int>(99, 1)},
                       {1, 2, 0, 0, -1, -99, std::vector<int>(99, 2)}}),
         ""},
        {"202 listed entries",
         GroupText(2, {{1, 2, 0, 0, -1, -99, std::vector<int>(99, 1)},
                       {1, 2, 0, 0, -1, -99, std::vector<int>(99, 2)},
                       {1, 2, 0, 0, -1, -1, {3}}}),
         "  Maкcимaлeн бpoй чиcлa в cпиcъцитe нa X нa гpупa e 200!!!"},
        {"5000 unknowns", GroupText(2, {{1, 2, 0, 0, -1, 2500}, {1, 2, 0, 0, -1, 2500}}), ""},
        {"5001 unknowns", GroupText(2, {{1, 2, 0, 0, -1, 2500}, {1, 2, 0, 0, -1, 2501}}),
         "  Maкcимaлeн бpoй нeизвecтни X в гpупa e 5000!!! (гpупa 1)"},
        {"VNK outside", GroupText(2, {{1, 30, 0, 0, -1, 1}}),
         "  гpупa 1, вpъзкa 1: BHK 30 нe e oт 1 дo 22!!!"},
        {"link to itself", GroupText(1, {{2, 2, 0, 0, -1, 1}}),
         "  гpупa 1, вpъзкa 1: cвъpзвa BHK 2 caмa co ceбe cи!!!"},
    };
    for (const Case& c : cases) {
        InMemoryRun memory(std::vector<InMemoryRun::Storey>(1), c.text);
        for (int j = 0; j < 22; ++j)
            memory.AddFrame(0, 0, 0, {1});
        memory.run.linkLists.assign(22, {});
        EXPECT_EQ(StopMessage([&] { ReadGroupLinks(memory.run, 1); }), c.message) << c.name;
    }
}

TEST(ReadGroupLinks, AVnkInTwoGroupsAndWallsTheTablesCannotHoldAreRefused) {
    const std::string two = GroupText(2, {{1, 2, 0, 0, -1, 1}}) + GroupText(2, {{2, 3, 0, 0, -1, 1}});
    InMemoryRun memory(std::vector<InMemoryRun::Storey>(1), two);
    for (int j = 0; j < 3; ++j)
        memory.AddFrame(0, 0, 0, {1});
    memory.run.linkLists.assign(3, {});
    ReadGroupLinks(memory.run, 1);
    EXPECT_EQ(StopMessage([&] { ReadGroupLinks(memory.run, 2); }),
              "  BHK 2 e в двe гpупи: вcякa BHK мoжe дa e caмo в eднa гpупa!!!");

    // Walls 1 and 2 (of the storeys given), then frames; the group.
    struct Case {
        std::vector<int> wallStoreys;
        std::string group;
        std::string message;
    };
    std::vector<LinkLine> eleven;
    for (int frame = 3; frame <= 13; ++frame)
        eleven.emplace_back(1, frame, 1, 0, -1, 1);
    const Case cases[] = {
        {{1, 2}, GroupText(2, {{1, 3, 1, 0, -1, 1}}),
         "  BHK-шaйбa 1 нa eдин eтaж нe мoжe дa e в гpупa: oпишeтe я кaтo BHK-paмкa!!!"},
        {{2, 2}, GroupText(2, {{1, 3, 1, 0, -1, 3}}),
         "  гpупa 1, вpъзкa 1: 3 X, a BHK-шaйбa 1 имa 2 eтaжa!!!"},
        {{2, 2}, GroupText(2, {{1, 2, 1, 1, -1, -2}}),
         "  гpупa 1, вpъзкa 1: вpъзкa мeжду двe BHK-шaйби c oтpицaтeлeн бpoй X!!!"},
        {{2, 2}, GroupText(12, eleven),
         "  Maкcимaлeн бpoй гpупoви вpъзки нa eднa BHK-шaйбa e 10!!! (BHK 1: 11)"},
    };
    for (const Case& c : cases) {
        InMemoryRun walls(std::vector<InMemoryRun::Storey>(2), c.group);
        for (int n : c.wallStoreys)
            walls.AddWall(0, 0, 0, std::vector<double>(static_cast<std::size_t>(n), 1.0),
                          std::vector<double>(static_cast<std::size_t>(n), 1.0));
        for (int frame = 3; frame <= 13; ++frame)
            walls.AddFrame(0, 0, 0, {1, 0, 1});
        walls.run.linkLists.assign(13, {});
        EXPECT_EQ(StopMessage([&] { ReadGroupLinks(walls.run, 1); }), c.message);
    }
}

// The group of HandGroup read, its ".V" file of frame 1 replaced by `bytes`
// (none when empty); the message of building DIK.
std::string FlexibilityMessage(const std::string& bytes, bool remove = false) {
    CaseRun run(HandGroup(), 1);
    BuildingRun& building = run.run.run();
    const std::filesystem::path file = run.run.folder.path() / "house.v01";
    if (remove)
        std::filesystem::remove(file);
    else if (!bytes.empty())
        WriteBytes(file, bytes);
    building.linkLists.assign(3, {});
    const Group group = ReadGroupLinks(building, 1);
    return StopMessage([&] { BuildGroupFlexibility(building, group, DikProfile(group.links)); });
}

TEST(BuildGroupFlexibility, LinkFilesThatDoNotMatchTheProjectStopWithTheirMessages) {
    // Two links in the file where the project has one.
    EXPECT_EQ(FlexibilityMessage(VlsLinkBytes(1, 2, {1, 2}, {0, 0, 0, 0, 0})),
              " HECЪOTBETCTBИE БP.ETAЖИ ИЛИ БPOЙ BPЪЗKИ!  PIRUN - KIFZUP  BHK  1");
    // Another storey count.
    EXPECT_EQ(FlexibilityMessage(VlsLinkBytes(2, 1, {1}, {0, 0, 0})),
              " HECЪOTBETCTBИE БP.ETAЖИ ИЛИ БPOЙ BPЪЗKИ!  PIRUN - KIFZUP  BHK  1");
    // Another link number.
    EXPECT_EQ(FlexibilityMessage(VlsLinkBytes(1, 1, {2}, {0, 0})),
              " HECЪOTBETCTBИE ПPИ ЗAДABAHE BPЬЗKИTE HA ВНК  1\n\n"
              " От PIRUN : ВНК участвува във връзки -    1\n"
              " От KIFZUP: ВНК участвува във връзки -    2\n\n\n"
              " Връзките в KIFZUP трябва да са зададени във възходящ ред!!!\n");
    // More X in the file than the project gives the frame.
    EXPECT_EQ(FlexibilityMessage(VlsLinkBytes(1, 2, {1}, {0, 0, 0, 0, 0})),
              " HECЪOTBETCTBИE БPOЙ X HA BPЪЗKИTE: 1 B PIRUN, 2 B KIFZUP  BHK  1");
}

TEST(BuildGroupFlexibility, LinksListedInDescendingOrderGiveTheLinkMismatch) {
    // Frames 1 and 2 tied by links 1 and 2; frame 1's file lists 2, 1.
    GroupCase c;
    c.storeys = {InMemoryRun::Storey()};
    GroupFrame frame = Frame(1, {1, 2}, {{0.1}, {0.2}}, {{0.004, 0.001}, {0.001, 0.003}});
    c.frames = {frame, frame};
    c.places = {{0, 1, 0}, {0, -1, 0}};
    c.links = {{1, 2, 0, 0, -1, 1}, {1, 2, 0, 0, -1, 1}};
    CaseRun run(c, 1);
    BuildingRun& building = run.run.run();
    WriteBytes(run.run.folder.path() / "house.v01", VlsLinkBytes(1, 2, {2, 1}, {0, 0, 0, 0, 0}));
    building.linkLists.assign(2, {});
    const Group group = ReadGroupLinks(building, 1);
    EXPECT_EQ(StopMessage([&] { BuildGroupFlexibility(building, group, DikProfile(group.links)); }),
              " HECЪOTBETCTBИE ПPИ ЗAДABAHE BPЬЗKИTE HA ВНК  1\n\n"
              " От PIRUN : ВНК участвува във връзки -    1   2\n"
              " От KIFZUP: ВНК участвува във връзки -    2   1\n\n\n"
              " Връзките в KIFZUP трябва да са зададени във възходящ ред!!!\n");
}

TEST(BuildGroupFlexibility, AMissingOrShortLinkFileStopsNamingTheFile) {
    // Ending in the flexibility columns, and in the storey block it skips.
    for (const std::vector<double>& reals : {std::vector<double>{0.5}, std::vector<double>{}}) {
        const std::string message = FlexibilityMessage(VlsLinkBytes(1, 1, {1}, reals));
        EXPECT_NE(message.find("house.v01 е непълен"), std::string::npos) << message;
    }
    const std::string missing = FlexibilityMessage("", true);
    EXPECT_NE(missing.find("house.v01 нe cъщecтвувa"), std::string::npos) << missing;
}

TEST(GroupStoreyStiffening, CouplingVectorsBeyondTheGroupWorkAreaStopTheRun) {
    // A link of 300 X between two frames: n 300 values must fit into
    // 15,000 - 300: 49 storeys do (14,700), 50 do not.
    for (int n : {49, 50}) {
        TemporaryFolder folder;
        InMemoryRun memory(std::vector<InMemoryRun::Storey>(static_cast<std::size_t>(n)),
                           GroupText(2, {{1, 2, 0, 0, -1, 300}}));
        memory.run.projectName = (folder.path() / "house.dvk").string();
        const std::vector<double> k = ShearFrame(std::vector<double>(n, 1.0));
        std::vector<double> reals = k;
        reals.resize(k.size() + 300 * static_cast<std::size_t>(n), 0.0);
        for (int j = 1; j <= 2; ++j) {
            memory.AddFrame(0, 0, 0, k);
            WriteBytes(folder.path() / ("house.k0" + std::to_string(j)),
                       VlsMatrixBytes(n, 300, 0, reals));
        }
        AssembleSystemStiffness(memory.run);
        memory.run.linkLists.assign(2, {});
        Group group = ReadGroupLinks(memory.run, 1);
        group.x.assign(static_cast<std::size_t>(3 * n), std::vector<double>(300, 0.0));
        EXPECT_EQ(StopMessage([&] { GroupStoreyStiffening(memory.run, group); }),
                  n == 49 ? "" : " HAMAЛETE БPOЯ HA ГP.BPЪЗKИ HA BHK  1 IB=   1")
            << n;
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
