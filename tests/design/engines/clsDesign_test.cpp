// The design object itself: its error texts, the derived section values,
// the torsion constants and the choice of the torsion part, the mirrored
// section, the reinforcement limit and the model's ownership of the object.
#include "clsDesignInspector.h"

#include "design/engines/DesignFailure.h"
#include "model/clsFrame.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ErrorTexts, AreTheThirteenTextsByteForByte) {
    const char* const expected[13] = {
        "Нулева площ на сечението.",
        "Няма сходимост при определяне на моментите от втори ред. Проверете елемента за устойчивост.",
        "Недостатъчно бетонно сечение - N > 0.5 * A * Rbn.",
        "Недостатъчно бетонно сечение за огъване с осова сила.",
        "Недостатъчно бетонно сечение за напречна сила.",
        "Непозволен ъгъл на наклона на стремената 0 deg.",
        "Напречната сила може да се поеме само с бетон.",
        "Недостатъчно бетонно сечение за усукване.",
        "Усукващият момент може да се поеме само с бетон.",
        "Недостатъчно бетонно сечение за усукване и напречна сила.",
        "Нулев инерционен момент за за усукване.",
        "Стройност на елемента по-голяма от 104!",
        "Коефициент 'ета' по-голям от 2.5",
    };
    const clsDesign design;
    clsDesign::ErrorTextTable texts = design.GetErrorDescriptions();
    EXPECT_EQ(texts[0], "");
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(texts[n], std::string(expected[n - 1])) << "text " << n;
    // The caller gets a copy: changing it leaves the object's texts alone.
    texts[11] = "x";
    EXPECT_EQ(design.GetErrorDescriptions()[11], std::string(expected[10]));
}

TEST(CoefficientTables, FallWithSlendernessAndWithTheLongTermShare) {
    clsDesign design;
    const clsDesignInspector in(design);
    for (const auto* table : {&in.PhiConcreteTable(), &in.PhiSteelTable(), &in.PhiSteelSideTable()}) {
        for (int i = 0; i < 8; ++i) {
            const auto& row = (*table)[i];
            EXPECT_LE(row[1], row[0]) << "row " << i;
            EXPECT_GT(row[1], 0.5f);
            EXPECT_LT(row[0], 1.0f);
            if (i > 0) {
                EXPECT_LE(row[0], (*table)[i - 1][0]) << "row " << i;
                EXPECT_LE(row[1], (*table)[i - 1][1]) << "row " << i;
            }
        }
    }
}

TEST(GetSecProps, AreasCentroidAndEffectiveDepthOfEachShape) {
    struct Case {
        const char* name;
        float Bf1, Hf1, Bf2, Hf2;
        double area, bottomFlange, topFlange, centroid;
    };
    // Web 30 x 50, A1 = 5: d = 45, B·d = 1350.
    const Case cases[] = {
        // Rectangle: A = 30·50 = 1500, centroid at H/2.
        {"rectangle", 0, 0, 0, 0, 1500, 0, 0, 25},
        // T, top flange 100 x 10: overhang 70·10 = 700; A = 2200;
        // yc = (1500·25 + 700·45)/2200 = 69000/2200 = 31.3636.
        {"T", 0, 0, 100, 10, 2200, 0, 700, 31.363636},
        // Inverted T, bottom flange 100 x 10: yc = (700·5 + 1500·25)/2200 = 18.6364.
        {"inverted T", 100, 10, 0, 0, 2200, 700, 0, 18.636364},
        // I: bottom 60 x 12 (overhang 360), top 100 x 10 (700); A = 2560;
        // yc = (360·6 + 1500·25 + 700·45)/2560 = 71160/2560 = 27.796875.
        {"I", 60, 12, 100, 10, 2560, 360, 700, 27.796875},
    };
    for (const Case& c : cases) {
        clsDesign design;
        design.B = 30;
        design.H = 50;
        design.A1 = 5;
        design.Bf1 = c.Bf1;
        design.Hf1 = c.Hf1;
        design.Bf2 = c.Bf2;
        design.Hf2 = c.Hf2;
        design.GetSecProps();
        const clsDesignInspector in(design);
        EXPECT_NEAR(in.SectionArea(), c.area, 1e-3) << c.name;
        EXPECT_NEAR(in.WebArea(), 1500, 1e-3) << c.name;
        EXPECT_NEAR(in.BottomFlangeArea(), c.bottomFlange, 1e-3) << c.name;
        EXPECT_NEAR(in.TopFlangeArea(), c.topFlange, 1e-3) << c.name;
        EXPECT_NEAR(in.CentroidHeight(), c.centroid, 1e-4) << c.name;
        EXPECT_NEAR(in.EffectiveDepth(), 45, 1e-5) << c.name;
        EXPECT_NEAR(in.WebEffectiveArea(), 1350, 1e-3) << c.name;
    }
}

