// The reactions of a VNK from its kif route 2 listing, written by hand: case
// names in the DOS page and in Windows-1251 with "Nш " made "№", several
// reaction groups on a line, a table of a case beyond the table's size read
// but not kept, the reading ending after the last counted case; and the
// base supports written to the VNK's support file and read back.
#include "project/FrameReactions.h"
#include "project/VLSSupportFile.h"

#include "files/SafeFile.h"
#include "FoundationFixtures.h"
#include "model/ErrorMessageText.h"
#include "platform/CodePage.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace quarnel::project {
namespace {

using platform::CodePage;
using platform::EncodeText;

std::string Listing(int counted) {
    using testing::ReactionLine;
    const auto windows = [](const char* text) { return EncodeText(text, CodePage::Windows1251); };
    return testing::RouteTwoListing(
        {{windows("ЗEMETPЪC - ФOPMA 1"),
          {ReactionLine({{1, 1.5, 10, -2}, {3, 0, 4, 0.5}}), ReactionLine({{4, 0, 0, 0}})}},
         {EncodeText("Nш  4     Вертикален", CodePage::Mik) + "          ",
          {ReactionLine({{1, 0, 20, 3}, {2, 0, 0, 0}, {4, 1, 30, -6}})}},
         {windows("Nш  5     Товар №2"), {ReactionLine({{1, 0, 99, 99}})}},
         {windows("Nш  6     Не броен"), {ReactionLine({{1, 0, 77, 77}})}}},
        counted);
}

TEST(FrameReactions, AHandWrittenRouteTwoListingIsReadCaseByCase) {
    FrameReactions table;
    table.Size(2, 4); // the third case is read but not kept
    const int groups = ReadFrameReactions(Listing(3), "RX        RY        RM", table);
    EXPECT_EQ(groups, 3); // two groups on the first line, one on the second
    EXPECT_EQ(table.ListedCases, 3);
    ASSERT_EQ(table.Names.size(), 2u);
    EXPECT_EQ(table.Names[0], "ЗEMETPЪC - ФOPMA 1");
    EXPECT_EQ(table.Names[1], "№ 4     Вертикален");
    const std::array<float, 3> j1{1.5f, 10, -2}, j3{0, 4, 0.5f}, zero{};
    EXPECT_EQ(table.Values[0][0], j1);
    EXPECT_EQ(table.Values[0][1], zero);
    EXPECT_EQ(table.Values[0][2], j3);
    EXPECT_EQ(table.Values[0][3], zero);
    const std::array<float, 3> c2j1{0, 20, 3}, c2j4{1, 30, -6};
    EXPECT_EQ(table.Values[1][0], c2j1);
    EXPECT_EQ(table.Values[1][3], c2j4);
}

TEST(FrameReactions, WindowsNamesKeepTheirSignsAndTheCountedCasesEndTheReading) {
    FrameReactions table;
    table.Size(4, 4);
    ReadFrameReactions(Listing(3), "RX        RY        RM", table);
    EXPECT_EQ(table.Names[2], "№ 5     Товар №2");
    // Case 4 stands after the last counted case: not read.
    EXPECT_EQ(table.Names[3], "");
    const std::array<float, 3> zero{};
    EXPECT_EQ(table.Values[3][0], zero);
}

TEST(FrameReactions, TheRouteTwoListingOfTheResultsFixtureGivesItsSixCases) {
    FrameReactions table;
    table.Size(6, 2);
    ReadFrameReactions(files::ReadWhole(quarnel::testing::TestData() + "/results/vnk.p01"),
                       "RX        RY        RM", table);
    EXPECT_EQ(table.ListedCases, 6);
    EXPECT_EQ(table.Names[0], "ЗEMETPЪC - ФOPMA 1");
    EXPECT_EQ(table.Names[2], "BЯTЪP ПO X:");
    EXPECT_EQ(table.Names[5], "№ 1     Вертикален товар");
    const std::array<float, 3> first{-1, 0, 3};
    EXPECT_EQ(table.Values[0][0], first);
}

TEST(FrameReactions, AJointTheFrameDoesNotHaveOrAFieldOfAsterisksIsRefused) {
    FrameReactions table;
    table.Size(3, 3); // joint 4 is not the frame's
    EXPECT_THROW(ReadFrameReactions(Listing(3), "RX        RY        RM", table), ProgramError);
    std::string listing = Listing(3);
    listing.replace(listing.find("    10.000"), 10, "**********");
    table.Size(3, 4);
    EXPECT_THROW(ReadFrameReactions(listing, "RX        RY        RM", table), ProgramError);
}

TEST(VLSSupportFile, BaseSupportsAreTheLoadedJointsOfNoStoreyWrittenAndReadBack) {
    FrameGeometry frame;
    frame.Joints = {{0, 0, 0.4f, 0}, {3, 0, 0.3f, 0}, {0, 3, 0.4f, 1}, {6, 0, 0, 0}};
    FrameReactions reactions;
    reactions.Size(2, 4);
    reactions.Values[0][0] = {5, 100, 12.5f};
    reactions.Values[1][0] = {0, 80, 0};
    reactions.Values[1][1] = {7, 0, 0};      // a horizontal reaction alone: no support
    reactions.Values[0][2] = {0, 50, 0};     // a storey joint: no support
    reactions.Values[1][3] = {0, 0, -3.25f}; // a moment alone
    const auto supports = VLSSupportFile::FromFrame(frame, reactions);
    const std::string text = VLSSupportFile::Write(supports);
    EXPECT_EQ(text, "   1      0.000      0.400\r\n"
                    "    100.000    -12.500\r\n"
                    "     80.000      0.000\r\n"
                    "   4      6.000      0.000\r\n"
                    "      0.000      0.000\r\n"
                    "      0.000      3.250\r\n");
    const auto read = VLSSupportFile::Read(text, 2);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].Joint, 4);
    EXPECT_DOUBLE_EQ(read[1].X, 6);
    EXPECT_DOUBLE_EQ(read[0].Width, 0.4);
    EXPECT_DOUBLE_EQ(read[0].Loads[0].N, 100);
    EXPECT_DOUBLE_EQ(read[0].Loads[0].M, -12.5);
    EXPECT_DOUBLE_EQ(read[1].Loads[1].M, 3.25);
    EXPECT_THROW(VLSSupportFile::Read(text, 3), ProgramError);
}

} // namespace
} // namespace quarnel::project
