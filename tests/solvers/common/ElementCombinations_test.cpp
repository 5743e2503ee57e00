#include "solvers/common/ElementCombinations.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace quarnel::solvers;

namespace {

SolverModel TwoElements(StructureKind kind) {
    SolverModel m;
    m.kind = kind;
    m.joints = {{0, 0}, {4, 0}, {8, 0}};
    m.materials = {{3e7, 0.2, 1e-5}};
    // H = 0.5, y = 0.2, I = 0.01: W+ = 0.05, W- = 0.01 / 0.3.
    m.sections = {{0.3, 0.5, 0.2, 0.01, 0.1, 0.08}};
    for (int e = 0; e < 2; ++e) {
        SolverElement el;
        el.label = e == 0 ? "  B1" : "  B2";
        el.jointI = e + 1;
        el.jointJ = e + 2;
        el.material = el.section = 1;
        m.elements.push_back(el);
    }
    m.loadCases.resize(2);
    m.combinations = {{1, 1}, {0.3333, -2}};
    return m;
}

const std::vector<std::vector<EndForces>> kCases = {
    {{10, 50, 3, -20, 50, -3}, {4, -8, 1, 6, -8, 2}},
    {{-2, 5, 1, 8, 5, 1}, {1, 2, 3, 4, 5, 6}},
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The number in columns [from, to] (1-based) of a line.
double Field(const std::string& line, int from, int to) {
    return std::stod(line.substr(from - 1, to - from + 1));
}

} // namespace

TEST(ElementCombinations, PlaneFrameRowsCarryTheCombinedForcesAndFibreStresses) {
    const SolverModel m = TwoElements(StructureKind::PlaneFrame);
    std::ostringstream out;
    ListingWriter listing(out);
    ElementCombinations(m, kCases, listing);
    const auto lines = Lines(out.str());
    // Coefficient table: the case numbers, then one line per combination.
    std::size_t k = 0;
    while (k < lines.size() && lines[k].find("     1     2") == std::string::npos)
        ++k;
    ASSERT_LT(k + 2, lines.size());
    EXPECT_EQ(lines[k + 1], std::string(15, ' ') + "  1    " + "  1.00  1.00");
    EXPECT_EQ(lines[k + 2], std::string(15, ' ') + "  2    " + "  0.33 -2.00");
    EXPECT_EQ(lines[k - 1].substr(15, 3), "KOM");

    const double wPlus = 0.05, wMinus = 0.01 / 0.3, area = 0.1;
    int rows = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() < 32 || line.substr(24, 8) != "Sig-    ") continue;
        const int e = line.substr(13, 4) == "  B1" ? 0 : 1;
        const int comb = static_cast<int>(Field(line, 18, 22));
        const std::vector<double>& c = m.combinations[comb - 1];
        EndForces sum{};
        for (int j = 0; j < 6; ++j)
            sum[j] = c[0] * kCases[0][e][j] + c[1] * kCases[1][e][j];
        EXPECT_EQ(static_cast<int>(Field(line, 33, 37)), e + 1);
        EXPECT_EQ(static_cast<int>(Field(line, 82, 86)), e + 2);
        const int forceColumns[6] = {49, 60, 71, 98, 109, 120};
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(Field(line, forceColumns[j], forceColumns[j] + 10), sum[j], 5e-4);
        EXPECT_NEAR(Field(line, 38, 48), sum[1] / area - sum[0] / wMinus, 0.5);
        EXPECT_NEAR(Field(line, 87, 97), sum[4] / area - sum[3] / wMinus, 0.5);
        const std::string& plus = lines.at(i + 1);
        EXPECT_EQ(plus.substr(0, 32), std::string(24, ' ') + "Sig+    ");
        EXPECT_NEAR(Field(plus, 38, 48), sum[1] / area + sum[0] / wPlus, 0.5);
        EXPECT_NEAR(Field(plus, 87, 97), sum[4] / area + sum[3] / wPlus, 0.5);
        EXPECT_EQ(plus.size(), 97u);
        ++rows;
    }
    EXPECT_EQ(rows, 4);
}

TEST(ElementCombinations, GrillageStressesHaveNoNormalForceTerm) {
    SolverModel m = TwoElements(StructureKind::Grillage);
    m.combinations = {{1, 0}};
    std::ostringstream out;
    ListingWriter listing(out);
    ElementCombinations(m, kCases, listing);
    const auto lines = Lines(out.str());
    bool seen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() < 32 || lines[i].substr(13, 4) != "  B1") continue;
        EXPECT_NEAR(Field(lines[i], 38, 48), -10 / (0.01 / 0.3), 0.5);
        EXPECT_NEAR(Field(lines[i + 1], 38, 48), 10 / 0.05, 0.5);
        EXPECT_NEAR(Field(lines[i + 1], 87, 97), -20 / 0.05, 0.5);
        seen = true;
    }
    EXPECT_TRUE(seen);
}

