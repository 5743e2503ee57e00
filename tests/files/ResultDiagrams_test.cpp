// Result diagrams and the deformed shape against closed forms: the end
// values of each row are the textbook ones, the ordinates inside the span
// come from the loads.
#include <gtest/gtest.h>

#include <cmath>

#include "files/DeformedShape.h"
#include "files/ElasticFoundation.h"
#include "files/ResultDiagrams.h"
#include "files/ResultModels.h"
#include "model/Global.h"
#include "model/ModelInvariants.h"
#include "support/RecordingMessageSink.h"

using namespace quarnel;
using files_test::AddElement;
using files_test::AddJoint;
using files_test::SetCasesAndCombos;

namespace {

class ResultDiagramsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& bad : model_test::CheckModelInvariants(frame))
            ADD_FAILURE() << bad;
    }

    // A plane-frame beam from (0, 0) to (length, 0) with the given cases and
    // one result row per case, then one per combination.
    void Beam(float length, const std::vector<std::string>& cases,
              const std::vector<std::vector<float>>& combos = {}, int32_t kind = 1) {
        frame.SetStructureType(kind);
        AddJoint(frame, 0, 0);
        AddJoint(frame, length, 0);
        AddElement(frame, 1, 2);
        SetCasesAndCombos(frame, cases, combos);
        frame.PostCases.assign(1, PostCaseRecord{});
        for (const std::string& name : cases)
            frame.PostCases.push_back({name, 0, 0});
        for (std::size_t c = 1; c <= combos.size(); ++c)
            frame.PostCases.push_back({"Комбинация " + std::to_string(c), int32_t(c), 0});
        ElementRecord& e = frame.ElementTable[1];
        e.EndM.assign(frame.PostCases.size(), {});
        e.EndN.assign(frame.PostCases.size(), {});
        e.EndQ.assign(frame.PostCases.size(), {});
    }

    void Ends(int32_t row, float m0, float q0, float m1, float q1) {
        ElementRecord& e = frame.ElementTable[1];
        e.EndM[row] = {m0, m1};
        e.EndQ[row] = {q0, q1};
    }

    void Load(std::vector<LoadRecord>& table, LongList& list, LoadRecord load) {
        load.Use = 1;
        table.push_back(load);
        AppendToArray(list, Rows(table));
    }
    void Distributed(int32_t lc, float q1, float q2, float a = 0, float l = 0) {
        Load(frame.DLoadTable, frame.ElementTable[1].DistLoads, {0, lc, 2, q1, q2, a, l, false});
    }
    void Concentrated(int32_t lc, float p, float a) {
        Load(frame.CLoadTable, frame.ElementTable[1].PointLoads, {0, lc, 2, p, 0, a, 0, false});
    }

    const std::vector<DiagramPoint>& M() const { return frame.ElementTable[1].DiagramM; }
    const std::vector<DiagramPoint>& Q() const { return frame.ElementTable[1].DiagramQ; }

    // The ordinate of the last point at x (the value just after a step).
    static float At(const std::vector<DiagramPoint>& list, float x) {
        float value = NAN;
        for (std::size_t k = 1; k < list.size(); ++k)
            if (std::fabs(list[k].Position - x) < 1e-4f) value = list[k].Value;
        return value;
    }
    static float Extreme(const std::vector<DiagramPoint>& list) {
        float e = 0;
        for (std::size_t k = 1; k < list.size(); ++k)
            if (std::fabs(list[k].Value) > std::fabs(e)) e = list[k].Value;
        return e;
    }

    clsFrame frame;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
};

} // namespace

TEST_F(ResultDiagramsTest, ClosedFormsOfBeamsUnderUniformAndPointLoads) {
    const float q = 10, L = 6, P = 12, a = 2, b = L - a;
    struct Case {
        const char* what;
        bool point;
        float m0, q0, m1, q1; // end values of the row
        float x, expected;    // an ordinate and its closed form
    };
    const Case cases[] = {
        {"simply supported, qL^2/8", false, 0, q * L / 2, 0, -q * L / 2, L / 2, q * L * L / 8},
        {"fixed-fixed, qL^2/24 at midspan", false, -q * L * L / 12, q * L / 2, -q * L * L / 12,
         -q * L / 2, L / 2, q * L * L / 24},
        {"fixed-fixed, qL^2/12 at the end", false, -q * L * L / 12, q * L / 2, -q * L * L / 12,
         -q * L / 2, 0, -q * L * L / 12},
        {"cantilever, qL^2/2", false, -q * L * L / 2, q * L, 0, 0, 0, -q * L * L / 2},
        {"simply supported, Pab/L", true, 0, P * b / L, 0, -P * a / L, a, P * a * b / L},
        {"cantilever, PL", true, -P * L, P, 0, 0, 0, -P * L},
    };
    for (const Case& c : cases) {
        frame.SetStructureType(2);
        Beam(L, {"Товар"});
        if (c.point)
            Concentrated(1, P, std::string(c.what) == "cantilever, PL" ? L : a);
        else
            Distributed(1, q, q);
        Ends(1, c.m0, c.q0, c.m1, c.q1);
        files::Diagrams(frame, 1);
        EXPECT_NEAR(At(M(), c.x), c.expected, 1e-3) << c.what;
        EXPECT_NEAR(M().back().Value, 0, 1e-6) << c.what; // back on the axis
    }
}

