// The steel design run with a scripted check: what each check is given, the
// ratios and maxima kept from what it gives back, and the run's ways out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SteelCheckFixture.h"

using design_test::SteelCheckFixture;

namespace {

class SteelCheckTest : public SteelCheckFixture {};

// Forces of 2 (moment), 3 (axial or twisting) and 5 (shear) model units at
// end 1 of combination 1. N, N·mm per unit: kN 1000 and 10⁶, tf 10⁴ and 10⁷
// (1 tf = 10 kN), kip 4448.2 N and kip·ft 4448.2 × 304.8 = 1355817.9 N·mm.
TEST_F(SteelCheckTest, ForcesReachTheCheckInNewtonsAndNewtonMillimetres) {
    struct Case {
        int32_t kind, units;
        float N, T, My, Qz, L;
    };
    const std::vector<Case> cases = {
        {1, 1, 3000, 0, 2e6f, 5000, 4000},
        {3, 1, 3000, 0, 2e6f, 5000, 4000},
        {1, 2, 30000, 0, 2e7f, 50000, 4000},
        {1, 3, 3 * 4448.2f, 0, 2 * 1355817.9f, 5 * 4448.2f, 4 * 304.8f},
        {2, 1, 0, 3e6f, 2e6f, 5000, 4000},
        {2, 3, 0, 3 * 1355817.9f, 2 * 1355817.9f, 5 * 4448.2f, 4 * 304.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " units " + std::to_string(c.units));
        Make(c.kind, c.units, 1);
        Forces(1, 2, 0, 2, 3, 5);
        Run();
        ASSERT_EQ(check.calls.size(), 2u); // one combination, two ends
        const ScriptedSteel::Call& k = check.calls[0];
        EXPECT_FLOAT_EQ(k.N, c.N);
        EXPECT_FLOAT_EQ(k.T, c.T);
        EXPECT_NEAR(k.My, c.My, c.My * 1e-6);
        EXPECT_FLOAT_EQ(k.Qz, c.Qz);
        EXPECT_EQ(k.Mz, 0);
        EXPECT_EQ(k.Qy, 0);
        EXPECT_NEAR(k.L, c.L, 1e-3);
        EXPECT_FLOAT_EQ(k.Ry, 230);
        EXPECT_FLOAT_EQ(k.E, 210000);
        EXPECT_EQ(k.LoadPos, 2);
        EXPECT_EQ(k.BendLoadType, 3);
    }
}

// In plane 3 m, out of plane 5 m; a section turned in the member swaps them.
TEST_F(SteelCheckTest, ARotatedSectionSwapsTheBucklingLengths) {
    for (bool rotate : {false, true}) {
        Make(1, 1, 1);
        E(1).LeffY = 3;
        E(1).LeffZ = 5;
        frame().SSections().Row(1).Rotate = rotate;
        Run();
        ASSERT_FALSE(check.calls.empty());
        EXPECT_FLOAT_EQ(check.calls[0].LefY, rotate ? 5000 : 3000);
        EXPECT_FLOAT_EQ(check.calls[0].LefZ, rotate ? 3000 : 5000);
    }
}

// End 1: two web holes of 20 mm, net area 3080 − 2 × 20 × 6 = 2840 mm²;
// end 2: two holes of 22 mm in each flange, 3080 − 4 × 22 × 10 = 2200 mm²
// (gross 2 × 100 × 10 + 180 × 6 = 3080 mm²).
TEST_F(SteelCheckTest, EachEndsHolesReachTheSectionBeforeItsCheck) {
    Make(1, 1, 2);
    E(1).Holes[0] = {2, 20, 60};
    E(1).Holes[3] = {2, 22, 50};
    Run();
    ASSERT_EQ(check.calls.size(), 4u);
    for (std::size_t c = 0; c < 4; ++c) {
        const bool end1 = c % 2 == 0;
        EXPECT_EQ(check.calls[c].holes.size(), end1 ? 3u : 5u); // slot 0 and the holes
        EXPECT_NEAR(check.calls[c].Ant, end1 ? 2840 : 2200, 1e-6);
    }
}

// Ry 230 MPa; one value at a time, with γc 1 or 0.9 (RyG 230 or 207 MPa).
TEST_F(SteelCheckTest, RatiosFollowTheStrengthRules) {
    struct Case {
        const char* item;
        std::function<void(ScriptedSteel&)> give;
        float gammac;
        float ratio;
    };
    const std::vector<Case> cases = {
        {"SigMax 115 / 230", [](ScriptedSteel& s) { s.SigMax = 115; }, 1, 0.5f},
        {"TauXY 66.7 / (0.58 x 230)", [](ScriptedSteel& s) { s.TauXY = 66.7f; }, 1, 0.5f},
        {"TauXZ 133.4 / 133.4", [](ScriptedSteel& s) { s.TauXZ = 133.4f; }, 1, 1},
        {"TauMax 60.03 / (0.58 x 207)", [](ScriptedSteel& s) { s.TauMax = 60.03f; }, 0.9f, 0.5f},
        {"SigRed 132.25 / (1.15 x 230)", [](ScriptedSteel& s) { s.SigRed = 132.25f; }, 1, 0.5f},
        {"SigN 207 / 207", [](ScriptedSteel& s) { s.SigN = 207; }, 0.9f, 1},
        {"sigMy 276 / 230", [](ScriptedSteel& s) { s.sigMy = 276; }, 1, 1.2f},
        {"minS 4.5 / 6", [](ScriptedSteel& s) { s.minS = 4.5f; }, 1, 0.75f},
        {"minT2 8 / 10", [](ScriptedSteel& s) { s.minT2 = 8; }, 1, 0.8f},
        {"minS with gamma 0", [](ScriptedSteel& s) { s.minS = 3; }, 0, 0.5f},
        {"SigMax with gamma 0", [](ScriptedSteel& s) { s.SigMax = 115; }, 0, 0},
        {"SigMax with gamma -1", [](ScriptedSteel& s) { s.SigMax = 115; }, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Make(1, 1, 1);
        E(1).GAMA[1][0] = c.gammac;
        check.script = c.give;
        const std::string page = Run();
        EXPECT_NEAR(E(1).MaxRatio[0], c.ratio, 1e-4);
        EXPECT_NEAR(E(1).MaxRatio[1], c.ratio, 1e-4);
        EXPECT_FALSE(E(1).SteelFailed[0]);
    }
    // The values are written whatever γc.
    Make(1, 1, 1);
    E(1).GAMA[1][0] = 0;
    check.script = [](ScriptedSteel& s) { s.SigMax = 115; };
    EXPECT_NE(Run().find("<TD> 115.0</TD>"), std::string::npos);
}

// The rows shown without CombAll are the governing ones.
TEST_F(SteelCheckTest, AnEqualLaterRatioGovernsAndTheLocalItemsRaiseTheMaximumOnly) {
    Make(1, 1, 3);
    // Combination 1 and 2: SigMax 115 (0.5); combination 3: minS 6 (1.0).
    check.script = [this](ScriptedSteel& s) {
        const auto n = check.calls.size(); // 1..6, two ends per combination
        if (n <= 4) s.SigMax = 115;
        else s.minS = 6;
    };
    const std::string page = Run(false, false);
    EXPECT_FLOAT_EQ(E(1).MaxRatio[0], 1);
    EXPECT_FLOAT_EQ(E(1).MaxRatio[1], 1);
    EXPECT_NE(page.find("<TR><TH>   2 </TH>"), std::string::npos);
    EXPECT_EQ(page.find("<TR><TH>   1 </TH>"), std::string::npos);
    EXPECT_EQ(page.find("<TR><TH>   3 </TH>"), std::string::npos);
}

TEST_F(SteelCheckTest, AnElementWhoseEveryCheckFailsKeepsMinusOneAndIsFlaggedFailed) {
    Make(1, 1, 2, 2);
    E(2).MaxRatio = {0.3f, 0.4f};
    check.script = [this](ScriptedSteel& s) {
        if (check.calls.size() > 4) return; // element 2 passes
        s.IsError = true;
        s.ErrMessage = "Гъвкавостта е по-голяма от допустимата";
    };
    const std::string page = Run();
    EXPECT_FLOAT_EQ(E(1).MaxRatio[0], -1);
    EXPECT_FLOAT_EQ(E(1).MaxRatio[1], -1);
    EXPECT_TRUE(E(1).SteelFailed[0]);
    EXPECT_TRUE(E(1).SteelFailed[1]);
    EXPECT_FLOAT_EQ(E(2).MaxRatio[0], 0);
    EXPECT_FALSE(E(2).SteelFailed[0]);
    EXPECT_TRUE(sink.Listed(
        "Грешка при оразмеряване на елемент 1 - Гъвкавостта е по-голяма от допустимата"));
    // A failed ratio is red and bold.
    EXPECT_NE(page.find("<TH style='color:#ff0000; font-weight:bold;'>-1.0</TH>"),
              std::string::npos);
}

// 4 ft = 1.2192 m; 1 kip = 4.4482 kN; 1 kip·ft = 1.3558179 kN·m.
TEST_F(SteelCheckTest, AFootModelGivesTheCheckWhatTheSameModelInMetresGives) {
    std::vector<ScriptedSteel::Call> calls[2];
    for (int k = 0; k < 2; ++k) {
        const bool feet = k == 1;
        Make(1, feet ? 3 : 1, 1);
        ElementRecord& e = E(1);
        e.L = e.LeffY = e.LeffZ = e.LeffB = feet ? 4 : 1.2192f;
        e.RibBeam = feet ? 1 : 0.3048f;
        if (feet)
            Forces(1, 2, 1, 1, 1, 1);
        else
            Forces(1, 2, 1, 1.3558179f, 4.4482f, 4.4482f);
        Run();
        calls[k] = check.calls;
    }
    ASSERT_EQ(calls[0].size(), calls[1].size());
    for (std::size_t c = 0; c < calls[0].size(); ++c) {
        const ScriptedSteel::Call &m = calls[0][c], &f = calls[1][c];
        for (auto [a, b] : {std::pair{m.L, f.L}, {m.LefY, f.LefY}, {m.LefZ, f.LefZ},
                            {m.LefB, f.LefB}, {m.b_rib, f.b_rib}, {m.My, f.My}, {m.N, f.N},
                            {m.Qz, f.Qz}})
            EXPECT_NEAR(a, b, std::abs(a) * 1e-5);
    }
}

TEST_F(SteelCheckTest, AnElementNamingNoGradeIsSkippedWithAMessageAndTheRunGoesOn) {
    Make(1, 1, 1, 2);
    E(1).Steel = 5;
    E(1).MaxRatio = {0.3f, 0.4f};
    const std::string page = Run();
    EXPECT_TRUE(sink.Listed("Елемент 1 не е оразмерен: стомана 5 липсва в таблицата на стоманите."));
    EXPECT_EQ(page.find("EЛEMEHT1'"), std::string::npos);
    EXPECT_NE(page.find("<A NAME='EЛEMEHT2'><H3>EЛEMEHT  2 </H3></a>"), std::string::npos);
    EXPECT_FLOAT_EQ(E(1).MaxRatio[0], 0.3f);
    EXPECT_EQ(check.calls.size(), 2u);
    EXPECT_EQ(E(1).Id, 1);
    EXPECT_EQ(E(2).Id, 2);
}

// Element 1 is selected; element 2 is not and is not checked; both Ids are
// their numbers afterwards, also when the run ends on a failure.
TEST_F(SteelCheckTest, OnlyTheSelectedElementsAreCheckedAndEveryIdIsRestored) {
    Make(1, 1, 1, 2);
    frame().SelElements.push_back(1);
    Run(true);
    EXPECT_EQ(check.calls.size(), 2u);
    EXPECT_EQ(E(1).Id, 1);
    EXPECT_EQ(E(2).Id, 2);

    check.calls.clear();
    check.script = [](ScriptedSteel&) { throw std::runtime_error("the check broke"); };
    Run(true);
    EXPECT_EQ(E(1).Id, 1);
    EXPECT_EQ(E(2).Id, 2);
    EXPECT_FALSE(sink.errorBoxes.empty());
}

// A building frame labels its rows with the names less "Комбинация 1 ".
TEST_F(SteelCheckTest, ABuildingFrameLabelsItsRowsWithTheShortenedNames) {
    Make(3, 1, 1);
    frame().PostCases[2].Name = "Комбинация 1 SigX<Tau";
    const std::string page = Run();
    EXPECT_NE(page.find("<TR><TH>   1 &sigma;X&lt;&tau;</TH>"), std::string::npos);
}

} // namespace
