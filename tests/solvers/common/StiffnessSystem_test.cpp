#include "solvers/common/SolverStop.h"
#include "solvers/common/StiffnessSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

using namespace quarnel::solvers;

namespace {

constexpr double kE = 2.1e8, kNu = 0.3;
constexpr double kI = 8.0e-5, kA = 5.0e-3, kAq = 2.0e-3;

SolverModel Model(StructureKind kind, std::vector<SolverJoint> joints) {
    SolverModel m;
    m.kind = kind;
    m.joints = std::move(joints);
    m.materials = {{kE, kNu, 1e-5}};
    m.sections = {{0.2, 0.3, 0.15, kI, kA, kAq}};
    return m;
}

void AddElement(SolverModel& m, int i, int j, int release = 3) {
    SolverElement e;
    e.label = "   " + std::to_string(m.ElementCount() + 1);
    e.jointI = i;
    e.jointJ = j;
    e.release = release;
    e.material = 1;
    e.section = 1;
    m.elements.push_back(e);
    m.largestJointDifference = std::max(m.largestJointDifference, std::abs(j - i));
}

void Support(SolverModel& m, std::array<double, 6> constants, std::vector<int> joints) {
    m.springs.push_back({constants, std::move(joints)});
}

} // namespace

TEST(StiffnessSystem, CantileverNumberedFromTheTipMatchesBeamTheory) {
    // Three elements on an inclined axis, joint 4 clamped, a force across the
    // axis at joint 1; the elements run both ways between their joints.
    const double angle = 25 * std::numbers::pi / 180, c = std::cos(angle), s = std::sin(angle);
    const double step = 1.5, length = 3 * step, p = 12.0;
    std::vector<SolverJoint> joints;
    for (int k = 0; k < 4; ++k)
        joints.push_back({(3 - k) * step * c, (3 - k) * step * s});
    SolverModel m = Model(StructureKind::PlaneFrame, joints);
    AddElement(m, 2, 1);
    AddElement(m, 2, 3);
    AddElement(m, 4, 3);
    Support(m, {kRigidSpring, kRigidSpring, kRigidSpring, 0, 0, 0}, {4});
    StiffnessSystem system(m);
    system.Factor({});
    std::vector<double> rhs(12, 0.0), prescribed(12, 0.0);
    rhs[0] = s * p; // b = -F, F = p (-s, c) at joint 1
    rhs[1] = -c * p;
    system.Solve(rhs, prescribed);
    const double g = kE / (2 * (1 + kNu));
    const double expected = p * length * length * length / (3 * kE * kI) + p * length / (g * kAq);
    EXPECT_NEAR(-s * rhs[0] + c * rhs[1], expected, 1e-9 * expected);
    EXPECT_NEAR(rhs[2], -p * length * length / (2 * kE * kI), 1e-9 * expected);
    EXPECT_TRUE(system.LoadedHeldEquations(rhs).empty());
    EXPECT_EQ(system.supportStiffness()[9], kRigidSpring);
    EXPECT_EQ(system.supportStiffness()[0], 0.0);
}

TEST(StiffnessSystem, CrossingGrillageBeamsShareTheLoadByStiffness) {
    // Beam along x (length 6) and beam along y (length 4) cross at joint 5,
    // both simply supported; the load at the crossing goes by 48EI/L^3.
    SolverModel m = Model(StructureKind::Grillage, {{0, 0}, {3, -2}, {6, 0}, {3, 2}, {3, 0}});
    m.sections[0].shearArea = 1e30; // no shear deformation
    AddElement(m, 1, 5);
    AddElement(m, 5, 3);
    AddElement(m, 2, 5);
    AddElement(m, 5, 4);
    Support(m, {0, 0, kRigidSpring, 0, 0, 0}, {1, 2, 3, 4});
    StiffnessSystem system(m);
    system.Factor({});
    const double p = 50;
    std::vector<double> rhs(15, 0.0), prescribed(15, 0.0);
    rhs[14] = -p; // b = -F, F along +w
    system.Solve(rhs, prescribed);
    const double k1 = 48 * kE * kI / 216, k2 = 48 * kE * kI / 64;
    EXPECT_NEAR(rhs[14], p / (k1 + k2), 1e-9 * p / (k1 + k2));
    EXPECT_NEAR(rhs[12], 0.0, 1e-12);
    EXPECT_NEAR(rhs[13], 0.0, 1e-12);
}

