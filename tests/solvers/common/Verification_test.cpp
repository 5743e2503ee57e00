// Verification of the solvers' numerics: hand-made models of both kinds,
// solved by forming, assembling and eliminating their stiffness and loading
// every case, compared with answers derived independently (beam theory,
// slope deflection, the method of joints, Hetényi's beam on elastic
// foundation). Each model reports its largest relative error.
#include "solvers/common/ElementCombinations.h"
#include "solvers/common/FixedEndForces.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverSolution.h"
#include "solvers/common/StiffnessSystem.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/grillage/ZupProgram.h"
#include "solvers/SolverTestRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using namespace quarnel::solvers;

namespace {

constexpr double kE = 2.0e8, kNu = 0.25, kAlpha = 1.2e-5;
constexpr double kI = 4.0e-4, kH = 0.4;
constexpr double kStiffArea = 1.0e4; // axial deformation negligible
constexpr double kNoShear = 1.0e30;  // shear deformation negligible
constexpr double kRigid = kRigidSpring;

struct Solution {
    std::vector<std::vector<double>> d;          // [case][equation]
    std::vector<std::vector<EndForces>> forces;  // [case][element]: K d + fixed-end, global
    std::vector<std::vector<double>> reactions;  // [case][equation]: from every spring term
    std::vector<std::array<double, 3>> loadSums; // [case]: sum of the loads' forces (-b)
};

// Joint loads and span loads as the equivalent joint forces they are: -b.
Solution SolveAll(const SolverModel& m) {
    StiffnessSystem system(m);
    system.Factor({});
    Solution s;
    const int neq = m.EquationCount();
    for (const LoadCase& lc : m.loadCases) {
        std::vector<double> rhs(neq, 0.0), prescribed(neq, 0.0);
        std::vector<EndForces> fixedEnd(m.ElementCount());
        AddCaseLoads(m, system.elements(), lc, rhs, fixedEnd);
        std::array<double, 3> sum{};
        for (int i = 0; i < neq; ++i)
            sum[i % 3] -= rhs[i];
        s.loadSums.push_back(sum);
        system.Solve(rhs, prescribed);
        std::vector<EndForces> forces;
        for (int e = 1; e <= m.ElementCount(); ++e) {
            const ElementRecord& el = system.Element(e);
            EndForces f = fixedEnd[e - 1];
            int eq[6];
            for (int k = 0; k < 3; ++k) {
                eq[k] = 3 * (el.jointI - 1) + k;
                eq[k + 3] = 3 * (el.jointJ - 1) + k;
            }
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c)
                    f[r] += el.k(r, c) * rhs[eq[c]];
            forces.push_back(f);
        }
        std::vector<double> reactions(neq, 0.0);
        for (const SpringGroup& g : m.springs)
            for (int j : g.joints) {
                const int b = 3 * (j - 1);
                const auto& c = g.constants;
                const double k[3][3] = {{c[0], c[3], c[4]}, {c[3], c[1], c[5]}, {c[4], c[5], c[2]}};
                for (int r = 0; r < 3; ++r)
                    for (int q = 0; q < 3; ++q)
                        reactions[b + r] -= k[r][q] * rhs[b + q];
            }
        s.d.push_back(rhs);
        s.forces.push_back(forces);
        s.reactions.push_back(reactions);
    }
    return s;
}

struct Check {
    std::string what;
    double got, want;
};

struct Deck {
    std::string name;
    std::function<SolverModel()> build;
    std::function<std::vector<Check>(const SolverModel&, const Solution&)> checks;
    double tolerance = 1e-7;
};

SolverModel Model(StructureKind kind, double area = kStiffArea, double shearArea = kNoShear) {
    SolverModel m;
    m.kind = kind;
    m.materials = {{kE, kNu, kAlpha}};
    m.sections = {{0.3, kH, kH / 2, kI, area, shearArea}};
    return m;
}

int AddJoint(SolverModel& m, double x, double y) {
    m.joints.push_back({x, y});
    return m.JointCount();
}

int AddElement(SolverModel& m, int i, int j, int release = 3, double winkler = 0) {
    SolverElement e;
    e.label = "    ";
    e.jointI = i;
    e.jointJ = j;
    e.release = release;
    e.material = e.section = 1;
    e.winkler = winkler;
    m.elements.push_back(e);
    m.largestJointDifference = std::max(m.largestJointDifference, std::abs(j - i));
    return m.ElementCount();
}

