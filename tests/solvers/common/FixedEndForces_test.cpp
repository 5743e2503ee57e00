#include "solvers/common/FixedEndForces.h"
#include "solvers/common/SolverStop.h"
#include "solvers/common/StiffnessSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace quarnel::solvers;

namespace {

constexpr double kE = 3.0e7, kAlpha = 1e-5;
constexpr SolverSection kSection{0.3, 0.5, 0.25, 0.003125, 0.15, 0.125};

ElementRecord Element(int type, double angleDeg, double z, SolverRigidZone zone = {},
                      bool frame = true) {
    ElementDefinition d;
    d.number = 4;
    d.jointI = 1;
    d.jointJ = 2;
    d.releaseType = type;
    d.material = {kE, 0.2, kAlpha};
    d.section = kSection;
    d.zone = zone;
    const double t = angleDeg * std::numbers::pi / 180;
    d.xi = 0.7;
    d.yi = -1.1;
    d.xj = d.xi + zone.dxi + z * std::cos(t) - zone.dxj;
    d.yj = d.yi + zone.dyi + z * std::sin(t) - zone.dyj;
    return FormElement(d, frame);
}

// The joints of Element(): i at (0.7, -1.1), j where the offsets put it.
struct Joints {
    double xi, yi, xj, yj;
};
Joints JointsOf(const ElementRecord& el) {
    const double xi = 0.7, yi = -1.1;
    return {xi, yi, xi + el.zone.dxi + el.z * el.c - el.zone.dxj,
            yi + el.zone.dyi + el.z * el.s - el.zone.dyj};
}

// Resultant of equivalent joint loads (-b): plane frame (Fx, Fy, clockwise
// moment about the origin); grillage (moment about x, about y, force along w).
std::array<double, 3> Resultant(const ElementRecord& el, bool frame, const EndForces& b) {
    const Joints j = JointsOf(el);
    const double x[2] = {j.xi, j.xj}, y[2] = {j.yi, j.yj};
    std::array<double, 3> r{};
    for (int end = 0; end < 2; ++end) {
        const double f0 = -b[3 * end], f1 = -b[3 * end + 1], f2 = -b[3 * end + 2];
        if (frame) {
            r[0] += f0;
            r[1] += f1;
            r[2] += f2 + y[end] * f0 - x[end] * f1;
        } else {
            r[0] += f0 + y[end] * f2;
            r[1] += f1 - x[end] * f2;
            r[2] += f2;
        }
    }
    return r;
}

// The same resultant of a load given by its actual force and moment at the
// point Pi + a (c, s) of the element axis.
std::array<double, 3> PointResultant(const ElementRecord& el, bool frame, double a,
                                     const std::array<double, 3>& load) {
    const Joints j = JointsOf(el);
    const double px = j.xi + el.zone.dxi + a * el.c, py = j.yi + el.zone.dyi + a * el.s;
    if (frame) // load Fx, Fy (along -y), M (clockwise)
        return {load[0], -load[1], load[2] + py * load[0] + px * load[1]};
    // load Mx, My, F (along -w)
    return {load[0] - py * load[2], load[1] + px * load[2], -load[2]};
}

void ExpectResultant(const std::array<double, 3>& got, const std::array<double, 3>& want,
                     const std::string& what) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], want[k], 1e-9 * (1 + std::abs(want[k]))) << what << " component " << k;
}

const std::vector<SolverRigidZone> kZones = {
    {},
    {0.2, -0.3, -0.25, 0.1, 0, 0},
    {0, 0, 0, 0, -0.6, -0.4},
    {0.2, -0.3, -0.25, 0.1, -0.5, 0.3},
};

} // namespace