TEST(GetSecProps, ASectionOfNoAreaKeepsTheCentroid) {
    clsDesign design = Beam(); // centroid 25
    design.B = 0;
    design.GetSecProps();
    const clsDesignInspector in(design);
    EXPECT_EQ(in.SectionArea(), 0);
    EXPECT_EQ(in.CentroidHeight(), 25);
    EXPECT_EQ(in.EffectiveDepth(), 45);
    EXPECT_EQ(in.WebEffectiveArea(), 0);
}

// The torsion constant of a solid rectangle b x h (b the shorter side) is
// beta·h·b³; the exact coefficients (Timoshenko and Goodier, Theory of
// Elasticity, torsion of rectangular bars; Roark's Formulas for Stress and
// Strain) are 0.141, 0.229, 0.263 and 0.281 at h/b = 1, 2, 3 and 4.
TEST(TorsionConstant, MatchesTheExactRectangleCoefficients) {
    struct Case {
        double ratio, beta;
    };
    const Case cases[] = {{1, 0.141}, {2, 0.229}, {3, 0.263}, {4, 0.281}};
    for (const Case& c : cases) {
        const double b = 12, h = c.ratio * b;
        const double exact = c.beta * h * b * b * b;
        EXPECT_NEAR(clsDesignInspector::TorsionConstant(b, h), exact, 0.005 * exact)
            << "h/b " << c.ratio;
        // The sides may come in either order.
        EXPECT_DOUBLE_EQ(clsDesignInspector::TorsionConstant(h, b),
                         clsDesignInspector::TorsionConstant(b, h));
    }
    // A long strip tends to h·b³/3 - 0.21·b⁴ (Roark): h/b = 40, b = 2:
    // 80·8/3 - 0.21·16 = 213.33 - 3.36 = 209.97.
    EXPECT_NEAR(clsDesignInspector::TorsionConstant(2, 80), 209.97, 0.005 * 209.97);
    // A very long strip still gives a number: h/b = 10 000, b = 1 gives
    // 10 000/3 - 0.21 = 3333.1.
    EXPECT_NEAR(clsDesignInspector::TorsionConstant(1, 10000), 3333.1, 0.005 * 3333.1);
    // A part that is missing (no side) has no constant.
    EXPECT_EQ(clsDesignInspector::TorsionConstant(0, 0), 0);
    EXPECT_EQ(clsDesignInspector::TorsionConstant(-3, -3), 0);
}

TEST(GetTorProps, GivesTheTorsionToThePartWithTheLargestConstant) {
    struct Case {
        const char* name;
        float Bf1, Hf1, Bf2, Hf2;
        bool web, bottom, top;
    };
    // Web 30 x 50, core 27 x 47: h/b = 1.74, beta about 0.21,
    // 0.21·47·27³ = 194 000 cm⁴.
    const Case cases[] = {
        // No flanges: the flanges' cores have no sides, so no constant.
        {"rectangle", 0, 0, 0, 0, true, false, false},
        // Top flange 200 x 20, core 197 x 17: h/b = 11.6, beta about
        // 1/3 - 0.21/11.6 = 0.315; 0.315·197·17³ = 305 000 > 194 000.
        {"wide top flange", 0, 0, 200, 20, false, false, true},
        // The same flange at the bottom.
        {"wide bottom flange", 200, 20, 0, 0, false, true, false},
        // A top flange 50 x 30 has the core 47 x 27, the web's own: a tie,
        // which the web keeps.
        {"tie of web and flange", 0, 0, 50, 30, true, false, false},
        // Two equal flanges above the web: the tie goes to the top flange.
        {"tie of the flanges", 200, 20, 200, 20, false, false, true},
    };
    for (const Case& c : cases) {
        clsDesign design = Beam();
        design.Bf1 = c.Bf1;
        design.Hf1 = c.Hf1;
        design.Bf2 = c.Bf2;
        design.Hf2 = c.Hf2;
        design.GetTorProps();
        EXPECT_EQ(design.TwOn, c.web) << c.name;
        EXPECT_EQ(design.Tf1On, c.bottom) << c.name;
        EXPECT_EQ(design.Tf2On, c.top) << c.name;
    }
}