TEST(StiffnessSystem, MechanismNamesItsEquation) {
    // A beam on rollers that hold V only: free to slide along x.
    SolverModel m = Model(StructureKind::PlaneFrame, {{0, 0}, {4, 0}, {8, 0}});
    AddElement(m, 1, 2);
    AddElement(m, 2, 3);
    Support(m, {0, kRigidSpring, 0, 0, 0, 0}, {1, 3});
    StiffnessSystem system(m);
    try {
        system.Factor({});
        FAIL() << "a mechanism was eliminated";
    } catch (const SolverStop& stop) {
        // U of joint 3: the last equation of the sliding mode.
        const std::string text = stop.what();
        EXPECT_EQ(text.rfind("*****", 0), 0u) << text;
        EXPECT_NE(text.find("възел 3, направление U "), std::string::npos) << text;
    }
}

TEST(StiffnessSystem, UnstiffenedRotationsOfATrussAreHeldAndTheirLoadsReported) {
    // Two bars meeting at joint 2, pinned at 1 and 3: the joint rotations have
    // no stiffness at all.
    SolverModel m = Model(StructureKind::PlaneFrame, {{0, 0}, {3, 4}, {6, 0}});
    AddElement(m, 1, 2, 1);
    AddElement(m, 2, 3, 1);
    Support(m, {kRigidSpring, kRigidSpring, 0, 0, 0, 0}, {1, 3});
    StiffnessSystem system(m);
    system.Factor({});
    for (int j = 0; j < 3; ++j)
        EXPECT_TRUE(system.heldZero()[3 * j + 2]);
    std::vector<double> rhs(9, 0.0), prescribed(9, 0.0);
    const double p = 30;
    rhs[4] = p; // b = -F, F = -p along y (down)
    rhs[5] = 7; // a moment on the pinned joint
    EXPECT_EQ(system.LoadedHeldEquations(rhs), std::vector<int>{5});
    const auto warnings = system.HeldLoadWarnings(rhs);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("възел 2, направление PHI"), std::string::npos);
    system.Solve(rhs, prescribed);
    EXPECT_EQ(rhs[5], 0.0);
    // Method of joints: each bar carries p / (2 sin) in compression; the
    // joint sinks by N L / (EA sin).
    const double sn = 0.8, n = p / (2 * sn), l = 5;
    EXPECT_NEAR(rhs[4], -n * l / (kE * kA * sn), 1e-12);
    EXPECT_NEAR(rhs[3], 0.0, 1e-15);
}

TEST(StiffnessSystem, ElementEndsMayComeInEitherOrder) {
    // The same frame with every element's ends swapped assembles the same band,
    // the last joints' shortened rows included.
    for (StructureKind kind : {StructureKind::PlaneFrame, StructureKind::Grillage}) {
        const std::vector<SolverJoint> joints = {{0, 0}, {3, 1}, {5, -2}, {7, 0.5}, {9, 3}};
        const std::vector<std::pair<int, int>> bars = {{1, 2}, {2, 3}, {1, 3},
                                                       {3, 5}, {4, 5}, {2, 4}};
        SolverModel forward = Model(kind, joints), backward = Model(kind, joints);
        for (auto [i, j] : bars) {
            AddElement(forward, i, j);
            AddElement(backward, j, i);
        }
        const StiffnessSystem a(forward), b(backward);
        ASSERT_EQ(a.band().size(), b.band().size());
        double scale = 0;
        for (double v : a.band().values())
            scale = std::max(scale, std::abs(v));
        for (std::size_t k = 0; k < a.band().size(); ++k)
            EXPECT_NEAR(a.band().values()[k], b.band().values()[k], 1e-12 * scale) << k;
    }
}
