#include "solvers/common/ElementStiffness.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using namespace quarnel::solvers;

namespace {

using Vec6 = std::array<double, 6>;

Vec6 Multiply(const ElementMatrix& k, const Vec6& d) {
    Vec6 f{};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            f[r] += k(r, c) * d[c];
    return f;
}

double MaxAbs(const ElementMatrix& k) {
    double m = 0;
    for (double v : k.values())
        m = std::max(m, std::abs(v));
    return m;
}

// Solves the n x n system a x = f (small, well conditioned) by elimination.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> f) {
    const std::size_t n = f.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t r = i + 1; r < n; ++r) {
            const double m = a[r][i] / a[i][i];
            for (std::size_t c = i; c < n; ++c)
                a[r][c] -= m * a[i][c];
            f[r] -= m * f[i];
        }
    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        double s = f[i];
        for (std::size_t c = i + 1; c < n; ++c)
            s -= a[i][c] * x[c];
        x[i] = s / a[i][i];
    }
    return x;
}

// Displacements of joint j's dofs under the load f on them, joint i fixed.
std::vector<double> CantileverTip(const ElementMatrix& k, const std::vector<int>& dofs,
                                  const std::vector<double>& f) {
    std::vector<std::vector<double>> a(dofs.size(), std::vector<double>(dofs.size()));
    for (std::size_t r = 0; r < dofs.size(); ++r)
        for (std::size_t c = 0; c < dofs.size(); ++c)
            a[r][c] = k(dofs[r], dofs[c]);
    return Solve(a, f);
}

constexpr double kE = 3.0e7, kNu = 0.2, kAlpha = 1e-5;
constexpr SolverSection kSection{0.4, 0.6, 0.3, 0.0072, 0.24, 0.2};

struct Shape {
    double angleDeg;
    SolverRigidZone zone;
    double winkler;
};

// An element whose offset points are 4.0 apart along the given angle.
ElementDefinition Define(int type, const Shape& shape, double z = 4.0) {
    ElementDefinition d;
    d.number = 7;
    d.jointI = 3;
    d.jointJ = 5;
    d.releaseType = type;
    d.material = {kE, kNu, kAlpha};
    d.section = kSection;
    d.zone = shape.zone;
    d.winkler = shape.winkler;
    const double t = shape.angleDeg * std::numbers::pi / 180;
    d.xi = 1.5;
    d.yi = -2.0;
    d.xj = d.xi + shape.zone.dxi + z * std::cos(t) - shape.zone.dxj;
    d.yj = d.yi + shape.zone.dyi + z * std::sin(t) - shape.zone.dyj;
    return d;
}

// The three rigid-body motions of the element's joints: frame (u, v, phi
// clockwise) translations in x and y and a rotation about the origin;
// grillage (phi x, phi y, w) a translation in w and rotations about x and y.
std::array<Vec6, 3> RigidModes(const ElementDefinition& d, bool frame) {
    if (frame) return {{{1, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 1, 0}, {d.yi, -d.xi, 1, d.yj, -d.xj, 1}}};
    return {{{0, 0, 1, 0, 0, 1}, {1, 0, d.yi, 1, 0, d.yj}, {0, 1, -d.xi, 0, 1, -d.xj}}};
}

// Work of the foundation (modulus kw, width B) on the flexible part under two
// rigid-body modes, integrated exactly (Simpson on a quadratic).
double FoundationWork(const ElementDefinition& d, const ElementRecord& rec, bool frame, int ma,
                      int mb) {
    const double l = rec.flexible, c = rec.c, s = rec.s;
    const double fx = d.xi + rec.ecc.exi, fy = d.yi + rec.ecc.eyi;
    auto motion = [&](int m, double t, double& w, double& twist) {
        const double px = fx + t * c, py = fy + t * s;
        if (frame) {
            const double ux[3] = {1, 0, py}, uy[3] = {0, 1, -px};
            w = -s * ux[m] + c * uy[m];
            twist = 0;
        } else {
            const double ws[3] = {1, py, -px};
            const double rx[3] = {0, 1, 0}, ry[3] = {0, 0, 1};
            w = ws[m];
            twist = c * rx[m] + s * ry[m];
        }
    };
    const double kw = d.winkler, b = d.section.width;
    auto integrand = [&](double t) {
        double wa, ta, wb, tb;
        motion(ma, t, wa, ta);
        motion(mb, t, wb, tb);
        return kw * b * wa * wb + kw * b * b * b / 12 * ta * tb;
    };
    return l / 6 * (integrand(0) + 4 * integrand(l / 2) + integrand(l));
}

