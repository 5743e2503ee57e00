// One-level undo: for every kind of edit, back up, edit, undo gives the model
// that was saved and redo applies the edit again.
#include <gtest/gtest.h>

#include <functional>

#include "FrameBuilder.h"
#include "ModelFingerprint.h"
#include "ModelInvariants.h"

using model_test::BuildBeamRow;
using model_test::Fingerprint;
using model_test::FrameTest;
using model_test::List;

namespace {

class UndoFixture : public FrameTest {
protected:
    void Select(const char* list) { frame.QuickSelect(list, 1); }

    // Back up, edit, undo: the saved model; redo: the edited one; undo again
    // for the next case. The invariants hold after each step.
    void UndoAndRedo(EditKind kind, const std::function<void()>& edit) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        frame.BackUp(kind);
        const std::string saved = Fingerprint(frame);
        edit();
        const std::string edited = Fingerprint(frame);
        ASSERT_NE(saved, edited);
        frame.Undo();
        EXPECT_EQ(Fingerprint(frame), saved);
        model_test::ExpectInvariants(frame);
        frame.Redo();
        EXPECT_EQ(Fingerprint(frame), edited);
        model_test::ExpectInvariants(frame);
        frame.Undo();
        frame.SetJob(0);
        frame.DeSelectAll();
    }
    struct Edit {
        EditKind kind;
        std::function<void()> edit;
    };
    void UndoAndRedo(const std::vector<Edit>& edits) {
        for (const Edit& e : edits)
            UndoAndRedo(e.kind, e.edit);
    }
};

class UndoTest : public UndoFixture {
protected:
    void SetUp() override {
        frame.SetStructureType(1);
        BuildBeamRow(frame, 4);
        frame.AddMaterial(1, 0, 0, 0, 0);
        frame.AddSection(1, 1, 1, 1, 1, 1, 0);
        frame.AddOffset(0.1f, 0, 0, 0, 0.1f, 0, 0, false);
        frame.AddSpring(100, 0, 0, 0, 0, 0, 0);
        frame.SSections().Add();
        frame.QuickSelect("1-2", 1);
        frame.SetDLoad(1, 2, -5, -5, 0, 0, false, false);
        frame.DeSelectAll();
    }
};

TEST_F(UndoTest, EveryKindUndoesAndRedoes) {
    UndoAndRedo({
        {ekLoads,
         [&] {
             Select("2-3");
             frame.SetDLoad(1, 2, -7, -7, 0, 0, true, false);
         }},
        {ekRigidZones,
         [&] {
             Select("1,3");
             frame.SetProperty(pkOffsets, 1, true);
         }},
        {ekMaterials,
         [&] {
             Select("2-4");
             frame.SetProperty(pkMaterials, 2, true);
             frame.MaterialTable[2].E = 9;
         }},
        {ekSections,
         [&] {
             Select("1");
             frame.SetProperty(pkLibrarySections, 1, false);
             Select("2");
             frame.SetProperty(pkSections, 2, true);
         }},
        {ekTSections,
         [&] {
             frame.AddTsection(1, 1, 0, 0, 0, 0, 0);
             Select("4");
             frame.SetProperty(pkTSections, 2, true);
         }},
        {ekSupports,
         [&] {
             frame.QuickSelect("1-3", 2);
             frame.SetProperty(pkSprings, 8, true);
         }},
        {ekElements,
         [&] {
             // A section assignment: the section tables are not saved by this
             // kind, their use counts must come back all the same.
             Select("1-4");
             frame.SetProperty(pkSections, 2, false);
             frame.SetType(1);
         }},
        {ekJointsElements,
         [&] {
             Select("2,3");
             frame.SelJoints = List({3});
             frame.UnselJoints = List({1, 2, 4, 5});
             frame.Remove();
             int32_t i = 0;
             frame.AddElement(i, 0, 0, 7, 7, 8, 8, false);
         }},
        {ekSelection, [&] { Select("1,4"); }},
        {ekEverything,
         [&] {
             Select("1-4");
             frame.SplitElements(2);
         }},
        {ekDesignMaterials,
         [&] {
             frame.SetJob(3);
             frame.AddSteel("S235", "", 16, 2.1e8f, 1, 1, 1, 1, 0);
             Select("1-2");
             frame.SetProperty(pkSteel, 1, true);
             // The element design data come back with the grades.
             ElementRecord& e = frame.ElementTable[1];
             e.GAMA = {{}, {0.9f, 1, 1, 1, 1}};
             e.LeffY = 2.5f;
             e.A1 = 0.05f;
             e.nw = 4;
         }},
    });
}

TEST_F(UndoTest, UndoAndRedoBeforeAnyBackUpChangeNothing) {
    const std::string model = Fingerprint(frame);
    frame.Undo();
    EXPECT_EQ(Fingerprint(frame), model);
    frame.Redo();
    EXPECT_EQ(Fingerprint(frame), model);
    EXPECT_EQ(frame.ElementCount(), 4);
    EXPECT_GT(Rows(frame.DLoadTable), 0);
}

