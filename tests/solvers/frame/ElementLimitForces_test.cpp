// The limit forces of a building frame's earthquake and wind on its
// elements, against hand calculations. Unless a test says otherwise the
// section is H = 1, y = 0.5, I = 0.5, A = 1, Aq = 1: W+ = W- = 1, so that the
// stresses of an end are N + M (fibre +), N - M (fibre -) and Q (shear).
#include "solvers/frame/ElementLimitForces.h"

#include "solvers/common/ElementCombinations.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverStop.h"
#include "solvers/frame/GroupWorkFiles.h"
#include "solvers/ListingTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace quarnel::solvers {
namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

const ElementStressRecord kUnitSection{1, 1, 1, 1};

// A building frame of one element from joint 3 to joint 7 on a section of
// the given values.
SolverModel OneElement(const SolverSection& section = {0.3, 1, 0.5, 0.5, 1, 1}) {
    SolverModel m;
    m.route = BuildingRoute::FinalForces;
    m.joints.resize(7);
    m.materials = {{3e7, 0.2, 1e-5}};
    m.sections = {section};
    SolverElement element;
    element.label = "  B1";
    element.jointI = 3;
    element.jointJ = 7;
    element.material = element.section = 1;
    m.elements = {element};
    return m;
}

struct Finished {
    std::vector<std::string> lines;
    GroupWorkFiles files{1};
};

Finished Finish(const SolverModel& model, const LimitForceGroup& group,
                const std::vector<EndForces>& slotsOfElement1, bool print) {
    std::vector<std::vector<EndForces>> slotForces;
    for (const EndForces& forces : slotsOfElement1)
        slotForces.push_back({forces});
    Finished run;
    run.files = GroupWorkFiles(model.ElementCount());
    std::ostringstream out;
    ListingWriter listing(out);
    ElementLimitForces(model, group, slotForces, print, listing, run.files);
    run.lines = testing::ListingLines(out.str());
    return run;
}

TEST(ElementLimitForces, WindCombinesTheStressesOfXAndYAndTheirForcesByThePartRule) {
    // Slot X: M = 3, N = 1, Q = 2; slot Y: M = -1, N = 2, Q = 0.
    const SlotEndForces slots = {{3, 1, 2}, {-1, 2, 0}};
    struct Case {
        StressKind kind;
        double s1, s2; // stresses of X and Y
    };
    for (const Case& c : {Case{StressKind::FibrePlus, 4, 1}, Case{StressKind::FibreMinus, -2, 3},
                          Case{StressKind::Shear, 2, 0}}) {
        const CriterionLimit limit =
            CombineCriterion(LimitForceGroup::Wind(), c.kind, kUnitSection, slots);
        const double combined = std::sqrt(c.s1 * c.s1 + c.s2 * c.s2);
        EXPECT_NEAR(limit.combinedXY, combined, 1e-12);
        EXPECT_NEAR(limit.combinedKK, combined, 1e-12);
        // XY: (F(X)·s1 + F(Y)·s2) / C, and KK the same sum.
        for (int i = 0; i < 3; ++i) {
            const bool carried = (c.kind == StressKind::Shear) == (i == 2);
            const double expected =
                carried ? (slots[0][i] * c.s1 + slots[1][i] * c.s2) / combined : 0;
            EXPECT_NEAR(limit.xy[i], expected, 1e-12) << static_cast<int>(c.kind) << i;
            EXPECT_NEAR(limit.kk[i], expected, 1e-12) << static_cast<int>(c.kind) << i;
        }
    }
    // Fibre + by hand: s = (4, 1), C = √17, M = (12 - 1)/√17, N = (4 + 2)/√17.
    const CriterionLimit plus =
        CombineCriterion(LimitForceGroup::Wind(), StressKind::FibrePlus, kUnitSection, slots);
    EXPECT_NEAR(plus.xy[0], 11 / std::sqrt(17.0), 1e-12);
    EXPECT_NEAR(plus.xy[1], 6 / std::sqrt(17.0), 1e-12);
}

