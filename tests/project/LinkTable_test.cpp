// The storey and group links of a building frame as table rows and back:
// the reading rules of both tables, the refusals that leave the frame as it
// was, and the replacing of the frame's links.
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "platform/NumberLocale.h"
#include "project/LinkTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using quarnel::ProgramError;
using quarnel::project::LinkTable;
using Block = LinkTable::Block;

namespace {

// A building frame of that many joints.
struct Frame {
    clsFrame frame;
    explicit Frame(std::int32_t joints = 60) {
        frame.SetStructureType(3);
        frame.SetJointCount(joints);
    }
};

// The joint lists of links 1..n.
std::vector<std::vector<std::int32_t>> JointsOf(const LinkTable::Links& links) {
    std::vector<std::vector<std::int32_t>> lists;
    for (std::size_t i = 1; i < links.size(); ++i)
        lists.emplace_back(links[i].Joints.begin() + 1, links[i].Joints.end());
    return lists;
}

// A storey row of number `storey` holding joints 1..n.
LinkTable::Row StoreyOf(int storey, int n) {
    LinkTable::Row row{std::to_string(storey)};
    for (int j = 1; j <= n; ++j)
        row.push_back(std::to_string(j));
    return row;
}

// The text of the error that reading the rows raises; "" when none.
std::string Refusal(const LinkTable& table, const Block& rows, int& number) {
    try {
        table.Read(rows, 60);
    } catch (const ProgramError& e) {
        number = e.Number();
        return e.Description();
    }
    return "";
}

} // namespace

// Storey links of 2, 0 and 5 joints are three rows, the second holding only
// its number, and they read back as the same links.
TEST(LinkTable, StoreysMakeRowsAndReadBack) {
    Frame f;
    f.frame.AddFloor({0, 3, 4});
    f.frame.AddFloor({0});
    f.frame.AddFloor({0, 10, 11, 12, 13, 14});
    const LinkTable storeys = LinkTable::Storeys();
    const Block rows = storeys.Rows(f.frame);
    const Block expected{{"1", "3", "4"}, {"2"}, {"3", "10", "11", "12", "13", "14"}};
    EXPECT_EQ(rows, expected);
    const LinkTable::Links read = storeys.Read(rows, f.frame.JointCount());
    EXPECT_TRUE(storeys.Holds(f.frame, read));
    EXPECT_EQ(JointsOf(read), (std::vector<std::vector<std::int32_t>>{{3, 4}, {}, {10, 11, 12, 13, 14}}));
}

// How a row's cells become its joints: rounded halves to even, a decimal
// comma as a point, the list ending at the first 0 or empty cell.
TEST(LinkTable, JointCellsFollowTheReadingRules) {
    struct Case {
        const char* name;
        LinkTable::Row cells;
        std::vector<std::int32_t> joints;
    };
    const std::vector<Case> cases{
        {"an empty cell ends the list", {"1", "12", "15", "", "18"}, {12, 15}},
        {"a zero ends the list", {"1", "10", "0", "12"}, {10}},
        {"a decimal point", {"1", "7.6"}, {8}},
        {"a decimal comma", {"1", "7,6"}, {8}},
        {"a half rounds to the even joint", {"1", "7.5", "8.5", "2,5"}, {8, 8, 2}},
        {"a fraction under a half is 0", {"1", "0.4", "5"}, {}},
        {"blanks are no part of a number", {"1", " 1 2 "}, {12}},
    };
    for (const Case& c : cases) {
        const LinkTable::Links links = LinkTable::Storeys().Read({c.cells, {"2", "1"}}, 60);
        ASSERT_EQ(links.size(), 3u) << c.name;
        EXPECT_EQ(JointsOf(links)[0], c.joints) << c.name;
    }
}

// A single row without joints holds no links at all; with more rows an
// empty row is a storey without joints, so the storeys keep their numbers.
TEST(LinkTable, OnlyASingleEmptyRowEmptiesTheLinks) {
    const LinkTable storeys = LinkTable::Storeys();
    EXPECT_EQ(storeys.Read({{"1"}}, 60).size(), 1u);
    EXPECT_EQ(storeys.Read({{"1", "", "7"}}, 60).size(), 1u);
    EXPECT_EQ(storeys.Read({{"1", "0"}}, 60).size(), 1u);
    EXPECT_EQ(JointsOf(storeys.Read({{"1"}, {"2", "7"}}, 60)),
              (std::vector<std::vector<std::int32_t>>{{}, {7}}));
    EXPECT_EQ(LinkTable::Groups().Read({{"1", "", "3.5", "4"}}, 60).size(), 1u);
}