// Everything includes what else a document's model block holds: the load
// cases and combinations, the title lines and the units.
TEST_F(UndoTest, EverythingBringsBackCasesTitlesAndUnits) {
    const std::vector<std::string> cases = frame.CaseNames;
    const std::vector<std::vector<float>> combos = frame.ComboMatrix;
    frame.Obect = "Склад";
    frame.Units = 1;
    frame.BackUp(ekEverything);
    frame.CaseNames = {"", "a", "b", "c", "d"};
    frame.ComboMatrix.assign(5, std::vector<float>(3, 1.0f));
    frame.Obect = "Гараж";
    frame.Units = 3;
    frame.Undo();
    EXPECT_EQ(frame.CaseNames, cases);
    EXPECT_EQ(frame.ComboMatrix, combos);
    EXPECT_EQ(frame.Obect, "Склад");
    EXPECT_EQ(frame.Units, 1);
    frame.Redo();
    EXPECT_EQ(Rows(frame.CaseNames), 4);
    EXPECT_EQ(frame.Obect, "Гараж");
    EXPECT_EQ(frame.Units, 3);
    frame.Undo();
}

TEST_F(UndoTest, PurgeAfterUndoKeepsTheRowsInUse) {
    Select("1-4");
    frame.BackUp(ekElements);
    frame.SetProperty(pkSections, 2, true);
    frame.Undo();
    EXPECT_EQ(frame.TSectionTable[1].Use, 4);
    frame.Purge(pkTSections);
    frame.Purge(pkSections);
    EXPECT_EQ(Rows(frame.TSectionTable), 1);
    EXPECT_EQ(frame.TSectionTable[1].Use, 4) << "the row in use stays";
    EXPECT_EQ(Rows(frame.SectionTable), 0) << "no element uses an arbitrary section";
}

TEST_F(UndoTest, BackUpLeavesTheStageAndLockStopsEverything) {
    int changed = 0;
    std::vector<int32_t> jobs;
    frame.Changed.Subscribe([&] { ++changed; });
    frame.JobChanged.Subscribe([&](int32_t j) { jobs.push_back(j); });
    frame.SetJob(1);
    frame.BackUp(ekLoads);
    EXPECT_EQ(frame.Job(), 0);
    frame.SetJob(2);
    frame.BackUp(ekDesignMaterials);
    EXPECT_EQ(frame.Job(), 2);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(jobs, (std::vector<int32_t>{1, 0, 2}));
    frame.SetJob(0);
    frame.Locked = true;
    frame.BackUp(ekSelection);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(frame.UndoKind(), ekDesignMaterials);
    frame.Locked = false;
}

// A grillage of two 4 by 4 plates side by side on six joints, their seven
// edge elements, two thickness rows and one beam type.
class GrillageUndoTest : public UndoFixture {
protected:
    void SetUp() override {
        frame.SetStructureType(2);
        frame.SetAreaSectionsCount(2);
        frame.AddAreaSection(1, 0.2f, 0, 0);
        frame.AddAreaSection(2, 0.25f, 2, 0);
        frame.SetBeamsCount(1);
        frame.AddBeam(1, 0.3f, 0.6f, 0, 0);
        model_test::Build(frame, {{0, 0}, {4, 0}, {8, 0}, {0, 4}, {4, 4}, {8, 4}}, {});
        for (LongList corners : {LongList{1, 2, 5, 4}, LongList{2, 3, 6, 5}})
            frame.SetArea(0, corners, 1, SingleList{0, 2}, false);
        frame.MakeElements(false);
        frame.DeSelectAll();
    }
    // Selects plate area a (alone), as a pick in the plate view does.
    void SelectArea(int32_t a) {
        for (int32_t k = 1; k <= frame.AreaCount(); ++k)
            frame.AreaTable[k].Selected = k == a;
        frame.SelAreas = List({a});
        frame.UnselAreas = List({3 - a});
    }
    int32_t SharedEdge() {
        frame.IndexJointElements();
        return frame.FindElement(2, 5);
    }
};

