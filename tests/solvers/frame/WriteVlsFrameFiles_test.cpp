// kif route 1 on hand-made frames of a building project: the exchange files
// decoded item by item and compared with closed forms of beam theory, their
// sizes with the formulas of their layouts, the names, the listing and
// console lines, and the files of earlier runs.
#include "solvers/common/ListingLine.h"
#include "solvers/frame/BuildingFrameDeck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnel::solvers {
namespace {

using testing::BuildingFrame;
using testing::JointLoadCase;
using testing::kE;
using testing::ReadBytes;
using testing::ReadLinkFile;
using testing::ReadMatrixFile;
using testing::ReadStateFile;
using testing::RunRoute;
using testing::TemporaryFolder;

// I = 1e-4 m⁴ (EI = 21 000 kNm²); axial and shear deformation switched off
// by A = 1e4 m² and Aq = 1e30 m².
constexpr double kI = 1e-4;
constexpr double kEI = kE * kI;
const std::array<double, 6> kStiffSection{0.3, 0.4, 0.2, kI, 1e4, 1e30};

// Equal within `relative` of the expected value; a value expected to be 0
// within 1e-12 (the link values are of the order of 1e-6).
bool NearWithin(double actual, double expected, double relative) {
    return std::abs(actual - expected) <= relative * std::abs(expected) + 1e-12;
}
bool Near(double actual, double expected) {
    return NearWithin(actual, expected, 1e-8);
}

// The inverse of a small square matrix by Gauss-Jordan elimination.
std::vector<std::vector<double>> Inverse(std::vector<std::vector<double>> a) {
    const std::size_t n = a.size();
    std::vector<std::vector<double>> inverse(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        inverse[i][i] = 1;
    for (std::size_t p = 0; p < n; ++p) {
        const double pivot = a[p][p];
        for (std::size_t c = 0; c < n; ++c) {
            a[p][c] /= pivot;
            inverse[p][c] /= pivot;
        }
        for (std::size_t r = 0; r < n; ++r) {
            if (r == p) continue;
            const double factor = a[r][p];
            for (std::size_t c = 0; c < n; ++c) {
                a[r][c] -= factor * a[p][c];
                inverse[r][c] -= factor * inverse[p][c];
            }
        }
    }
    return inverse;
}

// A cantilever wall fixed at its foot (joint 1 at the origin) with one joint
// per storey at the heights `heights`, the storeys numbered `storeys`.
BuildingFrame CantileverWall(const std::vector<double>& heights, const std::vector<int>& storeys) {
    BuildingFrame frame;
    frame.joints.push_back({0, 0});
    for (std::size_t i = 0; i < heights.size(); ++i) {
        frame.joints.push_back({0, heights[i]});
        frame.bars.push_back({static_cast<int>(i) + 1, static_cast<int>(i) + 2, 1});
    }
    frame.sections = {kStiffSection};
    frame.fixed = {1};
    frame.block = std::to_string(storeys.size()) + "\n";
    for (std::size_t i = 0; i < storeys.size(); ++i)
        frame.block += std::to_string(storeys[i]) + " 1 " + std::to_string(i + 2) + "\n";
    frame.block += "0\n";
    return frame;
}

std::uintmax_t Size(const std::filesystem::path& file) {
    return std::filesystem::file_size(file);
}

TEST(WriteVlsFrameFiles, CantileverWallIsTheInverseOfItsFlexibility) {
    // Unequal storey heights; f_ij = x_i²(3x_j − x_i)/(6EI) for x_i ≤ x_j.
    const std::vector<double> x{3, 7, 10};
    std::vector<std::vector<double>> f(3, std::vector<double>(3));
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            const double a = std::min(x[i], x[j]), b = std::max(x[i], x[j]);
            f[i][j] = a * a * (3 * b - a) / (6 * kEI);
        }
    const auto k = Inverse(f);
    struct Case {
        std::vector<int> storeys;
        int ns;
    };
    // Storeys 1, 2 and 4: row and column 3 stay zero.
    for (const Case& c : {Case{{1, 2, 3}, 3}, Case{{1, 2, 4}, 4}}) {
        TemporaryFolder folder;
        BuildingFrame frame = CantileverWall(x, c.storeys);
        frame.cases = {JointLoadCase({{4, 10, 0, 0}})};
        const auto run = RunRoute(folder, "wall.d01", frame.Deck());
        ASSERT_EQ(run.status, 0) << run.console;
        const auto matrix = ReadMatrixFile(folder.path() / "wall.k01");
        EXPECT_EQ(matrix.ns, c.ns);
        EXPECT_EQ(matrix.ngj, 0);
        EXPECT_EQ(matrix.nlc, 1);
        const std::size_t nt = static_cast<std::size_t>(c.ns * (c.ns + 1) / 2);
        ASSERT_EQ(matrix.packed.size(), nt);
        EXPECT_EQ(Size(folder.path() / "wall.k01"), 4 + 8 * (nt + 1 * c.ns));
        for (int i = 1; i <= c.ns; ++i)
            for (int j = 1; j <= c.ns; ++j) {
                const auto row = std::find(c.storeys.begin(), c.storeys.end(), i);
                const auto column = std::find(c.storeys.begin(), c.storeys.end(), j);
                const double expected =
                    row == c.storeys.end() || column == c.storeys.end()
                        ? 0.0
                        : k[static_cast<std::size_t>(row - c.storeys.begin())]
                           [static_cast<std::size_t>(column - c.storeys.begin())];
                EXPECT_PRED2(Near, matrix.K(i, j), expected) << i << ", " << j;
            }
        // H = 10 at the top joint with every storey held: the top storey
        // holds it with −H, the others take nothing.
        ASSERT_EQ(matrix.cases.size(), 1u);
        for (int s = 1; s <= c.ns; ++s)
            EXPECT_PRED2(Near, matrix.cases[0][static_cast<std::size_t>(s - 1)],
                         s == c.storeys.back() ? -10.0 : 0.0)
                << s;

        const auto state = ReadStateFile(folder.path() / "wall.s01");
        ASSERT_EQ(state.size(), 3u);
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(state[r].storey, c.storeys[r]);
            EXPECT_EQ(state[r].equations, std::vector<int>{3 * static_cast<int>(r + 2) - 2});
            EXPECT_EQ(state[r].shares, std::vector<double>{1.0});
        }
        EXPECT_EQ(Size(folder.path() / "wall.s01"), 3u * (2 + 2 + 8));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "wall.v01"));
    }
}

