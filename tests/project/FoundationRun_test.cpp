// The foundation run: the boxes it asks, the two variants and their answer
// files, and job.bat run by /bin/sh over a stand-in zup in a folder whose
// name holds blanks and quotes, ending in the merged listing; a zup that
// fails leaves its stage's mark and no merge.
#include "project/FoundationRun.h"

#include "files/AnalysisJob.h"
#include "files/SafeFile.h"
#include "FoundationFixtures.h"
#include "model/Global.h"
#include "project/FoundationForces.h"
#include "project/SeismicFoundation.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quarnel::project {
namespace {

using files::ShellQuoted;

TEST(FoundationRun, WithoutEarthquakeOnlyTheTorsionIsAskedAndTheFactorIsOne) {
    quarnel::testing::ScriptedPrompter prompter;
    prompter.inputs = {"1,5", "0,8"};
    auto answers = FoundationRun::Ask(prompter, false);
    ASSERT_TRUE(answers);
    EXPECT_EQ(answers->WinklerFactor, 1);
    EXPECT_EQ(answers->Torsion, "0.80"); // 1.5 is out of 0 .. 1: asked again
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[0], "Коефициент за корекция на коравината на усукване:");
    EXPECT_EQ(prompter.inputBoxes[0].preset, "1");

    prompter.asked.clear();
    prompter.inputs = {"2.5", "1"};
    answers = FoundationRun::Ask(prompter, true);
    ASSERT_TRUE(answers);
    EXPECT_EQ(answers->WinklerFactor, 2.5);
    EXPECT_EQ(answers->Torsion, "1.00");
    EXPECT_EQ(prompter.asked[0],
              "Коефициент за увеличаване на винклеровата константа при земетръс:");
    EXPECT_EQ(prompter.inputBoxes[2].preset, "3.00");
    // An empty box ends the command.
    prompter.inputs = {""};
    EXPECT_FALSE(FoundationRun::Ask(prompter, true));
    prompter.inputs = {"3", ""};
    EXPECT_FALSE(FoundationRun::Ask(prompter, true));
}

// A project in a folder that no unquoted shell word survives, and a stand-in
// zup: it takes the document named on the first answer line, checks the
// answers that follow and writes the listing prepared beside the document
// (the document's name + ".listing") under the listing's name.
struct RunFixture : ::testing::Test {
    quarnel::testing::TempFolder temp;
    std::string root = temp.File("a b'c\"d$e");
    std::string project = root + "/house's.dvk";
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};

    RunFixture() {
        std::filesystem::create_directories(root + "/bin dir");
        testing::SlabSketch slab;
        slab.joints = {{0, 0}, {1, 0}, {2, 0}};
        slab.elements = {{1, 2}, {2, 3}};
        slab.winkler = {10000, 0};
        files::WriteWhole(root + "/house's.ds0", slab.Document());
    }
    void Zup(int code) const {
        const std::string path = root + "/bin dir/zup";
        std::ofstream(path) << "#!/bin/sh\n"
                               "IFS= read -r document\n"
                               "read -r confirm; read -r torsion; read -r blank; read -r cases; "
                               "read -r last\n"
                               "[ \"$torsion\" = 0.90 ] && [ \"$last\" = n ] || exit 9\n"
                               "cp -- \"$document.listing\" \"${document%.*}.p${document##*.d}\"\n"
                               "exit "
                            << code << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // Runs job.bat to its end as the background starter does.
    int Run(const StagedJob& job, const files::RunFiles& run) const {
        std::ofstream(run.script) << job.Script(run);
        const int status = std::system(
            ("/bin/sh " + ShellQuoted(run.script) + " < /dev/null > /dev/null 2>&1").c_str());
        return WEXITSTATUS(status);
    }
};

TEST_F(RunFixture, BothVariantsAreSolvedAndMergedInAFolderOfBlanksAndQuotes) {
    const FoundationRun run(project, root + "/bin dir");
    EXPECT_EQ(run.Document(), root + "/house's.ds0");
    const StagedJob job = run.Prepare({3, "0.90"});
    const std::string slab = files::ReadWhole(root + "/house's.ds0");
    EXPECT_EQ(files::ReadWhole(root + "/house's.dsv"), slab);
    EXPECT_EQ(files::ReadWhole(root + "/house's.dss"), SeismicFoundation(slab, 3));
    // One empty line for the slab's one load case.
    EXPECT_EQ(files::ReadWhole(root + "/house's.v"), root + "/house's.dsv\n\n0.90\n\n\nn\n");
    EXPECT_EQ(files::ReadWhole(root + "/house's.s"), root + "/house's.dss\n\n0.90\n\n\nn\n");
    EXPECT_EQ(run.LastAnswerFile(), root + "/house's.s");

    // Hand-made listings of one static case, as zup would write them.
    const std::string staticListing = testing::OneCaseListing(5, 6);
    const std::string seismicListing = testing::OneCaseListing(50, 60);
    files::WriteWhole(root + "/house's.dsv.listing", staticListing);
    files::WriteWhole(root + "/house's.dss.listing", seismicListing);
    Zup(0);
    const files::RunFiles files = files::NewRunFiles(temp.Path().string());
    EXPECT_EQ(Run(job, files), 0);
    EXPECT_FALSE(std::filesystem::exists(root + "/house's.v"));
    EXPECT_FALSE(std::filesystem::exists(root + "/house's.s"));
    EXPECT_FALSE(StagedJob::Failure(files));
    run.Combine();
    EXPECT_TRUE(sink.Listed("Усилията комбинирани успешно."));
    const std::string merged = files::ReadWhole(root + "/house's.ps0");
    EXPECT_EQ(merged, CombineFoundationForces(staticListing, seismicListing));
    // The static case from the static variant: 2 · 5 and 2 · 6.
    EXPECT_NE(merged.find("1  Sig-        1                10.000"), std::string::npos);
    EXPECT_NE(merged.find("1  Sig-        2                12.000"), std::string::npos);
}

TEST_F(RunFixture, AFailingStaticVariantMarksItsStageAndEndsTheWaitWithoutTheSeismicOne) {
    const FoundationRun run(project, root + "/bin dir");
    const StagedJob job = run.Prepare({3, "0.90"});
    Zup(4);
    const files::RunFiles files = files::NewRunFiles(temp.Path().string());
    EXPECT_EQ(Run(job, files), 4);
    // The answer file waited for is gone, and the mark names the first stage.
    EXPECT_FALSE(std::filesystem::exists(root + "/house's.s"));
    const auto failed = StagedJob::Failure(files);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Stage, 1);
    EXPECT_EQ(failed->Name, "zup, статичен вариант");
    EXPECT_FALSE(std::filesystem::exists(root + "/house's.pss"));
}

TEST_F(RunFixture, MissingListingsAreReportedAndThePreviousMergedListingStays) {
    files::WriteWhole(root + "/house's.ps0", "previous");
    FoundationRun(project, root + "/bin dir").Combine();
    EXPECT_TRUE(sink.Listed("53: Неочаквана грешка при комбиниране на усилията във фундамента."));
    EXPECT_FALSE(sink.Listed("Усилията комбинирани успешно."));
    EXPECT_EQ(files::ReadWhole(root + "/house's.ps0"), "previous");
}

} // namespace
} // namespace quarnel::project
