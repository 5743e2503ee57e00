// Automatic buckling lengths: the stability equation, the member end
// stiffness and bending stiffness, and whole frames worked out by hand.
//
// The closed forms used below, for a column of length L, E I, axial force
// P = E I a^2, z = a L, mu = pi / z, restrained by a rotational spring k at
// its top (c = k L / E I) and fixed at its base:
//   braced:  (sin z - z)(-z cos z - c sin z) = (cos z - 1)(c (cos z - 1) - z sin z)
//   sway:    tan z = -z / c
// and for c = 0 (hinged top) braced: tan z = z, z = 4.4934, mu = 0.6992;
// sway: mu = 2. With the distribution factor eta = Kc / (Kc + k) of the
// column's own stiffness Kc = 4 E I / L, eta = 0.5 is c = 4; the roots are
// z = 5.32888 (mu = 0.58954) braced and z = 2.57043 (mu = 1.22220) sway.
// A sway column free at its top and held at its base by a rotational spring
// k alone (eta = 1 / (1 + c / 4) there): z tan z = c.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/model/AutoLeff.h"
#include "model/FrameBuilder.h"
#include "model/ModelInvariants.h"

using namespace quarnel::design;
using model_test::Build;
using model_test::FrameTest;
using model_test::List;

namespace {

constexpr float Infinite = 1E20f;

class AutoLeffTest : public FrameTest {
protected:
    void SetUp() override {
        frame.SetStructureType(1);
        frame.MaterialTable[1].E = 1000;
        frame.SetCases({"", "G"});
    }
    ElementRecord& E(int32_t i) { return frame.ElementTable[i]; }
    void Support(const char* joints, int32_t kind) {
        frame.QuickSelect(joints, 2);
        frame.SetProperty(pkSprings, kind, true);
    }
    // An arbitrary section of the moment of inertia for the elements.
    void GiveInertia(const char* elements, float I) {
        frame.AddSection(I, 0.1f, 0.08f, 0.3f, 0.4f, 0.2f, 0);
        frame.QuickSelect(elements, 1);
        frame.SetProperty(pkSections, Rows(frame.SectionTable), true);
    }
    void Run(bool braced = false) {
        AutoLeff(frame, braced);
        ExpectStateRestored();
    }
    // Every Id its row number, the joint index the elements at every joint.
    void ExpectStateRestored() {
        std::vector<JointIndexRecord> index = frame.JointIndex;
        for (int32_t i = 1; i <= frame.ElementCount(); ++i)
            EXPECT_EQ(E(i).Id, i);
        frame.IndexJointElements();
        ASSERT_EQ(index.size(), frame.JointIndex.size());
        for (std::size_t j = 1; j < index.size(); ++j)
            EXPECT_EQ(index[j].List, frame.JointIndex[j].List) << "joint " << j;
    }
    void PresetLengths(float value) {
        for (int32_t i = 1; i <= frame.ElementCount(); ++i)
            E(i).L = E(i).LeffY = E(i).LeffZ = E(i).LeffB = value;
    }
};

// The published values of the restrained column (within the bisection's
// tolerance): braced fixed-fixed 0.5, fixed-hinged 0.6992 (tan z = z),
// hinged-hinged 1, both eta 0.5 0.6863 (u cot u = -2, u = z / 2); sway
// fixed-fixed 1, fixed-hinged 2, both eta 0.5 1.4587 (u tan u = 2), both
// hinged the bound 100; eta 0 and 0.5 the closed forms above.
TEST(BucklingCoefficient, ReferenceTable) {
    struct Case {
        bool sway;
        double eta1, eta2, mu;
    };
    const Case cases[] = {
        {false, 0, 0, 0.5},        {false, 0, 1, 0.69916},   {false, 1, 1, 1.0},
        {false, 0.5, 0.5, 0.68626}, {false, 0, 0.5, 0.58954}, {true, 0, 0, 1.0},
        {true, 0, 1, 2.0},         {true, 0.5, 0.5, 1.45866}, {true, 1, 1, 100},
        {true, 0, 0.5, 1.22220},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BucklingCoefficient(c.sway, c.eta1, c.eta2), c.mu, 2e-4 * c.mu)
            << c.sway << " " << c.eta1 << " " << c.eta2;
}

// A weak base spring makes the column very slender, where the stability
// function is flat: the coefficient must still be the root of z tan z = c.
TEST(BucklingCoefficient, FreeColumnOnAWeakSpring) {
    for (const double c : {0.0277, 0.1, 0.5, 2.0}) {
        double lo = 1e-9, hi = 1.5;
        for (int k = 0; k < 200; ++k) {
            const double z = (lo + hi) / 2;
            (z * std::tan(z) < c ? lo : hi) = z;
        }
        const double mu = 3.14159265358979 / lo;
        EXPECT_NEAR(BucklingCoefficient(true, 1 / (1 + c / 4), 1), mu, 2e-4 * mu) << "c = " << c;
    }
}

TEST(DirectionClass, ExactBoundsAreOtherDiagonals) {
    const std::pair<double, int> cases[] = {{0, 1},   {29.9, 1}, {30, 4},  {45, 2},  {60, 4},
                                            {90, 3},  {120, 4},  {135, 4}, {150, 4}, {151, 1},
                                            {225, 2}, {270, 3},  {-45, 4}, {405, 2}, {-90, 3}};
    for (const auto& [angle, expected] : cases)
        EXPECT_EQ(DirectionClass(angle), expected) << angle;
}

// A uniform member: 4 E I / L at both rigid ends, 3 E I / L at the rigid end
// of a member hinged at the other, nothing with a free or two hinged ends.
TEST_F(AutoLeffTest, EndStiffnessOfAUniformMember) {
    Build(frame, {{0, 0}, {0, 4}}, {{1, 2}});
    GiveInertia("1", 0.002f); // E I = 2, L = 4
    struct Case {
        uint8_t c1, c2;
        float K1, K2;
    };
    for (const Case c : {Case{2, 2, 2, 2}, Case{2, 1, 1.5f, 0}, Case{1, 2, 0, 1.5f},
                         Case{1, 1, 0, 0}, Case{0, 2, 0, 0}}) {
        MemberRecord m;
        AppendToArray(m.Elements, 1);
        m.Count = 1;
        m.Length = 4;
        m.End1Code = c.c1;
        m.End2Code = c.c2;
        MemberEndStiffness(frame, m);
        EXPECT_NEAR(m.K1, c.K1, 1e-5) << int(c.c1) << int(c.c2);
        EXPECT_NEAR(m.K2, c.K2, 1e-5) << int(c.c1) << int(c.c2);
    }
}

// Two elements of 2 m, E I = 2 E0 and E0 (E0 = 1): by hand over xi = x / 4,
//   f11 = 4/3 [(1 - 1/8) / 2 + 1/8] = 0.75,  f22 = 4/3 [1/8 / 2 + 7/8] = 1.25,
//   f12 = 4 [(1/8 - 1/24) / 2 + (1/2 - 1/8) - (1/3 - 1/24)] = 0.5,
//   K1 = 1 / (0.75 - 0.25 / 1.25) = 1.81818,  K2 = 1 / (1.25 - 0.25 / 0.75) = 1.09091.
// Elements without stiffness: both ends infinite.
TEST_F(AutoLeffTest, EndStiffnessOfATwoSectionMember) {
    Build(frame, {{0, 0}, {0, 2}, {0, 4}}, {{1, 2}, {2, 3}});
    GiveInertia("1", 0.002f);
    GiveInertia("2", 0.001f);
    MemberRecord m;
    AppendToArray(m.Elements, 1);
    AppendToArray(m.Elements, 2);
    m.Count = 2;
    m.Length = 4;
    m.End1Code = m.End2Code = 2;
    MemberEndStiffness(frame, m);
    EXPECT_NEAR(m.K1, 1.81818f, 1e-4);
    EXPECT_NEAR(m.K2, 1.09091f, 1e-4);

    GiveInertia("1-2", 0);
    MemberEndStiffness(frame, m);
    EXPECT_EQ(m.K1, Infinite);
    EXPECT_EQ(m.K2, Infinite);
}

// A T section with both flanges: b 0.3, h 0.8, flange 1 1.0 x 0.1, flange 2
// 0.6 x 0.15. A = 0.24 + 0.07 + 0.045 = 0.355; from the face of flange 1
// yc = (0.096 + 0.0035 + 0.032625) / 0.355 = 0.372183;
// I = 0.0128 + 0.24 (0.027817)^2 + 0.07 (0.01 / 12 + 0.322183^2)
//   + 0.045 (0.0225 / 12 + 0.352817^2) = 0.0259961.
// An I section 300 x 150, web 8, flanges 10, no fillets:
// Iy = (150 300^3 - 142 280^3) / 12 = 77734667 mm4 = 7.77347E-5 m4, in feet
// 7.77347E-5 / 0.3048^4 = 9.00646E-3 ft4.
TEST_F(AutoLeffTest, BendingStiffnessOfEverySectionKind) {
    Build(frame, {{0, 0}, {0, 3}, {0, 6}, {0, 9}}, {{1, 2}, {2, 3}, {3, 4}});
    frame.AddTsection(0.3f, 0.8f, 0.6f, 0.15f, 1.0f, 0.1f, 0);
    frame.QuickSelect("1", 1);
    frame.SetProperty(pkTSections, Rows(frame.TSectionTable), true);
    ASSERT_EQ(frame.TSectionTable.back().Bf1, 1.0f);
    EXPECT_NEAR(ElementBendingStiffness(frame, 1), 1000 * 0.0259961, 1e-3);

    GiveInertia("2", 0.004f);
    EXPECT_NEAR(ElementBendingStiffness(frame, 2), 4, 1e-6);

    SteelSectionTable& sections = frame.SSections();
    sections.Add();
    SectionRecord& row = sections.Row();
    row.Shape = 'I';
    row.H = 300;
    row.S = 8;
    row.B1 = row.b2 = 150;
    row.T1 = row.T2 = 10;
    frame.QuickSelect("3", 1);
    frame.SetProperty(pkLibrarySections, sections.Count(), true);
    EXPECT_NEAR(ElementBendingStiffness(frame, 3), 1000 * 7.77347e-5, 1e-5);
    frame.Units = 3;
    EXPECT_NEAR(ElementBendingStiffness(frame, 3), 1000 * 9.00646e-3, 1e-3);
}

// A cantilever column, fixed at its foot, free at its top: mu 2 (sway,
// eta 0 and 1); 1.15 L when its vertical load is mostly distributed
// (over 74 %) or less than 26 % of it sits at the top joint.
TEST_F(AutoLeffTest, CantileverColumn) {
    struct Case {
        const char* what;
        float q, top, point; // distributed kN/m along 3 m, top joint load, load on the column
        float lef;
    };
    const Case cases[] = {
        {"no load", 0, 0, 0, 6},
        {"distributed 30 of 30", 10, 0, 0, 3.45f},
        {"distributed 30 of 130", 10, 100, 0, 6},
        {"top 20 of 110", 10, 20, 60, 3.45f},
        {"top 40 of 130", 10, 40, 60, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame.SetStructureType(1);
        frame.MaterialTable[1].E = 1000;
        frame.SetCases({"", "G"});
        Build(frame, {{0, 0}, {0, 3}}, {{1, 2}});
        Support("1", 7);
        frame.QuickSelect("1", 1);
        if (c.q != 0) frame.SetDLoad(1, 2, c.q, c.q, 0, 0, false, false);
        if (c.point != 0) frame.SetCLoad(1, 2, c.point, 1.5f, false, false);
        frame.DeSelectAll();
        frame.QuickSelect("2", 2);
        if (c.top != 0) frame.SetJLoad(1, 2, c.top, false, false);
        frame.DeSelectAll();
        Run();
        EXPECT_FLOAT_EQ(E(1).L, 3);
        EXPECT_NEAR(E(1).LeffY, c.lef, 2e-3);
        EXPECT_FLOAT_EQ(E(1).LeffZ, 3);
        EXPECT_FLOAT_EQ(E(1).LeffB, 3);
    }
}

// A portal 6 m wide, columns 4 m high fixed at their feet, E I of the beam
// over its span equal to that of a column over its height: eta 0.5 at the
// tops. A horizontal support at one beam joint holds both tops through the
// beam: braced, mu 0.58954; without it the frame sways, mu 1.22220.
TEST_F(AutoLeffTest, PortalFrame) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "sway");
        frame.SetStructureType(1);
        frame.MaterialTable[1].E = 1000;
        Build(frame, {{0, 0}, {0, 4}, {6, 4}, {6, 0}}, {{1, 2}, {2, 3}, {3, 4}});
        Support("1,4", 7);
        if (held) Support("2", 1);
        GiveInertia("1,3", 0.004f);
        GiveInertia("2", 0.006f);
        Run();
        const float mu = held ? 0.58954f : 1.22220f;
        EXPECT_NEAR(E(1).LeffY, 4 * mu, 4 * 3e-4);
        EXPECT_NEAR(E(3).LeffY, 4 * mu, 4 * 3e-4);
        EXPECT_FLOAT_EQ(E(2).LeffY, 6) << "a beam keeps its length";
        EXPECT_FLOAT_EQ(E(2).L, 6);
    }
}