TEST(GetTorProps, LeavesFlagsThatAreSetAlone) {
    clsDesign design = Beam(); // the web would win
    design.Tf1On = true;
    design.GetTorProps();
    EXPECT_FALSE(design.TwOn);
    EXPECT_TRUE(design.Tf1On);
    EXPECT_FALSE(design.Tf2On);
}

// What turning the section over touches.
struct Turned {
    float Bf1, Hf1, Bf2, Hf2, A1, a2, iniAs1, iniAs2;
    float bottomFlange, topFlange, d, webEffective;
    bool operator==(const Turned&) const = default;
};

Turned Of(clsDesign& design) {
    const clsDesignInspector in(design);
    return {design.Bf1,         design.Hf1,         design.Bf2,           design.Hf2,
            design.A1,          design.a2,          design.iniAs1,        design.iniAs2,
            in.BottomFlangeArea(), in.TopFlangeArea(), in.EffectiveDepth(), in.WebEffectiveArea()};
}

TEST(MirrorSection, TurnsTheSectionOverAndTwiceGivesItBack) {
    clsDesign design;
    design.B = 30;
    design.H = 60;
    design.Bf1 = 60;
    design.Hf1 = 12;
    design.Bf2 = 100;
    design.Hf2 = 10;
    design.A1 = 6;
    design.a2 = 4;
    design.iniAs1 = 8;
    design.iniAs2 = 3;
    design.GetSecProps();
    // Overhangs (60 - 30)·12 = 360 and (100 - 30)·10 = 700; d = 60 - 6 = 54,
    // B·d = 1620; turned over d = 60 - 4 = 56, B·d = 1680.
    const Turned given{60, 12, 100, 10, 6, 4, 8, 3, 360, 700, 54, 1620};
    const Turned over{100, 10, 60, 12, 4, 6, 3, 8, 700, 360, 56, 1680};
    ASSERT_EQ(Of(design), given);
    clsDesignInspector in(design);
    in.MirrorSection();
    EXPECT_EQ(Of(design), over);
    in.MirrorSection();
    EXPECT_EQ(Of(design), given);
}

TEST(CheckMaxReinforcement, RaisesFourOnlyAboveTheRatio) {
    struct Case {
        float As1, As2;
        int error;
    };
    // 3 % of B·d = 0.03·30·45 = 40.5 cm².
    const Case cases[] = {
        {40.5f, 0, 0}, // exactly at the limit
        {0, 40.5f, 0},
        {40.51f, 0, 4}, // above it, in either layer
        {0, 40.51f, 4},
        {10, 10, 0},
    };
    for (const Case& c : cases) {
        clsDesign design = Beam();
        design.As1 = c.As1;
        design.As2 = c.As2;
        clsDesignInspector(design).CheckMaxReinforcement(0.03);
        EXPECT_EQ(design.ErrorNumber, c.error) << c.As1 << " " << c.As2;
    }
    // Nothing raised leaves an earlier number.
    clsDesign design = Beam();
    design.ErrorNumber = 7;
    design.As1 = 5;
    clsDesignInspector(design).CheckMaxReinforcement(0.03);
    EXPECT_EQ(design.ErrorNumber, 7);
}

TEST(Creation, StartsWithTheLeastRatioAndEverythingElseEmpty) {
    clsDesign design;
    EXPECT_FLOAT_EQ(clsDesignInspector(design).MinRatio(), 0.0005f);
    EXPECT_EQ(design.ErrorNumber, 0);
    EXPECT_EQ(design.As1, 0);
    EXPECT_EQ(design.Error, 0);
    EXPECT_FALSE(design.Symmetry);
    EXPECT_EQ(design.Type1, "");
}

TEST(RunTimeFailures, AreReportedAsNumberBlankColonBlankDescription) {
    quarnel::testing::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scope(sink);
    bool after = false;
    ReportingFailures([&] {
        quarnel::RaiseError(quarnel::ErrorNumber::Overflow);
        after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(sink.errorBoxes.size(), 1u);
    EXPECT_EQ(sink.errorBoxes[0], "6 : Overflow");
    EXPECT_TRUE(sink.Listed(" - 6 : Overflow"));
}

TEST(InstallRcDesign, EveryNewModelOwnsItsOwnDesignObject) {
    const auto previous = clsFrame::DesignFactory;
    InstallRcDesign();
    {
        clsFrame first, second;
        auto* a = dynamic_cast<clsDesign*>(first.Design.get());
        auto* b = dynamic_cast<clsDesign*>(second.Design.get());
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
    }
    clsFrame::DesignFactory = previous;
}

} // namespace
