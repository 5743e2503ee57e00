// The property tables: counting, text, assignment with use counts, emptying,
// purging with renumbering, appending and copying element properties.
#include <gtest/gtest.h>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::BuildBeamRow;
using model_test::FrameTest;
using model_test::List;

namespace {

class PropertiesTest : public FrameTest {
protected:
    void SetUp() override { frame.SetStructureType(1); }
    void Select(const std::string& list) { frame.QuickSelect(list, 1); }
};

TEST_F(PropertiesTest, CountOfANewModel) {
    EXPECT_EQ(frame.Count(pkSprings), 7);
    EXPECT_EQ(frame.Count(pkMaterials), 1);
    EXPECT_EQ(frame.Count(pkSections), 1);
    EXPECT_EQ(frame.Count(pkTSections), 1);
    EXPECT_EQ(frame.Count(pkBeams), std::nullopt) << "beams only in a grillage";
    EXPECT_EQ(frame.Count(pkLibrarySections), 0);
    EXPECT_FALSE(Reported("Стоп!Несъществуващо свойство."));
    EXPECT_EQ(frame.Count(21), std::nullopt);
    EXPECT_EQ(frame.Count(-1), std::nullopt);
    EXPECT_TRUE(Reported("Стоп!Несъществуващо свойство."));
    frame.SetStructureType(2);
    EXPECT_EQ(frame.Count(pkBeams), 0);
    EXPECT_EQ(frame.Count(pkAreaSections), 0);
}

TEST_F(PropertiesTest, PropertyTextOfEachKind) {
    int32_t use = -5;
    EXPECT_EQ(frame.PropertyText(1, pkSections, use, ";"), "G1;1;1;1;1;1;0.5");
    EXPECT_EQ(use, 0);
    EXPECT_EQ(frame.PropertyText(1, pkTSections, use, " "), "R1 0.25 0.5 0 0 0 0");
    EXPECT_EQ(frame.PropertyText(1, pkMaterials, use, "|"), "1|2.75E+07|0.2|1.2E-05|25");
    frame.AddSpring(100, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(frame.PropertyText(8, pkSprings, use, ","), "1,100,0,0,0,0,0");
    EXPECT_EQ(use, 0);
    use = 9;
    EXPECT_EQ(frame.PropertyText(3, pkSprings, use, ","), std::nullopt);
    EXPECT_EQ(use, 9) << "built-in rows leave Use as it was";
    frame.AddTsection(0.3f, 0.6f, 1.2f, 0.12f, 0, 0, 0);
    EXPECT_EQ(frame.PropertyText(2, pkTSections, use, " "), "R2 0.3 0.6 1.2 0.12 0 0");
    frame.AddSteel("S235", "лист", 16, 2.1e8f, 215000, 215000, 235000, 235000, 0);
    EXPECT_EQ(frame.PropertyText(1, pkSteel, use, ";"),
              "1;S235;лист;16;2.1E+08;215000;215000;235000;235000");
    frame.AddDesignMaterial(pkConcrete, "C20/25", 3e7f, 13300, 1000, 20000, 1500, 0.0035f, 0);
    EXPECT_EQ(frame.PropertyText(1, pkConcrete, use, ";"),
              "1;C20/25;3E+07;13300;1000;20000;1500;0.0035");

    EXPECT_EQ(frame.PropertyText(1, pkJoints, use, ";"), std::nullopt);
    EXPECT_TRUE(Reported("Стоп!Несъществуващо свойство."));
    EXPECT_EQ(frame.PropertyText(5, pkMaterials, use, ";"), std::nullopt);
    EXPECT_TRUE(Reported("9: Subscript out of range"));
}

TEST_F(PropertiesTest, SetPropertyMovesTheUseCounts) {
    BuildBeamRow(frame, 4);
    frame.AddMaterial(2.1e8f, 0.3f, 0.000012f, 78.5f, 0);
    EXPECT_EQ(frame.MaterialTable[1].Use, 4);
    Select("1,2,4");
    const auto uses = frame.SetProperty(pkMaterials, 2, false);
    EXPECT_EQ(uses, List({1, 3}));
    EXPECT_EQ(frame.ElementTable[3].Material, 1);
    EXPECT_EQ(frame.ElementTable[4].Material, 2);
    EXPECT_EQ(Rows(frame.SelElements), 3) << "the selection stays";

    // A rigid zone moves the ends: the length follows.
    frame.AddOffset(0.25f, 0, -0.25f, 0, 0.25f, 0.25f, 0, false);
    frame.SetProperty(pkOffsets, 1, true);
    EXPECT_FLOAT_EQ(frame.ElementTable[1].Length, 0.5f);
    EXPECT_FLOAT_EQ(frame.ElementTable[3].Length, 1.0f);
    EXPECT_EQ(Rows(frame.SelElements), 0) << "deselected";
}

TEST_F(PropertiesTest, SetPropertyBetweenSectionTablesKeepsEverySectionCount) {
    BuildBeamRow(frame, 3);
    frame.SSections().Add();
    frame.SSections().Add();
    frame.AddSection(2, 2, 2, 2, 2, 1, 0);
    Select("1-3");
    frame.SetProperty(pkLibrarySections, 2, false);
    EXPECT_EQ(frame.TSectionTable[1].Use, 0);
    EXPECT_EQ(frame.SSections().Row(2).Use, 3);
    Select("2");
    EXPECT_EQ(frame.SetProperty(pkSections, 2, false), List({0, 1}));
    Select("3");
    const auto lib = frame.SetProperty(pkTSections, 1, true);
    EXPECT_EQ(frame.ElementTable[3].SecType, 0);
    EXPECT_EQ(frame.ElementTable[3].Section, 1);
    EXPECT_EQ(frame.SSections().Row(2).Use, 1);
    EXPECT_EQ(lib, List({1}));
}

TEST_F(PropertiesTest, SetPropertyFailureLeavesEveryTableAsItWas) {
    BuildBeamRow(frame, 3);
    frame.QuickSelect("1-3", 2);
    frame.AddSpring(100, 0, 0, 0, 0, 0, 0);
    frame.SetProperty(pkSprings, 8, false);
    Select("1-3");
    const auto materials = frame.MaterialTable;
    const auto elements = frame.ElementTable;
    // Row 2 does not exist: nothing moves, not even the counts of row 1.
    EXPECT_EQ(frame.SetProperty(pkMaterials, 2, true), std::nullopt);
    EXPECT_TRUE(Reported("9: Subscript out of range"));
    EXPECT_EQ(frame.MaterialTable[1].Use, 3);
    EXPECT_EQ(frame.ElementTable[2].Material, 1);
    EXPECT_EQ(Rows(frame.SelElements), 3) << "a failure does not deselect";
    EXPECT_EQ(frame.SetProperty(pkLibrarySections, 1, false), std::nullopt);
    EXPECT_EQ(frame.TSectionTable[1].Use, 3);
    EXPECT_EQ(frame.SetProperty(pkJoints, 1, false), std::nullopt);
    EXPECT_TRUE(Reported("Стоп!Несъществуващо свойство."));
    EXPECT_EQ(frame.SpringTable[8].Use, 3);
}

TEST_F(PropertiesTest, RemovePropertiesKeepsTheBuiltInSupports) {
    for (int k = 0; k < 5; ++k)
        frame.AddSpring(10.0f * k, 0, 0, 0, 0, 0, 0);
    frame.RemoveProperties(pkSprings);
    EXPECT_EQ(Rows(frame.SpringTable), 7);
    EXPECT_EQ(frame.SpringTable[7].Km, -1);
    frame.RemoveProperties(pkMaterials);
    EXPECT_EQ(Rows(frame.MaterialTable), 0);
    frame.AddMaterial(1, 0, 0, 0, 0); // the dialogs append the edited rows again
    frame.RemoveProperties(pkLibrarySections);
    EXPECT_TRUE(Reported("Стоп!Несъществуващо свойство."));
}

TEST_F(PropertiesTest, PurgeRenumbersEveryReference) {
    BuildBeamRow(frame, 4);
    for (float k : {100.0f, 200.0f, 300.0f})
        frame.AddSpring(k, 0, 0, 0, 0, 0, 0);
    frame.QuickSelect("1", 2);
    frame.SetProperty(pkSprings, 8, false);
    frame.QuickSelect("2,3", 2);
    frame.SetProperty(pkSprings, 10, false);
    frame.Purge(pkSprings);
    EXPECT_EQ(Rows(frame.SpringTable), 9);
    EXPECT_EQ(frame.SpringTable[9].Kx, 300);
    EXPECT_EQ(frame.JointTable[2].Support, 9);
    EXPECT_EQ(frame.JointTable[1].Support, 8);
    EXPECT_EQ(frame.SpringTable[7].Km, -1) << "built-in rows never move";

    for (int k = 0; k < 3; ++k)
        frame.AddMaterial(1.0f + k, 0, 0, 0, 0);
    Select("2,4");
    frame.SetProperty(pkMaterials, 4, false);
    frame.DeSelectAll();
    frame.Purge(pkMaterials);
    EXPECT_EQ(Rows(frame.MaterialTable), 2);
    EXPECT_EQ(frame.MaterialTable[2].E, 3);
    EXPECT_EQ(frame.ElementTable[4].Material, 2);

    // No RC section in use: row 1 stays.
    frame.AddSection(1, 1, 1, 1, 1, 1, 0);
    frame.AddTsection(1, 1, 0, 0, 0, 0, 0);
    Select("1-4");
    frame.SetProperty(pkSections, 2, false);
    frame.Purge(pkTSections);
    EXPECT_EQ(Rows(frame.TSectionTable), 1);
    EXPECT_EQ(frame.TSectionTable[1].B, 0.25f);
    frame.Purge(pkSections);
    EXPECT_EQ(Rows(frame.SectionTable), 1);
    EXPECT_EQ(frame.ElementTable[3].Section, 1);
    frame.Purge(99); // ignored silently
    EXPECT_FALSE(Reported("Стоп!Несъществуващо свойство."));
}

TEST_F(PropertiesTest, PurgeOfJointsDeletesTheFreeOnes) {
    BuildBeamRow(frame, 2);
    frame.SetJoint(0, 5, 5);
    frame.SetJoint(0, 6, 6);
    int32_t i = 0;
    frame.AddElement(i, 4, 5, 0, 0, 0, 0, false);
    frame.SetJoint(0, 7, 7);
    frame.Purge(pkJoints);
    EXPECT_EQ(Rows(frame.JointTable), 5);
    EXPECT_EQ(frame.ElementTable[3].End1, 4);
    EXPECT_EQ(frame.ElementTable[3].End2, 5);
    EXPECT_TRUE(Reported("Изтрити 1 възела."));
}

TEST_F(PropertiesTest, PurgeOfLibrarySectionsBringsTheElementsAlong) {
    BuildBeamRow(frame, 2);
    for (int k = 0; k < 3; ++k)
        frame.SSections().Add();
    Select("2");
    frame.SetProperty(pkLibrarySections, 3, true);
    frame.Purge(pkLibrarySections);
    EXPECT_EQ(frame.SSections().Count(), 1);
    EXPECT_EQ(frame.ElementTable[2].Section, 1);
    EXPECT_EQ(frame.SSections().Row(1).ID, 1);
    EXPECT_EQ(frame.SSections().Row(1).Use, 1);
}

TEST_F(PropertiesTest, AddOffsetUniqueReusesAnEqualRow) {
    EXPECT_EQ(frame.AddOffset(1, 2, 3, 4, 5, 6, 0, true), 1);
    EXPECT_EQ(frame.AddOffset(1, 2, 3, 4, 5, 6, 0, true), 1);
    EXPECT_EQ(Rows(frame.OffsetTable), 1);
    EXPECT_EQ(frame.AddOffset(1, 2, 3, 4, 5, 6, 0, false), 2);
    frame.AddDesignMaterial(pkLibrarySections, "x", 1, 1, 1, 1, 1, 1, 0);
    EXPECT_EQ(Rows(frame.SteelTypes) + Rows(frame.ConcreteTypes), 0);
}

TEST_F(PropertiesTest, MatchPropsCopiesByStageAndKeepsTheCounts) {
    BuildBeamRow(frame, 3);
    frame.AddMaterial(1, 0, 0, 0, 0);
    frame.AddSection(1, 1, 1, 1, 1, 1, 0);
    Select("1");
    frame.SetProperty(pkMaterials, 2, false);
    frame.SetProperty(pkSections, 2, false);
    frame.ElementTable[1].Type1 = 1;
    frame.ElementTable[1].Winkler = 5000;
    std::array<bool, 15> all{};
    all.fill(true);

    frame.SetJob(1);
    Select("1-3");
    frame.MatchProps(1, all);
    EXPECT_EQ(frame.ElementTable[2].Material, 1) << "nothing is copied in stage 1";
    frame.SetJob(0);
    frame.MatchProps(1, all);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(frame.ElementTable[i].Material, 2);
        EXPECT_EQ(frame.ElementTable[i].SecType, 2);
        EXPECT_EQ(frame.ElementTable[i].Type1, 1);
        EXPECT_EQ(frame.ElementTable[i].Winkler, 5000);
    }
    EXPECT_EQ(frame.MaterialTable[2].Use, 3);
    EXPECT_EQ(frame.TSectionTable[1].Use, 0);

    frame.SetJob(2);
    frame.AddDesignMaterial(pkConcrete, "C25/30", 3e7f, 1, 1, 1, 1, 1, 0);
    frame.AddDesignMaterial(pkBars, "B500", 2e8f, 1, 1, 1, 1, 1, 0);
    frame.QuickSelect("1", 1);
    frame.SetProperty(pkConcrete, 1, false);
    frame.SetProperty(pkBars, 1, false);
    frame.SetProperty(pkHoops, 1, false);
    frame.ElementTable[1].A1 = 0.04f;
    frame.ElementTable[1].a2 = 0.05f;
    frame.QuickSelect("1-3", 1);
    frame.MatchProps(1, all);
    EXPECT_EQ(frame.ConcreteTypes[1].Use, 3);
    EXPECT_EQ(frame.SteelTypes[1].Use, 6);
    EXPECT_EQ(frame.ElementTable[3].a2, 0.05f);
    frame.DeSelectAll();
}

} // namespace