TEST(ElementLimitForces, EarthquakeXyEqualsKkSinceCosSquaredAndSinSquaredAddToOne) {
    // Four forms; fibre + stresses N + M = 3, 4, 12, -4: C = √185.
    const SlotEndForces slots = {{1, 2, 5}, {4, 0, -1}, {0, 12, 2}, {-2, -2, 7}};
    const LimitForceGroup quake = LimitForceGroup::Earthquake({0.2, 1.1, 2.5, -0.7});
    const CriterionLimit plus = CombineCriterion(quake, StressKind::FibrePlus, kUnitSection, slots);
    EXPECT_NEAR(plus.combinedKK, std::sqrt(185.0), 1e-12);
    // M = Σ s·M / C = (3 + 16 + 0 + 8) / √185, N = (6 + 0 + 144 + 8) / √185.
    EXPECT_NEAR(plus.kk[0], 27 / std::sqrt(185.0), 1e-12);
    EXPECT_NEAR(plus.kk[1], 158 / std::sqrt(185.0), 1e-12);
    for (StressKind kind : kStressKinds) {
        const CriterionLimit limit = CombineCriterion(quake, kind, kUnitSection, slots);
        EXPECT_NEAR(limit.combinedXY, limit.combinedKK, 1e-12);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(limit.xy[i], limit.kk[i], 1e-12) << static_cast<int>(kind) << i;
    }
    // One form along X: X = |s| = 6, Y = 0 (no division by the zero Y); the
    // shear going with it is s·Q / C = (-6)·(-6)/6 = 6 by both methods.
    const CriterionLimit alone = CombineCriterion(LimitForceGroup::Earthquake({0}),
                                                  StressKind::Shear, kUnitSection, {{0, 0, -6}});
    EXPECT_DOUBLE_EQ(alone.combinedXY, 6);
    EXPECT_DOUBLE_EQ(alone.xy[2], 6);
    EXPECT_DOUBLE_EQ(alone.kk[2], 6);
}

TEST(ElementLimitForces, VanishingStressesGiveZeroForces) {
    // Fibre + N + M = 0 in every slot, though the forces are not 0.
    const SlotEndForces slots = {{-1, 1, 0}, {2, -2, 0}, {-3, 3, 0}};
    const LimitForceGroup quake = LimitForceGroup::Earthquake({0, kHalfPi, 0.3});
    for (const LimitForceGroup& group : {quake, LimitForceGroup::Wind()}) {
        const CriterionLimit plus =
            CombineCriterion(group, StressKind::FibrePlus, kUnitSection, slots);
        const CriterionLimit shear =
            CombineCriterion(group, StressKind::Shear, kUnitSection, slots);
        for (const CriterionLimit& limit : {plus, shear}) {
            EXPECT_EQ(limit.combinedXY, 0);
            EXPECT_EQ(limit.combinedKK, 0);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(limit.xy[i], 0) << i;
                EXPECT_EQ(limit.kk[i], 0) << i;
            }
        }
    }
}

// Candidates whose M tells them apart: fibre + KK, fibre + XY, fibre - KK,
// fibre - XY, then shear KK and shear XY.
std::array<CriterionLimit, 3> Candidates(const std::array<double, 4>& n,
                                         const std::array<double, 2>& q) {
    std::array<CriterionLimit, 3> limits;
    limits[0].kk = {1, n[0], 0};
    limits[0].xy = {2, n[1], 0};
    limits[1].kk = {3, n[2], 0};
    limits[1].xy = {4, n[3], 0};
    limits[2].kk = {0, 0, q[0]};
    limits[2].xy = {0, 0, q[1]};
    return limits;
}

TEST(ElementLimitForces, GoverningForcesTakeTheGreatestAxialForceTheFirstOfTiesAndTheLargestShear) {
    struct Case {
        std::array<double, 4> n;
        std::array<double, 2> q;
        double m, ng, qg;
        const char* what;
    };
    const Case cases[] = {
        {{5, 5, 5, 5}, {2, 2}, 1, 5, 2, "ties keep the first candidate"},
        {{1, 3, 3, 2}, {1, 4}, 2, 3, 4, "fibre + XY, tied by fibre - KK"},
        {{1, 2, 3, 7}, {4, 1}, 4, 7, 4, "the last candidate is the greatest"},
        {{0, 0, 0, 0}, {0, 0}, 1, 0, 0, "no axial force: the first candidate"},
        {{-4, -2, -9, -3}, {0, 0}, 2, -2, 0, "all compressed: the least compression"},
        {{-1, 0, 0, 2}, {-5, 3}, 4, 2, 5, "a negative shear counts by its size"},
        {{2, 1, 1, 1}, {-3, -3}, 1, 2, 3, "shear of equal size, negative"},
    };
    for (const Case& c : cases) {
        const GoverningForces g = GoverningOf(Candidates(c.n, c.q));
        EXPECT_EQ(g.m, c.m) << c.what;
        EXPECT_EQ(g.n, c.ng) << c.what;
        EXPECT_EQ(g.q, c.qg) << c.what;
    }
}

