// The readers of the load transfer over the hand-made files of
// tests/data/transfer: a VNK frame document, a plate's joint names and its
// support reactions; and the column reactions file written from what they
// read, against the file written by hand from its layout.
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "project/ColumnList.h"
#include "project/ColumnReactionsFile.h"
#include "project/FrameGeometryReader.h"
#include "project/PlateReactions.h"
#include "support/RecordingMessageSink.h"
#include "TransferFixtures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quarnel::project {
namespace {

using namespace quarnel::project::testing;

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

TEST(ReadFrameGeometry, JointsStoreysColumnWidthsAndRigidEnds) {
    std::istringstream in = TransferFile("house.d01");
    FrameGeometry frame;
    ASSERT_TRUE(ReadFrameGeometry(in, frame));
    EXPECT_EQ(frame.LoadCases, 2);
    struct Joint {
        float x, y, width;
        int storey;
    };
    // Every joint is the end of a column 0.4 deep; the storey links tie 3, 4
    // to storey 1 and 5, 6 to storey 2; the base joints belong to none.
    const Joint joints[] = {{0, 0, 0.4f, 0}, {6, 0, 0.4f, 0}, {0, 3, 0.4f, 1},
                            {6, 3, 0.4f, 1}, {0, 6, 0.4f, 2}, {6, 6, 0.4f, 2}};
    ASSERT_EQ(frame.Joints.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_FLOAT_EQ(frame.Joints[j].X, joints[j].x);
        EXPECT_FLOAT_EQ(frame.Joints[j].Y, joints[j].y);
        EXPECT_FLOAT_EQ(frame.Joints[j].ColumnWidth, joints[j].width);
        EXPECT_EQ(frame.Joints[j].Storey, joints[j].storey);
    }
    ASSERT_EQ(frame.Elements.size(), 6u);
    EXPECT_EQ(frame.Elements[4].First, 3);
    EXPECT_EQ(frame.Elements[4].Second, 4);
    // The beams take the offsets of rigid zone 1; the columns have none.
    EXPECT_FLOAT_EQ(frame.Elements[4].Offset1, 0.2f);
    EXPECT_FLOAT_EQ(frame.Elements[4].Offset2, -0.2f);
    EXPECT_FLOAT_EQ(frame.Elements[0].Offset1, 0.0f);
    EXPECT_FLOAT_EQ(frame.Elements[0].Offset2, 0.0f);
}

TEST(ReadFrameGeometry, AColumnWidthIsTheDeepestColumnAtTheJoint) {
    // Column 3 (joints 2-4) made of the 0.5 deep section 2: joints 2 and 4
    // take 0.5, joint 6 above keeps the larger of 0.4 and 0.5.
    const std::string text =
        Replaced(files::ReadWhole(TransferPath("house.d01")), "    3    2    4    3    1    1    0",
                 "    3    2    4    3    1    2    0");
    std::istringstream in(text);
    FrameGeometry frame;
    ASSERT_TRUE(ReadFrameGeometry(in, frame));
    EXPECT_FLOAT_EQ(frame.Joints[1].ColumnWidth, 0.5f);
    EXPECT_FLOAT_EQ(frame.Joints[3].ColumnWidth, 0.5f);
    EXPECT_FLOAT_EQ(frame.Joints[5].ColumnWidth, 0.4f);
}

TEST(ReadFrameGeometry, AnElementNamingWhatTheFrameLacksFailsWithItsMessage) {
    struct Case {
        const char* element; // element 4 as written
        const char* message;
    };
    const Case cases[] = {
        {"    4    4    7    3    1    1    0", "Несъществуващ възел зададен на елемент 4"},
        {"    4    0    6    3    1    1    0", "Несъществуващ възел зададен на елемент 4"},
        {"    4    4    6    3    1    3    0", "Несъществуващ тип сечение зададен на елемент 4"},
        {"    4    4    6    3    1    0    0", "Несъществуващ тип сечение зададен на елемент 4"},
        {"    4    4    6    3    1    1    2", "Несъществуващ тип БКЗ зададен на елемент 4"},
        {"    4    4    6    3    1    1   -1", "Несъществуващ тип БКЗ зададен на елемент 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped(sink);
        std::istringstream in(Replaced(files::ReadWhole(TransferPath("house.d01")),
                                       "    4    4    6    3    1    1    0", c.element));
        FrameGeometry frame;
        EXPECT_FALSE(ReadFrameGeometry(in, frame));
        EXPECT_TRUE(sink.Listed(c.message));
        EXPECT_TRUE(sink.errorBoxes.empty());
    }
}

TEST(ReadFrameGeometry, ADocumentCutShortRaisesInputPastEnd) {
    const std::string whole = files::ReadWhole(TransferPath("house.d01"));
    for (const char* cut : {"    3    2    4", "EWT", "  2  2    5"}) {
        SCOPED_TRACE(cut);
        std::istringstream in(whole.substr(0, whole.find(cut)));
        FrameGeometry frame;
        try {
            ReadFrameGeometry(in, frame);
            ADD_FAILURE() << "read to its end";
        } catch (const ProgramError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::InputPastEndOfFile);
        }
    }
}

TEST(ReadColumnNames, LatinCapitalKNamesSortedByCharacterCodes) {
    std::istringstream in = TransferFile("house.ns1");
    std::vector<ColumnEntry> columns;
    ReadColumnNames(in, 1, 2, 3, columns);
    // "k1", "Къгъл" (a Cyrillic К) and "A5" are no columns; K10 is named
    // twice and keeps its last joint, 7.
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].Name, "K10");
    EXPECT_EQ(columns[1].Name, "K2");
    EXPECT_EQ(columns[0].Joint, (std::vector<std::int32_t>{0, 7, 0}));
    EXPECT_EQ(columns[1].Joint, (std::vector<std::int32_t>{0, 2, 0}));
    ASSERT_EQ(columns[0].Value.size(), 3u);
    EXPECT_EQ(columns[0].Value[2], (std::vector<float>{0, 0, 0, 0}));

    // A second plate: K2 gets its joint there, K1 and K3 come in at their places.
    std::istringstream second("   11 K3\r\n   12 K2\r\n   13 K1\r\n");
    ReadColumnNames(second, 2, 2, 3, columns);
    std::vector<std::string> names;
    for (const ColumnEntry& c : columns)
        names.push_back(c.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"K1", "K10", "K2", "K3"}));
    EXPECT_EQ(columns[2].Joint, (std::vector<std::int32_t>{0, 2, 12}));
    EXPECT_EQ(columns[0].Joint, (std::vector<std::int32_t>{0, 0, 13}));
}

