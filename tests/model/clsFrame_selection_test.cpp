// The selection lists: select all, deselect all, typed lists of numbers and
// property queries; the partition is checked after every test.
#include <gtest/gtest.h>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::BuildBeamRow;
using model_test::FrameTest;
using model_test::List;

namespace {

class SelectionTest : public FrameTest {
protected:
    void SetUp() override { frame.SetStructureType(1); }
};

TEST_F(SelectionTest, QuickSelectListsRangesAndSeries) {
    BuildBeamRow(frame, 20);
    struct Case {
        const char* list;
        LongList selected;
        const char* message;
    };
    const Case cases[] = {
        {"3,1", List({1, 3}), nullptr},
        {"10-1-1", List({1, 10}), nullptr},
        {"4-7", List({4, 5, 6, 7}), nullptr},
        {"2-8-20", List({2, 8, 14, 20}), nullptr},
        {"18-25", List({18, 19, 20}), nullptr},
        {"1-10-3", List({}), "Стоп!Невалидна стъпка 1-10-3"},
        {"5-5-9", List({}), "Стоп!Невалидна стъпка 5-5-9"},
        {"5-", List({}), "Стоп!Невалидна стъпка 5-0-0"},
        {"1 2", List({}), "Невалиден знак ' '"},
        {"1-2-3-4", List({}), "Твърде много тирета 1-2-3-"},
        // Empty items and repeated numbers select each row once, never row 0.
        {",1-5,3,,", List({1, 2, 3, 4, 5}), nullptr},
        {"0", List({}), nullptr},
    };
    for (const Case& c : cases) {
        ClearMessages();
        frame.QuickSelect(c.list, 1);
        EXPECT_EQ(frame.SelElements, c.selected) << c.list;
        if (c.message)
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.list;
        else
            EXPECT_TRUE(Messages().empty()) << c.list;
        model_test::ExpectInvariants(frame);
    }
}

TEST_F(SelectionTest, QuickSelectOfJointsKeepsTheOtherRowsOnce) {
    BuildBeamRow(frame, 14);
    frame.QuickSelect("2-8-20", 2);
    EXPECT_EQ(frame.SelJoints, List({2, 8, 14}));
    EXPECT_EQ(Rows(frame.UnselJoints), 12);
    frame.QuickSelect("", 2);
    EXPECT_EQ(frame.SelJoints, List({2, 8, 14})) << "an empty list changes nothing";
}

TEST_F(SelectionTest, DoubleSelectionCannotCorruptUseCounts) {
    BuildBeamRow(frame, 3);
    frame.AddMaterial(1, 0, 0, 0, 0);
    frame.QuickSelect("2,2,2-3", 1);
    frame.SetProperty(pkMaterials, 2, true);
    EXPECT_EQ(frame.MaterialTable[2].Use, 2);
    EXPECT_EQ(frame.MaterialTable[1].Use, 1);
}

TEST_F(SelectionTest, SelectAllFollowsTheFiltersAndTheLock) {
    BuildBeamRow(frame, 3);
    frame.Locked = true;
    frame.SelectAll();
    EXPECT_EQ(Rows(frame.SelElements), 0);
    frame.Locked = false;
    frame.Filter(false, true, false);
    frame.SelectAll();
    EXPECT_EQ(frame.SelElements, List({1, 2, 3}));
    EXPECT_EQ(Rows(frame.SelJoints), 0);
    frame.Filter(true, true, true);
    frame.JointLabels = 0; // joints not drawn: not picked
    frame.SelectAll();
    EXPECT_EQ(Rows(frame.SelJoints), 0);
    frame.JointLabels = 3;
    frame.SelectAll();
    EXPECT_EQ(frame.SelJoints, List({1, 2, 3, 4}));
    EXPECT_EQ(Rows(frame.UnselJoints), 0);
    EXPECT_EQ(Rows(frame.SelectedAreas()), 0);
    frame.DeSelectAll();
    EXPECT_EQ(frame.UnselElements, List({1, 2, 3}));
}

class QueryTest : public SelectionTest {
protected:
    // Elements 1..4 of materials 1..4; elements 5..8 the same materials,
    // arbitrary section 2; element 8 vertical.
    void SetUp() override {
        SelectionTest::SetUp();
        model_test::Build(
            frame, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {8, 3}},
            {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {9, 10}});
        for (int m = 2; m <= 4; ++m)
            frame.AddMaterial(static_cast<float>(m), 0, 0, 0, 0);
        frame.AddSection(1, 1, 1, 1, 1, 1, 0);
        for (int m = 2; m <= 4; ++m) {
            frame.QuickSelect(std::to_string(m) + "," + std::to_string(m + 4), 1);
            frame.SetProperty(pkMaterials, m, true);
        }
        frame.QuickSelect("5-8", 1);
        frame.SetProperty(pkSections, 2, true);
    }
};

TEST_F(QueryTest, TermsJoinedByOrAndAndNot) {
    struct Case {
        const char* query;
        LongList selected;
    };
    const Case cases[] = {
        {"OR MAT = 1 OR MAT = 2 OR MAT = 3 OR MAT = 4 ", List({1, 2, 3, 4, 5, 6, 7, 8})},
        {"MAT = 2 AND NOT SEC = 2 ", List({2})},
        {"mat=1", List({1, 5})},
        {"DIR=1", List({8})},
        {"DIR=0", List({1, 2, 3, 4, 5, 6, 7})},
        {"SEC = 2 AND MAT = 3 OR TYP = 7 ", List({7})},
        {"MAT = 1.5 ", List({2, 6})}, // a whole number, halves to even
        {"XYZ = 1 ", List({})},       // an unknown key holds for nothing
        {"MAT = 1 OR XYZ = 1 ", List({1, 5})},
    };
    for (const Case& c : cases) {
        frame.QSelByProp(c.query);
        EXPECT_EQ(frame.SelElements, c.selected) << c.query;
        model_test::ExpectInvariants(frame);
    }
}

TEST_F(QueryTest, BadQueriesChangeNothing) {
    frame.QuickSelect("3", 1);
    for (const char* query : {"MAT 1", "MAT = 1  ", "=1", "MAT = X "}) {
        frame.QSelByProp(query);
        EXPECT_EQ(frame.SelElements, List({3})) << query;
    }
    EXPECT_EQ(sink.plainBoxes.size(), 3u);
    EXPECT_EQ(sink.plainBoxes[0], "Невалидна заявка за избор.");
    EXPECT_TRUE(Reported("13: Type mismatch"));
}

TEST_F(QueryTest, QueryTakesASelectionBackUp) {
    frame.QuickSelect("1,2", 1);
    frame.QSelByProp("MAT = 4 ");
    EXPECT_EQ(frame.SelElements, List({4, 8}));
    frame.Undo();
    EXPECT_EQ(frame.SelElements, List({1, 2}));
}

} // namespace
