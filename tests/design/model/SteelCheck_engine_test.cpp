// The steel run with the program's own check on the fixed-fixed beam of the
// canned listing frame.pra (two elements, two combinations) on an I 200: it
// completes, and what each element end keeps is the largest ratio its
// tables show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "files/ResultModels.h"
#include "files/ResultsReader.h"
#include "model/Functions.h"
#include "SteelCheckFixture.h"
#include "support/TestPaths.h"

using design_test::SteelCheckFixture;

namespace {

constexpr int32_t kFixed = 7;

// The ratio cells of a row: the texts of its "<TH...>" cells that are numbers.
std::vector<double> RatioCells(const std::string& row) {
    std::vector<double> found;
    for (std::size_t at = row.find("<TH"); at != std::string::npos; at = row.find("<TH", at + 1)) {
        const std::size_t from = row.find('>', at) + 1;
        const std::string text = row.substr(from, row.find('<', from) - from);
        if (text.empty() || text == "k=" || text == " ") continue;
        found.push_back(quarnel::Functions::NumVal(text));
    }
    return found;
}

// The largest ratio shown per element (in page order) and end: the ratio
// rows of the check table under each end's joint heading and the local
// stability ratios, two per end.
std::vector<std::array<double, 2>> LargestRatios(const std::string& page) {
    std::vector<std::array<double, 2>> largest;
    std::istringstream lines(page);
    std::string line;
    std::size_t end = 0, headings = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("<A NAME='", 0) == 0) {
            largest.push_back({-1, -1});
            headings = 0;
        }
        if (line.rfind("<TR><TH COLSPAN=12><B>ВЪЗЕЛ ", 0) == 0) end = headings++;
        if (line.rfind("<TR><TH>k=</TH>", 0) == 0)
            for (double r : RatioCells(line))
                largest.back()[end] = std::max(largest.back()[end], r);
        if (line.rfind("<TR><TH> </TH>", 0) == 0) {
            const std::vector<double> local = RatioCells(line);
            for (std::size_t k = 0; k < local.size(); ++k)
                largest.back()[k / 2] = std::max(largest.back()[k / 2], local[k]);
        }
    }
    return largest;
}

class SteelCheckEngineTest : public SteelCheckFixture {};

TEST_F(SteelCheckEngineTest, ABeamFromACannedListingIsCheckedAndKeepsItsLargestRatios) {
    using files_test::AddElement;
    using files_test::AddJoint;
    NewModel(1, 1);
    AddJoint(frame(), 0, 0, kFixed);
    AddJoint(frame(), 3, 0);
    AddJoint(frame(), 6, 0, kFixed);
    AddElement(frame(), 1, 2);
    AddElement(frame(), 2, 3, frame().AddOffset(0, 0, -0.3f, 0, 0, 0, 0, false));
    files_test::SetCasesAndCombos(frame(), {"Вертикален товар", "Полезен товар"},
                                  {{1.1f, 1.3f}, {1.0f, 0.0f}});
    std::istringstream listing(files_test::Fixture("frame.pra"));
    ASSERT_TRUE(quarnel::files::ReadPost(frame(), listing));
    frame().SetJob(3);
    for (int32_t i = 1; i <= 2; ++i)
        SteelData(E(i), 3, 2);
    E(1).Holes[0] = {2, 17, 60};
    E(2).Holes[3] = {2, 17, 50};
    clsSteel steel(prompter);
    steel.TableFolder = quarnel::testing::ProgramDir();
    runCheck = &steel;

    const std::vector<std::array<double, 2>> shown = LargestRatios(Run());
    EXPECT_TRUE(sink.errorBoxes.empty());
    EXPECT_TRUE(prompter.notices.empty());
    ASSERT_EQ(shown.size(), 2u);
    bool anyRatio = false;
    for (int32_t i = 1; i <= 2; ++i)
        for (std::size_t end = 0; end < 2; ++end) {
            SCOPED_TRACE("element " + std::to_string(i) + " end " + std::to_string(end));
            // The page shows two decimals.
            EXPECT_NEAR(E(i).MaxRatio[end], shown[static_cast<std::size_t>(i - 1)][end], 0.005);
            EXPECT_FALSE(E(i).SteelFailed[end]);
            anyRatio = anyRatio || E(i).MaxRatio[end] > 0;
        }
    EXPECT_TRUE(anyRatio);
    EXPECT_EQ(E(1).Id, 1);
    EXPECT_EQ(E(2).Id, 2);
}

} // namespace
