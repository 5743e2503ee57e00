// The storeys and group links of a building frame: the entries the routes
// work with, the echo in the listing against hand-made lines, and the
// records the deck reader refuses.
#include "solvers/frame/StoreysAndGroupLinks.h"

#include "solvers/common/ListingLine.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/frame/BuildingFrameDeck.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

namespace quarnel::solvers {
namespace {

// Both ends are included, so Joints(11, 40) gives 30 values. last must not be below first - 1, or
// the negative difference turns into a huge size in the cast.
std::vector<int> Joints(int first, int last) {
    std::vector<int> joints(static_cast<std::size_t>(last - first + 1));
    std::iota(joints.begin(), joints.end(), first);
    return joints;
}

// Shared by the entry test and the echo test. The 30-joint storey and the 30-joint link are both
// longer than one listing line (25 and 24 joints), so each must wrap. The numbers 3, 5, 6 and 7,
// 8, 9 differ from the positions 1 to 3, so mixing up the two shows, and the empty records cover a
// joint count of zero.
SolverModel BlockModel() {
    SolverModel model;
    model.storeys = {{3, Joints(11, 40)}, {5, {41, 42}}, {6, {}}};
    model.groupLinks = {{7, 12.5, Joints(101, 130)}, {8, -3.25, {1, 2}}, {9, 0, {}}};
    return model;
}

TEST(StoreysAndGroupLinks, EntriesOfTheStoreysAndLinks) {
    const StoreysAndGroupLinks data(BlockModel());
    // The highest storey number, not the count of 3; storey 6 sets it although it has no joints.
    EXPECT_EQ(data.topStorey, 6);
    ASSERT_EQ(data.storeys.size(), 3u);
    // Joint j gives the 1-based number 3j - 2: 121 for joint 41 and 124 for joint 42.
    EXPECT_EQ(data.storeys[1].equations, (std::vector<int>{3 * 41 - 2, 3 * 42 - 2}));
    EXPECT_TRUE(data.storeys[2].equations.empty());
    // 30 + 2 + 0: the link arrays hold one entry for each joint of each link, laid end to end, and
    // link 9 adds none.
    EXPECT_EQ(data.groupLinkJointTotal, 32);
    ASSERT_EQ(data.linkJoint.size(), 32u);
    // Zero means that no joint comes before this one in its link; otherwise the entry is the
    // preceding joint of the same link.
    EXPECT_EQ(data.linkPrevJoint[0], 0);
    EXPECT_EQ(data.linkPrevJoint[1], 101);
    EXPECT_EQ(data.linkJoint[29], 130);
    EXPECT_EQ(data.linkPrevJoint[30], 0); // the first joint of the second link
    EXPECT_EQ(data.linkJoint[31], 2);
    EXPECT_EQ(data.linkIndex[29], 1);
    EXPECT_EQ(data.linkIndex[31], 2); // the position of the link, not its number
    // Entry 31, counted from zero, is the second joint of link 8, so it has that link's X.
    EXPECT_EQ(data.LinkX(31), -3.25);
    const std::vector<int> retained = data.RetainedStoreyEquations();
    ASSERT_EQ(retained.size(), 32u);
    // The same equations as in the storeys, but counted from zero: joint 11 gives 30 here against
    // 31 there. The list runs through the storeys in order, 30 + 2 + 0 entries.
    EXPECT_EQ(retained.front(), 3 * 11 - 3);
    EXPECT_EQ(retained.back(), 3 * 42 - 3);
}

// A model without storeys still gives 1, and a real storey 1 gives 1 as well, so the lower bound
// is not added to the number.
TEST(StoreysAndGroupLinks, TopStoreyIsAtLeastOne) {
    SolverModel model;
    EXPECT_EQ(StoreysAndGroupLinks(model).topStorey, 1);
    model.storeys = {{1, {2}}};
    EXPECT_EQ(StoreysAndGroupLinks(model).topStorey, 1);
}

std::string Echo(const SolverModel& model) {
    std::ostringstream out;
    ListingWriter listing(out);
    PrintStoreysAndGroupLinks(StoreysAndGroupLinks(model), listing);
    return out.str();
}

// Builds the expected bytes: each line goes through ToListingPage and ends in CR LF, since Echo
// returns the raw output.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += ToListingPage(line) + "\r\n";
    return text;
}

// On the second pass the layout starts again from its first column, so joints 36 and 37 stand in
// the storey and count columns and only 38 to 40 stand under the joint list.
TEST(StoreysAndGroupLinks, EchoOfStoreysAndLinks) {
    // The storey record (3, 30, 11 .. 40) through the line layout 15X, I3,
    // I9, 6X, 25I4 twice; the link's first 24 joints after X, the last 6
    // after 34 blanks; a storey without joints; a link without joints.
    const std::string golden = Lines({
        "",
        "",
        "               БPOЙ ETAЖИ, KOHTAKTУBAЩИ C PAMKATA:   3",
        "",
        "               ETAЖ   БPOЙ BЪЗЛИ   CПИCЪK OT HOMEPA HA BЪЗЛИ",
        "",
        "                 3       30        11  12  13  14  15  16  17  18  19  20  21  22  23  24"
        "  25  26  27  28  29  30  31  32  33  34  35",
        "                36       37        38  39  40",
        "                 5        2        41  42",
        "                 6        0",
        "",
        "",
        "               БPOЙ ГPУПOBИ BPЪЗKИ:   3",
        "",
        "               ГP.BPЪЗKA  X-KOOPД. CПИCЪK OT BЪЗЛИ",
        "",
        "                   7       12.500  101 102 103 104 105 106 107 108 109 110 111 112 113 114"
        " 115 116 117 118 119 120 121 122 123 124",
        "                                   125 126 127 128 129 130", // 34 blanks, I4
        "                   8       -3.250    1   2",
        "                   9        0.000",
    });
    EXPECT_EQ(Echo(BlockModel()), golden);
}

// The echo ends with the last storey line: no blank lines and no zero count follow for the links.
TEST(StoreysAndGroupLinks, NoGroupLinksPrintNoLinkHeading) {
    SolverModel model;
    model.storeys = {{1, {2, 3}}};
    EXPECT_EQ(Echo(model),
              Lines({"", "", "               БPOЙ ETAЖИ, KOHTAKTУBAЩИ C PAMKATA:   1", "",
                     "               ETAЖ   БPOЙ BЪЗЛИ   CПИCЪK OT HOMEPA HA BЪЗЛИ", "",
                     "                 1        2         2   3"}));
}

// Two columns fixed at their feet (joints 1, 3), heads 2 and 4.
testing::BuildingFrame TwoColumns(const std::string& block) {
    testing::BuildingFrame frame;
    frame.joints = {{0, 0}, {0, 3}, {4, 0}, {4, 3}};
    frame.bars = {{1, 2, 1}, {3, 4, 1}};
    frame.sections = {{0.3, 0.4, 0.2, 1e-4, 0.01, 1e30}};
    frame.fixed = {1, 3};
    // The block is free text: a count of storeys, then number, joint count and joints for each; a
    // count of links, then number, X, joint count and joints. In "1\n1 2 2 4\n1\n3 2.0 2 2 4\n"
    // storey 1 and link 3 at X = 2.0 both hold joints 2 and 4.
    frame.block = block;
    return frame;
}

TEST(StoreysAndGroupLinks, RouteOneEchoesTheBlockAfterTheBandParameters) {
    testing::TemporaryFolder folder;
    const auto run =
        testing::RunRoute(folder, "f.d01", TwoColumns("1\n1 2 2 4\n1\n3 2.0 2 2 4\n").Deck());
    ASSERT_EQ(run.status, 0) << run.console;
    const std::size_t band = run.listing.find(ToListingPage("ПAPAMETPИ HA MATPИЦATA HA KOPABИHA:"));
    const std::size_t storeys = run.listing.find(ToListingPage("БPOЙ ETAЖИ, KOHTAKTУBAЩИ"));
    const std::size_t links = run.listing.find(ToListingPage("БPOЙ ГPУПOBИ BPЪЗKИ:"));
    const std::size_t written = run.listing.find(ToListingPage("KOPABИHA E ЗAПИCAHA"));
    ASSERT_NE(band, std::string::npos);
    EXPECT_LT(band, storeys);
    EXPECT_LT(storeys, links);
    EXPECT_LT(links, written);
    EXPECT_NE(run.listing.find("                   3        2.000    2   4\r\n"),
              std::string::npos);
}

TEST(StoreysAndGroupLinks, RecordsThatWouldPutValuesInWrongPlacesAreRefused) {
    struct Case {
        const char* what;
        const char* block;
        const char* message;
    };
    // Numbers just outside 1 to 127 are tried for storeys and links. The link cases begin with a
    // valid storey, so that the reading gets as far as the link record.
    const Case cases[] = {
        {"descending storeys", "2\n2 1 2\n1 1 4\n0\n", "Етаж 1 след етаж 2"},
        {"a storey twice", "2\n1 1 2\n1 1 4\n0\n", "Етаж 1 след етаж 1"},
        {"storey 0", "1\n0 1 2\n0\n", "Номер на етаж 0"},
        {"storey -1", "1\n-1 1 2\n0\n", "Номер на етаж -1"},
        {"storey 128", "1\n128 1 2\n0\n", "Номер на етаж 128"},
        {"link 128", "1\n1 2 2 4\n1\n128 0.0 1 2\n", "Номер на групова връзка 128"},
        {"link 0", "1\n1 2 2 4\n1\n0 0.0 1 2\n", "Номер на групова връзка 0"},
        {"a joint in two storeys", "2\n1 1 2\n2 2 4 2\n0\n", "Възел 2 е вече в етаж 1"},
        {"a joint twice in a storey", "1\n1 3 2 4 2\n0\n", "Възел 2 е вече в етаж 1"},
    };
    for (const Case& c : cases) {
        // The exchange files of an earlier run go as soon as route 1 is
        // chosen: a deck refused in its reading leaves none of them.
        testing::TemporaryFolder folder;
        // Written beforehand so that their absence after the run proves a removal. Their
        // extensions carry the 02 of the deck's own extension.
        for (const char* name : {"f.s02", "f.k02", "f.v02"})
            testing::WriteBytes(folder.path() / name, "an earlier run");
        const auto run = testing::RunRoute(folder, "f.d02", TwoColumns(c.block).Deck());
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.console.find(std::string("***** ") + c.message), std::string::npos)
            << c.what << run.console;
        for (const char* name : {"f.s02", "f.k02", "f.v02"})
            EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << c.what << name;
    }
    // The message names the record.
    testing::TemporaryFolder folder;
    const auto run = testing::RunRoute(folder, "f.d02", TwoColumns(cases[0].block).Deck());
    // The refused record is the second in the block but has storey number 1, so the 2 here is not
    // its own number. The search stops before the line number and does not depend on where the
    // block stands in the deck.
    EXPECT_NE(run.console.find("(етаж 2, ред "), std::string::npos) << run.console;
}

TEST(StoreysAndGroupLinks, StoreysOfNumbersUpTo127AreRead) {
    testing::TemporaryFolder folder;
    const auto run =
        testing::RunRoute(folder, "f.d03", TwoColumns("2\n1 1 2\n127 1 4\n1\n127 0 1 4\n").Deck());
    ASSERT_EQ(run.status, 0) << run.console;
    const auto matrix = testing::ReadMatrixFile(folder.path() / "f.k03");
    // Two storeys are given, yet ns is 127: it follows the highest number, not the count.
    EXPECT_EQ(matrix.ns, 127);
    EXPECT_EQ(testing::ReadLinkFile(folder.path() / "f.v03").numbers, std::vector<int>{127});
}

} // namespace
} // namespace quarnel::solvers