TEST(ElementCombinations, DegenerateSectionsStopBeforeTheTable) {
    struct Case {
        double y, h, a, aq;
        const char* text;
    };
    for (const Case& c : {Case{0, 0.5, 0.1, 0.08, "y = 0"}, Case{0.5, 0.5, 0.1, 0.08, "y = H"},
                          Case{0.2, 0.5, 0, 0.08, "A = 0"}, Case{0.2, 0.5, 0.1, 0, "Aq = 0"}}) {
        SolverModel m = TwoElements(StructureKind::PlaneFrame);
        m.sections[0].centroid = c.y;
        m.sections[0].height = c.h;
        m.sections[0].area = c.a;
        m.sections[0].shearArea = c.aq;
        std::ostringstream out;
        ListingWriter listing(out);
        try {
            ElementCombinations(m, kCases, listing);
            FAIL() << c.text;
        } catch (const SolverStop& stop) {
            const std::string text = stop.what();
            EXPECT_EQ(text.rfind("***** Сечение 1", 0), 0u) << text;
            EXPECT_NE(text.find(c.text), std::string::npos) << text;
        }
        EXPECT_EQ(out.str(), "");
    }
}

namespace {

// Extra actions whose forces tell their record apart: kind k of element e
// gives the set base * (1 + e) + 10 k (XY) and twice that (KK).
class FakeExtraActions : public CombinationExtraActions {
public:
    std::array<double, 12> Earthquake(int element, StressKind kind) const override {
        std::array<double, 12> r{};
        for (int i = 0; i < 6; ++i) {
            r[i] = Value(element, kind, i);
            r[i + 6] = 2 * r[i];
        }
        return r;
    }
    EndForces Wind(int element, StressKind kind) const override {
        EndForces r{};
        for (int i = 0; i < 6; ++i)
            r[i] = 3 * Value(element, kind, i);
        return r;
    }
    EndForces Temperature(int element) const override {
        EndForces r{};
        for (int i = 0; i < 6; ++i)
            r[i] = 5 * Value(element, StressKind::FibrePlus, i);
        return r;
    }
    static double Value(int element, StressKind kind, int i) {
        return (i + 1) * (1 + element) + 10 * static_cast<int>(kind);
    }
};

} // namespace

TEST(ElementCombinations, BuildingFrameRowsOfEarthquakeWindAndTemperature) {
    SolverModel m = TwoElements(StructureKind::PlaneFrame);
    m.route = BuildingRoute::FinalForces;
    m.combinations = {{0.5, 7, 0, 1, 0}, {0, 2, 9, 0, 1}, {0, 0, 1, 1, 1}, {0, 0, 0, 1, 0}};
    std::ostringstream out;
    ListingWriter listing(out);
    const FakeExtraActions extra;
    ElementCombinations(m, kCases, listing, &extra);
    const auto lines = Lines(out.str());
    std::size_t first = 0;
    while (first < lines.size() &&
           (lines[first].size() < 17 || lines[first].substr(13, 4) != "  B1"))
        ++first;
    ASSERT_LT(first + 22, lines.size());
    const std::vector<std::string> tags = {
        "Sig++ XY", "      KK", "Sig+- XY", "      KK", "Sig-+ XY", "      KK",
        "Sig-- XY", "      KK", "Tau + XY", "      KK", "Tau - XY", "      KK", // earthquake
        "Sig++ XY", "Sig+- XY", "Sig-+ XY", "Sig-- XY", "Tau + XY", "Tau - XY", // wind
        "Sig++   ", "Sig+-   ",                                                 // temperature
        "Sig-    ", "Sig+    "};                                                // static
    for (std::size_t r = 0; r < tags.size(); ++r)
        EXPECT_EQ(lines[first + r].substr(24, 8), tags[r]) << r;
    // The column line names the actions before the cases.
    bool columns = false;
    for (const std::string& line : lines)
        columns = columns || line == std::string(20, ' ') + "     E     W     T     1     2";
    EXPECT_TRUE(columns);

    // Element 1, combination 1: S = 1 * case 1; row 6 "KK" of fibre -:
    // P = S + 0.5 * 2 * (value of the fibre - record).
    EndForces p{};
    for (int i = 0; i < 6; ++i)
        p[i] = kCases[0][0][i] + 0.5 * 2 * FakeExtraActions::Value(1, StressKind::FibreMinus, i);
    const std::string& kk = lines[first + 5];
    EXPECT_NEAR(Field(kk, 49, 59), p[0], 5e-4);
    EXPECT_NEAR(Field(kk, 120, 130), p[5], 5e-4);
    EXPECT_NEAR(Field(kk, 38, 48), p[1] / 0.1 - p[0] / (0.01 / 0.3), 0.5);
    // Row 11 "Tau -" XY: P = S - 0.5 * (shear record); tau = Q / Aq.
    const double q = kCases[0][0][2] - 0.5 * FakeExtraActions::Value(1, StressKind::Shear, 2);
    EXPECT_NEAR(Field(lines[first + 10], 38, 48), q / 0.08, 0.5);
    // Wind with CE = 0: the temperature coefficient of that row is ignored.
    const double wind =
        kCases[1][0][0] + 2 * 3 * FakeExtraActions::Value(1, StressKind::FibrePlus, 0);
    EXPECT_NEAR(Field(lines[first + 12], 49, 59), wind, 5e-4);
}
