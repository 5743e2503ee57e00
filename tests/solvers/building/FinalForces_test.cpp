// The frames' final forces: the drift table of the earthquake pass worked by
// hand from the closed-form forms of shear buildings, the storey forces of
// every pass in equilibrium with the pass's storey loads, and the forces
// files of whole runs read back by a reader written here from their layout.
#include "solvers/building/FinalForces.h"

#include "solvers/building/AssembleSystemStiffness.h"
#include "solvers/building/BuildingTestSupport.h"
#include "solvers/common/ListingLine.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace quarnel::solvers::building::testing {
namespace {

std::string Fixed(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The listing lines after the one that holds `anchor`, up to an empty line.
std::vector<std::string> LinesAfter(const std::string& listing, const std::string& anchor) {
    std::vector<std::string> lines;
    std::size_t at = listing.find(anchor);
    if (at == std::string::npos) return lines;
    at = listing.find("\r\n", at) + 2;
    for (std::size_t end; (end = listing.find("\r\n", at)) != std::string::npos && end > at; at = end + 2)
        lines.push_back(listing.substr(at, end - at));
    return lines;
}

// A shear building of equal storey stiffnesses k under modal displacements
// a_m phi_m along x: the closed-form forms of the chain of n storeys fixed at
// its base are phi_m(i) = sin((2m - 1) i pi / (2n + 1)), with K phi_m =
// k lambda_m phi_m, lambda_m = 4 sin^2((2m - 1) pi / (2 (2n + 1))).
struct ShearBuildingForms {
    int n;
    std::vector<double> a; // the amplitudes of the forms
    double k = 1000;

    double Phi(int m, int i) const {
        return std::sin((2 * m - 1) * i * std::numbers::pi / (2 * n + 1));
    }
    double Lambda(int m) const {
        const double s = std::sin((2 * m - 1) * std::numbers::pi / (2 * (2 * n + 1)));
        return 4 * s * s;
    }
};

TEST(FinalForces, TheDriftTableCombinesTheFormsBySrssWhereTheReportReadsIt) {
    for (const ShearBuildingForms& forms :
         {ShearBuildingForms{2, {0.004, 0.001}}, ShearBuildingForms{3, {0.006, 0.002, 0.0005}}}) {
        TemporaryFolder folder;
        const int nroot = static_cast<int>(forms.a.size());
        std::vector<InMemoryRun::Storey> storeys(static_cast<std::size_t>(forms.n));
        InMemoryRun memory(storeys);
        BuildingRun& run = memory.run;
        run.projectName = (folder.path() / "house.dvk").string();
        memory.AddFrame(0, 0, 0, ShearFrame(std::vector<double>(forms.n, forms.k)));
        run.model.etype = 1;
        run.model.nroot = nroot;
        run.formDirections.assign(static_cast<std::size_t>(nroot), 0.25);
        AssembleSystemStiffness(run);
        const int ndof = run.model.ndof;
        std::vector<double> u(static_cast<std::size_t>(ndof * std::max(nroot, 2)), 0.0);
        for (int m = 1; m <= nroot; ++m)
            for (int i = 1; i <= forms.n; ++i)
                u[(m - 1) * ndof + 3 * (i - 1)] = forms.a[m - 1] * forms.Phi(m, i);
        FinalForces(run, 1, WorkBlocks(), u);

        const std::string listing = memory.Listing();
        const std::vector<std::string> rows =
            LinesAfter(listing, ToListingPage("  ВНК    ЕТАЖ  ОТНОСИТЕЛНО ГРАНИЧНО"));
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(forms.n + 1)) << listing;
        EXPECT_EQ(rows[0], "   1"); // the VNK number alone
        double below = 0;
        for (int i = 1; i <= forms.n; ++i) {
            double sum = 0;
            for (int m = 1; m <= nroot; ++m)
                sum += std::pow(forms.a[m - 1] * forms.Phi(m, i), 2);
            const double sr = std::sqrt(sum);
            const std::string& row = rows[static_cast<std::size_t>(i)];
            // The report's cells: storey in 10-12, relative 13-21, combined
            // 22-30, the forms in 9 columns from 35.
            EXPECT_EQ(row.substr(9, 3), Fixed("%3.0f", i)) << row;
            EXPECT_EQ(row.substr(12, 9), Fixed("%9.2f", (sr - below) * 1000)) << row;
            EXPECT_EQ(row.substr(21, 9), Fixed("%9.2f", sr * 1000)) << row;
            for (int m = 1; m <= nroot; ++m)
                EXPECT_EQ(row.substr(34 + 9 * (m - 1), 9),
                          Fixed("%9.2f", forms.a[m - 1] * forms.Phi(m, i) * 1000))
                    << row;
            below = sr;
        }
        const std::string titles = nroot == 3 ? "    ФОРМА 1  ФОРМА 2  ФОРМА 3"
                                              : "    ФОРМА 1  ФОРМА 2  ФОРМА 3  ФОРМА 4  ФОРМА 5"
                                                "  ФОРМА 6   ФОРМА 7  ФОРМА 8  ФОРМА 9";
        EXPECT_NE(listing.find(ToListingPage("  ВНК    ЕТАЖ  ОТНОСИТЕЛНО ГРАНИЧНО" + titles + "\r\n")),
                  std::string::npos);

        // The frame's storey forces of form m are K a_m phi_m = k lambda_m a_m phi_m.
        const ForcesFile file = ReadForcesFile(folder.path() / "house.f01", forms.n);
        EXPECT_EQ(file.nb, 4);
        EXPECT_EQ(file.nf, nroot);
        EXPECT_EQ(file.theta, std::vector<double>(static_cast<std::size_t>(nroot), 0.25));
        EXPECT_EQ(file.unread, 0u);
        for (int m = 1; m <= nroot; ++m)
            for (int l = 1; l <= forms.n; ++l)
                EXPECT_NEAR(file.blocks[m - 1][l - 1],
                            forms.k * forms.Lambda(m) * forms.a[m - 1] * forms.Phi(m, l), 1e-9)
                    << m << " " << l;
    }
}

// A two-storey project of four frames: two along x at (3, 2) and (-3, -2)
// and one along y at (4, 1) over both storeys, and a one-storey frame along y
// at (-4, -1). No rigid motion of storey 1 follows the slab's expansion at
// all four, so the temperature strains them.
// Every frame has two vertical-load states: state 1 holds storey forces,
// state 2 none.
const std::vector<std::array<double, 3>> kFrames = {{3, 2, 0}, {-3, -2, 0}, {4, 1, 90}, {-4, -1, 90}};
const std::vector<double> kXm = {0.5, -0.5}, kYm = {0.25, 0};
const double kWind[2][6] = {{1.0, 0.5, 0.2, 0.3, 2.0, 0.1}, {2.0, 0.4, -0.3, 0.2, 3.0, 0.5}};

std::string StoreyLine(double xm, double ym, double tst) {
    char line[96];
    std::snprintf(line, sizeof line, "%10.1f%10.1f%10.2f%10.2f%10.1f%10.1f%10.1f%10.1f", 100.0,
                  1000.0, xm, ym, 3.0, 0.0, 0.0, tst);
    return line;
}

std::string Project(const std::string& marks) {
    std::string text = " 2  4  0\r\n 30000000.  0.2  0.00001  0\r\n" + marks + "\r\n" +
                       " 1.0  0.25  0.15  2  2  1.3  1.0  0.8  2.5  0.4  0.8  1.0  0.0\r\n" +
                       "Client\r\n\r\nObject\r\n\r\nEngineer\r\nReviewer\r\nkN, m, deg\r\n" +
                       StoreyLine(kXm[0], kYm[0], 20) + "\r\n" + StoreyLine(kXm[1], kYm[1], 25) +
                       "\r\n";
    for (std::size_t j = 0; j < kFrames.size(); ++j) {
        char line[64];
        std::snprintf(line, sizeof line, " %d  %.1f  %.1f  %.1f\r\n", j == 3 ? 1 : 2, kFrames[j][0],
                      kFrames[j][1], kFrames[j][2]);
        text += line;
    }
    if (marks[1] == 'W')
        for (const auto& storey : kWind) {
            for (double value : storey)
                text += " " + std::to_string(value);
            text += "\r\n";
        }
    return text;
}

void WriteFrames(const std::filesystem::path& folder, int states) {
    const std::vector<std::vector<double>> matrices = {ShearFrame({2000, 1000}),
                                                       ShearFrame({3000, 1000}),
                                                       ShearFrame({3000, 1500}),
                                                       {2500}};
    for (std::size_t j = 0; j < matrices.size(); ++j) {
        std::vector<double> reals = matrices[j];
        const int n = j == 3 ? 1 : 2;
        for (int s = 1; s <= states; ++s)
            for (int l = 1; l <= n; ++l)
                reals.push_back(s == 1 ? 5.0 * (j + 1) - 3.0 * l : 0.0);
        WriteBytes(folder / ("house.k0" + std::to_string(j + 1)), VlsMatrixBytes(n, 0, states, reals));
    }
}


void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " at " << i;
}