// A one-bay portal: columns of height h fixed at their feet (joints 1, 4),
// a beam of span l between their heads (joints 2, 3), the heads in storey 1.
BuildingFrame Portal(double h, double l, double beamInertia) {
    BuildingFrame frame;
    frame.joints = {{0, 0}, {0, h}, {l, h}, {l, 0}};
    frame.bars = {{1, 2, 1}, {2, 3, 2}, {4, 3, 1}};
    frame.sections = {kStiffSection, kStiffSection};
    frame.sections[1][3] = beamInertia;
    frame.fixed = {1, 4};
    frame.block = "1\n1 2 2 3\n0\n";
    return frame;
}

TEST(WriteVlsFrameFiles, PortalStiffnessSharesAndHoldingForces) {
    // k = (24EI_c/h³)(1 + 6ρ)/(4 + 6ρ), ρ = (I_b/l)/(I_c/h); the heads share
    // it equally; a horizontal load H at either head is held by −H.
    const double h = 4, l = 6;
    for (const double beam : {2e-4, 1e-6, 1e-2}) {
        const double rho = (beam / l) / (kI / h);
        const double k = 24 * kEI / (h * h * h) * (1 + 6 * rho) / (4 + 6 * rho);
        TemporaryFolder folder;
        BuildingFrame frame = Portal(h, l, beam);
        frame.cases = {JointLoadCase({{2, 15, 0, 0}}), JointLoadCase({{3, -8, 0, 0}})};
        const auto run = RunRoute(folder, "portal.d02", frame.Deck());
        ASSERT_EQ(run.status, 0) << run.console;
        const auto matrix = ReadMatrixFile(folder.path() / "portal.k02");
        ASSERT_EQ(matrix.packed.size(), 1u);
        EXPECT_PRED3(NearWithin, matrix.packed[0], k, 1e-7) << beam;
        EXPECT_EQ(Size(folder.path() / "portal.k02"), 4u + 8 * (1 + 2));
        ASSERT_EQ(matrix.cases.size(), 2u);
        EXPECT_PRED2(Near, matrix.cases[0][0], -15.0);
        EXPECT_PRED2(Near, matrix.cases[1][0], 8.0);
        const auto state = ReadStateFile(folder.path() / "portal.s02");
        ASSERT_EQ(state.size(), 1u);
        EXPECT_EQ(state[0].equations, (std::vector<int>{4, 7}));
        ASSERT_EQ(state[0].shares.size(), 2u);
        EXPECT_PRED2(Near, state[0].shares[0], 0.5);
        EXPECT_PRED2(Near, state[0].shares[1], 0.5);
        EXPECT_PRED2(Near, state[0].shares[0] + state[0].shares[1], 1.0);
    }
}

