// The loads the base supports of a VNK put on the foundation: a strip of
// captured joints carries line loads whose resultant and moment are those of
// the support, checked by integrating the written loads; a single position
// gives one joint load; the reach along and across the VNK; a support with
// nothing in reach is reported.
#include "project/SupportCapture.h"

#include "FoundationFixtures.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnel::project {
namespace {

using testing::SlabSketch;

// A row of joints along x at y = 0 with an element between neighbours.
SlabSketch Row(const std::vector<double>& xs, double y = 0) {
    SlabSketch slab;
    for (double x : xs)
        slab.joints.push_back({x, y});
    for (std::size_t j = 1; j < xs.size(); ++j)
        slab.elements.push_back({int(j), int(j + 1)});
    return slab;
}

VLSSupportFile::Support Support(double x, double width, double n, double m) {
    return {1, x, width, {{n, m}}};
}

std::vector<FoundationCaseLoads> Capture(const SlabSketch& slab, const VlsRecord& vnk,
                                         double tolerance,
                                         const std::vector<VLSSupportFile::Support>& supports) {
    const FoundationDocument doc = FoundationDocument::Read(slab.Document());
    std::vector<FoundationCaseLoads> cases(supports.empty() ? 1 : supports[0].Loads.size());
    CaptureSupports(doc, vnk, 1, tolerance, supports, cases);
    return cases;
}

struct LineLoad {
    double q1, q2;
    int element;
};

std::vector<LineLoad> LineLoads(const FoundationCaseLoads& loads) {
    std::vector<LineLoad> out;
    for (std::size_t i = 0; i + 2 < loads.Line.size(); i += 3) {
        const std::string& v = loads.Line[i];
        EXPECT_EQ(v.size(), 40u) << v;
        EXPECT_DOUBLE_EQ(Functions::NumVal(v.substr(20, 10)), 0);
        EXPECT_DOUBLE_EQ(Functions::NumVal(v.substr(30, 10)), 0);
        EXPECT_EQ(loads.Line[i + 2], "    0");
        out.push_back({Functions::NumVal(v.substr(0, 10)), Functions::NumVal(v.substr(10, 10)),
                       int(Functions::NumVal(loads.Line[i + 1]))});
    }
    return out;
}

// The resultant of the line loads on the row's elements and their moment
// about `centre` (along x), by Simpson's rule, exact for a linear load.
void Resultant(const SlabSketch& slab, const std::vector<LineLoad>& loads, double centre,
               double& force, double& moment) {
    force = moment = 0;
    for (const LineLoad& l : loads) {
        const double a = slab.joints[slab.elements[l.element - 1].first - 1].first;
        const double b = slab.joints[slab.elements[l.element - 1].second - 1].first;
        const double h = b - a, qm = (l.q1 + l.q2) / 2;
        force += h * (l.q1 + 4 * qm + l.q2) / 6;
        moment +=
            h * (l.q1 * (a - centre) + 4 * qm * ((a + b) / 2 - centre) + l.q2 * (b - centre)) / 6;
    }
}

TEST(SupportCapture, AStripCarriesLineLoadsWithTheSupportsForceAndMoment) {
    struct Case {
        double x, width, n, m;
        double low, high; // the captured strip, as u
    };
    // Joints every 0.5 from 0 to 3; tolerance 0.1.
    const Case cases[] = {
        {1.5, 1.0, 100, 20, 1.0, 2.0},  // symmetric: reach 0.6
        {1.4, 1.0, 100, 20, 1.0, 2.0},  // strip middle 0.1 past the support
        {0.2, 0.6, -40, -15, 0.0, 0.5}, // uplift and a negative moment
    };
    const SlabSketch slab = Row({0, 0.5, 1, 1.5, 2, 2.5, 3});
    for (const Case& c : cases) {
        const auto loads = Capture(slab, {}, 0.1, {Support(c.x, c.width, c.n, c.m)});
        const std::vector<LineLoad> lines = LineLoads(loads[0]);
        EXPECT_TRUE(loads[0].Joint.empty());
        // Only the elements inside the strip are loaded.
        ASSERT_EQ(lines.size(), std::size_t(std::lround((c.high - c.low) / 0.5))) << c.x;
        for (const LineLoad& l : lines) {
            EXPECT_GE(slab.joints[slab.elements[l.element - 1].first - 1].first, c.low - 1e-9);
            EXPECT_LE(slab.joints[slab.elements[l.element - 1].second - 1].first, c.high + 1e-9);
        }
        double force = 0, moment = 0;
        const double middle = (c.low + c.high) / 2;
        Resultant(slab, lines, middle, force, moment);
        // N at the strip, M' = M - N (middle - support) about its middle:
        // so about the support the moment is M itself.
        EXPECT_NEAR(force, c.n, 0.01) << c.x;
        EXPECT_NEAR(moment, c.m - c.n * (middle - c.x), 0.01) << c.x;
        Resultant(slab, lines, c.x, force, moment);
        EXPECT_NEAR(moment, c.m, 0.01) << c.x;
    }
}

TEST(SupportCapture, ASinglePositionGivesTheJointLoadAtTheCapturedJoint) {
    // A VNK turned 90 degrees with its origin at (2, 0): u runs along y.
    // Joints at y = 0 .. 3 on x = 2, and two more off its plane.
    SlabSketch slab;
    slab.joints = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2.5, 1.1}, {1, 1}};
    slab.elements = {{1, 2}, {2, 3}, {3, 4}, {2, 5}};
    VlsRecord vnk;
    vnk.X = 2;
    vnk.Angle = 90;
    // The support at u = 1.1, width 0.1: it reaches 1.0 to 1.2 with t 0.05,
    // so only joint 2 (u = 1, δ = −0.1) is captured.
    const auto loads = Capture(slab, vnk, 0.05, {Support(1.1, 0.1, 50, 8)});
    ASSERT_EQ(loads[0].Joint.size(), 3u);
    EXPECT_TRUE(loads[0].Line.empty());
    const std::string& v = loads[0].Joint[0];
    // M' = M − N·δ = 8 − 50·(−0.1) = 13; (−M'·sin a, M'·cos a, N) = (−13, 0, 50).
    EXPECT_EQ(v, "   -13.000     0.000    50.000");
    EXPECT_EQ(loads[0].Joint[1], "    2");
    EXPECT_EQ(loads[0].Joint[2], "    0");
}

