// Result queries on models whose results are set in the test: the
// inspector's grids, the plate reactions file, the column loads of a
// building frame.
#include <gtest/gtest.h>

#include <sstream>

#include "files/ResultModels.h"
#include "files/ResultQueries.h"
#include "model/Functions.h"
#include "model/ModelInvariants.h"
#include "platform/CodePage.h"

using namespace quarnel;
using files_test::AddElement;
using files_test::AddJoint;
using files_test::SetCasesAndCombos;

namespace {

constexpr int32_t kFixed = 7; // built-in support row: restrained in every direction

class ResultQueriesTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& bad : model_test::CheckModelInvariants(frame))
            ADD_FAILURE() << bad;
    }

    // Result rows with these names (combination number 0 for a load case),
    // every result array sized to them and zero.
    void SetRows(const std::vector<std::pair<std::string, int32_t>>& rows) {
        frame.PostCases.assign(1, PostCaseRecord{});
        for (const auto& [name, combination] : rows)
            frame.PostCases.push_back({name, combination, 0});
        const std::size_t n = rows.size() + 1;
        for (JointRecord& j : frame.JointTable)
            j.Displacements.assign(n, {});
        for (ElementRecord& e : frame.ElementTable) {
            e.EndM.assign(n, {});
            e.EndN.assign(n, {});
            e.EndQ.assign(n, {});
        }
    }

    void AddReaction(int32_t joint) {
        ReactionRecord r;
        r.Joint = joint;
        r.Values.assign(Rows(frame.PostCases) + 1, {});
        frame.Reactions.push_back(r);
    }

    clsFrame frame;
};

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(platform::DecodeText(bytes, platform::CodePage::Windows1251));
    for (std::string line; std::getline(in, line);) {
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "line without CR LF: " << line;
        if (!line.empty()) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST_F(ResultQueriesTest, PostCaseTextsAsTheInspectorShowsThem) {
    frame.SetStructureType(3);
    SetRows({{"ЗEMETPЪC - ФOPMA 1", 0}, {"Комбинация 2 Sig++ XY", 2}, {"№ 1 Товар\t1.1", 0}});
    EXPECT_EQ(files::GetPostCaseText(frame, 1), "Земетръс - Форма 1");
    EXPECT_EQ(files::GetPostCaseText(frame, 2), "Комб. 2 Sig++ XY");
    EXPECT_EQ(files::GetPostCaseText(frame, 3), "№ 1 Товар 1.1");
}

TEST_F(ResultQueriesTest, ElementGridOfAGrillageNamesTheTorsion) {
    frame.SetStructureType(2);
    AddJoint(frame, 0, 0);
    AddJoint(frame, 2, 0);
    AddElement(frame, 1, 2);
    SetRows({{"Товар", 0}});
    ElementRecord& e = frame.ElementTable[1];
    e.EndM[1] = {12.34f, -5.0f};
    e.EndN[1] = {1.0f, 2.0f};
    e.EndQ[1] = {3.05f, -4.0f};
    files::ResultGrid grid{"old", {"old row"}};
    files::GetElementResults(frame, 1, grid);
    EXPECT_EQ(grid.Headings, "Състояние                |Възел  |M            |T            |Q     "
                             "       |Възел  |M            |T            |Q            ");
    ASSERT_EQ(grid.Rows.size(), 1u);
    EXPECT_EQ(grid.Rows[0], "Товар\t1\t12.3\t1.0\t3.1\t2\t-5.0\t2.0\t-4.0");
}

TEST_F(ResultQueriesTest, JointGridShowsDisplacementsTimes1000OrReactions) {
    frame.SetStructureType(3);
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 0, 3);
    AddElement(frame, 1, 2);
    SetRows({{"E", 0}, {"№ 1 Товар", 0}, {"Комбинация 1 Sig-    ", 1}});
    frame.JointTable[2].Displacements[2] = {0.0012f, -0.0005f, 0.0f};
    AddReaction(1);
    frame.Reactions[1].Values[2] = {1.5f, -20.0f, 0.25f};

    files::ResultGrid grid;
    files::GetJointResults(frame, 2, grid);
    EXPECT_EQ(grid.Headings, "Състояние                |Ux          |Uy          |Rz          ");
    // A building frame's joint grid ends before its first combination row.
    ASSERT_EQ(grid.Rows.size(), 2u);
    EXPECT_EQ(grid.Rows[1], "№ 1 Товар\t1.20\t-0.50\t0.00");

    files::GetJointResults(frame, 1, grid);
    EXPECT_EQ(grid.Headings, "Състояние                |Fx          |Fy          |Mz          ");
    ASSERT_EQ(grid.Rows.size(), 2u);
    EXPECT_EQ(grid.Rows[1], "№ 1 Товар\t1.50\t-20.00\t0.25");
}