// A storey of 50 joints saves; one of 51 is refused by its storey's name,
// and so is a joint the frame has not got, a negative one included.
TEST(LinkTable, RowsThatCannotBeSavedAreRefusedByName) {
    const LinkTable storeys = LinkTable::Storeys();
    const Block fifty{StoreyOf(1, 5), StoreyOf(2, 50)};
    EXPECT_EQ(JointsOf(storeys.Read(fifty, 60))[1].size(), 50u);

    struct Case {
        const char* name;
        Block rows;
        int number;
        std::string text;
    };
    const std::vector<Case> cases{
        {"51 joints", {StoreyOf(1, 5), StoreyOf(2, 51)}, 6,
         "Етаж 2 има повече от 50 възела. Данните не са записани."},
        {"a joint beyond the frame", {StoreyOf(1, 2), {"2", "4", "61"}}, 9,
         "Етаж 2: несъществуващ възел 61. Данните не са записани."},
        {"a negative joint", {{"1", "-3"}}, 9,
         "Етаж 1: несъществуващ възел -3. Данните не са записани."},
    };
    for (const Case& c : cases) {
        int number = 0;
        EXPECT_EQ(Refusal(storeys, c.rows, number), c.text) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
    }
    int number = 0;
    EXPECT_EQ(Refusal(LinkTable::Groups(), {{"1", "4", "0", "10"}, {"2", "7", "0", "99"}}, number),
              "Групова връзка 2: несъществуващ възел 99. Данните не са записани.");
    EXPECT_EQ(Refusal(LinkTable::Groups(), {{"1", "1E+12", "0", "10"}}, number),
              "Групова връзка 1: номер на връзка извън обхвата. Данните не са записани.");
    EXPECT_EQ(Refusal(LinkTable::Groups(), {{"1", "1", "1E+39", "10"}}, number),
              "Групова връзка 1: X извън обхвата. Данните не са записани.");
}

// Group links: number, X in the user's decimal separator, joints; read
// back as the same links, a link number rounded as the joints are.
TEST(LinkTable, GroupsMakeRowsAndReadBack) {
    Frame f;
    f.frame.AddGroup(4, 3.5f, {0, 10, 11, 12});
    f.frame.AddGroup(7, 0, {0, 20});
    const LinkTable groups = LinkTable::Groups();
    const Block rows = groups.Rows(f.frame);
    const std::string x = std::string("3") + quarnel::platform::UserDecimalSeparator() + "5";
    EXPECT_EQ(rows, (Block{{"1", "4", x, "10", "11", "12"}, {"2", "7", "0", "20"}}));
    EXPECT_TRUE(groups.Holds(f.frame, groups.Read(rows, 60)));

    const LinkTable::Links typed = groups.Read({{"1", "6,5", "2,25", "3"}}, 60);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[1].Number, 6);
    EXPECT_EQ(typed[1].X, 2.25f);
    EXPECT_FALSE(groups.Holds(f.frame, typed));
}

// Putting links replaces the frame's links of that kind as a whole and
// leaves the other kind alone.
TEST(LinkTable, PutReplacesOneKind) {
    Frame f;
    f.frame.AddFloor({0, 1, 2});
    f.frame.AddFloor({0, 3});
    f.frame.AddGroup(1, 16, {0, 5, 6});
    const LinkTable storeys = LinkTable::Storeys();
    const LinkTable::Links links = storeys.Read({{"1", "9"}}, 60);
    storeys.Put(f.frame, links);
    EXPECT_TRUE(storeys.Holds(f.frame, links));
    EXPECT_EQ(*f.frame.Count(pkFloors), 1);
    EXPECT_EQ(f.frame.FloorTable[1].Joints, (LongList{0, 9}));
    EXPECT_EQ(*f.frame.Count(pkGroups), 1);
    EXPECT_EQ(f.frame.GroupTable[1].Number, 1);

    storeys.Put(f.frame, storeys.Read({{"1"}}, 60));
    EXPECT_EQ(*f.frame.Count(pkFloors), 0);
}