TEST(ReadColumnNames, TheFoundationsNamesGoToPlateZero) {
    std::istringstream in("    4 K1\r\n    9 K2\r\n");
    std::vector<ColumnEntry> columns;
    ReadColumnNames(in, 0, 0, 5, columns);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1].Joint, (std::vector<std::int32_t>{9}));
    ASSERT_EQ(columns[1].Value.size(), 1u);
    EXPECT_EQ(columns[1].Value[0].size(), 6u);
}

TEST(ReadPlateReactions, ReactionsAndShearsTimesTheCoefficient) {
    std::istringstream in = TransferFile("house.ls1");
    const PlateCaseReactions cases = ReadPlateReactions(in, 2, 1.5f);
    ASSERT_EQ(cases.size(), 2u);
    ASSERT_EQ(cases[0].size(), 6u);
    ASSERT_EQ(cases[1].size(), 5u);
    const PlateReaction& corner = cases[0][2];
    EXPECT_EQ(corner.Joint, 3);
    EXPECT_FLOAT_EQ(corner.X, 6);
    EXPECT_FLOAT_EQ(corner.Y, 0);
    EXPECT_FLOAT_EQ(corner.R1, 3);     // 2 x 1.5
    EXPECT_FLOAT_EQ(corner.R2, 4.5f);  // 3 x 1.5
    EXPECT_FLOAT_EQ(corner.R3, 37.5f); // 25 x 1.5
    ASSERT_EQ(corner.Edges.size(), 2u);
    EXPECT_FLOAT_EQ(corner.Edges[0].V, -18); // -12 x 1.5
    EXPECT_FLOAT_EQ(corner.Edges[0].Cx, -1);
    EXPECT_FLOAT_EQ(corner.Edges[0].Cy, 0);
    EXPECT_FLOAT_EQ(corner.Edges[1].V, 13.5f);
    EXPECT_FLOAT_EQ(corner.Edges[1].Cy, 1);
    EXPECT_TRUE(cases[0][5].Edges.empty()); // the column joint 7
    EXPECT_FLOAT_EQ(cases[1][2].R3, 18.75f);
}

