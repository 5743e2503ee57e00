// The input echo that opens the listing, against listings composed by hand
// from the printed layouts (tests/data/solvers/building/*.pvk), byte for byte:
// Windows-1251, CR LF, the project's own title bytes copied unchanged.
#include "solvers/building/BuildingTestSupport.h"

#include <gtest/gtest.h>

namespace quarnel::solvers::building::testing {
namespace {

TEST(InputEcho, EachCaseMarkPrintsItsLayout) {
    struct Case {
        const char* marks;
        const char* golden;
    };
    // Without earthquake and wind the temperature coefficient is always
    // printed; with wind or earthquake only when the temperature case is on.
    const Case cases[] = {
        {"***", "frames-static.pvk"},   {"**T", "frames-static.pvk"},
        {"*W*", "frames-wind.pvk"},     {"*WT", "frames-wind-T.pvk"},
        {"EW*", "frames-seismic.pvk"}, {"EWT", "frames-seismic-T.pvk"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        WriteProject(folder.path(), "frames.dvk", WithLine(FixtureBytes("frames.dvk"), 3, c.marks),
                     {1, 2}, 2);
        const MezorResult run = RunMezor(folder.path(), {"frames.dvk"}, "", "frames.pvk");
        EXPECT_EQ(run.listing, FixtureBytes(c.golden)) << c.marks;
        // The solution phases are not part of this program yet: the run
        // stops after the echo and says so.
        EXPECT_EQ(run.status, 1) << c.marks;
        EXPECT_NE(run.console.find("листингът съдържа само входната информация"),
                  std::string::npos)
            << run.console;
    }
}

TEST(InputEcho, ShearWallsPrintTheirSectionTables) {
    TemporaryFolder folder;
    WriteProject(folder.path(), "walls.dvk", FixtureBytes("walls.dvk"), {3}, 3);
    const MezorResult run = RunMezor(folder.path(), {"walls.dvk"}, "", "walls.pvk");
    EXPECT_EQ(run.listing, FixtureBytes("walls.pvk"));
    // A second run replaces the listing.
    EXPECT_EQ(RunMezor(folder.path(), {"walls.dvk"}, "", "walls.pvk").listing,
              FixtureBytes("walls.pvk"));
}

} // namespace
} // namespace quarnel::solvers::building::testing
