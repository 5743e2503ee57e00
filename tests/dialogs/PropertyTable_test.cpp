// The transfer between a property table of the model and the rows of its
// grid window, and between the joints and the rows of the joint table:
// rows read and written back unchanged, the first shown row of the supports,
// empty tables, the grillage headers, the shared steel table, use counts
// taken from the model at the moment of writing, cells that are no numbers.
#include "dialogs/JointTable.h"
#include "dialogs/PropertyTable.h"
#include "model/ErrorMessageText.h"
#include "model/FrameBuilder.h"
#include "model/ModelInvariants.h"

#include <gtest/gtest.h>

using namespace quarnel;
using quarnel::dialogs::JointTable;
using quarnel::dialogs::PropertyTable;
namespace TableText = quarnel::dialogs::TableText;

namespace {

class PropertyRowsTest : public model_test::FrameTest {
protected:
    void SetUp() override {
        frame.SetStructureType(1);
        // Four elements on five joints, so that rows can be in use.
        model_test::BuildBeamRow(frame, 4);
    }

    // Every row of the kind's table as the model's own text, use count last.
    std::vector<std::string> ModelRows(std::int32_t kind) {
        std::vector<std::string> rows;
        const std::int32_t first = kind == pkSprings ? 8 : 1;
        for (std::int32_t i = first; i <= frame.Count(kind).value_or(0); ++i) {
            std::int32_t use = -1;
            rows.push_back(frame.PropertyText(i, kind, use, "|").value_or("?") + " use " +
                           std::to_string(use));
        }
        return rows;
    }

    // Gives row `row` of the kind to the elements (kind 9: joints) of the list.
    void Give(std::int32_t kind, std::int32_t row, const std::string& list) {
        frame.QuickSelect(list, kind == pkSprings ? 2 : 1);
        ASSERT_TRUE(frame.SetProperty(kind, row, true));
    }

    static void NoChange() {}
};

// Two rows of every kind, with values that differ in every column and with
// uses; reading them into grid rows and writing those back changes nothing.
TEST_F(PropertyRowsTest, SaveWithoutEditsGivesEveryRowBackUnchanged) {
    frame.AddSpring(1, 2, 3, 4, 5, 6, 0);
    frame.AddSpring(-1, 0.5f, 7, 8, 9, 10, 0);
    frame.AddMaterial(2.1e8f, 0.3f, 1.2e-5f, 78.5f, 0);
    frame.AddSection(1e-4f, 0.02f, 0.015f, 0.2f, 0.4f, 0.21f, 0);
    frame.AddTsection(0.3f, 0.6f, 1.2f, 0.12f, 0.5f, 0.15f, 0);
    frame.AddOffset(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0, false);
    frame.AddOffset(0.7f, 0.8f, 0.9f, 1.1f, 1.2f, 1.3f, 0, false);
    frame.AddDesignMaterial(pkConcrete, "C20/25", 3e7f, 13.3f, 1.0f, 20, 1.5f, 0.0035f, 0);
    frame.AddDesignMaterial(pkConcrete, "C25/30", 3.1e7f, 16.7f, 1.2f, 25, 1.8f, 0.0035f, 0);
    frame.AddSteel("S235", "Лист", 10, 2.1e8f, 21.5f, 23.5f, 36, 23.5f, 0);
    frame.AddSteel("S355", "Профил", 16, 2.1e8f, 30, 35.5f, 49, 35.5f, 0);
    Give(pkSprings, 9, "2,4");
    Give(pkMaterials, 2, "1,3");
    Give(pkSections, 2, "2");
    Give(pkTSections, 2, "4");
    Give(pkOffsets, 2, "1");
    Give(pkConcrete, 2, "1-3");
    Give(pkSteel, 2, "4");

    for (const std::int32_t kind : {pkSprings, pkMaterials, pkSections, pkTSections, pkOffsets,
                                    pkConcrete, pkBars, pkHoops, pkSteel}) {
        SCOPED_TRACE(kind);
        const std::vector<std::string> before = ModelRows(kind);
        PropertyTable table(frame, kind);
        int changes = 0;
        table.Write(table.Rows(), [&] { ++changes; });
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(ModelRows(kind), before);
        model_test::ExpectInvariants(frame);
    }
}

TEST_F(PropertyRowsTest, TheSupportsStartAtModelRowEight) {
    frame.AddSpring(100, 200, 300, 0, 0, 0, 0);
    frame.AddSpring(400, 500, 600, 0, 0, 0, 0);
    Give(pkSprings, 8, "1");
    PropertyTable table(frame, pkSprings);
    const TableText::Block rows = table.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (TableText::Row{"1", "100", "200", "300", "0", "0", "0"}));
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(table.PropertyNumber(0), 0) << "the header row: no support";
    EXPECT_EQ(table.PropertyNumber(1), 8);
    EXPECT_EQ(table.PropertyNumber(2), 9);
    EXPECT_EQ(table.Use(1), 1);
    EXPECT_EQ(table.Use(2), 0);
    EXPECT_EQ(table.Use(3), 0) << "a row the model has not got";
}