// The record values of an element: XY set and KK set alike.
void ExpectRecord(const GroupWorkFiles& files, StressKind kind, const EndForces& expected,
                  double tolerance) {
    const EarthquakeForceRecord record = files.Earthquake(1, kind);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(record[i], expected[i], tolerance) << static_cast<int>(kind) << " XY " << i;
        EXPECT_NEAR(record[6 + i], expected[i], tolerance) << static_cast<int>(kind) << " KK " << i;
    }
}

TEST(ElementLimitForces, AWallWithoutAxialForceGetsTheRootOfTheSquaresOfItsMomentsAndShears) {
    // A cantilever wall under storey forces: N = 0 in every form. End a:
    // M = 3, 4, 12 (√169 = 13), Q = 1, 2, 2 (√9 = 3); end b: M = 1, 2, 2
    // (3), Q = 2, 3, 6 (7). On a section with W+ ≠ W- (y = 0.25: W+ = 2,
    // W- = 2/3) the stress of every fibre is proportional to M, so its
    // forces are M·√ΣM²/ΣM² = √ΣM² (fibre +) and -√ΣM² (fibre -); all
    // candidates have N = 0 and the first, fibre + KK, governs.
    const SolverModel model = OneElement({0.3, 1, 0.25, 0.5, 0.4, 0.6});
    const std::vector<EndForces> forms = {
        {3, 0, 1, 1, 0, 2}, {4, 0, 2, 2, 0, 3}, {12, 0, 2, 2, 0, 6}};
    const Finished run =
        Finish(model, LimitForceGroup::Earthquake({0, kHalfPi, 0.3}), forms, false);
    ExpectRecord(run.files, StressKind::FibrePlus, {13, 0, 0, 3, 0, 0}, 1e-9);
    ExpectRecord(run.files, StressKind::FibreMinus, {13, 0, 0, 3, 0, 0}, 1e-9);
    ExpectRecord(run.files, StressKind::Shear, {0, 0, 3, 0, 0, 7}, 1e-9);
    EXPECT_EQ(run.files.Wind(1, StressKind::FibrePlus), EndForces{});
}

TEST(ElementLimitForces, AnEndWhoseFormsAreAllCompressedKeepsTheMomentOfItsGoverningCandidate) {
    // Wind, end a: X M = 2, N = -10; Y M = 0, N = -4 (end b unloaded).
    // Fibre +: s = (-8, -4), C = √80, M = -16/√80, N = (80 + 16)/√80 = 10.733;
    // fibre -: s = (-12, -4), C = √160, M = -24/√160, N = (120 + 16)/√160
    // = 10.752, the greater: Mg = -24/√160 = -1.897, Ng = 136/√160.
    const Finished run = Finish(OneElement(), LimitForceGroup::Wind(),
                                {{2, -10, 0, 0, 0, 0}, {0, -4, 0, 0, 0, 0}}, false);
    for (StressKind kind : {StressKind::FibrePlus, StressKind::FibreMinus}) {
        const WindForceRecord record = run.files.Wind(1, kind);
        EXPECT_NEAR(record[0], -24 / std::sqrt(160.0), 1e-12);
        EXPECT_NEAR(record[1], 136 / std::sqrt(160.0), 1e-12);
        EXPECT_EQ(record[2], 0);
    }
    EXPECT_EQ(run.files.Earthquake(1, StressKind::FibrePlus), EarthquakeForceRecord{});
}