TEST(WriteVlsFrameFiles, WithoutLoadCasesTheFilesHoldHeadersAndMatrices) {
    TemporaryFolder folder;
    const auto run = RunRoute(folder, "wall.d05", CantileverWall({3, 6}, {1, 2}).Deck());
    ASSERT_EQ(run.status, 0) << run.console;
    const auto matrix = ReadMatrixFile(folder.path() / "wall.k05");
    EXPECT_EQ(matrix.nlc, 0);
    EXPECT_EQ(Size(folder.path() / "wall.k05"), 4u + 8 * 3);
    EXPECT_EQ(run.console.find("Cъcтoяниe"), std::string::npos);
}

// Three cantilever columns of height L with their heads (joints 2, 4, 6) in
// storey 1, feet fixed, each with its own area; the group links given.
BuildingFrame ThreeColumns(const std::string& links) {
    BuildingFrame frame;
    frame.joints = {{0, 0}, {0, 3}, {2, 0}, {2, 3}, {5, 0}, {5, 3}};
    frame.bars = {{1, 2, 1}, {3, 4, 2}, {5, 6, 3}};
    for (const double area : {0.01, 0.02, 0.04})
        frame.sections.push_back({0.3, 0.4, 0.2, kI, area, 1e30});
    frame.fixed = {1, 3, 5};
    frame.block = "1\n1 3 2 4 6\n" + links;
    return frame;
}

TEST(WriteVlsFrameFiles, GroupLinkOfOneColumnHeadHasTheColumnsFlexibility) {
    // The head held horizontally, a downward unit force on the link line at
    // e from it: L/EA shortening and e·θ with θ = eL/4EI (far end fixed).
    const double length = 3, area = 0.01;
    for (const double e : {0.0, 0.5, -0.8}) {
        BuildingFrame frame;
        frame.joints = {{0, 0}, {0, length}};
        frame.bars = {{1, 2, 1}};
        frame.sections = {{0.3, 0.4, 0.2, kI, area, 1e30}};
        frame.fixed = {1};
        frame.block = "1\n1 1 2\n1\n4 " + std::to_string(e) + " 1 2\n";
        TemporaryFolder folder;
        const auto run = RunRoute(folder, "column.d04", frame.Deck());
        ASSERT_EQ(run.status, 0) << run.console;
        const auto links = ReadLinkFile(folder.path() / "column.v04");
        ASSERT_EQ(links.flexibility.size(), 1u);
        EXPECT_PRED2(Near, links.flexibility[0][0],
                     length / (kE * area) + e * e * length / (4 * kEI))
            << e;
        EXPECT_EQ(links.numbers, std::vector<int>{4});
    }
}

