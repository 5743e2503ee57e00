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

class UndoTest : public FrameTest {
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
    void Select(const char* list) { frame.QuickSelect(list, 1); }
};

TEST_F(UndoTest, EveryKindUndoesAndRedoes) {
    struct Case {
        EditKind kind;
        std::function<void()> edit;
    };
    const std::vector<Case> cases = {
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
         }},
    };
    for (const Case& c : cases) {
        frame.BackUp(c.kind);
        const std::string saved = Fingerprint(frame);
        c.edit();
        const std::string edited = Fingerprint(frame);
        ASSERT_NE(saved, edited) << "kind " << c.kind;
        frame.Undo();
        EXPECT_EQ(Fingerprint(frame), saved) << "kind " << c.kind;
        model_test::ExpectInvariants(frame);
        frame.Redo();
        EXPECT_EQ(Fingerprint(frame), edited) << "kind " << c.kind;
        model_test::ExpectInvariants(frame);
        frame.Undo();
        frame.SetJob(0);
        frame.DeSelectAll();
    }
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

} // namespace