TEST(ReadPlateReactions, OnlyTheProjectsUserCasesAreRead) {
    std::istringstream one = TransferFile("house.ls1");
    EXPECT_EQ(ReadPlateReactions(one, 1, 1).size(), 1u);
    std::istringstream three = TransferFile("house.ls1");
    EXPECT_EQ(ReadPlateReactions(three, 3, 1).size(), 2u);
    const std::string whole = files::ReadWhole(TransferPath("house.ls1"));
    std::istringstream cut(whole.substr(0, whole.rfind("    7")));
    EXPECT_THROW(ReadPlateReactions(cut, 2, 1), ProgramError);
}

TEST(ColumnReactionsFile, NamedByTheCaseOfTheProjectsExtension) {
    EXPECT_EQ(ColumnReactionsFileName("/work/house.dvk"), "/work/house.k");
    EXPECT_EQ(ColumnReactionsFileName("/work/HOUSE.DVK"), "/work/HOUSE.K");
    EXPECT_THROW(ColumnReactionsFileName("/work/house"), ProgramError);
}

TEST(ColumnReactionsFile, StoreysFromTheTopWithRunningSumsOfTheColumns) {
    // Storey 3 has no plate; storeys 2 and 1 share plate 1, so each column
    // adds its plate reaction twice on the way down. The combination takes
    // 1.35 and 1.5 of the user cases; its 1.0 of E adds nothing.
    const ProjectData data = TransferProject();
    std::vector<ColumnEntry> columns;
    std::istringstream names = TransferFile("house.ns1");
    ReadColumnNames(names, 1, 1, 3, columns);
    std::istringstream file = TransferFile("house.ls1");
    PlateCaseReactions reactions = ReadPlateReactions(file, 2, 1);
    TakeColumnReactions(data, 1, reactions, columns);
    EXPECT_EQ(ComposeColumnReactions(data, columns), files::ReadWhole(TransferPath("house.k")));
    // The columns' records are taken out of the plate's reactions.
    EXPECT_EQ(reactions[0][1].Joint, -1);
    EXPECT_EQ(reactions[0][5].Joint, -1);
    EXPECT_EQ(reactions[1][4].Joint, -1);
    EXPECT_EQ(reactions[0][0].Joint, 1);
}

TEST(ColumnReactionsFile, AColumnWhoseSumComesBackToZeroKeepsItsPlace) {
    // Storey 3 on plate 1, storey 2 on none, storey 1 on plate 2. K1 takes
    // -5 on plate 1 and +5 on plate 2: at storey 1 its sum is 0 and prints
    // as blanks, and K2 after it stays in its own columns.
    ProjectData data = TransferProject();
    data.Cases.resize(5);
    data.Combos.assign(5, std::vector<float>(1, 0.f));
    data.NPlates = 2;
    data.Storeys[3].Plate = 1;
    data.Storeys[2].Plate = 0;
    data.Storeys[1].Plate = 2;
    const ColumnEntry k1{"K1", {0, 1, 1}, {{0, 0}, {0, -5}, {0, 5}}};
    const ColumnEntry k2{"K2", {0, 2, 2}, {{0, 0}, {0, 7}, {0, 1}}};
    const std::string text = ComposeColumnReactions(data, {k1, k2});
    EXPECT_NE(text.find("\r\n  3    -5.000     7.000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n  2                    \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n  1               8.000\r\n"), std::string::npos);
}

} // namespace
} // namespace quarnel::project