TEST(WriteVlsFrameFiles, LinkThroughThreeJointsTakesTheDifferencesOfTheirDisplacements) {
    // Link line X = 1: the heads lie at e = X − x = 1, −1, −4 from it. A
    // downward force F on the link line at a head moves that head's link
    // point down by F·c, c = L/EA + e²L/(4EI), and nothing else.
    const double length = 3, x = 1;
    const std::array<double, 3> area{0.01, 0.02, 0.04}, e{1, -1, -4};
    std::array<double, 3> c{};
    for (std::size_t i = 0; i < 3; ++i)
        c[i] = length / (kE * area[i]) + e[i] * e[i] * length / (4 * kEI);
    BuildingFrame frame = ThreeColumns("1\n7 1.0 3 2 4 6\n");
    // Vertical loads P at the heads: w = −P·L/EA, no rotation.
    const std::array<double, 3> p{10, 20, 30};
    frame.cases = {JointLoadCase({{2, 0, p[0], 0}, {4, 0, p[1], 0}, {6, 0, p[2], 0}})};
    TemporaryFolder folder;
    const auto run = RunRoute(folder, "three.d06", frame.Deck());
    ASSERT_EQ(run.status, 0) << run.console;
    const auto links = ReadLinkFile(folder.path() / "three.v06");
    EXPECT_EQ(links.ns, 1);
    EXPECT_EQ(links.ngj, 3);
    EXPECT_EQ(links.ngl, 1);
    EXPECT_EQ(links.numbers, std::vector<int>{7});
    EXPECT_EQ(Size(folder.path() / "three.v06"), 4u + 1 + 8 * (1 * 3 + 6 + 1 * 3));

    // Entry values v = −w(a), w(a) − w(b), w(b) − w(c) under the unit pairs:
    // pair 1 gives (c1, −c1, 0), pair 2 (−c1, c1 + c2, −c2), pair 3
    // (0, −c2, c2 + c3); row m lists v(m), v(m−1), ..., v(1).
    const std::vector<std::vector<double>> flexibility{
        {c[0]}, {c[0] + c[1], -c[0]}, {c[1] + c[2], -c[1], 0.0}};
    ASSERT_EQ(links.flexibility.size(), 3u);
    for (std::size_t m = 0; m < 3; ++m)
        for (std::size_t i = 0; i <= m; ++i)
            EXPECT_PRED3(NearWithin, links.flexibility[m][i], flexibility[m][i], 1e-7) << m << i;

    std::array<double, 3> w{};
    for (std::size_t i = 0; i < 3; ++i)
        w[i] = -p[i] * length / (kE * area[i]);
    ASSERT_EQ(links.cases.size(), 1u);
    const std::vector<double> expected{-w[0], w[0] - w[1], w[1] - w[2]};
    for (std::size_t m = 0; m < 3; ++m)
        EXPECT_PRED3(NearWithin, links.cases[0][m], expected[m], 1e-7) << m;

    // The unit storey displacement: three cantilevers of 3EI/L³ sharing
    // equally; each head turns clockwise by θ = 3/(2L) and does not sink, so
    // w = −e·θ and G(m, 1) = v(m) of these; "V" holds −G transposed.
    const auto matrix = ReadMatrixFile(folder.path() / "three.k06");
    EXPECT_EQ(matrix.ngj, 3);
    EXPECT_EQ(Size(folder.path() / "three.k06"), 4u + 8 * (1 + 3 * 1 + 1 * 1));
    EXPECT_PRED2(Near, matrix.packed[0], 3 * 3 * kEI / (length * length * length));
    const double theta = 3 / (2 * length);
    std::array<double, 3> ws{};
    for (std::size_t i = 0; i < 3; ++i)
        ws[i] = -(x - frame.joints[2 * i + 1][0]) * theta;
    const std::vector<double> g{-ws[0], ws[0] - ws[1], ws[1] - ws[2]};
    ASSERT_EQ(matrix.coupling.size(), 3u);
    ASSERT_EQ(links.coupling.size(), 1u);
    for (std::size_t m = 0; m < 3; ++m) {
        EXPECT_PRED3(NearWithin, matrix.coupling[m][0], g[m], 1e-7) << m;
        EXPECT_EQ(links.coupling[0][m], -matrix.coupling[m][0]) << m;
    }
    const auto state = ReadStateFile(folder.path() / "three.s06");
    ASSERT_EQ(state.size(), 1u);
    for (double share : state[0].shares)
        EXPECT_PRED2(Near, share, 1.0 / 3);
}