TEST_F(ResultDiagramsTest, TrapezoidalLoadAndShearAsTheSlopeOfTheMoment) {
    const float L = 6, q1 = 4, q2 = 10;
    const float r0 = L * (2 * q1 + q2) / 6, r1 = L * (q1 + 2 * q2) / 6;
    Beam(L, {"Товар"});
    Distributed(1, q1, q2);
    Ends(1, 0, r0, 0, -r1);
    files::Diagrams(frame, 1);
    for (int j = 1; j <= 9; ++j) {
        const float x = j * L / 10;
        const float m = r0 * x - q1 * x * x / 2 - (q2 - q1) * x * x * x / (6 * L);
        const float v = r0 - q1 * x - (q2 - q1) * x * x / (2 * L);
        EXPECT_NEAR(At(M(), x), m, 1e-3) << x;
        EXPECT_NEAR(At(Q(), x), v, 1e-3) << x;
    }
    for (int j = 2; j <= 8; ++j) {
        const float h = L / 10, x = j * h;
        const float slope = (At(M(), x + h) - At(M(), x - h)) / (2 * h);
        // The central difference of a cubic is off by h^2 |M'''| / 6.
        EXPECT_NEAR(slope, At(Q(), x), h * h * (q2 - q1) / (6 * L) + 1e-3) << x;
    }
}

TEST_F(ResultDiagramsTest, SelfWeightWithTheCaseFactor) {
    const float L = 4;
    Beam(L, {"Собствено тегло\t1.5"});
    frame.SetElement(1, 1, 2, 3, 1, 2, 0, 0); // arbitrary section 1: A = 1
    const float w = 1.5f * frame.MaterialTable[1].G * frame.SectionTable[1].A;
    EXPECT_FLOAT_EQ(files::ElementWeight(frame, 1), frame.MaterialTable[1].G);
    Ends(1, 0, w * L / 2, 0, -w * L / 2);
    files::Diagrams(frame, 1);
    EXPECT_NEAR(At(M(), L / 2), w * L * L / 8, 1e-3);
}

TEST_F(ResultDiagramsTest, EarthquakeCombinationKeepsTheGravityLoadsInTheSpan) {
    // Gravity q on a fixed-fixed span plus an earthquake form whose end
    // moments are Me0, Me1 (straight, constant shear (Me1 - Me0) / L).
    const float q = 10, L = 6, me0 = 20, me1 = -40, qe = (me1 - me0) / L;
    Beam(L, {"Товар", "ЗEMETPЪC X"}, {{1, 1}});
    Distributed(1, q, q);
    Ends(1, -q * L * L / 12, q * L / 2, -q * L * L / 12, -q * L / 2);
    Ends(2, me0, qe, me1, qe);
    Ends(3, -q * L * L / 12 + me0, q * L / 2 + qe, -q * L * L / 12 + me1, -q * L / 2 + qe);

    files::Diagrams(frame, 3);
    EXPECT_NEAR(At(M(), L / 2), q * L * L / 24 + (me0 + me1) / 2, 1e-3);

    files::Diagrams(frame, 2); // the earthquake row alone: a straight line
    EXPECT_EQ(Rows(M()), 4);
    EXPECT_NEAR(M()[3].Value, me1, 1e-6);
}

