// zup on hand-made decks: the input echo of a grillage, the torsion
// coefficient question and the refusal of plane frames.
#include "solvers/common/SolverModel.h"
#include "solvers/grillage/ZupProgram.h"
#include "solvers/SolverTestRun.h"

#include <gtest/gtest.h>

namespace quarnel::solvers {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::Recorded;
using testing::Recording;
using testing::RunSolverOn;
using testing::TemporaryFolder;

testing::SolverRunResult RunGrid(const TemporaryFolder& folder, const std::string& answers,
                                 Recorded& recorded) {
    const auto deck = folder.path() / "grid.dsk";
    std::filesystem::copy_file(Fixture("grid.dsk"), deck);
    return RunSolverOn(ZupProgram(), Recording(recorded), deck, answers);
}

TEST(ZupInput, GrillageEchoMatchesTheHandCheckedListing) {
    TemporaryFolder folder;
    Recorded recorded;
    const auto run = RunGrid(folder, "{deck}\n\n0.75\n\n\n", recorded);
    ASSERT_EQ(run.status, 0) << run.console;
    EXPECT_NE(run.console.find("2008"), std::string::npos);
    EXPECT_EQ(run.console.find("Щe пpoдължитe"), std::string::npos); // one model a run
    const std::string golden = ReadBytes(Fixture("grid.echo"));
    ASSERT_FALSE(golden.empty());
    const std::string echo = run.listing.substr(0, golden.size());
    if (echo != golden) testing::WriteBytes("/tmp/grid.echo.actual", run.listing);
    EXPECT_EQ(echo, golden);
    // T section: bw 0.3, h 0.6, top flange 0.8 x 0.1; web height 0.5 above
    // bw, so It = 0.75 (0.5 · 0.3³ + 0.8 · 0.1³) / 3.
    EXPECT_NEAR(recorded.model.Section(1).area, 0.75 * (0.5 * 0.027 + 0.0008) / 3, 1e-15);
    EXPECT_NEAR(recorded.model.Section(2).area, 0.75 * 0.0018, 1e-15);
    EXPECT_NEAR(recorded.model.Section(1).centroid, 0.0815 / 0.23, 1e-12);
    EXPECT_EQ(recorded.model.Section(1).shearArea, 0.18);
}

TEST(ZupDialogue, TorsionCoefficientAnswers) {
    struct Case {
        const char* answers; // lines answering the coefficient question
        double value;
        const char* echoes; // the "SFIt =" echoes, one per answer read
    };
    const Case cases[] = {
        {"0.75\n", 0.75, "SFIt = 0.750"},
        {"1.00\n", 1.0, "SFIt = 1.000"},
        {"\n", 1.0, "SFIt = 1.000"},
        {"0\n", 1.0, "SFIt = 1.000"},
        {"1\n", 0.01, "SFIt = 0.010"},
        {"50\n", 0.5, "SFIt = 0.500"},
        {".5\n", 0.5, "SFIt = 0.500"},
        {"0.753\n", 0.75, "SFIt = 0.750"}, // only the first four columns count
        {"-0.5\n1.5\n0.8\n", 0.8, "SFIt =-0.500|SFIt = 1.500|SFIt = 0.800"},
        {"x\n0.8\n", 0.8, "SFIt =-1.000|SFIt = 0.800"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        Recorded recorded;
        const auto run = RunGrid(folder, std::string("{deck}\n\n") + c.answers + "\n\n", recorded);
        ASSERT_EQ(run.status, 0) << c.answers << run.console;
        EXPECT_DOUBLE_EQ(recorded.model.torsionFactor, c.value) << c.answers;
        std::string echoes;
        for (std::size_t at = run.console.find("SFIt ="); at != std::string::npos;
             at = run.console.find("SFIt =", at + 1))
            echoes += (echoes.empty() ? "" : "|") + run.console.substr(at, 12);
        EXPECT_EQ(echoes, c.echoes) << c.answers;
    }
}

TEST(ZupInput, PlaneFrameIsRefused) {
    TemporaryFolder folder;
    const auto deck = folder.path() / "portal.dra";
    std::filesystem::copy_file(Fixture("portal.dra"), deck);
    Recorded recorded;
    const auto run = RunSolverOn(ZupProgram(), Recording(recorded), deck, "{deck}\n\n\n\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.console.find("***** Cиcтeмaтa нe e гpeдocкapa!"), std::string::npos);
    EXPECT_EQ(recorded.solved, 0);
}

} // namespace
} // namespace quarnel::solvers