const std::vector<SolverRigidZone> kZones = {
    {},
    {0.3, -0.2, -0.1, 0.4, 0, 0}, // offsets only
    {0, 0, 0, 0, -0.4, 0.25},     // extensions only
    {0.3, -0.2, -0.1, 0.4, -0.35, -0.2},
};

} // namespace

TEST(ElementStiffness, RigidBodyMotionsGiveNoEndForcesOrTheFoundationReaction) {
    for (bool frame : {true, false})
        for (int type : {1, 2, 3})
            for (double angle : {0.0, 30.0, 90.0, 135.0, 200.0, 270.0})
                for (const SolverRigidZone& zone : kZones)
                    for (double kw : {0.0, 5.0e4}) {
                        const ElementDefinition d = Define(type, {angle, zone, kw});
                        const ElementRecord rec = FormElement(d, frame);
                        const auto modes = RigidModes(d, frame);
                        const double scale = MaxAbs(rec.k) * 10;
                        for (int ma = 0; ma < 3; ++ma) {
                            const Vec6 f = Multiply(rec.k, modes[ma]);
                            for (int mb = 0; mb < 3; ++mb) {
                                double work = 0;
                                for (int r = 0; r < 6; ++r)
                                    work += modes[mb][r] * f[r];
                                const double expected = type == 3 && kw > 0
                                                            ? FoundationWork(d, rec, frame, ma, mb)
                                                            : 0.0;
                                EXPECT_NEAR(work, expected, 1e-9 * scale)
                                    << "frame " << frame << " type " << type << " angle " << angle
                                    << " zone " << zone.dxi << "/" << zone.li << " kw " << kw
                                    << " modes " << ma << mb;
                            }
                            if (type == 3 && kw > 0) continue;
                            for (int r = 0; r < 6; ++r)
                                EXPECT_NEAR(f[r], 0.0, 1e-10 * scale)
                                    << "frame " << frame << " type " << type << " angle " << angle
                                    << " zone " << zone.li << " mode " << ma;
                        }
                    }
}

TEST(ElementStiffness, HorizontalFixedFrameElementWithoutShear) {
    Shape shape{0, {}, 0};
    ElementDefinition d = Define(3, shape, 5.0);
    d.section.shearArea = 1e30; // no shear deformation
    const ElementRecord rec = FormElement(d, true);
    const double l = 5.0, a = kE * kSection.inertia / l, kA = kE * kSection.area / l;
    EXPECT_NEAR(rec.k(0, 0), kA, 1e-9 * kA);
    EXPECT_NEAR(rec.k(1, 1), 12 * a / (l * l), 1e-9 * a);
    EXPECT_NEAR(rec.k(1, 2), -6 * a / l, 1e-9 * a);
    EXPECT_NEAR(rec.k(2, 2), 4 * a, 1e-9 * a);
    EXPECT_NEAR(rec.k(2, 5), 2 * a, 1e-9 * a);
    EXPECT_DOUBLE_EQ(rec.z, 5.0);
    EXPECT_FALSE(rec.rigid);
}

TEST(ElementStiffness, CantileverTipMatchesBeamTheoryWithShear) {
    const double z = 4.0, p = 10.0;
    const double ei = kE * kSection.inertia;
    const double gaq = kE / (2 * (1 + kNu)) * kSection.shearArea;
    const double git = kE / (2 * (1 + kNu)) * kSection.area;
    for (double angle : {0.0, 37.0, 90.0, 210.0}) {
        const double t = angle * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
        const double bending = p * z * z * z / (3 * ei) + p * z / gaq;
        // Plane frame, both ends fixed: transverse force along (-s, c).
        {
            const ElementRecord rec = FormElement(Define(3, {angle, {}, 0}), true);
            const auto d = CantileverTip(rec.k, {3, 4, 5}, {-s * p, c * p, 0});
            EXPECT_NEAR(-s * d[0] + c * d[1], bending, 1e-9 * bending) << angle;
            EXPECT_NEAR(d[2], -p * z * z / (2 * ei), 1e-9 * bending) << angle;
            const auto ax = CantileverTip(rec.k, {3, 4, 5}, {c * p, s * p, 0});
            EXPECT_NEAR(c * ax[0] + s * ax[1], p * z / (kE * kSection.area), 1e-12) << angle;
        }
        // Plane frame hinged at j: the tip translations alone.
        {
            const ElementRecord rec = FormElement(Define(2, {angle, {}, 0}), true);
            EXPECT_DOUBLE_EQ(rec.k(5, 5), 0.0);
            const auto d = CantileverTip(rec.k, {3, 4}, {-s * p, c * p});
            EXPECT_NEAR(-s * d[0] + c * d[1], bending, 1e-9 * bending) << angle;
        }
        // Grillage, both ends fixed: vertical force and a twisting moment.
        {
            const ElementRecord rec = FormElement(Define(3, {angle, {}, 0}), false);
            const auto d = CantileverTip(rec.k, {3, 4, 5}, {0, 0, p});
            EXPECT_NEAR(d[2], bending, 1e-9 * bending) << angle;
            EXPECT_NEAR(std::hypot(d[0], d[1]), p * z * z / (2 * ei), 1e-9 * bending) << angle;
            EXPECT_NEAR(c * d[0] + s * d[1], 0.0, 1e-9 * bending) << angle;
            const auto tw = CantileverTip(rec.k, {3, 4, 5}, {c * p, s * p, 0});
            EXPECT_NEAR(c * tw[0] + s * tw[1], p * z / git, 1e-9 * p * z / git) << angle;
        }
        // Grillage hinged at j: the deflection stiffness and the free bending rotation.
        {
            const ElementRecord rec = FormElement(Define(2, {angle, {}, 0}), false);
            EXPECT_NEAR(rec.k(5, 5), p / bending, 1e-9 * p / bending);
            const Vec6 bend = Multiply(rec.k, {0, 0, 0, -s, c, 0});
            for (double f : bend)
                EXPECT_NEAR(f, 0.0, 1e-6);
        }
    }
}