TEST(WriteVlsFrameFiles, FileSizesFollowTheirLayouts) {
    struct Case {
        const char* what;
        std::string links;
        int ngl, ngj, nlc;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"no links", "0\n", 0, 0, 2, {}},
        {"no cases", "1\n3 0.5 2 2 4\n", 1, 2, 0, {3}},
        {"two links", "2\n3 0.5 2 2 4\n9 4.0 1 6\n", 2, 3, 2, {3, 9}},
        {"a link without joints", "1\n5 0.0 0\n", 1, 0, 1, {}},
    };
    for (const Case& c : cases) {
        BuildingFrame frame = ThreeColumns(c.links);
        for (int k = 0; k < c.nlc; ++k)
            frame.cases.push_back(JointLoadCase({{2, 1, 2, 0}}));
        TemporaryFolder folder;
        const auto run = RunRoute(folder, "f.d07", frame.Deck());
        ASSERT_EQ(run.status, 0) << c.what << run.console;
        const std::uintmax_t ns = 1, ngj = static_cast<std::uintmax_t>(c.ngj),
                             nlc = static_cast<std::uintmax_t>(c.nlc);
        EXPECT_EQ(Size(folder.path() / "f.k07"), 4 + 8 * (ns * (ns + 1) / 2 + ngj * ns + nlc * ns))
            << c.what;
        EXPECT_EQ(Size(folder.path() / "f.s07"), 2u + 3 * (2 + 8)) << c.what;
        const auto link = folder.path() / "f.v07";
        ASSERT_EQ(std::filesystem::exists(link), c.ngj > 0) << c.what;
        if (c.ngj == 0) continue;
        EXPECT_EQ(Size(link), 4 + static_cast<std::uintmax_t>(c.ngl) +
                                  8 * (ns * ngj + ngj * (ngj + 1) / 2 + nlc * ngj))
            << c.what;
        EXPECT_EQ(ReadLinkFile(link).numbers, c.numbers) << c.what;
    }
}

TEST(WriteVlsFrameFiles, SecondLinkStartsWithItsOwnFirstJoint) {
    // Link 9 of head 6 alone: its entry is −w(6) under the loads.
    BuildingFrame frame = ThreeColumns("2\n3 0.0 2 2 4\n9 5.0 1 6\n");
    frame.cases = {JointLoadCase({{6, 0, 30, 0}})};
    TemporaryFolder folder;
    const auto run = RunRoute(folder, "f.d08", frame.Deck());
    ASSERT_EQ(run.status, 0) << run.console;
    const auto links = ReadLinkFile(folder.path() / "f.v08");
    ASSERT_EQ(links.cases.size(), 1u);
    EXPECT_PRED3(NearWithin, links.cases[0][2], 30 * 3 / (kE * 0.04), 1e-7);
    EXPECT_PRED2(Near, links.cases[0][1], 0.0);
    EXPECT_PRED2(Near, links.flexibility[2][0], 3 / (kE * 0.04));
    EXPECT_PRED2(Near, links.flexibility[2][1], 0.0);
}

