// The merged listing of the foundation: hand-made listings of the static and
// the seismic variant give a merged listing made by hand, with the
// earthquake cases from the seismic one and the combined forces by the
// signed square root of the sum of squares then the linear sum; without
// earthquake cases the sums are linear; a factor line of the wrong length
// stops the merge.
#include "project/FoundationForces.h"

#include "FoundationFixtures.h"
#include "model/ErrorMessageText.h"
#include "platform/CodePage.h"
#include "project/FoundationStop.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace quarnel::project {
namespace {

using testing::Col;
using testing::Whole;

// One element line of a case: the joints, then M, T, Q and the moment at
// the face of a rigid zone (none when NaN) at each end.
struct EndRow {
    int joint;
    double m, t, q, face = std::nan("");
};
std::string ElementRow(int element, const EndRow& a, const EndRow& b) {
    std::string line = std::string(15, ' ') + Whole(element, 4);
    for (const EndRow* end : {&a, &b}) {
        if (end == &b) line += " ";
        line += Whole(end->joint, 4) + Col(end->m, 11, 3) + Col(end->t, 9, 3) + Col(end->q, 9, 3);
        line += std::isnan(end->face) ? std::string(10, ' ') : Col(end->face, 10, 3);
    }
    return line;
}

struct CaseRows {
    std::string name;
    std::string displacement; // the one line of the displacement table
    std::vector<std::string> elements;
};

// A zup listing of a two-element slab in the layout its merge reads.
std::vector<std::string> Listing(const std::string& title, const std::vector<CaseRows>& cases,
                                 const std::vector<std::string>& factors) {
    std::vector<std::string> lines = {
        "               K I F   -   CKAPA " + title,
        "",
        "               БPOЙ BЪЗЛИ =    3     БPOЙ EЛEMEHTИ =    2",
        "",
        "               БPOЙ TOBAPHИ CЪCTOЯHИЯ:" + Whole(long(cases.size()), 3),
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        for (const std::string& line :
             {std::string(), std::string(),
              "               CЪCTOЯHИE Nш " + Whole(long(c + 1), 2) + "     " + cases[c].name,
              std::string(), std::string("               ПPEMECTBAHИЯ * 1000:"), std::string(),
              cases[c].displacement, std::string(),
              std::string("               EЛEM.BЪЗEЛ     M        T        Q         M*    "
                          "BЪЗEЛ     M        T        Q         M*"),
              std::string()})
            lines.push_back(line);
        lines.insert(lines.end(), cases[c].elements.begin(), cases[c].elements.end());
    }
    for (const char* line : {"", "", "               KOMБИHИPAHE HA УCИЛИЯTA:", "",
                             "               KOEФИЦИEHTИ HA CЪЧETAHИE:", "",
                             "               KOMБ.    TOBAPHO CЪCTOЯHИE"})
        lines.push_back(line);
    std::string numbers = std::string(20, ' ');
    for (std::size_t c = 1; c <= cases.size(); ++c)
        numbers += Whole(long(c), 6);
    lines.push_back(numbers);
    lines.insert(lines.end(), factors.begin(), factors.end());
    for (const char* line : {"", "", "             EЛEM. KOMБ. (zup's own)", "", "   the rest"})
        lines.push_back(line);
    return lines;
}

std::string Bytes(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return platform::EncodeText(text, platform::CodePage::Windows1251);
}

std::string FactorLine(int k, const std::vector<double>& factors) {
    std::string line = std::string(15, ' ') + Whole(k, 3) + "    ";
    for (double f : factors)
        line += Col(f, 6, 2);
    return line;
}

// The element rows of the three cases in one variant.
struct Variant {
    std::array<std::array<EndRow, 2>, 2> element[3];
};

std::vector<CaseRows> Cases(const Variant& v, const std::string& tag,
                            const std::array<const char*, 3>& names) {
    std::vector<CaseRows> cases;
    for (int c = 0; c < 3; ++c)
        cases.push_back({names[static_cast<std::size_t>(c)],
                         "                 1   " + tag,
                         {ElementRow(1, v.element[c][0][0], v.element[c][0][1]),
                          ElementRow(2, v.element[c][1][0], v.element[c][1][1])}});
    return cases;
}

const std::array<const char*, 3> kQuakeNames = {"ЗEMETPЪC X", "ЗEMETPЪC Y", "Вертикален"};

// Element 1 from joint 1 to 2, element 2 from 2 to 3. The static listing's
// earthquake cases and the seismic listing's static case are tenfold, so
// that any of them taken in by mistake shows.
const Variant kSeismic = {{
    {{{{{1, 3, 0, 1}, {2, 1, 0, -1}}}, {{{2, 6, 0, 0}, {3, 0, 0, 0}}}}},
    {{{{{1, 4, 0, 1}, {2, 1, 0, -1}}}, {{{2, 8, 0, 0}, {3, 0, 0, 0}}}}},
    {{{{{1, 100, 20, 10}, {2, 70, 0, -10, 60}}}, {{{2, 0, 0, 0}, {3, 0, 0, 0}}}}},
}};
const Variant kStatic = {{
    {{{{{1, 30, 0, 10}, {2, 10, 0, -10}}}, {{{2, 60, 0, 0}, {3, 0, 0, 0}}}}},
    {{{{{1, 40, 0, 10}, {2, 10, 0, -10}}}, {{{2, 80, 0, 0}, {3, 0, 0, 0}}}}},
    {{{{{1, 10, 2, 1}, {2, 7, 0, -1, 6}}}, {{{2, 0, 0, 0}, {3, 0, 0, 0}}}}},
}};

TEST(FoundationForces, HandMadeListingsGiveTheMergedListingMadeByHand) {
    const std::vector<std::string> factors = {FactorLine(1, {1, 1, 1}),
                                              FactorLine(2, {1, -1, 0.5})};
    const auto staticLines = Listing("static", Cases(kStatic, "static", kQuakeNames), factors);
    const auto seismicLines = Listing("seismic", Cases(kSeismic, "seismic", kQuakeNames), factors);
    const std::string merged = CombineFoundationForces(Bytes(staticLines), Bytes(seismicLines));

    // The seismic listing's opening, each case's heading from the static
    // one, the earthquake cases' lines from the seismic listing and the
    // static case's from the static one.
    std::vector<std::string> expected(seismicLines.begin(), seismicLines.begin() + 5);
    const auto seismicCases = Cases(kSeismic, "seismic", kQuakeNames);
    const auto staticCases = Cases(kStatic, "static", kQuakeNames);
    const std::vector<std::string> caseLines[3] = {Listing("", {seismicCases[0]}, {}),
                                                   Listing("", {seismicCases[1]}, {}),
                                                   Listing("", {staticCases[2]}, {})};
    for (int c = 0; c < 3; ++c) {
        std::vector<std::string> block(caseLines[c].begin() + 5, caseLines[c].begin() + 17);
        block[2] = staticLines[5 + 12 * std::size_t(c) + 2]; // the heading, numbered
        expected.insert(expected.end(), block.begin(), block.end());
    }
    // The combination heading, its five lines, the factors and the empty line.
    expected.insert(expected.end(), staticLines.begin() + 41, staticLines.begin() + 52);
    const std::vector<std::string> combined = {
        "",
        "             EЛEM. KOMБ.          BЪЗEЛ  HAПPEЖEHИE    M          T          Q     BЪЗEЛ  "
        "HAПPEЖEHИE    M          T          Q ",
        "",
        // Element 1, combination 1: M √(3² + 4²) + 10, T 2, Q √2 + 1; at the
        // second end M √2 + 6 (the face moment), Q √2 − 1.
        "                1    1  Sig-        1                15.000      2.000      2.414    2"
        "                 7.414      0.000      0.414",
        "                        Sig+",
        // Combination 2, factors 1, −1, 0.5: M −√7 + 5, T 1, Q 0 + 0.5.
        "                1    2  Sig-        1                 2.354      1.000      0.500    2"
        "                 3.000      0.000     -0.500",
        "                        Sig+",
        "",
        // Element 2: √(6² + 8²) = 10, and −√(6² − 8²) = −√28.
        "                2    1  Sig-        2                10.000      0.000      0.000    3"
        "                 0.000      0.000      0.000",
        "                        Sig+",
        "                2    2  Sig-        2                -5.292      0.000      0.000    3"
        "                 0.000      0.000      0.000",
        "                        Sig+",
        "",
    };
    expected.insert(expected.end(), combined.begin(), combined.end());
    EXPECT_EQ(merged, Bytes(expected));
}

TEST(FoundationForces, WithoutEarthquakeCasesTheSumsAreLinear) {
    const std::array<const char*, 3> names = {"G", "Q", "S"};
    const std::vector<std::string> factors = {FactorLine(1, {1, 1, -2})};
    const std::string merged =
        CombineFoundationForces(Bytes(Listing("a", Cases(kStatic, "a", names), factors)),
                                Bytes(Listing("b", Cases(kSeismic, "b", names), factors)));
    // Element 1, end 1 from the static listing: M 30 + 40 − 2·10, T −4, Q 10 + 10 − 2.
    EXPECT_NE(merged.find("                1    1  Sig-        1                50.000     -4.000"
                          "     18.000    2"),
              std::string::npos);
}

TEST(FoundationForces, AFactorLineOfTheWrongLengthStopsTheMerge) {
    const std::vector<std::string> factors = {FactorLine(1, {1, 1, 1}) + " "};
    const auto names = kQuakeNames;
    try {
        CombineFoundationForces(Bytes(Listing("a", Cases(kStatic, "a", names), factors)),
                                Bytes(Listing("b", Cases(kSeismic, "b", names), factors)));
        FAIL();
    } catch (const FoundationStop& stop) {
        EXPECT_STREQ(stop.what(), "Грешка при четене на данни за комбинаци.");
    }
}

TEST(FoundationForces, ListingsThatEndBeforeTheirCombinationsAreRefused) {
    const auto staticLines = Listing("a", Cases(kStatic, "a", kQuakeNames), {});
    const std::vector<std::string> cut(staticLines.begin(), staticLines.begin() + 30);
    EXPECT_THROW(CombineFoundationForces(Bytes(cut), Bytes(cut)), ProgramError);
}

} // namespace
} // namespace quarnel::project
