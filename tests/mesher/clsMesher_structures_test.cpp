// The vertical load-bearing structures a floor plate's layer gives the
// building project: the members of a structure, the columns under its beams
// and the walls of structures that meet. Expected values by hand.
#include "PlanFixture.h"

#include <cmath>
#include <numbers>

namespace {

using quarnel::testing::PlanTest;
using namespace quarnel::mesher;

// One entry of GetVLS.
struct Member {
    int type;
    float x, y, b, h, alfa, l;
};

class StructuresTest : public PlanTest {
protected:
    StructuresTest() {
        layer.SetSectionCount(2);
        layer.AddSection(kBeamSection, 0.25f, 0.5f, StraightBeam);
        layer.AddSection(kColumnSection, 0.3f, 0.4f, ColumnSection);
    }
    // Element `row` alone selected gets structure `number`.
    void Number(std::int32_t row, std::int32_t number) {
        layer.SelectAll(false);
        layer.SelectElementRow(row, true);
        layer.SetVLS(number);
        layer.SelectAll(false);
    }
    std::int32_t Column(float x, float y, std::int32_t number) {
        const std::int32_t row = layer.AddColumn(x, y, 0, kColumnSection);
        Number(row, number);
        return row;
    }
    std::int32_t Beam(float x1, float y1, float x2, float y2, std::int32_t number) {
        const std::int32_t row = layer.AddBeam(x1, y1, x2, y2, 0, kBeamSection);
        Number(row, number);
        return row;
    }
    std::int32_t Wall(float x1, float y1, float x2, float y2, std::int32_t number) {
        const std::int32_t row = layer.AddWall(x1, y1, x2, y2, 0, 0.2f);
        Number(row, number);
        return row;
    }
    // The entries of structure `label`, checking that the seven arrays run
    // parallel with an empty entry 0.
    std::vector<Member> Members(std::uint8_t label) {
        std::vector<std::uint8_t> type{0};
        std::vector<float> x{0}, y{0}, b{0}, h{0}, alfa{0}, l{0};
        const std::int32_t count = layer.GetVLS(label, type, x, y, b, h, alfa, l);
        std::vector<Member> members;
        for (const auto size : {type.size(), x.size(), y.size(), b.size(), h.size(), alfa.size(),
                                l.size()})
            EXPECT_EQ(size, std::size_t(count) + 1);
        for (std::int32_t i = 1; i <= count; ++i)
            members.push_back({type[i], x[i], y[i], b[i], h[i], alfa[i], l[i]});
        return members;
    }
    static void ExpectMembers(const std::vector<Member>& actual,
                              const std::vector<Member>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            EXPECT_EQ(actual[i].type, expected[i].type);
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6);
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6);
            EXPECT_NEAR(actual[i].b, expected[i].b, 1e-6);
            EXPECT_NEAR(actual[i].h, expected[i].h, 1e-6);
            EXPECT_NEAR(actual[i].alfa, expected[i].alfa, 1e-6);
            EXPECT_NEAR(actual[i].l, expected[i].l, 1e-6);
        }
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> Links() {
        std::vector<std::int32_t> vls1{7, 7, 7}, vls2{7};
        const std::int32_t count = layer.GetLinks(vls1, vls2);
        EXPECT_EQ(vls1.size(), std::size_t(count) + 1);
        EXPECT_EQ(vls2.size(), std::size_t(count) + 1);
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        for (std::int32_t i = 1; i <= count; ++i) pairs.emplace_back(vls1[i], vls2[i]);
        return pairs;
    }

    static constexpr std::int32_t kBeamSection = 1, kColumnSection = 2;
    // A column 0.3 × 0.4 at angle 0: b 0.3, h 0.4, l its H 0.4.
    static Member ColumnAt(float x, float y) { return {3, x, y, 0.3f, 0.4f, 0, 0.4f}; }
};

TEST_F(StructuresTest, TheLargestNumberIsZeroWithoutNumbers) {
    AddClosedPlate({{0, 0}, {6, 0}, {6, 6}, {0, 6}});
    layer.AddWall(0, 0, 4, 0, 0, 0.2f);
    EXPECT_EQ(layer.GetMaxVLS(), 0);
    Column(1, 1, 12);
    Wall(0, 3, 4, 3, 40);
    Beam(0, 5, 4, 5, 7);
    EXPECT_EQ(layer.GetMaxVLS(), 40);
}

TEST_F(StructuresTest, WallsAndBeamsBySizeDirectionAndLength) {
    Wall(0, 0, 4, 0, 2);
    ExpectMembers(Members(2), {{4, 2, 0, 0.2f, 4, 0, 4}});
    // A wall drawn downwards along x = 1 and a beam drawn from right to left
    // along y = 5, 3 long: directions −π/2 and π.
    Wall(1, 4, 1, 1, 2);
    Beam(8, 5, 5, 5, 2);
    const float pi = std::numbers::pi_v<float>;
    ExpectMembers(Members(2), {{4, 2, 0, 0.2f, 4, 0, 4},
                               {4, 1, 2.5f, 0.2f, 3, -pi / 2, 3},
                               {2, 6.5f, 5, 0.25f, 0.5f, pi, 3}});
}

TEST_F(StructuresTest, ABeamOnTwoColumnsGivesTheBeamThenEachColumnOnce) {
    Column(0, 0, 3);
    Column(6, 0, 3);
    Beam(0, 0, 6, 0, 3);
    ExpectMembers(Members(3), {{2, 3, 0, 0.25f, 0.5f, 0, 6}, ColumnAt(0, 0), ColumnAt(6, 0)});
}