TEST_F(ResultDiagramsTest, DiagramPointsScaleToMaxOrdinateAndMirrorByTheRules) {
    const float q = 10, L = 6;
    Beam(L, {"Товар"});
    Distributed(1, q, q);
    Ends(1, 0, q * L / 2, 0, -q * L / 2);
    files::Diagrams(frame, 1);
    frame.MaxOrdinate = 1;
    frame.DisplayMode = 3;
    files::DiagramPoints(frame);
    // The largest moment qL^2/8 is drawn 1 unit off the axis, on the right
    // of the element's direction.
    const auto& points = frame.ElementTable[1].DeformedPoints;
    bool found = false;
    for (std::size_t k = 1; k < points.size(); ++k)
        if (std::fabs(points[k].X - L / 2) < 1e-4f) {
            EXPECT_NEAR(points[k].Y, -1.0, 1e-5);
            found = true;
        }
    EXPECT_TRUE(found);

    // Shear of an element pointing left (180 degrees) is mirrored.
    frame.SetElement(1, 2, 1, 3, 1, 1, 0, 0);
    files::Diagrams(frame, 1);
    frame.DisplayMode = 5;
    files::DiagramPoints(frame);
    const auto& shear = frame.ElementTable[1].DeformedPoints;
    // First point after the start: Q0 = qL/2 drawn at scale 1 / (qL/2) but
    // mirrored: X = L - 0, Y = -(-1) * ... the mirrored ordinate lies below.
    ASSERT_GE(Rows(shear), 2);
    EXPECT_NEAR(shear[2].X, L, 1e-5);
    EXPECT_NEAR(shear[2].Y, 1.0, 1e-5);
}

TEST_F(ResultDiagramsTest, DeformedFixedFixedBeamFollowsTheElasticLine) {
    // Joints at the quarter points carry the exact deflection w(x) =
    // q x^2 (L - x)^2 / 24EI (downwards) and slope w'(x); the midspan moves
    // qL^4/384EI, and the bent elements follow w within the cubic's error.
    const double q = 10, L = 6, EI = 2.75e7 * 0.25 * 0.125 / 12;
    auto w = [&](double x) { return q * x * x * (L - x) * (L - x) / (24 * EI); };
    auto slope = [&](double x) { return q * x * (L - x) * (L - 2 * x) / (12 * EI); };
    frame.SetStructureType(1);
    for (int k = 0; k <= 4; ++k)
        AddJoint(frame, static_cast<float>(k * L / 4), 0);
    for (int k = 1; k <= 4; ++k)
        AddElement(frame, k, k + 1);
    SetCasesAndCombos(frame, {"Товар"}, {});
    frame.PostCases = {PostCaseRecord{}, {"Товар", 0, 0}};
    for (int j = 1; j <= 5; ++j) {
        const double x = (j - 1) * L / 4;
        frame.JointTable[j].Displacements = {{}, {0, float(w(x)), float(slope(x))}};
    }
    frame.VisiblePostCase = 1;
    frame.MaxOrdinate = 0.06f;
    files::DeformedShape(frame);
    const double scale = frame.MaxOrdinate / (q * std::pow(L, 4) / (384 * EI));
    EXPECT_NEAR(frame.JointTable[3].DefY, -scale * q * std::pow(L, 4) / (384 * EI), 1e-6);
    EXPECT_NEAR(frame.JointTable[3].DefY, -0.06, 1e-6);
    for (int32_t i = 1; i <= 4; ++i) {
        const auto& p = frame.ElementTable[i].DeformedPoints;
        ASSERT_EQ(Rows(p), 14);
        for (int k = 2; k <= 13; ++k)
            EXPECT_NEAR(p[k].Y, -scale * w(p[k].X), 0.01 * 0.06) << i << " " << k;
    }
}

TEST_F(ResultDiagramsTest, DeformedShapeOfAGrillageAndOfABuildingCombination) {
    frame.SetStructureType(2);
    AddJoint(frame, 0, 0);
    AddJoint(frame, 1, 0);
    AddElement(frame, 1, 2);
    frame.ElementTable[1].DeformedPoints.resize(5);
    files::DeformedShape(frame);
    EXPECT_EQ(Rows(frame.ElementTable[1].DeformedPoints), 0);

    frame.SetStructureType(3);
    AddJoint(frame, 0, 0);
    AddJoint(frame, 0, 3);
    AddElement(frame, 1, 2);
    frame.PostCases = {PostCaseRecord{}, {"Комбинация 1 Sig++ XY", 1, 1}};
    frame.VisiblePostCase = 1;
    frame.DisplayMode = 1;
    files::DeformedShape(frame);
    EXPECT_EQ(frame.DisplayMode, 0);
    ASSERT_FALSE(sink.list.empty());
    EXPECT_NE(sink.list.front().find("Не се поддържа деформирана схема от комбинации за ВНК."),
              std::string::npos);
}