TEST(ElementLimitForces, AnEarthquakeOfTwoFormsIsFinishedAsAnEarthquake) {
    // Two forms along X: fibre + s = 3 and 4, C = 5; M = (3·1 + 4·2)/5.
    const Finished run = Finish(OneElement(), LimitForceGroup::Earthquake({0, 0}),
                                {{1, 2, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0}}, true);
    ASSERT_GE(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[2], ToListingPage(std::string(15, ' ') + "ГPAHИЧHИ УCИЛИЯ OT ЗEMETPЪC:"));
    ExpectRecord(run.files, StressKind::FibrePlus, {11.0 / 5, 14.0 / 5, 0, 0, 0, 0}, 1e-12);
    EXPECT_EQ(run.files.Wind(1, StressKind::FibrePlus), WindForceRecord{});
}

TEST(ElementLimitForces, TheAnswerNoPrintsTheTitleOnlyAndStillWritesTheRecords) {
    const Finished run = Finish(OneElement(), LimitForceGroup::Wind(),
                                {{0, 0, 6, 0, 0, 0}, {0, 0, -8, 0, 0, 0}}, false);
    const std::vector<std::string> expected = {
        "", "", ToListingPage(std::string(15, ' ') + "ГPAHИЧHИ УCИЛИЯ OT BЯTЪP:")};
    EXPECT_EQ(run.lines, expected);
    // Shear: s = (6, -8), C = 10, Q = (36 + 64)/10.
    EXPECT_NEAR(run.files.Wind(1, StressKind::Shear)[2], 10, 1e-12);
}

TEST(ElementLimitForces, TheListingLinesOfAnElementStandInTheirColumns) {
    // Section H = 1, y = 0.5, I = 0.125, A = 0.5, Aq = 0.25: W+ = W- = 0.25.
    // End a (joint 3): X M = 30, N = 40, Q = 60; Y Q = 80.
    //   fibre + s = (80 + 120, 0): C = 200, M = 30, N = 40;
    //   fibre - s = (80 - 120, 0): C = 40, N = -40; governing Mg 30, Ng 40;
    //   shear s = (240, 320): C = 400, Q = (240·60 + 320·80)/400 = 100.
    // End b (joint 7): X M = -10, N = 20; Y M = 5.
    //   fibre + s = (40 - 40, 20): C = 20, M = 5, N = 0;
    //   fibre - s = (80, -20): C = √6800 = 82.5, M = (-800 - 100)/√6800 =
    //   -10.914, N = 1600/√6800 = 19.403, which governs; shear C = 0.
    const Finished run =
        Finish(OneElement({0.3, 1, 0.5, 0.125, 0.5, 0.25}), LimitForceGroup::Wind(),
               {{30, 40, 60, -10, 20, 0}, {0, 0, 80, 5, 0, 0}}, true);
    const std::string fibreForces = "     30.000     40.000      0.000";
    const std::string fibreForcesB = "    -10.914     19.403      0.000";
    const std::string shearForces = "      0.000      0.000    100.000";
    const std::string shearForcesB = "      0.000      0.000      0.000";
    const std::string kk = std::string(31, ' ') + "KK";
    const std::vector<std::string> golden = {
        "",
        "",
        "               ГPAHИЧHИ УCИЛИЯ OT BЯTЪP:",
        "",
        "               EЛEM.               BЪЗEЛ HAПPEЖEHИE     M          N          Q"
        "     BЪЗEЛ HAПPEЖEHИE     M          N          Q",
        " ",
        "                 B1 Sigma-дoлу XY    3      200. " + fibreForces + "    7       20. " +
            fibreForcesB,
        kk + "           200. " + fibreForces + "            20. " + fibreForcesB,
        "                    Sigma-гope XY            40. " + fibreForces + "            82. " +
            fibreForcesB,
        kk + "            40. " + fibreForces + "            82. " + fibreForcesB,
        "                       Tau     XY           400. " + shearForces + "             0. " +
            shearForcesB,
        kk + "           400. " + shearForces + "             0. " + shearForcesB,
    };
    ASSERT_EQ(run.lines.size(), golden.size());
    for (std::size_t i = 0; i < golden.size(); ++i)
        EXPECT_EQ(run.lines[i], ToListingPage(golden[i])) << i;
    // The six lines share their value columns from column 34 on: each ends
    // after end b's Q in column 131.
    for (std::size_t i = 6; i < golden.size(); ++i)
        EXPECT_EQ(run.lines[i].size(), 131u) << i;
}