TEST(FixedEndForces, ConcentratedLoadsOnAHorizontalElementMatchTextbookForms) {
    const double l = 6, p = 10;
    for (double a : {0.0, 1.5, 2.0, 4.5, 6.0}) {
        const double b = l - a;
        const EndForces fixed = ConcentratedFixedEnd(Element(3, 0, l), true, {0, p, 0}, a);
        EXPECT_NEAR(fixed[1], p * b * b * (3 * a + b) / (l * l * l), 1e-12) << a;
        EXPECT_NEAR(fixed[2], -p * a * b * b / (l * l), 1e-12) << a;
        EXPECT_NEAR(fixed[4], p * a * a * (a + 3 * b) / (l * l * l), 1e-12) << a;
        EXPECT_NEAR(fixed[5], p * a * a * b / (l * l), 1e-12) << a;
        // Propped cantilever: M_A = P a b (L + b) / 2L^2, R_B = P a^2 (3L - a) / 2L^3.
        const EndForces hinged = ConcentratedFixedEnd(Element(2, 0, l), true, {0, p, 0}, a);
        EXPECT_NEAR(hinged[2], -p * a * b * (l + b) / (2 * l * l), 1e-12) << a;
        EXPECT_NEAR(hinged[4], p * a * a * (3 * l - a) / (2 * l * l * l), 1e-12) << a;
        EXPECT_EQ(hinged[5], 0.0);
        const EndForces bar = ConcentratedFixedEnd(Element(1, 0, l), true, {0, p, 0}, a);
        EXPECT_NEAR(bar[1], p * b / l, 1e-12);
        EXPECT_NEAR(bar[4], p * a / l, 1e-12);
        EXPECT_EQ(bar[2], 0.0);
        // An axial force splits by the lever rule and enters b as -Fx.
        const EndForces axial = ConcentratedFixedEnd(Element(3, 0, l), true, {p, 0, 0}, a);
        EXPECT_NEAR(axial[0], -p * b / l, 1e-12);
        EXPECT_NEAR(axial[3], -p * a / l, 1e-12);
    }
    // A moment on a fixed beam: reactions 6 M a b / L^3.
    const EndForces moment = ConcentratedFixedEnd(Element(3, 0, l), true, {0, 0, p}, 2);
    EXPECT_NEAR(std::abs(moment[1]), 6 * p * 2 * 4 / (l * l * l), 1e-12);
    // Hinged at b, a moment at the hinge: M_i = M/2, V_i = -3M/2L.
    const EndForces atHinge = ConcentratedFixedEnd(Element(2, 0, l), true, {0, 0, p}, l);
    EXPECT_NEAR(atHinge[2], p / 2, 1e-12);
    EXPECT_NEAR(atHinge[1], -3 * p / (2 * l), 1e-12);
}

TEST(FixedEndForces, DistributedLoadsMatchTextbookForms) {
    const double l = 5, q = 8;
    const EndForces fixed = DistributedFixedEnd(Element(3, 0, l), true, 2, q, q, 0, 0);
    EXPECT_NEAR(fixed[2], -q * l * l / 12, 1e-12);
    EXPECT_NEAR(fixed[5], q * l * l / 12, 1e-12);
    EXPECT_NEAR(fixed[1], q * l / 2, 1e-12);
    EXPECT_NEAR(fixed[4], q * l / 2, 1e-12);
    const EndForces hinged = DistributedFixedEnd(Element(2, 0, l), true, 2, q, q, 0, 0);
    EXPECT_NEAR(hinged[2], -q * l * l / 8, 1e-12);
    EXPECT_NEAR(hinged[1], 5 * q * l / 8, 1e-12);
    EXPECT_NEAR(hinged[4], 3 * q * l / 8, 1e-12);
    const EndForces bar = DistributedFixedEnd(Element(1, 0, l), true, 2, q, q, 0, 0);
    EXPECT_NEAR(bar[1], q * l / 2, 1e-12);
    EXPECT_EQ(bar[2], 0.0);
    // Triangle rising from 0 at i to q at j on a fixed beam: qL^2/30, qL^2/20,
    // 3qL/20, 7qL/20; a length running past the end is cut at it.
    const EndForces tri = DistributedFixedEnd(Element(3, 0, l), true, 2, 0, q, 0, 2 * l);
    EXPECT_NEAR(tri[2], -q * l * l / 30, 1e-12);
    EXPECT_NEAR(tri[5], q * l * l / 20, 1e-12);
    EXPECT_NEAR(tri[1], 3 * q * l / 20, 1e-12);
    EXPECT_NEAR(tri[4], 7 * q * l / 20, 1e-12);
    // Kind 1 on a vertical element acts across it: the same forms.
    const EndForces column = DistributedFixedEnd(Element(3, 90, l), true, 1, q, q, 0, 0);
    EXPECT_NEAR(std::abs(column[2]), q * l * l / 12, 1e-12);
    EXPECT_NEAR(column[0], -q * l / 2, 1e-12);
    // A load that starts beyond the element adds nothing.
    const EndForces beyond = DistributedFixedEnd(Element(3, 0, l), true, 2, q, q, l + 1, 1);
    EXPECT_EQ(beyond, EndForces{});
}

