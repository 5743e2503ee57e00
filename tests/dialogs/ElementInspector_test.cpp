// The inspector's pages without the window: what a pick shows by stage, the
// lists and texts of the pages, the saves (lengths worked by hand from the
// joints' coordinates) and that a refused save changes nothing, the steps
// with their wrap-around, and the shape rule of a regular section's picture.
#include <gtest/gtest.h>

#include "dialogs/ElementInspector.h"
#include "files/ResultModels.h"
#include "files/ResultQueries.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "model/ModelFingerprint.h"
#include "model/ModelInvariants.h"
#include "support/RecordingMessageSink.h"

#include <cmath>

using quarnel::dialogs::ElementInspector;
using quarnel::dialogs::RegularSectionPicture;
using quarnel::dialogs::SectionView;
using Outcome = ElementInspector::SaveOutcome;

namespace {

constexpr int32_t kFixed = 7; // built-in support row: restrained in every direction

// A comma locale: "2,5" reads, "2.5" does not.
std::optional<float> CommaNumber(const std::string& text) {
    std::string dotted = text;
    if (text.find('.') != std::string::npos || text.empty()) return std::nullopt;
    for (char& c : dotted)
        if (c == ',') c = '.';
    std::size_t used = 0;
    try {
        const float value = std::stof(dotted, &used);
        if (used != dotted.size()) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

class InspectorTest : public ::testing::Test {
protected:
    // Joints 1 (0, 0) fixed, 2 (4, 0), 3 (4, 3); elements 1 (1-2) and 2 (2-3).
    void SetUp() override {
        frame.SetStructureType(1);
        files_test::AddJoint(frame, 0, 0, kFixed);
        files_test::AddJoint(frame, 4, 0);
        files_test::AddJoint(frame, 4, 3);
        files_test::AddElement(frame, 1, 2);
        files_test::AddElement(frame, 2, 3);
        inspector.Frame = &frame;
        inspector.DecimalSeparator = ',';
        inspector.ReadLocaleNumber = CommaNumber;
    }
    void TearDown() override {
        for (const std::string& bad : model_test::CheckModelInvariants(frame))
            ADD_FAILURE() << bad;
    }

    float Length(int32_t element) const { return frame.ElementTable[element].Length; }

    quarnel::testing::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scope{sink};
    clsFrame frame;
    ElementInspector inspector;
};

} // namespace

TEST(RegularSectionPicture, ShapeByTheFlangesInCentimetresToOneDecimal) {
    struct Case {
        double bf, hf, bfPrimed, hfPrimed;
        char shape;
        double S, B1;
    };
    // b = 0.25 m, h = 0.6 m: S 25, H 60 (cm).
    for (const Case& c : {Case{0, 0, 0, 0, 'R', 0, 25}, Case{0.8, 0, 0, 0, 'R', 0, 25},
                          Case{0.8, 0.12, 0, 0, 'T', 25, 0}, Case{0.8, 0.12, 0.5, 0, 'T', 25, 50},
                          Case{0, 0, 0.5, 0.1, 'I', 25, 50}, Case{0.8, 0.12, 0.5, 0.1, 'I', 25, 50}}) {
        const SectionRecord s = RegularSectionPicture(0.25, 0.6, c.bf, c.hf, c.bfPrimed, c.hfPrimed);
        SCOPED_TRACE(std::string(1, c.shape) + " from " + std::to_string(c.bf) + " " +
                     std::to_string(c.bfPrimed));
        EXPECT_EQ(s.Shape, c.shape);
        EXPECT_DOUBLE_EQ(s.S, c.S);
        EXPECT_DOUBLE_EQ(s.H, 60);
        EXPECT_DOUBLE_EQ(s.B1, c.B1);
        EXPECT_DOUBLE_EQ(s.b2, c.bf * 100);
    }
    // 0.2345 m is 23.45 cm, kept to one decimal.
    EXPECT_NEAR(RegularSectionPicture(0.2345, 0.5, 0, 0, 0, 0).B1, 23.5, 1e-9);
}

TEST_F(InspectorTest, OnlyTheRightButtonShows) {
    EXPECT_FALSE(inspector.Show(1, 0, 1));
    EXPECT_EQ(inspector.CurrentJoint, 0);
    EXPECT_TRUE(inspector.Show(1, 0, 2));
    EXPECT_EQ(inspector.CurrentJoint, 1);
}

TEST_F(InspectorTest, JointPageOfAFrameAndOfAGrillage) {
    frame.AddSpring(100, 0, 0, 0, 0, 0, 0);
    frame.SelectAll();
    ASSERT_TRUE(inspector.Show(3, 0, 2));
    EXPECT_EQ(Rows(frame.SelJoints) + Rows(frame.SelElements), 0) << "the selection is cleared";
    EXPECT_TRUE(inspector.Pages.Joint);
    EXPECT_FALSE(inspector.Pages.Element || inspector.Pages.Picture || inspector.Pages.Post);
    EXPECT_EQ(inspector.Joint.X, "4");
    EXPECT_EQ(inspector.Joint.Y, "3");
    EXPECT_EQ(inspector.Joint.Elements, "1");
    EXPECT_EQ(inspector.Joint.Number, "3");
    EXPECT_EQ(inspector.Joint.Support, 0);
    const std::vector<std::string> frameKinds{"",       "TX",     "TY",     "RZ", "TX, TY",
                                              "TX, RZ", "TY, RZ", "All"};
    ASSERT_EQ(inspector.Joint.Supports.size(), 9u) << "seven kinds, none and the spring";
    EXPECT_EQ(std::vector<std::string>(inspector.Joint.Supports.begin(),
                                       inspector.Joint.Supports.begin() + 8),
              frameKinds);
    EXPECT_EQ(inspector.Joint.Supports[8].substr(0, 3), "1; ");
    ASSERT_TRUE(inspector.Show(1, 0, 2));
    EXPECT_EQ(inspector.Joint.Support, kFixed);

    clsFrame grillage;
    grillage.SetStructureType(2);
    files_test::AddJoint(grillage, 1.5f, -2.25f);
    inspector.Frame = &grillage;
    ASSERT_TRUE(inspector.Show(1, 0, 2));
    EXPECT_EQ(inspector.Joint.Supports[1], "RX");
    EXPECT_EQ(inspector.Joint.Supports[6], "RY, TZ");
    EXPECT_EQ(inspector.Joint.X, "1,5") << "the user's decimal separator";
    EXPECT_EQ(inspector.Joint.Y, "-2,25");
}

TEST_F(InspectorTest, SavingAJointMovesItAndItsElementsFollowOneUndoBack) {
    ASSERT_TRUE(inspector.Show(3, 0, 2));
    const std::string before = model_test::Fingerprint(frame);
    // Joint 3 to (0, 3): element 2 from (4, 0) to (0, 3) is 5 long.
    inspector.Joint.X = "0";
    inspector.Joint.Support = 2;
    EXPECT_EQ(inspector.Save(), Outcome::Saved);
    EXPECT_FLOAT_EQ(frame.JointTable[3].X, 0);
    EXPECT_FLOAT_EQ(Length(2), 5);
    EXPECT_FLOAT_EQ(Length(1), 4);
    EXPECT_EQ(frame.JointTable[3].Support, 2);
    EXPECT_EQ(Rows(frame.SelJoints), 0);
    frame.Undo();
    EXPECT_EQ(model_test::Fingerprint(frame), before);
}

TEST_F(InspectorTest, RenumberingAJoint) {
    // To 0 or below: the joint keeps its number.
    for (const char* number : {"0", "-2"}) {
        ASSERT_TRUE(inspector.Show(3, 0, 2));
        inspector.Joint.Number = number;
        EXPECT_EQ(inspector.Save(), Outcome::Saved);
        EXPECT_EQ(inspector.CurrentJoint, 3);
        EXPECT_EQ(frame.JointCount(), 3);
        EXPECT_FLOAT_EQ(frame.JointTable[3].Y, 3);
    }
    // To 1: the joints 1 and 2 move up one place, the ends follow.
    inspector.Joint.Number = "1";
    EXPECT_EQ(inspector.Save(), Outcome::Saved);
    EXPECT_EQ(inspector.CurrentJoint, 1);
    EXPECT_FLOAT_EQ(frame.JointTable[1].Y, 3);
    EXPECT_EQ(frame.ElementTable[2].End2, 1);
    EXPECT_EQ(frame.ElementTable[1].End1, 2);
    // Past the last joint the table grows.
    ASSERT_TRUE(inspector.Show(1, 0, 2));
    inspector.Joint.Number = "5";
    EXPECT_EQ(inspector.Save(), Outcome::Saved);
    EXPECT_EQ(frame.JointCount(), 5);
    EXPECT_EQ(inspector.CurrentJoint, 5);
    EXPECT_FLOAT_EQ(frame.JointTable[5].Y, 3);
    EXPECT_EQ(frame.ElementTable[2].End2, 5);
    EXPECT_FLOAT_EQ(Length(2), 3);
}

TEST_F(InspectorTest, ElementPageListsAndTexts) {
    frame.AddOffset(0.1f, 0, 0, 0, 0, 0, 0, false);
    frame.SetElement(2, 2, 3, 2, 1, 2, 1, 1500.5f); // arbitrary section 1, zone 1
    ASSERT_TRUE(inspector.Show(0, 2, 2));
    EXPECT_TRUE(inspector.Pages.Element);
    EXPECT_TRUE(inspector.Pages.Picture);
    EXPECT_FALSE(inspector.Pages.Joint);
    const auto& page = inspector.Element;
    EXPECT_EQ(page.Number, "2");
    EXPECT_EQ(page.Type, 1);
    EXPECT_EQ(page.JointCount, 3);
    EXPECT_EQ(page.StartJoint, 1);
    EXPECT_EQ(page.EndJoint, 2);
    EXPECT_EQ(page.Winkler, "1500,5");
    // From (4.1, 0) to (4, 3): sqrt(0.01 + 9).
    EXPECT_EQ(page.Length, quarnel::Functions::FormatDot(std::sqrt(9.01f), "0.000"));
    EXPECT_EQ(page.Materials.size(), 1u);
    ASSERT_EQ(page.Zones.size(), 2u);
    EXPECT_EQ(page.Zones[0], "");
    EXPECT_EQ(page.Zone, 1);
    ASSERT_EQ(page.Sections.size(), 2u) << "one regular, one arbitrary";
    EXPECT_EQ(page.Sections[0].substr(0, 4), "R1; ");
    EXPECT_EQ(page.Sections[1].substr(0, 4), "G1; ");
    EXPECT_EQ(page.Section, 1);
    EXPECT_EQ(inspector.SectionKind, 2);
    EXPECT_EQ(page.SectionTip, "Произволно сечение: I, A, Aq, b, h, yc");
    EXPECT_EQ(inspector.Picture().kind, SectionView::Kind::Arbitrary);
    inspector.SelectSection(0);
    EXPECT_EQ(inspector.SectionKind, 0);
    EXPECT_EQ(inspector.Element.SectionTip, "Правилно сечение: b, h, bf, bh, bf', hf'");
    EXPECT_EQ(inspector.Picture().kind, SectionView::Kind::Regular);
}

TEST_F(InspectorTest, TheLibrarySectionTakesItsPlaceAfterTheRegularOnes) {
    frame.AddTsection(0.3f, 0.5f, 0, 0, 0, 0, 0);
    SteelSectionTable& library = frame.SSections();
    for (const char* name : {"IPE 200", "HEA 200"}) {
        library.Add();
        library.Row().Caption = name;
    }
    // Running numbers: R1, R2, IPE 200, HEA 200, G1.
    frame.SetElement(1, 1, 2, 3, 1, 4, 0, 0);
    frame.SetElement(2, 2, 3, 3, 1, 5, 0, 0);
    ASSERT_TRUE(inspector.Show(0, 1, 2));
    EXPECT_EQ(inspector.Element.Sections.size(), 5u);
    EXPECT_EQ(inspector.Element.Sections[3], "HEA 200");
    EXPECT_EQ(inspector.Element.Section, 3);
    EXPECT_EQ(inspector.SectionKind, 1);
    EXPECT_EQ(inspector.Element.SectionTip, "Стоманен профил");
    const SectionView view = inspector.Picture();
    EXPECT_EQ(view.kind, SectionView::Kind::Library);
    EXPECT_EQ(view.LibraryRow, 2);
    ASSERT_TRUE(inspector.Show(0, 2, 2));
    EXPECT_EQ(inspector.Element.Section, 4);
    EXPECT_EQ(inspector.SectionKind, 2);
    // The regular section's picture from its property text: 30 × 50 cm solid.
    inspector.SelectSection(1);
    const SectionView regular = inspector.Picture();
    EXPECT_EQ(regular.Regular.Shape, 'R');
    EXPECT_DOUBLE_EQ(regular.Regular.B1, 30);
    EXPECT_DOUBLE_EQ(regular.Regular.H, 50);
}

TEST_F(InspectorTest, SavingAnElementRenumbersAndWritesUnderOneUndo) {
    ASSERT_TRUE(inspector.Show(0, 2, 2));
    const std::string before = model_test::Fingerprint(frame);
    inspector.Element.Number = "1";
    inspector.Element.Type = 0;
    inspector.Element.StartJoint = 0; // 1-3: from (0, 0) to (4, 3), 5 long
    inspector.Element.Winkler = "2,5";
    EXPECT_EQ(inspector.Save(), Outcome::Saved);
    EXPECT_EQ(inspector.CurrentElement, 1);
    const ElementRecord& e = frame.ElementTable[1];
    EXPECT_EQ(e.End1, 1);
    EXPECT_EQ(e.End2, 3);
    EXPECT_EQ(e.Type1, 1);
    EXPECT_FLOAT_EQ(e.Winkler, 2.5f);
    EXPECT_FLOAT_EQ(Length(1), 5);
    EXPECT_EQ(frame.ElementTable[2].End1, 1) << "the former element 1";
    EXPECT_EQ(frame.ElementTable[2].End2, 2);
    frame.Undo();
    EXPECT_EQ(model_test::Fingerprint(frame), before);
}

TEST_F(InspectorTest, ARefusedElementSaveChangesNothing) {
    frame.BackUp(ekLoads);
    const std::string before = model_test::Fingerprint(frame);
    struct Case {
        const char* number;
        int32_t endJoint;
        const char* winkler;
        const char* message;
    };
    for (const Case& c : {
             Case{"2", 1, "0", "Стоп!!!Втори възел трябва да е различен от първи."},
             Case{"1", 1, "0", "Стоп!!!Втори възел трябва да е различен от първи."},
             Case{"1", 2, "1.5", "13: Type mismatch"},
             Case{"1", 2, "", "13: Type mismatch"},
             Case{"3", 2, "0", "9: Стоп!Несъществуващ елемент 3."},
         }) {
        SCOPED_TRACE(c.message);
        sink.list.clear();
        ASSERT_TRUE(inspector.Show(0, 2, 2));
        inspector.Element.Number = c.number;
        inspector.Element.EndJoint = c.endJoint;
        inspector.Element.Winkler = c.winkler;
        EXPECT_EQ(inspector.Save(), Outcome::Refused);
        EXPECT_TRUE(sink.Listed(c.message));
        EXPECT_EQ(inspector.CurrentElement, 2);
        EXPECT_EQ(model_test::Fingerprint(frame), before);
        EXPECT_EQ(frame.UndoKind(), ekLoads) << "no undo copy was taken";
    }
}

TEST_F(InspectorTest, StepsWrapAround) {
    ASSERT_TRUE(inspector.Show(1, 0, 2));
    inspector.Step(-1);
    ASSERT_TRUE(inspector.Show(inspector.CurrentJoint, inspector.CurrentElement, 2));
    EXPECT_EQ(inspector.CurrentJoint, 3) << "Prev on joint 1: the last";
    inspector.Step(+1);
    ASSERT_TRUE(inspector.Show(inspector.CurrentJoint, inspector.CurrentElement, 2));
    EXPECT_EQ(inspector.CurrentJoint, 1);
    EXPECT_EQ(inspector.CurrentElement, 0);

    ASSERT_TRUE(inspector.Show(0, 2, 2));
    inspector.Step(+1);
    ASSERT_TRUE(inspector.Show(inspector.CurrentJoint, inspector.CurrentElement, 2));
    EXPECT_EQ(inspector.CurrentElement, 1) << "Next on the last element: element 1";
    EXPECT_EQ(inspector.CurrentJoint, 0);
    inspector.Step(-1);
    ASSERT_TRUE(inspector.Show(inspector.CurrentJoint, inspector.CurrentElement, 2));
    EXPECT_EQ(inspector.CurrentElement, 2);
}

TEST_F(InspectorTest, ResultsStageShowsTheQueriesAndSavesNothing) {
    frame.PostCases.assign(1, PostCaseRecord{});
    frame.PostCases.push_back({"Товар", 0, 0});
    for (JointRecord& j : frame.JointTable)
        j.Displacements.assign(2, {});
    for (ElementRecord& e : frame.ElementTable) {
        e.EndM.assign(2, {});
        e.EndN.assign(2, {});
        e.EndQ.assign(2, {});
    }
    frame.JointTable[2].Displacements[1] = {0.001f, -0.002f, 0};
    frame.ElementTable[1].EndM[1] = {-30, 15};
    frame.SetJob(1);
    const std::string before = model_test::Fingerprint(frame);

    ASSERT_TRUE(inspector.Show(2, 0, 2));
    EXPECT_TRUE(inspector.Pages.Post);
    EXPECT_FALSE(inspector.Pages.Editable() || inspector.Pages.Picture);
    EXPECT_EQ(inspector.Post.Header, " Възел 2");
    quarnel::files::ResultGrid joint;
    quarnel::files::GetJointResults(frame, 2, joint);
    EXPECT_EQ(inspector.Post.Grid.Headings, joint.Headings);
    EXPECT_EQ(inspector.Post.Grid.Rows, joint.Rows);
    EXPECT_EQ(inspector.Post.Grid.Rows[0], "Товар\t1.00\t-2.00\t0.00");
    EXPECT_EQ(inspector.Save(), Outcome::Nothing);

    ASSERT_TRUE(inspector.Show(0, 1, 2));
    EXPECT_EQ(inspector.Post.Header, " Елемент 1");
    quarnel::files::ResultGrid element;
    quarnel::files::GetElementResults(frame, 1, element);
    EXPECT_EQ(inspector.Post.Grid.Rows, element.Rows);
    EXPECT_EQ(inspector.Save(), Outcome::Nothing);
    EXPECT_EQ(model_test::Fingerprint(frame), before);
    EXPECT_EQ(frame.Job(), 1);
}

TEST_F(InspectorTest, DesignStagesShowTheSectionPictureAndNoJoint) {
    frame.SetJob(2);
    EXPECT_FALSE(inspector.Show(1, 0, 2)) << "joints have no design data";
    ASSERT_TRUE(inspector.Show(0, 1, 2));
    EXPECT_TRUE(inspector.Pages.Picture);
    EXPECT_FALSE(inspector.Pages.Editable());
    EXPECT_EQ(inspector.Save(), Outcome::Nothing);
    frame.AsLabels = 1;
    EXPECT_FALSE(inspector.Show(0, 1, 2)) << "the design values are drawn";
}
