// The foundation run with the real zup beside the test: a slab of four
// beams on four supports and on soil, with a static case and an earthquake
// case, solved in both variants by job.bat under /bin/sh, merged, and the
// merged listing read by the results reader as any grillage listing; its
// combined forces checked against the two variants' own case forces.
#include "project/FoundationRun.h"

#include "files/AnalysisJob.h"
#include "files/ResultsListing.h"
#include "files/SafeFile.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace quarnel::project {
namespace {

// A cross of four beams from joint 2 in the middle, supported at their outer
// ends, every beam on soil of the Winkler constant 5000; a load of 100 at the
// middle (static) and of 40 (the earthquake), two combinations.
const char* kSlab =
    "    2    0    0\r\nFoundation\r\n\r\n\r\n\r\n\r\n\r\nkN, m, C\r\n"
    "    5    4    1    1    1    0    2    2\r\n"
    "     0.000     4.000\r\n     4.000     4.000\r\n     8.000     4.000\r\n"
    "     4.000     0.000\r\n     4.000     8.000\r\n"
    "      30000000.    0.2000  0.000010 25.000000\r\n"
    "     0.300     0.600     0.800     0.100     0.000     0.000\r\n"
    "     0.250     0.500     0.250     0.00260417     0.00180000    0.104167\r\n"
    "    1    1    2    3    1    1    0     5000.        1.    0\r\n"
    "    2    2    3    3    1    1    0     5000.        1.    0\r\n"
    "    3    4    2    3    1    2    0     5000.        1.    0\r\n"
    "    4    2    5    3    1    2    0     5000.        1.    0\r\n"
    "        0.        0.       -1.        0.        0.        0.\r\n"
    "    1\r\n    3\r\n    4\r\n    5\r\n    0\r\n0\r\n$\r\nEWT\r\n  0\r\n  0\r\n$\r\n"
    "Static\r\n0\r\n     0.000     0.000   100.000\r\n    2\r\n    0\r\n0\r\n0\r\n0\r\n0\r\n"
    "ZEMETPUS\r\n0\r\n     0.000     0.000    40.000\r\n    2\r\n    0\r\n0\r\n0\r\n0\r\n0\r\n"
    "     1.000     1.000\r\n     0.500    -1.000\r\n"
    "V6.6\r\n    0\r\n";

files::ResultsListing Read(const std::string& path) {
    files::ListingShape shape;
    shape.Grillage = true;
    shape.Joints = 5;
    shape.Elements = 4;
    shape.RigidEnds.assign(5, {false, false});
    std::istringstream in(files::ReadWhole(path));
    return files::ResultsListing::Parse(in, shape);
}

TEST(FoundationSolvers, ZupSolvesBothVariantsAndTheMergedListingReadsAsAnyGrillages) {
    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    const std::string root = folder.File("two words");
    std::filesystem::create_directories(root);
    // The earthquake case's name holds the Latin "EMETP" of the listings.
    std::string slab = kSlab;
    slab.replace(slab.find("ZEMETPUS"), 8,
                 platform::EncodeText("ЗEMETPЪC", platform::CodePage::Windows1251));
    files::WriteWhole(root + "/house.ds0", slab);
    const FoundationRun run(root + "/house.dvk", quarnel::testing::ProgramDir());
    const StagedJob job = run.Prepare({3, "1.00"});
    const files::RunFiles files = files::NewRunFiles(folder.Path().string());
    files::WriteWhole(files.script, job.Script(files));
    const int status = std::system(
        ("/bin/sh " + files::ShellQuoted(files.script) + " < /dev/null > /dev/null 2>&1").c_str());
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_FALSE(StagedJob::Failure(files));
    run.Combine();
    ASSERT_TRUE(sink.Listed("Усилията комбинирани успешно.")) << sink.list.front();

    const files::ResultsListing statics = Read(root + "/house.psv");
    const files::ResultsListing seismic = Read(root + "/house.pss");
    const files::ResultsListing merged = Read(root + "/house.ps0");
    ASSERT_EQ(merged.Cases.size(), 2u);
    ASSERT_EQ(merged.Combinations, 2);
    ASSERT_EQ(merged.ComboRows.size(), 2u);
    // The soil is stiffer in the seismic variant: its earthquake case differs.
    EXPECT_NE(seismic.Cases[1].Forces[0].M[1], statics.Cases[1].Forces[0].M[1]);
    const double factors[2][2] = {{1, 1}, {0.5, -1}};
    for (int e = 1; e <= 4; ++e)
        for (int end = 0; end < 2; ++end) {
            const files::ElementEnds& s = statics.Cases[0].Forces[e - 1];
            const files::ElementEnds& q = seismic.Cases[1].Forces[e - 1];
            // The merged listing's cases: the static one from the static
            // variant, the earthquake from the seismic one.
            EXPECT_EQ(merged.Cases[0].Forces[e - 1].M[end], s.M[end]);
            EXPECT_EQ(merged.Cases[1].Forces[e - 1].M[end], q.M[end]);
            for (int k = 0; k < 2; ++k) {
                // One earthquake case: its signed root is its own value
                // times the factor, whatever its sign, with the sign of the
                // factor.
                const double f = factors[k][1];
                const double m =
                    factors[k][0] * s.M[end] + (f < 0 ? -1 : 1) * std::fabs(f * q.M[end]);
                const double t =
                    factors[k][0] * s.N[end] + (f < 0 ? -1 : 1) * std::fabs(f * q.N[end]);
                EXPECT_NEAR(merged.ComboRows[k].Forces[e][end][0], m, 0.0015) << e << end << k;
                EXPECT_NEAR(merged.ComboRows[k].Forces[e][end][1], t, 0.0015) << e << end << k;
            }
        }
}

} // namespace
} // namespace quarnel::project