// A straight line of `n` elements from (x0, 0) to (x1, 0); returns the joints.
std::vector<int> Line(SolverModel& m, double x0, double x1, int n, int release = 3,
                      double winkler = 0) {
    std::vector<int> joints{AddJoint(m, x0, 0)};
    for (int k = 1; k <= n; ++k) {
        joints.push_back(AddJoint(m, x0 + (x1 - x0) * k / n, 0));
        AddElement(m, joints[k - 1], joints[k], release, winkler);
    }
    return joints;
}

void Spring(SolverModel& m, std::array<double, 6> c, std::vector<int> joints) {
    m.springs.push_back({c, std::move(joints)});
}

LoadCase& NewCase(SolverModel& m) {
    return m.loadCases.emplace_back();
}

std::vector<int> AllElements(const SolverModel& m) {
    std::vector<int> e(m.ElementCount());
    for (int k = 0; k < m.ElementCount(); ++k)
        e[k] = k + 1;
    return e;
}

double D(const Solution& s, int c, int joint, int dof) {
    return s.d[c][3 * (joint - 1) + dof];
}
double R(const Solution& s, int c, int joint, int dof) {
    return s.reactions[c][3 * (joint - 1) + dof];
}

// Sum of the reactions equals minus the sum of the loads, in each direction
// of force (plane frame X and Y; grillage W).
void AddEquilibrium(const SolverModel& m, const Solution& s, std::vector<Check>& checks) {
    for (std::size_t c = 0; c < s.d.size(); ++c) {
        std::array<double, 3> sum{};
        for (int i = 0; i < m.EquationCount(); ++i)
            sum[i % 3] += s.reactions[c][i];
        const std::vector<int> dofs = m.IsFrame() ? std::vector<int>{0, 1} : std::vector<int>{2};
        for (int k : dofs)
            checks.push_back(
                {"case " + std::to_string(c + 1) + " reaction sum " + std::to_string(k),
                 sum[k] + s.loadSums[c][k], 0.0});
    }
}

const double kEI = kE * kI;

std::vector<Check> PortalChecks(const SolverModel&, const Solution& s) {
    const double hl = 20, h = 3.5, l = 6, kc = kI / h, kb = kI / l;
    const double sway = hl * h * h * (2 * kc + 3 * kb) / (12 * kE * kc * (kc + 6 * kb));
    const double theta = 3 * kc * sway / (h * (2 * kc + 3 * kb));
    return {{"sway at b", D(s, 0, 2, 0), sway},
            {"sway at c", D(s, 0, 3, 0), sway},
            {"rotation at b", D(s, 0, 2, 2), theta},
            {"base shear", R(s, 0, 1, 0), -hl / 2}};
}

// Beams of spans 8 (along x) and 4 (along y) crossing at joint 5, simply
// supported: a force at the crossing goes by 48EI/L^3; a second case warms
// the long beam at the bottom (free midspan sag kappa L^2/8, shared likewise).
std::vector<Check> CrossingChecks(const SolverModel& m, const Solution& s) {
    const double k1 = 48 * kEI / 512, k2 = 48 * kEI / 64, p = 90;
    std::vector<Check> checks = {{"crossing W", D(s, 0, 5, 2), -p / (k1 + k2)},
                                 {"long beam support", R(s, 0, 1, 2), p * k1 / (k1 + k2) / 2},
                                 {"short beam support", R(s, 0, 3, 2), p * k2 / (k1 + k2) / 2}};
    if (m.LoadCaseCount() > 1) {
        const double sag = kAlpha * 30 / kH * 64 / 8;
        const double force = sag / (1 / k1 + 1 / k2);
        checks.push_back({"warm crossing W", D(s, 1, 5, 2), -sag * k1 / (k1 + k2)});
        checks.push_back({"warm long beam support", R(s, 1, 1, 2), -force / 2});
        checks.push_back({"warm short beam support", R(s, 1, 3, 2), force / 2});
    }
    return checks;
}

