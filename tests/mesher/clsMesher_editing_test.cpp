// Editing the construction layer: plates corner by corner, taking back,
// removing, selecting and walls turned into inverted beams.

#include "PlanFixture.h"

using quarnel::mesher::Beam;
using quarnel::mesher::Plate;
using quarnel::mesher::Wall;
using quarnel::testing::PlanTest;

namespace {

// The corners 1..n of a plate as coordinates, vertex 0 apart.
std::vector<std::pair<float, float>> Corners(const quarnel::mesher::clsMesher& layer,
                                             std::int32_t row) {
    std::vector<std::pair<float, float>> corners;
    const auto& vertices = layer.Elements().at(row).Vertices;
    for (std::size_t i = 1; i < vertices.size(); ++i)
        corners.emplace_back(layer.Points()[vertices[i]].X, layer.Points()[vertices[i]].Y);
    return corners;
}

using Corner = std::pair<float, float>;

TEST_F(PlanTest, AClickExactlyOnTheFirstCornerClosesThePlate) {
    const std::int32_t plate = layer.AddPlate(0, 0, 0.2f);
    EXPECT_FALSE(Element(plate).Closed);
    EXPECT_EQ(Element(plate).Vertices[0], 0);
    EXPECT_FALSE(layer.AddPointToElement(0, 4, 0, 0));
    EXPECT_EQ(Element(plate).Vertices[0], Element(plate).Vertices[2]);
    EXPECT_FALSE(layer.AddPointToElement(0, 4, 3, 0));
    EXPECT_TRUE(layer.AddPointToElement(0, 0, 0, 0));
    ASSERT_EQ(Element(plate).Vertices.size(), 4u); // nothing added by the closing click
    layer.CloseElement(0);
    EXPECT_TRUE(Element(plate).Closed);
    EXPECT_EQ(Element(plate).Vertices[0], Element(plate).Vertices[3]);
    EXPECT_FLOAT_EQ(Element(plate).XMax, 4);
    EXPECT_FLOAT_EQ(Element(plate).YMax, 3);
}

TEST_F(PlanTest, AClickNearTheFirstCornerAddsACornerOnItsPoint) {
    layer.AddPlate(0, 0, 0.2f);
    layer.AddPointToElement(0, 4, 0, 0);
    layer.AddPointToElement(0, 4, 3, 0);
    EXPECT_FALSE(layer.AddPointToElement(0, 0.03f, 0.02f, 0));
    ASSERT_EQ(Element(1).Vertices.size(), 5u);
    EXPECT_EQ(Element(1).Vertices[4], Element(1).Vertices[1]);
}

TEST_F(PlanTest, EndingAPlateDropsItBelowThreeCornersWhenItIsTheLast) {
    struct Case {
        const char* name;
        std::vector<Corner> corners;
        bool last;
        std::int32_t elements; // after CloseElement
        bool closed;
    };
    const Case cases[] = {
        {"two corners, last: dropped", {{0, 0}, {4, 0}}, true, 1, false},
        {"three corners, last: closed", {{0, 0}, {4, 0}, {4, 4}}, true, 2, true},
        {"two corners, not last: closed all the same", {{0, 0}, {4, 0}}, false, 3, true},
    };
    for (const Case& c : cases) {
        quarnel::testing::PlanLayer fresh(prompter);
        fresh.View_Change(100, 0, 0);
        fresh.AddColumn(9, 9, 0, 0);
        const std::int32_t plate = fresh.AddPlate(c.corners[0].first, c.corners[0].second, 0.2f);
        for (std::size_t i = 1; i < c.corners.size(); ++i)
            fresh.AddPointToElement(plate, c.corners[i].first, c.corners[i].second, 0);
        if (!c.last) fresh.AddColumn(8, 8, 0, 0);
        fresh.CloseElement(plate);
        EXPECT_EQ(fresh.ElementCount(), c.elements) << c.name;
        if (c.closed) {
            EXPECT_TRUE(fresh.Elements()[plate].Closed) << c.name;
        } else {
            EXPECT_EQ(fresh.PointCount(), 1) << c.name << ": its points purged";
        }
        EXPECT_TRUE(quarnel::testing::LayerIsSound(fresh)) << c.name;
    }
}

TEST_F(PlanTest, TakingBackTheOnlyCornerLeavesVertexZeroAlone) {
    const std::int32_t plate = layer.AddPlate(2, 2, 0.2f);
    float x = -1, y = -1;
    EXPECT_FALSE(layer.UndoPointToElement(plate, x, y, 0));
    EXPECT_EQ(Element(plate).Vertices, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(layer.PointCount(), 0);
    EXPECT_FALSE(layer.UndoPointToElement(plate, x, y, 0)); // nothing left to take
}

TEST_F(PlanTest, TakingBackTheSecondOfFourCorners) {
    const std::int32_t plate = AddClosedPlate({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    float x = 0, y = 0;
    EXPECT_TRUE(layer.UndoPointToElement(plate, x, y, 2));
    EXPECT_EQ(Corners(layer, plate), (std::vector<Corner>{{0, 0}, {4, 3}, {0, 3}}));
    EXPECT_EQ(Element(plate).Vertices[0], Element(plate).Vertices[3]);
    EXPECT_FLOAT_EQ(x, 0); // the new last corner, the old corner 4
    EXPECT_FLOAT_EQ(y, 3);
    EXPECT_EQ(layer.PointCount(), 3);
    EXPECT_EQ(Element(plate).Outline.size(), 4u);
}

TEST_F(PlanTest, TakingBackTheLastCornerMovesVertexZeroBack) {
    const std::int32_t plate = layer.AddPlate(0, 0, 0.2f);
    layer.AddPointToElement(plate, 4, 0, 0);
    layer.AddPointToElement(plate, 4, 3, 0);
    float x = 0, y = 0;
    EXPECT_TRUE(layer.UndoPointToElement(plate, x, y, 0));
    EXPECT_EQ(Corners(layer, plate), (std::vector<Corner>{{0, 0}, {4, 0}}));
    EXPECT_EQ(Element(plate).Vertices[0], Element(plate).Vertices[2]);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FLOAT_EQ(y, 0);
}

TEST_F(PlanTest, ACornerInsertedBeforeTheSecond) {
    const std::int32_t plate = AddClosedPlate({{0, 0}, {4, 0}, {4, 3}});
    const std::int32_t vertexZero = Element(plate).Vertices[0];
    EXPECT_FALSE(layer.AddPointToElement(plate, 2, -1, 2));
    EXPECT_EQ(Corners(layer, plate), (std::vector<Corner>{{0, 0}, {2, -1}, {4, 0}, {4, 3}}));
    EXPECT_EQ(Element(plate).Vertices[0], vertexZero);
}

TEST_F(PlanTest, VertexCallsOnWhatIsNoPlateDoNothing) {
    layer.AddBeam(0, 0, 1, 0, 0, 0);
    float x = 0, y = 0;
    for (const std::int32_t row : {-1, 1, 2}) {
        EXPECT_FALSE(layer.AddPointToElement(row, 5, 5, 0)) << row;
        EXPECT_FALSE(layer.UndoPointToElement(row, x, y, 0)) << row;
        layer.CloseElement(row);
    }
    EXPECT_EQ(layer.ElementCount(), 1);
    EXPECT_EQ(Element(1).Vertices.size(), 2u);
}

TEST_F(PlanTest, RemoveFillsHolesWithTheLastUnselectedRows) {
    for (int label = 1; label <= 5; ++label)
        layer.AddColumn(static_cast<float>(label), 0, label, 0);
    layer.SelectElementRow(2, true);
    layer.SelectElementRow(5, true);
    layer.Locked = true;
    layer.Remove();
    EXPECT_EQ(layer.ElementCount(), 5);
    layer.Locked = false;
    layer.Remove();
    ASSERT_EQ(layer.ElementCount(), 3);
    EXPECT_EQ(Element(1).Label, 1);
    EXPECT_EQ(Element(2).Label, 4);
    EXPECT_EQ(Element(3).Label, 3);
    EXPECT_EQ(layer.PointCount(), 3);
    for (std::int32_t row = 1; row <= 3; ++row)
        EXPECT_FLOAT_EQ(PointOf(row, 0).X, static_cast<float>(Element(row).Label));
}

TEST_F(PlanTest, UndoElementDropsTheLastRow) {
    layer.AddColumn(1, 1, 0, 0);
    layer.AddBeam(2, 2, 3, 3, 0, 0);
    layer.UndoElement();
    EXPECT_EQ(layer.ElementCount(), 1);
    EXPECT_EQ(layer.PointCount(), 1);
    layer.UndoElement();
    layer.UndoElement();
    EXPECT_EQ(layer.ElementCount(), 0);
    EXPECT_EQ(layer.PointCount(), 0);
}

TEST_F(PlanTest, SelectingALockedLayerDoesNothingButDeselectingDoes) {
    layer.AddColumn(1, 1, 0, 0);
    layer.AddBeam(2, 2, 3, 3, 0, 0);
    layer.SelectAll(true);
    EXPECT_EQ(layer.SelCount(), 2);
    EXPECT_TRUE(layer.Points()[3].Selected);
    layer.Locked = true;
    layer.SelectAll(false);
    EXPECT_EQ(layer.SelCount(), 0);
    layer.SelectAll(true);
    EXPECT_EQ(layer.SelCount(), 0);
    layer.Locked = false;
    layer.Visible = false;
    layer.SelectAll(true);
    EXPECT_EQ(layer.SelCount(), 0);
    layer.Visible = true;
    layer.View_Cancel();
    EXPECT_EQ(layer.SelCount(), 0);
}

TEST_F(PlanTest, WallsBecomeInvertedBeamsOfTheStoreyHeight) {
    layer.SetSectionCount(2);
    layer.AddSection(1, 0.3f, 3.2f, 0); // the height, but a straight beam
    layer.AddSection(2, 0.4f, 3.2f, 1); // the height and inverted: taken
    layer.AddWall(0, 0, 5, 0, 0, 0.25f);
    layer.AddWall(0, 4, 5, 4, 0, 0.25f);
    layer.AddWall(0, 8, 5, 8, 0, 0.25f); // not selected
    layer.AddColumn(6, 6, 0, 0);
    for (const std::int32_t row : {1, 2, 4})
        layer.SelectElementRow(row, true);
    prompter.inputs = {"3,2"};
    layer.Walls2Beams();
    EXPECT_EQ(prompter.asked.back(), "Височина на етажа с фундаментната плоча - hет + hф =");
    EXPECT_FLOAT_EQ(layer.Hst, 3.2f);
    EXPECT_EQ(Element(1).EType, Beam);
    EXPECT_EQ(Element(1).Section, 2);
    EXPECT_EQ(Element(2).Section, 2);
    EXPECT_EQ(Element(3).EType, Wall);
    EXPECT_EQ(Element(4).Section, 0);
    EXPECT_EQ(layer.SectionCount(), 2);
    EXPECT_EQ(layer.Sections()[2].UseCount, 2);

    // A height without an inverted section appends one, 0.25 wide.
    layer.SelectAll(false);
    layer.SelectElementRow(3, true);
    prompter.inputs = {"2.5"};
    layer.Walls2Beams();
    ASSERT_EQ(layer.SectionCount(), 3);
    EXPECT_EQ(layer.Sections()[3], (quarnel::mesher::LayerSection{0.25f, 2.5f, 1, 1}));
    EXPECT_EQ(Element(3).Section, 3);

    // An empty answer or a cancel changes nothing.
    layer.AddWall(0, 12, 5, 12, 0, 0.25f);
    layer.SelectElementRow(5, true);
    prompter.inputs = {""};
    layer.Walls2Beams();
    layer.Walls2Beams();
    EXPECT_EQ(Element(5).EType, Wall);
    EXPECT_FLOAT_EQ(layer.Hst, 2.5f);

    // A height beyond any number is reported, and nothing changes.
    prompter.inputs = {"1E400"};
    layer.Walls2Beams();
    EXPECT_EQ(Element(5).EType, Wall);
    EXPECT_FLOAT_EQ(layer.Hst, 2.5f);
    ASSERT_FALSE(messages.errorBoxes.empty());
    EXPECT_EQ(messages.errorBoxes.back().rfind("6: ", 0), 0u) << messages.errorBoxes.back();
    EXPECT_NE(messages.errorBoxes.back().find("'Mesher'"), std::string::npos);
}

} // namespace