TEST(FinalForces, ForcesFilesHoldTheHeadAndEveryPassesBlocksInTheirOrder) {
    struct Case {
        const char* marks;
        int states;
        int nb;
    };
    const Case cases[] = {
        {"***", 0, 0}, {"***", 2, 0}, {"**T", 0, 1}, {"*W*", 2, 2}, {"*WT", 0, 3},
        {"E**", 0, 4}, {"E*T", 2, 5}, {"EW*", 0, 6}, {"EWT", 2, 7},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.marks) + " NVL " + std::to_string(c.states);
        TemporaryFolder folder;
        WriteBytes(folder.path() / "house.dvk", Project(c.marks));
        WriteFrames(folder.path(), c.states);
        const MezorResult run = RunMezor(folder.path(), {"house.dvk"}, "", "house.pvk", AllPhases());
        ASSERT_EQ(run.status, 0) << label << run.console;
        const int nroot = c.marks[0] == 'E' ? 2 : 0;
        const int blocks = nroot + (c.marks[1] == 'W' ? 2 : 0) + (c.marks[2] == 'T' ? 1 : 0) + c.states;
        std::vector<ForcesFile> files;
        for (std::size_t j = 0; j < kFrames.size(); ++j) {
            const ForcesFile file = ReadForcesFile(
                folder.path() / ("house.f0" + std::to_string(j + 1)), j == 3 ? 1 : 2);
            EXPECT_EQ(file.nb, c.nb) << label;
            EXPECT_EQ(file.nf, nroot) << label;
            EXPECT_EQ(file.nvl, c.states) << label;
            EXPECT_EQ(file.theta.size(), static_cast<std::size_t>(nroot)) << label;
            EXPECT_EQ(file.blocks.size(), static_cast<std::size_t>(blocks)) << label;
            EXPECT_EQ(file.unread, 0u) << label;
            files.push_back(file);
        }
        // Equilibrium of each block with the storey loads of its pass.
        auto projected = [&](int b) {
            std::vector<std::vector<double>> forces;
            for (const ForcesFile& file : files)
                forces.push_back(file.blocks[static_cast<std::size_t>(b)]);
            return Projected(2, forces, kFrames, kXm, kYm);
        };
        int b = nroot;
        if (c.marks[1] == 'W') {
            ExpectNear(projected(b++), {kWind[0][0], kWind[0][1], kWind[0][2], kWind[1][0],
                                        kWind[1][1], kWind[1][2]}, label + " wind x");
            ExpectNear(projected(b++), {kWind[0][3], kWind[0][4], kWind[0][5], kWind[1][3],
                                        kWind[1][4], kWind[1][5]}, label + " wind y");
        }
        if (c.marks[2] == 'T') {
            ExpectNear(projected(b), std::vector<double>(6, 0.0), label + " temperature");
            EXPECT_GT(std::abs(files[3].blocks[static_cast<std::size_t>(b)][0]), 1e-3) << label;
            ++b;
        }
        for (int s = 1; s <= c.states; ++s, ++b) {
            ExpectNear(projected(b), std::vector<double>(6, 0.0), label + " state");
            // State 2 holds nothing: its block is zero, state 1's is not.
            const double first = files[0].blocks[static_cast<std::size_t>(b)][0];
            if (s == 2) {
                EXPECT_EQ(first, 0.0) << label;
            } else {
                EXPECT_NE(first, 0.0) << label;
            }
        }
        // The drift table of every frame with the earthquake case.
        int tables = 0;
        for (std::size_t at = run.listing.find(ToListingPage("ВНК    ЕТА")); at != std::string::npos;
             at = run.listing.find(ToListingPage("ВНК    ЕТА"), at + 1))
            ++tables;
        EXPECT_EQ(tables, nroot > 0 ? 4 : 0) << label;
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