// Two spans of 4: a uniform load (reactions 3qL/8, 5qL/4) and a force at the
// middle of the first span (13P/32, 11P/16, -3P/32).
std::vector<Check> ContinuousChecks(const SolverModel&, const Solution& s) {
    const double q = 7, l = 4, p = 12;
    return {{"uniform end reaction", R(s, 0, 1, 1), 3 * q * l / 8},
            {"uniform middle reaction", R(s, 0, 2, 1), 5 * q * l / 4},
            {"point end reaction", R(s, 1, 1, 1), 13 * p / 32},
            {"point middle reaction", R(s, 1, 2, 1), 11 * p / 16},
            {"point far reaction", R(s, 1, 3, 1), -3 * p / 32}};
}

// A deck of tests/data/solvers/verification read by the program's own
// dialogue and reader.
SolverModel ReadDeck(const std::string& name) {
    const bool grillage = name.ends_with(".dsk");
    quarnel::solvers::testing::TemporaryFolder folder;
    const std::filesystem::path deck = folder.path() / name;
    quarnel::solvers::testing::WriteBytes(
        deck, quarnel::solvers::testing::ReadBytes(
                  quarnel::solvers::testing::Fixture("verification/" + name)));
    SolverModel read;
    SolverSteps steps;
    steps.printElement = [](const SolverModel&, int, SolverConsole&) {};
    steps.solve = [&read](const SolverModel& m, SolverConsole&, ListingWriter&) { read = m; };
    const auto run =
        quarnel::solvers::testing::RunSolverOn(grillage ? ZupProgram() : KifProgram(), steps, deck,
                                               grillage ? "{deck}\n\n\n0\n" : "{deck}\n\n0\nn\n");
    EXPECT_EQ(run.status, 0) << run.console;
    return read;
}

// A bent frame on a spring with four cases: a wind force, a point load on
// the rafter, both of them, twice the wind.
SolverModel LinearityModel() {
    SolverModel m = Model(StructureKind::PlaneFrame, 5e-3, 3e-3);
    const int a = AddJoint(m, 0, 0), b = AddJoint(m, 0, 4), c = AddJoint(m, 5, 4.5);
    AddElement(m, a, b);
    AddElement(m, b, c, 2);
    Spring(m, {kRigid, kRigid, kRigid, 0, 0, 0}, {a});
    Spring(m, {0, 4e4, 0, 0, 0, 0}, {c});
    const JointLoadGroup wind{{8, 0, 0}, {b}};
    const ConcentratedLoadGroup point{{1, 14, 2}, 2.0, {2}};
    NewCase(m).jointLoads = {wind};
    NewCase(m).concentrated = {point};
    LoadCase& both = NewCase(m);
    both.jointLoads = {wind};
    both.concentrated = {point};
    NewCase(m).jointLoads = {{{16, 0, 0}, {b}}};
    return m;
}