TEST(WriteVlsFrameFiles, NamesListingAndConsole) {
    struct Case {
        const char* deck;
        const char* state;
        const char* matrix;
        const char* link;
    };
    for (const Case& c : {Case{"frame.d03", "frame.s03", "frame.k03", "frame.v03"},
                          Case{"FRAME.D03", "FRAME.S03", "FRAME.K03", "FRAME.V03"}}) {
        TemporaryFolder folder;
        const auto run = RunRoute(folder, c.deck, ThreeColumns("1\n2 0.0 1 4\n").Deck());
        ASSERT_EQ(run.status, 0) << run.console;
        for (const char* name : {c.state, c.matrix, c.link})
            EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
        const auto padded = [](std::string name) {
            name.resize(80, ' ');
            return name;
        };
        const std::string listed = "\r\n\r\n" + std::string(15, ' ') +
                                   ToListingPage("MATPИЦATA HA KOPABИHA E ЗAПИCAHA BЪB ФAЙЛ ") +
                                   padded(c.matrix) + "\r\n\r\n\r\n" + std::string(15, ' ') +
                                   ToListingPage("MATPИЦATA HA ПOДATЛИBOCT E ЗAПИCAHA BЪB ФAЙЛ ") +
                                   padded(c.link) + "\r\n\r\n" + std::string(15, ' ') +
                                   ToListingPage("КРАЙ НА ИЗЧИСЛЕНИЯТА") + "\r\n";
        EXPECT_TRUE(run.listing.ends_with(listed)) << run.listing.substr(run.listing.size() - 400);
        EXPECT_NE(run.console.find(" Maтpицaтa нa кopaвинa e зaпиcaнa във фaйл " +
                                   padded(c.matrix) +
                                   "\n Maтpицaтa нa пoдaтливocт e зaпиcaнa"
                                   " във фaйл " +
                                   padded(c.link) + "\n"),
                  std::string::npos)
            << run.console;
        // Route 1 prints no load case.
        EXPECT_EQ(run.listing.find(ToListingPage("БPOЙ TOBAPHИ CЪCTOЯHИЯ")), std::string::npos);
    }
}

TEST(WriteVlsFrameFiles, FilesOfAnEarlierRunNeverPassForThisOne) {
    const auto plant = [](const TemporaryFolder& folder) {
        for (const char* name : {"f.s09", "f.k09", "f.v09"})
            testing::WriteBytes(folder.path() / name, "an earlier run");
    };
    const auto names = [](const TemporaryFolder& folder) {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    };
    {
        // Without group links this run writes no "V": the old one goes.
        TemporaryFolder folder;
        plant(folder);
        const auto run = RunRoute(folder, "f.d09", ThreeColumns("0\n").Deck());
        ASSERT_EQ(run.status, 0) << run.console;
        EXPECT_EQ(names(folder), (std::vector<std::string>{"f.d09", "f.k09", "f.p09", "f.s09"}));
        EXPECT_NE(ReadBytes(folder.path() / "f.k09"), "an earlier run");
    }
    {
        // A storey whose only joint (7) is tied to nothing takes no force
        // under its unit displacement: the run stops and leaves no file.
        TemporaryFolder folder;
        plant(folder);
        BuildingFrame frame = ThreeColumns("0\n");
        frame.joints.push_back({9, 3});
        frame.block = "2\n1 3 2 4 6\n2 1 7\n0\n";
        const auto run = RunRoute(folder, "f.d09", frame.Deck());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.console.find("***** Етаж 2"), std::string::npos) << run.console;
        EXPECT_EQ(names(folder), (std::vector<std::string>{"f.d09", "f.p09"}));
    }
}

TEST(WriteVlsFrameFiles, StoreyWithoutJointsHasNoShares) {
    BuildingFrame frame = ThreeColumns("0\n");
    frame.block = "2\n1 3 2 4 6\n3 0\n0\n";
    TemporaryFolder folder;
    const auto run = RunRoute(folder, "f.d10", frame.Deck());
    ASSERT_EQ(run.status, 0) << run.console;
    const auto state = ReadStateFile(folder.path() / "f.s10");
    ASSERT_EQ(state.size(), 2u);
    EXPECT_EQ(state[1].storey, 3);
    EXPECT_TRUE(state[1].equations.empty());
    EXPECT_EQ(Size(folder.path() / "f.s10"), 2u + 3 * (2 + 8) + 2);
    const auto matrix = ReadMatrixFile(folder.path() / "f.k10");
    EXPECT_EQ(matrix.ns, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(matrix.K(i, 3), 0.0);
}

} // namespace
} // namespace quarnel::solvers