TEST_F(StructuresTest, AColumnGoesWithTheBeamsItCarries) {
    // A column numbered 5 under a beam of 3, a free column of 5, and a column
    // without a number under the beam's other end.
    Column(0, 0, 5);
    Column(10, 10, 5);
    Column(6, 0, 0);
    Beam(0, 0, 6, 0, 3);
    ExpectMembers(Members(3), {{2, 3, 0, 0.25f, 0.5f, 0, 6}, ColumnAt(0, 0)});
    ExpectMembers(Members(5), {ColumnAt(10, 10)});
}

TEST_F(StructuresTest, AColumnWhereBeamsMeetGoesOncePerStructure) {
    // Beams of 1 meet on the column at (4, 0); a beam of 2 starts there too.
    const std::int32_t column = Column(4, 0, 1);
    Beam(0, 0, 4, 0, 1);
    Beam(4, 0, 8, 0, 1);
    Beam(4, 0, 4, 5, 2);
    // The column's angle is its own direction of H.
    layer.SelectElementRow(column, true);
    layer.SetAngle(0.5f);
    layer.SelectAll(false);
    Member onColumn = ColumnAt(4, 0);
    onColumn.alfa = 0.5f;
    ExpectMembers(Members(1),
                  {{2, 2, 0, 0.25f, 0.5f, 0, 4}, {2, 6, 0, 0.25f, 0.5f, 0, 4}, onColumn});
    ExpectMembers(Members(2),
                  {{2, 4, 2.5f, 0.25f, 0.5f, std::numbers::pi_v<float> / 2, 5}, onColumn});
}

TEST_F(StructuresTest, ANumberNobodyCarriesLeavesTheArraysAndTheUseCounts) {
    Column(0, 0, 3);
    Beam(0, 0, 6, 0, 3);
    Wall(0, 2, 6, 2, 4);
    layer.CountPointUse();
    std::vector<std::int32_t> uses;
    for (const LayerPoint& point : layer.Points()) uses.push_back(point.UseCount);

    std::vector<std::uint8_t> type{9, 9};
    std::vector<float> x{1, 2}, y{3}, b{4}, h{5}, alfa{6}, l{7, 8, 9};
    EXPECT_EQ(layer.GetVLS(8, type, x, y, b, h, alfa, l), 0);
    EXPECT_EQ(type, (std::vector<std::uint8_t>{9, 9}));
    EXPECT_EQ(x, (std::vector<float>{1, 2}));
    EXPECT_EQ(l, (std::vector<float>{7, 8, 9}));
    EXPECT_EQ(y, std::vector<float>{3});

    // A call that finds members borrows no point counter either.
    EXPECT_EQ(Members(3).size(), 2u);
    std::vector<std::int32_t> after;
    for (const LayerPoint& point : layer.Points()) after.push_back(point.UseCount);
    EXPECT_EQ(after, uses);
}

TEST_F(StructuresTest, WallsThatMeetGiveThePairsOfTheirNumbers) {
    using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // A pick tolerance of 0.006 m, so that ends 0.03 m apart stay two points.
    layer.View_Change(1000, 0, 0);
    EXPECT_EQ(Links(), Pairs{});
    // Crossing walls of 1 and 2.
    Wall(0, 2, 6, 2, 1);
    Wall(3, 0, 3, 5, 2);
    EXPECT_EQ(Links(), (Pairs{{1, 2}}));
    // A wall of 3 starting 0.03 m beyond the end of the wall of 1, a wall of
    // 4 parallel to it 1 m away, and a wall without a number across both.
    Wall(6.03f, 2, 9, 2, 3);
    Wall(0, 3, 2, 3, 4);
    layer.AddWall(1, 0, 1, 4, 0, 0.2f);
    EXPECT_EQ(Links(), (Pairs{{1, 2}, {1, 3}}));
    // Walls of one structure that cross pair with themselves.
    Wall(0.5f, 2.5f, 1.5f, 3.5f, 4);
    EXPECT_EQ(Links(), (Pairs{{1, 2}, {1, 3}, {4, 4}}));
}

TEST_F(StructuresTest, WallsTakeTheirLabelsAsStructureNumbers) {
    layer.AddWall(0, 0, 4, 0, 150, 0.2f);
    const std::int32_t unlabelled = Wall(0, 2, 4, 2, 6);
    const std::int32_t beam = layer.AddBeam(0, 4, 4, 4, 8, kBeamSection);
    layer.Visible = false;
    layer.Walls2VLS();
    EXPECT_EQ(Element(1).VLS, 0);
    layer.Visible = true;
    layer.Walls2VLS();
    EXPECT_EQ(Element(1).VLS, 150);
    EXPECT_EQ(Element(unlabelled).VLS, 0);
    EXPECT_EQ(Element(beam).VLS, 0);
    EXPECT_EQ(layer.GetMaxVLS(), 150);
    // A number beyond a byte cannot be given as one: error 6, and 0.
    layer.AddWall(0, 6, 4, 6, 300, 0.2f);
    layer.Walls2VLS();
    EXPECT_EQ(layer.GetMaxVLS(), 0);
    EXPECT_TRUE(messages.Listed("6: Overflow in class 'clsMesher'."));
}

} // namespace