TEST(ElementStiffness, RigidArmAtTheLoadedEndDoesNotBend) {
    // The flexible part stops r short of joint j: the tip deflects by
    // P (Z^3 - r^3) / 3EI plus the shear of the flexible part only.
    const double z = 4.0, r = 0.5, p = 10.0;
    const double ei = kE * kSection.inertia;
    const double gaq = kE / (2 * (1 + kNu)) * kSection.shearArea;
    for (bool frame : {true, false}) {
        const ElementRecord rec = FormElement(Define(3, {0, {0, 0, 0, 0, 0, -r}, 0}, z), frame);
        EXPECT_FALSE(rec.rigid);
        const auto d = CantileverTip(
            rec.k, {3, 4, 5}, frame ? std::vector<double>{0, p, 0} : std::vector<double>{0, 0, p});
        const double expected = p * (z * z * z - r * r * r) / (3 * ei) + p * (z - r) / gaq;
        EXPECT_NEAR(frame ? d[1] : d[2], expected, 1e-9 * expected) << frame;
    }
}

TEST(ElementStiffness, FoundationOnlyOnFixedElements) {
    const ElementRecord hinged = FormElement(Define(2, {0, {}, 1e5}), true);
    const ElementRecord plain = FormElement(Define(2, {0, {}, 0}), true);
    EXPECT_EQ(hinged.k.values(), plain.k.values());
    EXPECT_DOUBLE_EQ(hinged.winkler, 1e5);
}

TEST(ElementStiffness, RefusesUnknownReleaseTypesAndZeroLength) {
    for (int type : {0, 4, -1}) {
        try {
            FormElement(Define(type, {0, {}, 0}), true);
            FAIL() << "type " << type << " accepted";
        } catch (const SolverStop& stop) {
            const std::string text = stop.what();
            EXPECT_EQ(text.rfind("*****", 0), 0u) << text;
            EXPECT_NE(text.find(" 7"), std::string::npos) << text;
        }
    }
    EXPECT_THROW(FormElement(Define(3, {0, {}, 0}, 0.0), true), SolverStop);
    EXPECT_THROW(FormElement(Define(3, {0, {0, 0, 0, 0, -2.5, -2.0}, 0}), true), SolverStop);
}

TEST(ElementStiffness, PrintsTheUpperTriangleInScientificFields) {
    ElementMatrix k;
    for (int r = 0; r < 6; ++r)
        for (int c = r; c < 6; ++c)
            k(r, c) = (r + 1) * 10.0 + (c + 1);
    k(0, 1) = -1234.5678;
    std::ostringstream out;
    PrintElementMatrix(out, k);
    std::istringstream in(out.str());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "");
    std::getline(in, line);
    EXPECT_EQ(line.substr(0, 26), "  1.10000E+01 -1.23457E+03");
    for (int r = 1; r < 6; ++r) {
        std::getline(in, line);
        EXPECT_EQ(line.size(), 13u * 6);
        EXPECT_EQ(line.find_first_not_of(' '), 13u * r + 2);
    }
    EXPECT_FALSE(std::getline(in, line));
}