TEST_F(ResultQueriesTest, JointGridRowWithoutValuesShowsTheNameAlone) {
    frame.SetStructureType(1);
    AddJoint(frame, 0, 0);
    AddJoint(frame, 1, 0);
    AddElement(frame, 1, 2);
    SetRows({{"Товар", 0}, {"Комбинация 1", 1}});
    frame.JointTable[2].Displacements.resize(2); // the combination was not formed
    files::ResultGrid grid;
    files::GetJointResults(frame, 2, grid);
    ASSERT_EQ(grid.Rows.size(), 2u);
    EXPECT_EQ(grid.Rows[1], "Комб. 1");
}

TEST_F(ResultQueriesTest, PlateReactionsWithTheShearsOfTheBeamsAtEachSupport) {
    // A beam leaving the support towards the left (180 degrees) has its shear
    // written with the sign reversed; one leaving upwards (90 degrees) keeps it.
    frame.SetStructureType(2);
    AddJoint(frame, 1, 2, kFixed);
    AddJoint(frame, -2, 2);
    AddJoint(frame, 1, 4);
    AddElement(frame, 1, 2);
    AddElement(frame, 1, 3);
    SetCasesAndCombos(frame, {"Плоча\t1"}, {{1.0f}});
    SetRows({{"№ 1 Плоча", 0}});
    AddReaction(1);
    frame.Reactions[1].Values[1] = {1.0f, -2.0f, 3.0f};
    frame.ElementTable[1].EndQ[1] = {5.0f, 0.0f};
    frame.ElementTable[2].EndQ[1] = {7.0f, 0.0f};
    std::ostringstream out;
    files::SaveReactions(frame, out);
    const std::vector<std::string> expected = {
        "    1",
        "Плоча\t1",
        "    1",
        "    1     1.000     2.000",
        "     1.000    -2.000     3.000",
        " 2 ",
        "    -5.000    -1.000     0.000",
        "     7.000     0.000     1.000",
    };
    EXPECT_EQ(Lines(out.str()), expected);
}

namespace {

// The column loads file: base level 0, storeys 1 and 2 with tops at 3 and 6.
// Storey 2 also lists a column 0.15 off the frame's plane, which is skipped
// with its value line.
std::string ColumnLoadsFile() {
    auto column = [](float x, float y, float top) {
        return Functions::FormatFixed(x, 10, 3) + Functions::FormatFixed(y, 10, 3) +
               Functions::FormatFixed(top, 10, 3) + Functions::FL(1, 5) + "\r\n";
    };
    auto values = [](float bottom, float top) {
        std::string line = Functions::FormatFixed(bottom, 10, 3);
        for (int k = 0; k < 4; ++k)
            line += Functions::FormatFixed(99.0, 10, 3);
        line += Functions::FormatFixed(top, 10, 3);
        for (int k = 0; k < 4; ++k)
            line += Functions::FormatFixed(99.0, 10, 3);
        return line + "\r\n";
    };
    return " 2 \r\n     0.000\r\n 1 \r\n" + column(0, 0, 3) + values(-200, -180) + " 2 \r\n" +
           column(0, 0.15f, 6) + values(-999, -999) + column(0, 0, 6) + values(-100, -80);
}

} // namespace