TEST_F(ResultDiagramsTest, ElasticFoundationCarriesTheReactionOfTheSettlement) {
    // A span of length L whose ends settle by d (V, downwards) without
    // turning rests on the foundation with the uniform reaction q = -b k d;
    // with the end values of a simply supported span its midspan moment is
    // qL^2/8, whatever face b of the section lies on the foundation.
    const float L = 6, d = 0.01f;
    struct Case {
        const char* what;
        int32_t section; // running number: RC 1, library 1, arbitrary 1
        float winkler;
        float width;
    };
    const Case cases[] = {
        {"rectangle: the web", 1, 1000, 0.25f},
        {"T section, positive modulus: the first flange", 1, 1000, 0.8f},
        {"T section, negative modulus: the missing second flange, the web", 1, -1000, 0.25f},
        {"library I: the wider flange", 2, 1000, 0.2f},
        {"library I turned: its height", 2, 1000, 0.3f},
        {"library pipe: its diameter", 2, 1000, 0.114f},
        {"arbitrary: its width", 3, 1000, 1.0f},
    };
    for (const Case& c : cases) {
        Beam(L, {"Товар"});
        const std::string what = c.what;
        if (what.find("T section") != std::string::npos) {
            frame.TSectionTable[1].Bf1 = 0.8f;
            frame.TSectionTable[1].Hf1 = 0.1f;
        }
        if (frame.SSections().Count() == 0) frame.SSections().Add(); // kept by the model
        SectionRecord& steel = frame.SSections().Row(1);
        steel.Shape = what.find("pipe") != std::string::npos ? 'P' : 'I';
        steel.H = 300;
        steel.B1 = what.find("pipe") != std::string::npos ? 114 : 200;
        steel.b2 = 150;
        steel.Rotate = what.find("turned") != std::string::npos;
        steel.Use = 0; // the elements of the last case are gone
        frame.SetElement(1, 1, 2, 3, 1, c.section, 0, c.winkler);
        EXPECT_NEAR(files::FoundationWidth(frame, 1), c.width, 1e-6) << c.what;
        for (int32_t j = 1; j <= 2; ++j)
            frame.JointTable[j].Displacements = {{}, {0, d, 0}};
        const float q = -c.width * c.winkler * d;
        Ends(1, 0, q * L / 2, 0, -q * L / 2);
        files::Diagrams(frame, 1);
        EXPECT_NEAR(At(M(), L / 2), q * L * L / 8, 1e-3 * std::fabs(q * L * L / 8)) << c.what;
        EXPECT_NEAR(M().back().Value, 0, 1e-6) << c.what;
    }
}

TEST_F(ResultDiagramsTest, ElasticFoundationOfAGrillageStripFollowsW) {
    // A grillage strip whose ends sink by W = d (the third result value; the
    // rotations about X and Y are the first two) rests on the uniform
    // reaction q = -b k d: with simply supported ends qL^2/8 at midspan.
    const float L = 5, d = 0.004f, k = 5000, b = 0.25f;
    Beam(L, {"Товар"}, {}, 2);
    frame.SetElement(1, 1, 2, 3, 1, 1, 0, k);
    for (int32_t j = 1; j <= 2; ++j)
        frame.JointTable[j].Displacements = {{}, {0.001f, 0, d}};
    const float q = -b * k * d;
    Ends(1, 0, q * L / 2, 0, -q * L / 2);
    files::Diagrams(frame, 1);
    EXPECT_NEAR(At(M(), L / 2), q * L * L / 8, 1e-3 * std::fabs(q * L * L / 8));
}

TEST_F(ResultDiagramsTest, ElasticFoundationUnderATurnedSpanIsATriangularLoad) {
    // End 2 settles by d and both ends turn by d / L: the span stays straight,
    // y = d x / L, and the foundation's reaction grows linearly to q2 = -b k d.
    // Simply supported ends carry q2 L / 6 and q2 L / 3; M(x) = q2 L x / 6 -
    // q2 x^3 / (6L).
    const float L = 4.5f, d = 0.02f, k = 2000, b = 0.25f;
    Beam(L, {"Товар"});
    frame.SetElement(1, 1, 2, 3, 1, 1, 0, k);
    frame.JointTable[1].Displacements = {{}, {0, 0, d / L}};
    frame.JointTable[2].Displacements = {{}, {0, d, d / L}};
    const float q2 = -b * k * d;
    Ends(1, 0, q2 * L / 6, 0, -q2 * L / 3);
    files::Diagrams(frame, 1);
    // Ten stations at ninths: nine inner points in each of the nine
    // segments of the shear diagram, besides its four ends.
    EXPECT_EQ(Rows(Q()), 4 + 9 * 9);
    for (int j = 1; j < 90; j += 7) {
        if (j % 10 == 0) continue; // a station without a step has no point of its own
        const float x = j * L / 90;
        EXPECT_NEAR(At(M(), x), q2 * L * x / 6 - q2 * x * x * x / (6 * L), 1e-3) << x;
        EXPECT_NEAR(At(Q(), x), q2 * L / 6 - q2 * x * x / (2 * L), 1e-3) << x;
    }
}