TEST(ElementLimitForces, ASectionWithoutFiniteStressesStopsBeforeTheFirstLimitForce) {
    struct Case {
        double y, h, a, aq;
        const char* text;
    };
    for (const Case& c : {Case{0, 1, 1, 1, "y = 0"}, Case{1, 1, 1, 1, "y = H"},
                          Case{0.5, 1, 0, 1, "A = 0"}, Case{0.5, 1, 1, 0, "Aq = 0"}}) {
        const SolverModel model = OneElement({0.3, c.h, c.y, 0.5, c.a, c.aq});
        GroupWorkFiles files(1);
        std::ostringstream out;
        ListingWriter listing(out);
        try {
            ElementLimitForces(model, LimitForceGroup::Wind(),
                               {{{1, 1, 1, 1, 1, 1}}, {{1, 1, 1, 1, 1, 1}}}, true, listing, files);
            ADD_FAILURE() << c.text;
        } catch (const SolverStop& stop) {
            const std::string text = stop.what();
            EXPECT_EQ(text.rfind("***** Сечение 1: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.text), std::string::npos) << text;
        }
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(files.Wind(1, StressKind::FibrePlus), WindForceRecord{});
    }
}

TEST(ElementLimitForces, TheCombinationsOfTheFrameReadTheRecordsOfEveryElementAndKind) {
    // One form along X; element 1 loaded at end a (M 3, N 4, Q 5), element 2
    // at end b (M -2, N 6, Q -1). With one form each force set is the form's
    // own times the sign of its stress: element 1 fibres s = 7 and 1, Mg 3,
    // Ng 4, Qg 5; element 2 fibres s = 4 and 8, Mg -2, Ng 6, shear s = -1,
    // Qg = (-1)·(-1)/1 = 1.
    SolverModel model = OneElement();
    model.elements.push_back(model.elements[0]);
    model.elements[1].label = "  B2";
    GroupWorkFiles files(2);
    std::ostringstream out;
    ListingWriter listing(out);
    ElementLimitForces(model, LimitForceGroup::Earthquake({0}),
                       {{{3, 4, 5, 0, 0, 0}, {0, 0, 0, -2, 6, -1}}}, false, listing, files);

    // A combination of twice the earthquake and no load case: its rows are
    // ±2 times the records.
    model.loadCases.resize(1);
    model.combinations = {{2, 0, 0, 0}};
    std::ostringstream combined;
    ListingWriter combinedListing(combined);
    ElementCombinations(model, {{EndForces{}, EndForces{}}}, combinedListing, &files);
    const std::vector<std::string> lines = testing::ListingLines(combined.str());
    // The first of the twelve rows of an element.
    auto rows = [&](const char* label) {
        std::size_t i = 0;
        while (i < lines.size() && (lines[i].size() < 17 || lines[i].compare(13, 4, label) != 0))
            ++i;
        return i;
    };
    auto field = [](const std::string& line, int from) {
        return std::stod(line.substr(from - 1, 11));
    };
    const std::size_t i1 = rows("  B1"), i2 = rows("  B2");
    ASSERT_LE(i1 + 12, lines.size());
    ASSERT_LE(i2 + 12, lines.size());
    const std::string* b1 = &lines[i1];
    const std::string* b2 = &lines[i2];
    EXPECT_EQ(field(b1[0], 49), 6);    // Sig++ XY, M at a
    EXPECT_EQ(field(b1[1], 60), 8);    // Sig++ KK, N at a
    EXPECT_EQ(field(b1[6], 49), -6);   // Sig-- XY
    EXPECT_EQ(field(b1[8], 71), 10);   // Tau + XY, Q at a
    EXPECT_EQ(field(b2[0], 98), -4);   // Sig++ XY, M at b
    EXPECT_EQ(field(b2[5], 109), 12);  // Sig-+ KK, N at b
    EXPECT_EQ(field(b2[11], 120), -2); // Tau - KK, Q at b
    EXPECT_EQ(field(b2[0], 49), 0);
}

} // namespace
} // namespace quarnel::solvers
