// The material quantities of a model against volumes and masses worked by
// hand: a T section's web and flange, a plate strip's reinforcement per
// metre of width, elements with no concrete, a grillage beam on a plate
// edge, and the same models in feet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/model/MaterialQuantities.h"
#include "files/ResultModels.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

namespace {

using quarnel::design::CalcQuantities;

constexpr float Foot = 0.3048f; // m

class MaterialQuantitiesTest : public ::testing::Test {
protected:
    quarnel::testing::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scoped{sink};
    clsFrame frame;

    // `units` 1 (kN, m) or 3 (kip, ft); lengths given in metres are put into
    // the model's unit.
    void Make(int32_t kind, int32_t units) {
        frame.SetStructureType(kind);
        frame.Units = units;
        scale_ = units == 3 ? 1 / Foot : 1;
    }
    float In(float metres) const { return metres * scale_; }
    // A level element `length` m long, of its own two joints.
    ElementRecord& Element(float length) {
        const float y = 100.0f * static_cast<float>(frame.ElementCount());
        const int32_t a = files_test::AddJoint(frame, 0, y);
        const int32_t b = files_test::AddJoint(frame, In(length), y);
        return frame.ElementTable[static_cast<std::size_t>(files_test::AddElement(frame, a, b))];
    }
    void Run(float& concrete, float& steel) { CalcQuantities(frame, concrete, steel); }

private:
    float scale_ = 1;
};

TEST_F(MaterialQuantitiesTest, ATSectionCountsItsWebBetweenTheFlangesAndItsFlange) {
    for (const int32_t units : {1, 3}) {
        SCOPED_TRACE("units " + std::to_string(units));
        Make(1, units);
        // Web 0.3 by 0.6 with a flange 1.0 by 0.1, 5 m long:
        // 5 (0.3 (0.6 - 0.1) + 1.0 0.1) = 1.25 m³.
        frame.TSectionTable[1] = {In(0.3f), In(1.0f), 0, In(0.6f), In(0.1f), 0, 1};
        Element(5);
        float concrete = 7, steel = 7;
        Run(concrete, steel);
        EXPECT_NEAR(concrete, 1.25, 1e-5);
        EXPECT_EQ(steel, 0); // no design run yet
    }
}

TEST_F(MaterialQuantitiesTest, APlateStripCountsItsReinforcementPerMetreOfWidth) {
    for (const int32_t units : {1, 3}) {
        SCOPED_TRACE("units " + std::to_string(units));
        Make(1, units);
        // A strip 1.0 m wide (0.2 thick), 4 m long, 5 cm²/m of bottom bars at
        // both ends: (5 + 5) 1.0 4 / 2 0.785 = 15.7 kg; concrete 0.8 m³.
        frame.TSectionTable[1] = {In(1.0f), 0, 0, In(0.2f), 0, 0, 1};
        ElementRecord& e = Element(4);
        e.Plate = -1;
        e.MaxReinforcement[1] = {5, 5};
        float concrete = 0, steel = 0;
        Run(concrete, steel);
        EXPECT_NEAR(steel, 15.7, 1e-4);
        EXPECT_NEAR(concrete, 0.8, 1e-5);
    }
}

TEST_F(MaterialQuantitiesTest, EveryKindOfReinforcementIsTheMeanOfItsEndsAlongTheElement) {
    Make(1, 1);
    ElementRecord& e = Element(2);
    // Kinds 1 to 5 at the two ends: sums 3, 1, 2, 4, 0.5 cm²; over 2 m as
    // the mean of the ends, (10.5 / 2) 2 0.785 = 8.2425 kg.
    e.MaxReinforcement[1] = {1, 2};
    e.MaxReinforcement[2] = {1, 0};
    e.MaxReinforcement[3] = {0.5f, 1.5f};
    e.MaxReinforcement[4] = {4, 0};
    e.MaxReinforcement[5] = {0.25f, 0.25f};
    float concrete = 0, steel = 0;
    Run(concrete, steel);
    EXPECT_NEAR(steel, 8.2425, 1e-4);
    EXPECT_NEAR(concrete, 2 * 0.25 * 0.5, 1e-6); // the default section 0.25 by 0.5
}

TEST_F(MaterialQuantitiesTest, ArbitraryAndSteelSectionsCountOnlyWhatTheyHave) {
    Make(1, 1);
    // An arbitrary section: its width times its height (not its area).
    frame.SectionTable[1] = {1, 0.05f, 0.01f, 0.4f, 0.5f, 0.25f, 1};
    ElementRecord& arbitrary = Element(3);
    arbitrary.SecType = 2;
    arbitrary.Section = 1;
    // A library steel section: no concrete, only the reinforcement kept.
    ElementRecord& steelSection = Element(3);
    steelSection.SecType = 1;
    steelSection.MaxReinforcement[3] = {2, 2};
    float concrete = 0, steel = 0;
    Run(concrete, steel);
    EXPECT_NEAR(concrete, 3 * 0.4 * 0.5, 1e-6);
    EXPECT_NEAR(steel, 2 * 3 * 0.785, 1e-5);
}

TEST_F(MaterialQuantitiesTest, AGrillageBeamOnAPlateEdgeCountsHalfItsFirstFlange) {
    struct Case {
        const char* name;
        RcSectionRecord section;
        double volume; // per m of an edge element
    };
    // B, Bf1, Bf2, H, Hf1, Hf2.
    const Case cases[] = {
        // 0.3 (0.6 - 0.1 - 0.15) + 1.0 / 2 0.1 + 0.8 0.15
        {"both flanges", {0.3f, 1.0f, 0.8f, 0.6f, 0.1f, 0.15f, 1}, 0.105 + 0.05 + 0.12},
        // 0.3 (0.6 - 0.15) + 0.8 / 2 0.15
        {"top flange only", {0.3f, 0, 0.8f, 0.6f, 0, 0.15f, 1}, 0.135 + 0.06},
        // half the web 0.3 0.6
        {"no flange", {0.3f, 0, 0, 0.6f, 0, 0, 1}, 0.09},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(2, 1);
        frame.TSectionTable[1] = c.section;
        for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {4, 0}, {4, 4}, {0, 4}})
            files_test::AddJoint(frame, x, y);
        files_test::AddElement(frame, 1, 2); // on the edge 1-2
        files_test::AddElement(frame, 1, 3); // across the plate
        LongList corners{1, 2, 3, 4};
        frame.SetArea(0, corners, 0, SingleList{0, 0}, false);
        const double across = 4 * std::sqrt(2.0);
        const RcSectionRecord& s = c.section;
        const double whole = s.B * (s.H - s.Hf1 - s.Hf2) + s.Bf1 * s.Hf1 + s.Bf2 * s.Hf2;
        float concrete = 0, steel = 0;
        Run(concrete, steel);
        EXPECT_NEAR(concrete, 4 * c.volume + across * whole, 1e-4);
        EXPECT_EQ(frame.ElementTable[1].Id, 1);
        EXPECT_EQ(frame.ElementTable[2].Id, 2);
    }
}

TEST_F(MaterialQuantitiesTest, AModelWithoutElementsLeavesTheTotalsAsTheyWere) {
    Make(1, 1);
    float concrete = 3, steel = 4;
    Run(concrete, steel);
    EXPECT_EQ(concrete, 3);
    EXPECT_EQ(steel, 4);
}

TEST_F(MaterialQuantitiesTest, ASectionRowThatIsMissingIsReportedWithTheTotalsReached) {
    Make(1, 1);
    Element(2); // 2 0.25 0.5 = 0.25 m³
    ElementRecord& broken = Element(2);
    broken.Section = 9;
    float concrete = 0, steel = 0;
    Run(concrete, steel);
    EXPECT_NEAR(concrete, 0.25, 1e-6);
    EXPECT_EQ(sink.errorBoxes.size(), 1u);
    EXPECT_EQ(frame.ElementTable[2].Id, 2);
}

} // namespace