TEST(SupportCapture, SeveralJointsAtOnePositionLoadOneOfThem) {
    // Two joints at the same u, one on each side of the plane within the
    // tolerance: one joint load on the first.
    SlabSketch slab;
    slab.joints = {{0, 0}, {1, 0.05}, {1, -0.05}, {2, 0}};
    slab.elements = {{1, 2}, {3, 4}};
    const auto loads = Capture(slab, {}, 0.1, {Support(1, 0, 10, 0)});
    ASSERT_EQ(loads[0].Joint.size(), 3u);
    EXPECT_EQ(loads[0].Joint[0], "     0.000     0.000    10.000");
    EXPECT_EQ(loads[0].Joint[1], "    2");
}

TEST(SupportCapture, AWidthOf04WithTolerance01CapturesJointsUpTo03EitherSide) {
    // Support at x = 2: joints at 1.65, 1.7, 2.3, 2.35; only the element
    // from 1.7 to 2.3 has both ends captured.
    const SlabSketch along = Row({1.65, 1.7, 2.3, 2.35});
    auto loads = Capture(along, {}, 0.1, {Support(2, 0.4, 60, 0)});
    std::vector<LineLoad> lines = LineLoads(loads[0]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].element, 2);
    EXPECT_NEAR(lines[0].q1, 100, 1e-3); // 60 over 0.6
    EXPECT_NEAR(lines[0].q2, 100, 1e-3);
    // Across the plane: a row at 0.1 from it is near, at 0.15 it is not.
    EXPECT_EQ(LineLoads(Capture(Row({1.7, 2.3}, 0.1), {}, 0.1, {Support(2, 0.4, 60, 0)})[0]).size(),
              1u);
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    loads = Capture(Row({1.7, 2.3}, 0.15), {}, 0.1, {Support(2, 0.4, 60, 0)});
    EXPECT_TRUE(loads[0].Line.empty() && loads[0].Joint.empty());
    EXPECT_TRUE(
        sink.Listed("Внимание! Не са намерени възли от фундамента в обсега на възел 1 от ВНК 1"));
}

TEST(SupportCapture, CasesWithoutForceOrMomentWriteNothing) {
    const SlabSketch slab = Row({0, 0.5, 1});
    VLSSupportFile::Support support{3, 0.5, 1.0, {{0, 0}, {5, 0}, {0, 0}}};
    const FoundationDocument doc = FoundationDocument::Read(slab.Document());
    std::vector<FoundationCaseLoads> cases(3);
    CaptureSupports(doc, {}, 1, 0.1, {support}, cases);
    EXPECT_TRUE(cases[0].Line.empty());
    EXPECT_EQ(cases[1].Line.size(), 6u);
    EXPECT_TRUE(cases[2].Line.empty());
}

} // namespace
} // namespace quarnel::project