// A cantilever column of two elements, 2 m of E I 16 E0 and 4 m of E0:
// one member of 6 m, Lef = 12. Fourth roots 2 r and r, their mean over the
// length (2 * 2r + 4 r) / 6 = 4r / 3: Lef.y 12 * 1.5 = 18 and 12 * 0.75 = 9.
// With the upper element without stiffness the mean is 2 * 2r / 6: the lower
// gets 36, the upper 0, raised to half its length, 2.
TEST_F(AutoLeffTest, ColumnOfTwoSections) {
    Build(frame, {{0, 0}, {0, 2}, {0, 6}}, {{1, 2}, {2, 3}});
    Support("1", 7);
    GiveInertia("1", 0.016f);
    GiveInertia("2", 0.001f);
    Run();
    EXPECT_FLOAT_EQ(E(1).L, 6);
    EXPECT_FLOAT_EQ(E(2).L, 6);
    EXPECT_NEAR(E(1).LeffY, 18, 0.01);
    EXPECT_NEAR(E(2).LeffY, 9, 0.005);

    GiveInertia("2", 0);
    Run();
    EXPECT_NEAR(E(1).LeffY, 36, 0.02);
    EXPECT_FLOAT_EQ(E(2).LeffY, 2);
}

// A column hinged at both its ends on a pinned foot, free to sway: both end
// codes 0, eta 1 at both ends: the bound 100.
TEST_F(AutoLeffTest, HingedColumnInASwayFrame) {
    Build(frame, {{0, 0}, {0, 3}}, {{1, 2}});
    Support("1", 4);
    frame.QuickSelect("1", 1);
    frame.SetType(1);
    Run();
    EXPECT_NEAR(E(1).LeffY, 300, 0.01);
}