TEST_F(PropertyRowsTest, AnEmptySpringsTableShowsOneRowAndSavesOneSpringOfZeros) {
    PropertyTable table(frame, pkSprings);
    const TableText::Block rows = table.Rows();
    EXPECT_EQ(rows, (TableText::Block{{"1"}}));
    table.Write(rows, NoChange);
    ASSERT_EQ(frame.Count(pkSprings), 8);
    const SpringRecord& spring = frame.SpringTable[8];
    EXPECT_EQ(std::vector<float>({spring.Kx, spring.Ky, spring.Km, spring.Kxy, spring.Kxm,
                                  spring.Kym}),
              std::vector<float>(6, 0.0f));
    EXPECT_EQ(spring.Use, 0);
    EXPECT_EQ(frame.SpringTable[1].Kx, -1) << "the built-in kinds stay";
}

// The headers of the grid; a grillage names the stiffnesses and the torsion.
TEST_F(PropertyRowsTest, AGrillageShowsItsOwnHeadersOverTheSameSetters) {
    auto headers = [this](std::int32_t kind) {
        std::vector<std::string> names;
        for (const auto& column : TableText::FormatColumns(PropertyTable(frame, kind).Format()))
            names.push_back(column.header);
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(headers(pkSprings), (Names{"N", "KX", "KY", "KRZ", "KXY", "KXZ", "KYZ"}));
    EXPECT_EQ(headers(pkSections), (Names{"N", "I", "A", "AQ", "b", "h", "yc"}));
    frame.SetStructureType(2);
    EXPECT_EQ(headers(pkSprings), (Names{"N", "KRX", "KRY", "KZ", "KXY", "KXZ", "KYZ"}));
    EXPECT_EQ(headers(pkSections), (Names{"N", "I", "It", "AQ", "b", "h", "yc"}));
    PropertyTable sections(frame, pkSections);
    sections.Write({{"G1", "1", "2", "3", "4", "5", "6"}}, NoChange);
    EXPECT_EQ(frame.SectionTable[1].A, 2) << "It goes where A goes";
    EXPECT_EQ(headers(pkSteel), (Names{"N", "Тип", "Изделие", "t [mm]", "E", "Ru", "Ry", "Run",
                                       "Ryn"}));
}

TEST_F(PropertyRowsTest, LabelsTitlesAndLimitsOfTheKinds) {
    EXPECT_EQ(PropertyTable(frame, pkTSections).Rows()[0][0], "R1");
    EXPECT_EQ(PropertyTable(frame, pkSections).Rows()[0][0], "G1");
    EXPECT_EQ(PropertyTable(frame, pkTSections).NewRowLabel(3), "R3");
    EXPECT_EQ(PropertyTable(frame, pkSections).NewRowLabel(3), "3");
    EXPECT_EQ(PropertyTable(frame, pkConcrete).Min(), 6);
    EXPECT_EQ(PropertyTable(frame, pkConcrete).ColString(), 1);
    EXPECT_EQ(PropertyTable(frame, pkSteel).ColString(), 2);
    EXPECT_EQ(PropertyTable(frame, pkSteel).Min(), 6);
    frame.SetJob(2);
    EXPECT_EQ(PropertyTable(frame, pkSteel).Min(), 3);
    EXPECT_EQ(PropertyTable(frame, pkMaterials).Min(), 2);
    EXPECT_EQ(PropertyTable(frame, pkSprings).AllQuestion(2),
              "Задаване на Опори тип 2 на всички възли?");
    EXPECT_EQ(PropertyTable(frame, pkMaterials).AllQuestion(1),
              "Задаване на Материали тип 1 на всички елементи?");
    EXPECT_EQ(PropertyTable(frame, pkMaterials).InUseText(5),
              "Материали тип 5 не е свободен и не може да бъде изтрит.");
    EXPECT_THROW(PropertyTable(frame, pkJoints), ProgramError);
}

TEST_F(PropertyRowsTest, TheTwoReinforcementKindsShowAndWriteOneTable) {
    frame.AddDesignMaterial(pkBars, "B420", 2e8f, 36.5f, 36.5f, 42, 42, 0.01f, 0);
    EXPECT_EQ(PropertyTable(frame, pkBars).Rows(), PropertyTable(frame, pkHoops).Rows());
    EXPECT_EQ(PropertyTable(frame, pkBars).Title(), "Стомани - надлъжна армировка");
    EXPECT_EQ(PropertyTable(frame, pkHoops).Title(), "Стомани - напречна армировка");
    PropertyTable(frame, pkHoops).Write({{"1", "B500", "2e8", "43.5", "43.5", "50", "50", "0.01"}},
                                        NoChange);
    EXPECT_EQ(PropertyTable(frame, pkBars).Rows()[0][1], "B500");
}

// The window is modeless: between reading the rows and writing them back,
// another command gave material 3 to an element. The write keeps the counts
// the model has now, not those it had when the rows were read.
TEST_F(PropertyRowsTest, WritingTakesTheUseCountsOfTheModelNow) {
    frame.AddMaterial(1, 0, 0, 0, 0);
    frame.AddMaterial(2, 0, 0, 0, 0);
    PropertyTable table(frame, pkMaterials);
    const TableText::Block shown = table.Rows();
    EXPECT_EQ(table.Use(3), 0);
    Give(pkMaterials, 3, "2");
    EXPECT_EQ(table.Use(3), 1);
    table.Write(shown, NoChange);
    EXPECT_EQ(frame.MaterialTable[3].Use, 1);
    EXPECT_EQ(frame.MaterialTable[1].Use, 3);
    // Rows past the grid that are in use now stay: no element points past
    // the table.
    table.Write({shown[0]}, NoChange);
    EXPECT_EQ(frame.Count(pkMaterials), 3);
    EXPECT_EQ(frame.MaterialTable[3].E, 2);
}

TEST_F(PropertyRowsTest, ACellBeyondSinglePrecisionChangesNothing) {
    const std::vector<std::string> before = ModelRows(pkMaterials);
    PropertyTable table(frame, pkMaterials);
    bool changed = false;
    try {
        table.Write({{"1", "1e40", "0.2", "0", "25"}}, [&] { changed = true; });
        ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::Overflow);
        EXPECT_EQ(error.Description(),
                  "Ред 1, колона E: \"1e40\" е извън обхвата на числата.");
    }
    EXPECT_FALSE(changed) << "no undo copy for a write that never happens";
    EXPECT_EQ(ModelRows(pkMaterials), before);
    // Anything else reads as a number: a decimal comma, and no number as 0.
    table.Write({{"1", "2,5", "x", "", "25"}}, NoChange);
    EXPECT_EQ(frame.MaterialTable[1].E, 2.5f);
    EXPECT_EQ(frame.MaterialTable[1].N, 0.0f);
}