TEST_F(ResultQueriesTest, ColumnLoadsInterpolateEachStoreyBetweenItsOwnLevels) {
    frame.SetStructureType(3);
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 0, 3);
    AddJoint(frame, 0, 6);
    AddElement(frame, 1, 2);
    AddElement(frame, 2, 3);
    SetRows({{"№ 1 Товар", 0}});
    AddReaction(1);
    std::istringstream in(ColumnLoadsFile());
    files::ReadColumnLoads(frame, in);
    const ElementRecord& lower = frame.ElementTable[1];
    const ElementRecord& upper = frame.ElementTable[2];
    EXPECT_FLOAT_EQ(lower.EndN[1][0], -200.0f); // the base level: the value a exactly
    EXPECT_FLOAT_EQ(lower.EndN[1][1], -180.0f);
    EXPECT_FLOAT_EQ(upper.EndN[1][0], -100.0f); // the bottom of storey 2 lies at 3
    EXPECT_FLOAT_EQ(upper.EndN[1][1], -80.0f);
    // The vertical reaction: sin 90 degrees times the column's axial force.
    EXPECT_NEAR(frame.Reactions[1].Values[1][1], -200.0, 1e-4);
}

TEST_F(ResultQueriesTest, ColumnLoadsFileWithoutColumnsLeavesTheReactions) {
    frame.SetStructureType(3);
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 0, 3);
    AddElement(frame, 1, 2);
    SetRows({{"№ 1 Товар", 0}});
    AddReaction(1);
    frame.Reactions[1].Values[1] = {1, 2, 3};
    std::istringstream in(" 1 \r\n     0.000\r\n 0 \r\n");
    files::ReadColumnLoads(frame, in);
    EXPECT_FLOAT_EQ(frame.Reactions[1].Values[1][1], 2.0f);
}

TEST_F(ResultQueriesTest, ColumnEndsOfABuildingFrameByStoreyAndSide) {
    frame.SetStructureType(3);
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 0, 3);
    AddJoint(frame, 0, 6);
    AddJoint(frame, 4, 3);
    AddElement(frame, 1, 2);
    AddElement(frame, 2, 3);
    AddElement(frame, 2, 4); // a beam: not a column
    for (int32_t joint : {2, 3}) {
        FloorLinkRecord storey;
        AppendToArray(storey.Joints, joint);
        frame.FloorTable.push_back(storey);
    }
    SetRows({{"№ 1 Товар", 0}});
    frame.ElementTable[1].EndN[1] = {-200, -180};
    frame.ElementTable[2].EndN[1] = {-100, -80};
    frame.ElementTable[2].EndM[1] = {5, -6};
    const std::vector<files::ColumnEnd> ends = files::GetColumnLoads(frame);
    ASSERT_EQ(ends.size(), 5u);
    const int32_t storeys[] = {1, 1, 2, 2}, sides[] = {0, 1, 0, 1};
    const float axial[] = {-200, -180, -100, -80};
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(ends[k].Stor, storeys[k - 1]) << k;
        EXPECT_EQ(ends[k].Side, sides[k - 1]) << k;
        EXPECT_FLOAT_EQ(ends[k].X, 0.0f);
        EXPECT_FLOAT_EQ(ends[k].N[1], axial[k - 1]) << k;
    }
    EXPECT_FLOAT_EQ(ends[4].M[1], -6.0f);
    // The joints keep their own Ids.
    for (int32_t j = 1; j <= 4; ++j)
        EXPECT_EQ(frame.JointTable[j].Id, j);
}

TEST_F(ResultQueriesTest, UnitWeightOfMaterialOne) {
    frame.SetStructureType(1);
    frame.MaterialTable[1].G = 78.5f;
    EXPECT_FLOAT_EQ(files::GetG(frame), 78.5f);
}