// A ring of three elements of one direction class on a roller: the walk
// comes back to its first element, so the member is dropped and nothing is
// written. A square ring with nothing but a horizontal support has no start
// joint at all.
TEST_F(AutoLeffTest, RingsGiveNoMembers) {
    Build(frame, {{0, 0}, {1, 3}, {0, 6}}, {{1, 2}, {2, 3}, {3, 1}});
    Support("1", 2);
    PresetLengths(7);
    Run();
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(E(i).LeffY, 7) << i;

    frame.SetStructureType(1);
    Build(frame, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    Support("1", 1);
    PresetLengths(7);
    Run();
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(E(i).L, 7) << i;
        EXPECT_EQ(E(i).LeffY, 7) << i;
    }
}

// A building frame column of two storeys of 3 m on a fixed foot. Braced, the
// storey links end the members and hold their joints: the lower storey is
// fixed at its foot and hinged above (eta 1 at the middle joint, where only
// columns meet): mu 0.6992; the upper, hinged at both ends: mu 1. Unbraced
// it is one cantilever of 6 m, mu 2. LeffZ is the element's own length.
TEST_F(AutoLeffTest, BracedBuildingFrame) {
    for (const bool braced : {true, false}) {
        SCOPED_TRACE(braced ? "braced" : "unbraced");
        frame.SetStructureType(3);
        frame.MaterialTable[1].E = 1000;
        Build(frame, {{0, 0}, {0, 3}, {0, 6}}, {{1, 2}, {2, 3}});
        Support("1", 7);
        frame.AddFloor(List({2}));
        frame.AddFloor(List({3}));
        Run(braced);
        if (braced) {
            EXPECT_FLOAT_EQ(E(1).L, 3);
            EXPECT_NEAR(E(1).LeffY, 3 * 0.69916f, 3 * 2e-4);
            EXPECT_NEAR(E(2).LeffY, 3, 1e-3);
        } else {
            EXPECT_FLOAT_EQ(E(1).L, 6);
            EXPECT_NEAR(E(1).LeffY, 12, 3e-3);
            EXPECT_NEAR(E(2).LeffY, 12, 3e-3);
        }
        EXPECT_FLOAT_EQ(E(1).LeffZ, 3);
        EXPECT_EQ(E(2).LeffB, E(2).L);
    }
}

// A straight line of 5,000 elements, each pair of them a member (the
// elements are hinged at their second end): walked without a deep call
// stack.
TEST_F(AutoLeffTest, LongLineOfElements) {
    model_test::BuildBeamRow(frame, 5000);
    frame.SelectAll();
    frame.SetType(2);
    Run();
    EXPECT_FLOAT_EQ(E(1).L, 2);
    EXPECT_FLOAT_EQ(E(4999).L, 2);
    EXPECT_FLOAT_EQ(E(5000).LeffY, 2);
}

} // namespace