TEST_F(ResultDiagramsTest, DiagramPixelsAndSideFlagFollowTheKindDrawn) {
    const float q = 10, L = 6;
    Beam(L, {"Товар"});
    Distributed(1, q, q);
    Ends(1, 0, q * L / 2, 0, -q * L / 2);
    frame.ElementTable[1].EndN[1] = {5, 5};
    // 100 pixels a unit, the buffer's left edge at x = -0.5, its top at y = 4.
    frame.View_Change(100, -50, 400);
    files::Diagrams(frame, 1);
    frame.MaxOrdinate = 1;
    struct Case {
        int mode;
        bool flag;
    };
    for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
        frame.DisplayMode = c.mode;
        files::DiagramPoints(frame);
        EXPECT_EQ(frame.DiagramSideFlag, c.flag) << c.mode;
        const ElementRecord& e = frame.ElementTable[1];
        ASSERT_EQ(e.DeformedScreen.size(), e.DeformedPoints.size());
    }
    frame.DisplayMode = 3;
    files::DiagramPoints(frame);
    // The midspan moment, drawn at (3, -1), lies at pixel (350, 500).
    const ElementRecord& e = frame.ElementTable[1];
    bool found = false;
    for (std::size_t k = 1; k < e.DeformedPoints.size(); ++k)
        if (std::fabs(e.DeformedPoints[k].X - L / 2) < 1e-4f) {
            EXPECT_EQ(e.DeformedScreen[k].X, 350);
            EXPECT_EQ(e.DeformedScreen[k].Y, 500);
            found = true;
        }
    EXPECT_TRUE(found);
    // A new transform moves the pixels while a diagram is shown.
    frame.View_Change(50, 0, 100);
    EXPECT_EQ(e.DeformedScreen[2].X, 0);
    EXPECT_EQ(e.DeformedScreen[2].Y, 100);
}

TEST_F(ResultDiagramsTest, DesignValuesAsTrapezoidsOnTheirSides) {
    const float L = 6;
    Beam(L, {"Товар"});
    ElementRecord& e = frame.ElementTable[1];
    e.MaxReinforcement[1] = {2, 4};
    e.MaxReinforcement[2] = {2, 4};
    e.MaxReinforcement[3] = {-1, 0};
    frame.DiagramValues = true;
    // Mode 1: the largest value 4 drawn 0.5 below an element pointing along
    // +X; mode 2 (top reinforcement) above it; mode 3 without a positive
    // value at scale 1, on the side of mode 1.
    struct Case {
        uint8_t mode;
        float startY, endY;
    };
    for (const Case c : {Case{1, -0.25f, -0.5f}, Case{2, 0.25f, 0.5f}, Case{3, 1, 0}}) {
        files::AsLabels(frame, c.mode);
        EXPECT_EQ(frame.AsLabels, c.mode);
        EXPECT_FALSE(frame.DiagramValues);
        EXPECT_FALSE(frame.DiagramSideFlag);
        const auto& p = e.DeformedPoints;
        ASSERT_EQ(Rows(p), 4) << int(c.mode);
        EXPECT_NEAR(p[2].X, 0, 1e-6);
        EXPECT_NEAR(p[2].Y, c.startY, 1e-6) << int(c.mode);
        EXPECT_NEAR(p[3].X, L, 1e-6);
        EXPECT_NEAR(p[3].Y, c.endY, 1e-6) << int(c.mode);
        EXPECT_NEAR(p[4].Y, 0, 1e-6);
    }
    // The steel stage draws the check ratios of the ends, largest 1 at 0.5
    // below, whatever the RC values are.
    frame.SetJob(3);
    e.MaxRatio = {0.5f, 1};
    files::AsLabels(frame, 1);
    EXPECT_NEAR(e.DeformedPoints[2].Y, -0.25f, 1e-6);
    EXPECT_NEAR(e.DeformedPoints[3].Y, -0.5f, 1e-6);
    files::AsLabels(frame, 0);
    EXPECT_EQ(frame.AsLabels, 0);
}