class JointRowsTest : public model_test::FrameTest {
protected:
    void SetUp() override { frame.SetStructureType(1); }
};

TEST_F(JointRowsTest, AModelWithoutJointsShowsOneRowSavedAsJointOneAtTheOrigin) {
    JointTable joints(frame);
    EXPECT_EQ(joints.Rows(), (TableText::Block{{"1", "", ""}}));
    joints.Write(joints.Rows(), [] {});
    ASSERT_EQ(frame.JointCount(), 1);
    EXPECT_EQ(frame.JointTable[1].X, 0);
    EXPECT_EQ(frame.JointTable[1].Y, 0);
}

TEST_F(JointRowsTest, CoordinatesAreWrittenAndFreeJointsPastTheRowsRemoved) {
    // Joints 1..3 carry two elements; joints 4 and 5 are free.
    model_test::Build(frame, {{0, 0}, {3, 0}, {3, 4}, {6, 0}, {6, 4}}, {{1, 2}, {2, 3}});
    JointTable joints(frame);
    TableText::Block rows = joints.Rows();
    EXPECT_EQ(rows[2], (TableText::Row{"3", "3", "4"}));
    EXPECT_EQ(joints.Use(2), 2);
    EXPECT_EQ(joints.Use(5), 0);
    rows.resize(3);
    rows[2][1] = "2,5";
    joints.Write(rows, [] {});
    EXPECT_EQ(frame.JointCount(), 3);
    EXPECT_EQ(frame.JointTable[3].X, 2.5f);
    // The element from joint 2 (3, 0) to joint 3 (2.5, 4): its new length.
    EXPECT_NEAR(frame.ElementTable[2].Length, std::hypot(0.5, 4.0), 1e-6);
    // A joint an element uses stays though its row is gone.
    joints.Write({rows[0]}, [] {});
    EXPECT_EQ(frame.JointCount(), 3);
}

TEST_F(JointRowsTest, ABadCoordinateNamesItsCellAndChangesNothing) {
    model_test::Build(frame, {{1, 1}}, {});
    JointTable joints(frame);
    EXPECT_THROW(joints.Write({{"1", "5", "1e39"}}, [] { ADD_FAILURE() << "changed"; }),
                 ProgramError);
    EXPECT_EQ(frame.JointTable[1].X, 1);
}

} // namespace