std::vector<Deck> Decks() {
    std::vector<Deck> decks;

    decks.push_back({"cantilever PL^3/3EI, PL^2/2EI",
                     [] {
                         SolverModel m = Model(StructureKind::PlaneFrame);
                         const auto j = Line(m, 0, 4, 4);
                         Spring(m, {kRigid, kRigid, kRigid, 0, 0, 0}, {j.front()});
                         NewCase(m).jointLoads = {{{0, 12, 0}, {j.back()}}}; // 12 downwards
                         return m;
                     },
                     [](const SolverModel& m, const Solution& s) {
                         const int tip = m.JointCount();
                         const double p = 12, l = 4;
                         return std::vector<Check>{
                             {"tip V", D(s, 0, tip, 1), -p * l * l * l / (3 * kEI)},
                             {"tip PHI", D(s, 0, tip, 2), p * l * l / (2 * kEI)},
                             {"base RY", R(s, 0, 1, 1), p},
                             {"base RM", R(s, 0, 1, 2), -p * l}};
                     }});

    decks.push_back({"fixed-fixed beam qL^2/12, qL^4/384EI",
                     [] {
                         SolverModel m = Model(StructureKind::PlaneFrame);
                         const auto j = Line(m, 0, 6, 2);
                         Spring(m, {kRigid, kRigid, kRigid, 0, 0, 0}, {j.front(), j.back()});
                         NewCase(m).distributed[1] = {{9, 9, 0, 0, AllElements(m)}};
                         return m;
                     },
                     [](const SolverModel&, const Solution& s) {
                         const double q = 9, l = 6;
                         return std::vector<Check>{
                             {"midspan V", D(s, 0, 2, 1), -q * l * l * l * l / (384 * kEI)},
                             {"end moment", s.forces[0][0][2], -q * l * l / 12},
                             {"midspan moment", s.forces[0][0][5], -q * l * l / 24},
                             {"end shear", s.forces[0][0][1], q * l / 2}};
                     }});

    decks.push_back({"propped cantilever 3qL/8",
                     [] {
                         SolverModel m = Model(StructureKind::PlaneFrame);
                         const auto j = Line(m, 0, 5, 3);
                         Spring(m, {kRigid, kRigid, kRigid, 0, 0, 0}, {j.front()});
                         Spring(m, {0, kRigid, 0, 0, 0, 0}, {j.back()});
                         NewCase(m).distributed[1] = {{4, 4, 0, 0, AllElements(m)}};
                         return m;
                     },
                     [](const SolverModel& m, const Solution& s) {
                         const double q = 4, l = 5;
                         return std::vector<Check>{
                             {"prop reaction", R(s, 0, m.JointCount(), 1), 3 * q * l / 8},
                             {"clamp moment", R(s, 0, 1, 2), -q * l * l / 8}};
                     }});

    decks.push_back({"two-span beam 5qL/4",
                     [] {
                         SolverModel m = Model(StructureKind::PlaneFrame);
                         const auto j = Line(m, 0, 8, 4);
                         Spring(m, {kRigid, kRigid, 0, 0, 0, 0}, {j[0]});
                         Spring(m, {0, kRigid, 0, 0, 0, 0}, {j[2], j[4]});
                         NewCase(m).distributed[1] = {{7, 7, 0, 0, AllElements(m)}};
                         return m;
                     },
                     [](const SolverModel&, const Solution& s) {
                         const double q = 7, l = 4;
                         return std::vector<Check>{
                             {"middle reaction", R(s, 0, 3, 1), 5 * q * l / 4},
                             {"end reaction", R(s, 0, 1, 1), 3 * q * l / 8},
                             {"middle support moment", s.forces[0][1][5], q * l * l / 8}};
                     }});

    decks.push_back({"portal frame sway by slope deflection",
                     [] {
                         SolverModel m = Model(StructureKind::PlaneFrame);
                         const double h = 3.5, l = 6;
                         const int a = AddJoint(m, 0, 0), b = AddJoint(m, 0, h),
                                   c = AddJoint(m, l, h), d = AddJoint(m, l, 0);
                         AddElement(m, a, b);
                         AddElement(m, b, c);
                         AddElement(m, d, c);
                         Spring(m, {kRigid, kRigid, kRigid, 0, 0, 0}, {a, d});
                         NewCase(m).jointLoads = {{{20, 0, 0}, {b}}};
                         return m;
                     },
                     PortalChecks, 1e-5});

    decks.push_back({"truss by the method of joints",
                     [] {
                         SolverModel m = Model(StructureKind::PlaneFrame, 2.0e-3);
                         const int a = AddJoint(m, 0, 0), b = AddJoint(m, 4, 0),
                                   c = AddJoint(m, 2, 3);
                         AddElement(m, a, b, 1);
                         AddElement(m, a, c, 1);
                         AddElement(m, c, b, 1);
                         Spring(m, {kRigid, kRigid, 0, 0, 0, 0}, {a});
                         Spring(m, {0, kRigid, 0, 0, 0, 0}, {b});
                         NewCase(m).jointLoads = {{{0, 30, 0}, {c}}};
                         return m;
                     },
                     [](const SolverModel&, const Solution& s) {
                         // Axial force, tension positive: -(c F1 + s F2) at end i.
                         auto axial = [&](int e, double c, double sn) {
                             const EndForces& f = s.forces[0][e];
                             return -(c * f[0] + sn * f[1]);
                         };
                         const double p = 30, len = std::sqrt(13.0);
                         return std::vector<Check>{
                             {"bottom chord", axial(0, 1, 0), p / 3},
                             {"left diagonal", axial(1, 2 / len, 3 / len), -p * len / 6},
                             {"right diagonal", axial(2, 2 / len, -3 / len), -p * len / 6},
                             {"support a", R(s, 0, 1, 1), p / 2}};
                     }});

    decks.push_back({"fixed-fixed beam under a temperature gradient",
                     [] {
                         SolverModel m = Model(StructureKind::PlaneFrame);
                         const auto j = Line(m, 0, 5, 2);
                         Spring(m, {kRigid, kRigid, kRigid, 0, 0, 0}, {j.front(), j.back()});
                         NewCase(m).temperatures = {{-10, 30, AllElements(m)}};
                         return m;
                     },
                     [](const SolverModel& m, const Solution& s) {
                         const double moment = kEI * kAlpha * 40 / kH;
                         const double axial = kE * kStiffArea * kAlpha * 10;
                         (void)m;
                         return std::vector<Check>{{"midspan V", D(s, 0, 2, 1) * 1e6, 0.0},
                                                   {"midspan PHI", D(s, 0, 2, 2) * 1e6, 0.0},
                                                   {"moment at i", s.forces[0][0][2], -moment},
                                                   {"moment at midspan", s.forces[0][0][5], moment},
                                                   {"axial restraint", R(s, 0, 1, 0), axial}};
                     }});

    decks.push_back({"crossing grillage beams share by stiffness",
                     [] {
                         SolverModel m = Model(StructureKind::Grillage, 1.0e-4);
                         const int w = AddJoint(m, 0, 0), e = AddJoint(m, 8, 0),
                                   s = AddJoint(m, 4, -2), n = AddJoint(m, 4, 2),
                                   c = AddJoint(m, 4, 0);
                         AddElement(m, w, c);
                         AddElement(m, c, e);
                         AddElement(m, s, c);
                         AddElement(m, c, n);
                         Spring(m, {0, 0, kRigid, 0, 0, 0}, {w, e, s, n});
                         NewCase(m).jointLoads = {{{0, 0, 90}, {c}}}; // 90 downwards
                         return m;
                     },
                     CrossingChecks});

    decks.push_back({"torsion bar TL/GIt",
                     [] {
                         // A bar has no bending stiffness: along x its joint's PHI Y
                         // and W are held, nothing stiffens them.
                         SolverModel m = Model(StructureKind::Grillage, 2.5e-4);
                         const int a = AddJoint(m, 1, 1), b = AddJoint(m, 6, 1);
                         AddElement(m, a, b, 1);
                         Spring(m, {kRigid, kRigid, kRigid, 0, 0, 0}, {a});
                         NewCase(m).jointLoads = {{{6, 0, 0}, {b}}};
                         return m;
                     },
                     [](const SolverModel&, const Solution& s) {
                         const double g = kE / (2 * (1 + kNu)), it = 2.5e-4, t = 6, l = 5;
                         return std::vector<Check>{{"twist", D(s, 0, 2, 0), t * l / (g * it)},
                                                   {"torque reaction", R(s, 0, 1, 0), -t}};
                     }});

    decks.push_back(
        {"linearity: cases 1 + 2 and 2 x case 1", LinearityModel,
         [](const SolverModel& m, const Solution& s) {
             std::vector<Check> checks;
             for (int i = 0; i < m.EquationCount(); ++i) {
                 checks.push_back({"sum d" + std::to_string(i), s.d[2][i], s.d[0][i] + s.d[1][i]});
                 checks.push_back({"double d" + std::to_string(i), s.d[3][i], 2 * s.d[0][i]});
             }
             for (int e = 0; e < 2; ++e)
                 for (int k = 0; k < 6; ++k)
                     checks.push_back(
                         {"sum force", s.forces[2][e][k], s.forces[0][e][k] + s.forces[1][e][k]});
             return checks;
         }});
    decks.push_back(
        {"deck continuous.dra", [] { return ReadDeck("continuous.dra"); }, ContinuousChecks});
    decks.push_back({"deck portal.dra", [] { return ReadDeck("portal.dra"); }, PortalChecks, 1e-5});
    decks.push_back({"deck crossing.dsk", [] { return ReadDeck("crossing.dsk"); }, CrossingChecks});
    return decks;
}