TEST(FixedEndForces, PartialTrapezoidOfTheWorkedExample) {
    // Z = 6, Q1 = 10, Q2 = 4 from A = 1 over L = 2 (published values, rounded).
    const EndForces fixed = DistributedFixedEnd(Element(3, 0, 6), true, 2, 10, 4, 1, 2);
    const EndForces want{0, 10.67407, -11.63333, 0, 3.32593, 5.58889};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(fixed[k], want[k], 5e-6) << k;
    const EndForces hinged = DistributedFixedEnd(Element(2, 0, 6), true, 2, 10, 4, 1, 2);
    const EndForces wantHinged{0, 12.0713, -14.42778, 0, 1.9287, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(hinged[k], wantHinged[k], 5e-5) << k;
    // The grillage element along x carries the vertical force the same way.
    const EndForces grid = ConcentratedFixedEnd(Element(3, 0, 6, {}, false), false, {0, 0, 10}, 2);
    const EndForces wantGrid{0, -8.88889, 7.40741, 0, 4.44444, 2.59259};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(grid[k], wantGrid[k], 5e-6) << k;
}

TEST(FixedEndForces, EquivalentJointLoadsAreStaticallyEquivalentToTheLoad) {
    for (bool frame : {true, false})
        for (int type : {1, 2, 3})
            for (double angle : {0.0, 35.0, 90.0, 160.0, 250.0})
                for (const SolverRigidZone& zone : kZones) {
                    const ElementRecord el = Element(type, angle, 5.0, zone, frame);
                    const std::string what =
                        "frame " + std::to_string(frame) + " type " + std::to_string(type) +
                        " angle " + std::to_string(angle) + " li " + std::to_string(zone.li);
                    for (double a : {0.0, 0.3, 2.2, 4.8, 5.0}) {
                        const std::array<double, 3> load{3.0, -7.0, 2.5};
                        ExpectResultant(
                            Resultant(el, frame, ConcentratedFixedEnd(el, frame, load, a)),
                            PointResultant(el, frame, a, load), what + " at " + std::to_string(a));
                    }
                    // Distributed: q1 = 6 at 0.2, q2 = -2 at 4.2; the resultant by
                    // Simpson's rule (exact for the linear intensity).
                    for (int kind : {1, 2}) {
                        const double a0 = 0.2, len = 4.0, q1 = 6, q2 = -2;
                        std::array<double, 3> want{};
                        const double xs[3] = {a0, a0 + len / 2, a0 + len};
                        const double ws[3] = {len / 6, 4 * len / 6, len / 6};
                        for (int k = 0; k < 3; ++k) {
                            const double q = q1 + (q2 - q1) * (xs[k] - a0) / len;
                            std::array<double, 3> point{};
                            if (frame && kind == 1) point = {q, 0, 0};
                            if (frame && kind == 2) point = {0, q, 0};
                            if (!frame && kind == 1) point = {q * el.c, q * el.s, 0};
                            if (!frame && kind == 2) point = {0, 0, q};
                            const auto r = PointResultant(el, frame, xs[k], point);
                            for (int m = 0; m < 3; ++m)
                                want[m] += ws[k] * r[m];
                        }
                        ExpectResultant(
                            Resultant(el, frame,
                                      DistributedFixedEnd(el, frame, kind, q1, q2, a0, len)),
                            want, what + " kind " + std::to_string(kind));
                    }
                    // Temperatures are self-equilibrated.
                    ExpectResultant(Resultant(el, frame, TemperatureFixedEnd(el, frame, -5, 25, 4)),
                                    {0, 0, 0}, what + " temperature");
                }
}

TEST(FixedEndForces, LoadsFollowTheRigidExtensions) {
    // Rigid zone of 0.6 at i and 0.4 at j along the axis: the flexible part is
    // 4.0 long and starts 0.6 from the offset point of i.
    const double z = 5, r = 0.6, p = 10;
    const ElementRecord el = Element(3, 0, z, {0, 0, 0, 0, -r, -0.4});
    const double l = 4.0;
    // On the flexible part: a fixed beam of length L, carried over the arm.
    const double a = 2.1 - r, b = l - a;
    const EndForces f = ConcentratedFixedEnd(el, true, {0, p, 0}, 2.1);
    const double vi = p * b * b * (3 * a + b) / (l * l * l);
    EXPECT_NEAR(f[1], vi, 1e-12);
    EXPECT_NEAR(f[2], -p * a * b * b / (l * l) - r * vi, 1e-12);
    // On the rigid zone at i: everything goes to joint i.
    const EndForces onArm = ConcentratedFixedEnd(el, true, {0, p, 0}, 0.25);
    EXPECT_NEAR(onArm[1], p, 1e-12);
    EXPECT_NEAR(onArm[2], -0.25 * p, 1e-12);
    for (int k = 3; k < 6; ++k)
        EXPECT_EQ(onArm[k], 0.0);
    // A uniform load over the element: the arm parts go to their joints.
    const EndForces uniform = DistributedFixedEnd(el, true, 2, p, p, 0, 0);
    EXPECT_NEAR(uniform[1] + uniform[4], p * z, 1e-12);
    EXPECT_NEAR(uniform[1], p * r + p * l / 2, 1e-12);
    EXPECT_NEAR(uniform[2], -p * l * l / 12 - p * r * r / 2 - r * p * l / 2, 1e-12);
    // The temperature moment of a hinged element uses the flexible length.
    const ElementRecord hinged = Element(2, 0, z, {0, 0, 0, 0, -r, -0.4});
    const double m = kE * kSection.inertia * kAlpha * 30 / kSection.height;
    const EndForces t = TemperatureFixedEnd(hinged, true, -5, 25, 4);
    EXPECT_NEAR(t[1], 1.5 * m / l, 1e-9);
}

TEST(FixedEndForces, TemperatureGradientOfFixedAndHingedElements) {
    const double l = 4, top = 10, bottom = 30;
    const double m = kE * kSection.inertia * kAlpha * (bottom - top) / kSection.height;
    const double n = kE * kSection.area * kAlpha * (top + bottom) / 2;
    const EndForces fixed = TemperatureFixedEnd(Element(3, 0, l), true, top, bottom, 4);
    EXPECT_NEAR(fixed[0], n, 1e-9);
    EXPECT_NEAR(fixed[3], -n, 1e-9);
    EXPECT_NEAR(fixed[2], -m, 1e-9);
    EXPECT_NEAR(fixed[5], m, 1e-9);
    EXPECT_NEAR(fixed[1], 0.0, 1e-9);
    const EndForces bar = TemperatureFixedEnd(Element(1, 0, l), true, top, bottom, 4);
    EXPECT_EQ(bar[2], 0.0);
    EXPECT_EQ(bar[5], 0.0);
    // Grillage: the hinged end takes no moment, the fixed end 1.5 M.
    const ElementRecord gh = Element(2, 0, l, {}, false);
    const EndForces grid = TemperatureFixedEnd(gh, false, top, bottom, 4);
    EXPECT_NEAR(grid[1], -1.5 * m, 1e-9);
    EXPECT_NEAR(grid[4], 0.0, 1e-9);
    EXPECT_NEAR(grid[2], 1.5 * m / l, 1e-9);
    EXPECT_EQ(TemperatureFixedEnd(Element(1, 0, l, {}, false), false, top, bottom, 4), EndForces{});
    // Equal temperatures give no moment even without a height.
    ElementRecord flat = Element(3, 0, l);
    flat.section.height = 0;
    EXPECT_NO_THROW(TemperatureFixedEnd(flat, true, 20, 20, 4));
    EXPECT_THROW(TemperatureFixedEnd(flat, true, 10, 20, 4), SolverStop);
}

TEST(FixedEndForces, HeatedCantileverCurvesByAlphaDeltaTOverH) {
    // A cantilever warmer at the bottom: curvature k = alpha dT / h, tip
    // rotation k L and deflection k L^2 / 2, upwards; the same for the
    // grillage and for an element hinged at the free end.
    const double l = 3, top = 0, bottom = 40;
    const double kappa = kAlpha * (bottom - top) / kSection.height;
    for (bool frame : {true, false})
        for (int type : {2, 3}) {
            SolverModel m;
            m.kind = frame ? StructureKind::PlaneFrame : StructureKind::Grillage;
            m.joints = {{0, 0}, {l, 0}};
            m.materials = {{kE, 0.2, kAlpha}};
            m.sections = {kSection};
            m.sections[0].shearArea = 1e30;
            SolverElement e;
            e.jointI = 1, e.jointJ = 2, e.release = type, e.material = 1, e.section = 1;
            m.elements = {e};
            m.largestJointDifference = 1;
            m.springs = {{{kRigidSpring, kRigidSpring, kRigidSpring, 0, 0, 0}, {1}}};
            LoadCase lc;
            lc.temperatures = {{top, bottom, {1}}};
            m.loadCases = {lc};
            StiffnessSystem system(m);
            system.Factor({});
            std::vector<double> rhs(6, 0.0), prescribed(6, 0.0);
            std::vector<EndForces> fixedEnd(1);
            AddCaseLoads(m, system.elements(), lc, rhs, fixedEnd);
            system.Solve(rhs, prescribed);
            const double rise = frame ? rhs[4] : rhs[5];
            EXPECT_NEAR(rise, kappa * l * l / 2, 1e-9) << frame << type;
            if (frame) {
                EXPECT_NEAR(rhs[3], kAlpha * 20 * l, 1e-12); // free expansion
            }
        }
}
