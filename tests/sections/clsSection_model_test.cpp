// The section table in its model: with the section engine installed, the
// document's table and its undo copy are clsSection tables, and undoing and
// redoing a change of the sections keeps the model's invariants.
#include <gtest/gtest.h>

#include "files/SteelSectionValues.h"
#include "model/clsFrame.h"
#include "model/FrameBuilder.h"
#include "model/ModelFingerprint.h"
#include "model/ModelInvariants.h"
#include "sections/clsSection.h"
#include "sections/SectionEngine.h"

namespace {

class SectionModel : public model_test::FrameTest {
protected:
    static void SetUpTestSuite() { quarnel::sections::InstallSectionEngine(); }

    // A flat bar b wide and h high (mm) as the next library row.
    void AddFlatBar(double b, double h) {
        auto& table = dynamic_cast<clsSection&>(frame.SSections());
        table.Add();
        table.SetShape("R");
        table.SetB1(b);
        table.SetH(h);
    }

    clsSection& Table() { return dynamic_cast<clsSection&>(frame.SSections()); }
};

TEST_F(SectionModel, UndoAndRedoOfTheSectionsKeepTheTableAndItsProperties) {
    model_test::BuildBeamRow(frame, 3);
    AddFlatBar(100, 200);
    frame.QuickSelect("1-3", 1);
    frame.SetProperty(pkLibrarySections, 1, true);
    model_test::ExpectInvariants(frame);

    frame.BackUp(ekSections);
    const std::string saved = model_test::Fingerprint(frame);
    AddFlatBar(50, 60);
    frame.QuickSelect("2", 1);
    frame.SetProperty(pkLibrarySections, 2, true);
    const std::string edited = model_test::Fingerprint(frame);
    ASSERT_NE(saved, edited);

    frame.Undo();
    EXPECT_EQ(model_test::Fingerprint(frame), saved);
    model_test::ExpectInvariants(frame);
    EXPECT_EQ(Table().Count(), 1);
    EXPECT_EQ(Table().MaxID, 1);

    frame.Redo();
    EXPECT_EQ(model_test::Fingerprint(frame), edited);
    model_test::ExpectInvariants(frame);
    ASSERT_EQ(Table().Count(), 2);
    EXPECT_EQ(Table().MaxID, 2);
    // The rows came back through Import, recomputed: b·h of each bar.
    EXPECT_EQ(Table().Row(1).A, 20000);
    EXPECT_EQ(Table().Row(2).A, 3000);
    EXPECT_EQ(Table().Row(2).Use, 1);
}

TEST_F(SectionModel, RemovingUnusedSectionsRenumbersTheReferences) {
    model_test::BuildBeamRow(frame, 2);
    AddFlatBar(10, 20);
    AddFlatBar(30, 40);
    AddFlatBar(50, 60);
    frame.QuickSelect("1-2", 1);
    frame.SetProperty(pkLibrarySections, 3, true);
    frame.Purge(pkLibrarySections);
    ASSERT_EQ(Table().Count(), 1);
    EXPECT_EQ(Table().Row(1).ID, 1);
    EXPECT_EQ(Table().Row(1).B1, 50);
    EXPECT_EQ(frame.ElementTable[1].Section, 1);
    EXPECT_EQ(frame.ElementTable[2].Section, 1);
}

// The document writer's values come from the table's own formulas: a flat
// bar 100 × 200 has A = b·h and Iy = b·h³/12.
TEST_F(SectionModel, TheWriterSeesTheTablesProperties) {
    SectionRecord bar;
    bar.Shape = 'R';
    bar.B1 = 100;
    bar.H = 200;
    const SectionRecord v = quarnel::files::SteelSectionValues::Of(bar);
    EXPECT_EQ(v.A, 20000);
    EXPECT_DOUBLE_EQ(v.Iy, 100 * 8e6 / 12);
    EXPECT_DOUBLE_EQ(v.Aqz, 20000 * 5 / 6.0);
}

} // namespace