// Largest error relative to the largest expected magnitude of the deck.
double LargestRelativeError(const std::vector<Check>& checks, std::string& worst) {
    double scale = 0;
    for (const Check& c : checks)
        scale = std::max(scale, std::abs(c.want));
    double largest = 0;
    for (const Check& c : checks) {
        const double err = std::abs(c.got - c.want) / std::max(scale, 1e-300);
        if (err >= largest) {
            largest = err;
            worst = c.what;
        }
    }
    return largest;
}

} // namespace

TEST(Verification, HandMadeModelsAgreeWithIndependentAnswers) {
    for (const Deck& deck : Decks()) {
        const SolverModel model = deck.build();
        const Solution solution = SolveAll(model);
        std::vector<Check> checks = deck.checks(model, solution);
        AddEquilibrium(model, solution, checks);
        std::string worst;
        const double error = LargestRelativeError(checks, worst);
        std::cout << "  " << deck.name << ": largest relative error " << error << " (" << worst
                  << ")\n";
        EXPECT_LT(error, deck.tolerance) << deck.name << ": " << worst;
        for (const Check& c : checks)
            EXPECT_NEAR(c.got, c.want, deck.tolerance * (1 + std::abs(c.want)))
                << deck.name << ": " << c.what;
    }
}

TEST(Verification, BeamOnElasticFoundationConvergesToHetenyi) {
    // A long free beam on a Winkler foundation under a central force: the
    // deflection under the force tends to P beta / (2 k), k = kw B,
    // beta = (k / 4EI)^(1/4).
    const double kw = 2.0e4, width = 0.3, p = 100;
    const double k = kw * width, beta = std::pow(k / (4 * kEI), 0.25);
    const double span = 12 / beta, want = p * beta / (2 * k);
    double previous = 1;
    for (int n : {4, 8, 16, 32}) {
        SolverModel m = Model(StructureKind::PlaneFrame);
        const auto j = Line(m, 0, span, 2 * n, 3, kw);
        Spring(m, {kRigid, 0, 0, 0, 0, 0}, {j.front()});
        NewCase(m).jointLoads = {{{0, p, 0}, {j[n]}}};
        const Solution s = SolveAll(m);
        const double error = std::abs(-D(s, 0, j[n], 1) - want) / want;
        std::cout << "  Hetényi beam, " << 2 * n << " elements: relative error " << error << "\n";
        EXPECT_LT(error, previous);
        previous = error;
        EXPECT_NEAR(R(s, 0, 1, 0), 0.0, 1e-9);
    }
    EXPECT_LT(previous, 1e-3);
}