TEST_F(GrillageUndoTest, EveryKindBringsBackAreasThicknessAndBeamLists) {
    UndoAndRedo({
        {ekLoads,
         [&] {
             SelectArea(2);
             frame.SetAreaQ(3, 1, false);
             frame.QuickSelect("5", 2);
             frame.SetJLoad(1, 3, -10, false, false);
         }},
        {ekTSections, [&] { frame.AutoLoadsSections(0.05f); }},
        // Kinds that copy the elements bring back the derived RC sections
        // they name, made again after the edit.
        {ekRigidZones,
         [&] {
             frame.AddOffset(0.1f, 0, 0, 0, 0, 0, 0, false);
             Select("1");
             frame.SetProperty(pkOffsets, 1, true);
             frame.AutoLoadsSections(0.05f);
         }},
        {ekMaterials,
         [&] {
             frame.AddMaterial(9, 0, 0, 0, 0);
             Select("1-7");
             frame.SetProperty(pkMaterials, 2, true);
             frame.AutoLoadsSections(0.05f);
         }},
        {ekSections,
         [&] {
             frame.AutoLoadsSections(0.05f);
             frame.SSections().Add();
             Select("2");
             frame.SetProperty(pkLibrarySections, 1, false);
         }},
        {ekSupports,
         [&] {
             frame.QuickSelect("1,3,4,6", 2);
             frame.SetProperty(pkSprings, 7, true);
         }},
        {ekElements,
         [&] {
             // The plate-type and beam-type assignments.
             SelectArea(2);
             frame.SetAreaSections(2);
             Select(std::to_string(SharedEdge()).c_str());
             frame.SetBeams(1);
         }},
        {ekJointsElements,
         [&] {
             // Area 2 goes with its own edges and its two free corners.
             frame.QuickSelect("3,6", 2);
             SelectArea(2);
             frame.Remove();
         }},
        {ekSelection, [&] { frame.QuickSelect("1-3", 1); }},
        {ekEverything,
         [&] {
             SelectArea(1);
             frame.SetAreaQ(0, 1, true);
             Select(std::to_string(SharedEdge()).c_str());
             frame.SplitElements(2);
         }},
        {ekDesignMaterials,
         [&] {
             frame.SetJob(3);
             frame.AddSteel("B500", "", 16, 2.0e8f, 1, 1, 1, 1, 0);
             Select("1-2");
             frame.SetProperty(pkSteel, 1, true);
             frame.AutoLoadsSections(0.05f);
         }},
    });
}

// A new mesh rewrites the beam and plate-type rows with the areas and
// elements that name them: the copy of everything brings the rows back with
// them, so that no restored area or beam names a row of the mesh.
TEST_F(GrillageUndoTest, EverythingBringsBackTheBeamAndPlateTypes) {
    Select(std::to_string(SharedEdge()).c_str());
    frame.SetBeams(1);
    frame.DeSelectAll();
    UndoAndRedo(ekEverything, [&] {
        frame.ElementLabels = 6;
        frame.SelectAll();
        frame.ElementLabels = 0;
        frame.SelectAll();
        frame.Remove();
        frame.SetBeamsCount(0);
        frame.SetAreaSectionsCount(1);
        frame.AddAreaSection(1, 0.4f, 5, 0);
        const int32_t j = frame.JointCount();
        model_test::Build(frame, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {});
        LongList corners{j + 1, j + 2, j + 3, j + 4};
        frame.SetArea(0, corners, 1, SingleList{0}, false);
        frame.MakeElements(false);
    });
    ASSERT_EQ(frame.AreaSectionTable.size(), 3u);
    EXPECT_FLOAT_EQ(frame.AreaSectionTable[2].H, 0.25f);
    ASSERT_EQ(frame.BeamTable.size(), 2u);
    EXPECT_FLOAT_EQ(frame.BeamTable[1].H, 0.6f);
    EXPECT_EQ(frame.ElementTable[SharedEdge()].Beam, 1);
}

// An analysis between the edit and its undo made the automatic sections and
// loads of the edited model again. The undo brings back the sections the
// restored elements name, and the automatic loads, made for elements that
// are no longer there, are void until they are made again.
TEST_F(GrillageUndoTest, UndoAfterTheAutomaticLoadsVoidsThem) {
    frame.AutoLoadsSections(0.05f);
    frame.BackUp(ekJointsElements);
    frame.QuickSelect("3,6", 2);
    SelectArea(2);
    frame.Remove();
    ASSERT_EQ(frame.ElementCount(), 4);
    frame.AutoLoadsSections(0.05f);
    ASSERT_TRUE(frame.HasAutoLoads);
    frame.Undo();
    EXPECT_EQ(frame.ElementCount(), 7);
    EXPECT_FALSE(frame.HasAutoLoads);
    model_test::ExpectInvariants(frame);
    const RcSectionRecord& shared = frame.TSectionTable[frame.ElementTable[SharedEdge()].Section];
    EXPECT_FLOAT_EQ(shared.B, 4) << "the strip of both plates";
    EXPECT_FLOAT_EQ(shared.H, 0.2f);
    frame.AutoLoadsSections(0.05f);
    EXPECT_TRUE(frame.HasAutoLoads);
}

// A frame of a building project: its storey and group links name joints.
class BuildingFrameUndoTest : public UndoFixture {
protected:
    void SetUp() override {
        frame.SetStructureType(3);
        BuildBeamRow(frame, 4);
        frame.AddFloor(List({2, 3}));
        frame.AddGroup(1, 4, List({4, 5}));
    }
};

TEST_F(BuildingFrameUndoTest, JointEditsBringBackTheLinks) {
    UndoAndRedo({
        {ekJointsElements, [&] { frame.InsertJoint(5, 1); }},
        {ekEverything,
         [&] {
             // The last element, then its free joint: the group link loses it.
             Select("4");
             frame.Remove();
             frame.QuickSelect("5", 2);
             frame.Remove();
         }},
        {ekLoads,
         [&] {
             frame.QuickSelect("2,3", 2);
             frame.SetJLoad(1, 1, 12, false, false);
         }},
    });
}

} // namespace