// The combination rows of the listing, formed from the end forces of the
// load-case loop: factors (1, 1) on the wind and the point load give the
// case that carries both, factor 2 on the wind gives the doubled wind.
TEST(Verification, CombinationsEqualTheCasesTheySum) {
    SolverModel m = LinearityModel();
    m.combinations = {{1, 1, 0, 0}, {2, 0, 0, 0}};
    StiffnessSystem system(m);
    system.Factor({});
    std::istringstream answers("n\nn\nn\nn\n"); // no end-force tables
    std::ostringstream screen, caseText, combinationText;
    SolverConsole console(answers, screen);
    ListingWriter caseListing(caseText), listing(combinationText);
    const auto forces = LoadCases(KifProgram(), m, system, console, caseListing);
    ElementCombinations(m, forces, listing);

    const int forceColumns[6] = {49, 60, 71, 98, 109, 120};
    auto field = [](const std::string& line, int from) {
        return std::stod(line.substr(static_cast<std::size_t>(from - 1), 11));
    };
    std::istringstream rows(combinationText.str());
    int seen = 0;
    for (std::string line; std::getline(rows, line);) {
        if (line.size() < 130 || line.substr(24, 8) != "Sig-    ") continue;
        const int combination = std::stoi(line.substr(17, 5));
        const int jointI = std::stoi(line.substr(32, 5));
        ASSERT_TRUE(combination == 1 || combination == 2) << line;
        const int e = jointI == 1 ? 0 : 1; // element 1 starts at joint 1, element 2 at joint 2
        const EndForces& want = forces[combination == 1 ? 2 : 3][e];
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(field(line, forceColumns[k]), want[k], 1e-3 * (1 + std::abs(want[k])))
                << "combination " << combination << ", element " << e + 1 << ", force " << k;
        ++seen;
    }
    EXPECT_EQ(seen, 4);
}
