// The combined vertical forces of the group links of a building frame,
// against sums worked by hand, and their line layouts.
#include "solvers/frame/GroupLinkCombinations.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/ListingTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace quarnel::solvers {
namespace {

GroupLink Link(int number, int joints) {
    GroupLink link;
    link.number = number;
    for (int j = 1; j <= joints; ++j)
        link.joints.push_back(j);
    return link;
}

std::vector<std::string> Combine(const std::vector<GroupLink>& links,
                                 const std::vector<std::vector<double>>& combinations,
                                 int loadCases, const std::vector<GroupLinkForceRecord>& records) {
    std::ostringstream out;
    ListingWriter listing(out);
    GroupLinkCombinations(links, combinations, loadCases, records, listing);
    return testing::ListingLines(out.str());
}

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A record of slots 1, 2 and 21 to 24; the slots of load cases beyond the
// table's hold a mark that would show in any sum that read them.
GroupLinkForceRecord Record(double v1, double v2, double xy, double kk, double wind,
                            double temperature) {
    GroupLinkForceRecord record;
    record.fill(1000);
    record[0] = v1;
    record[1] = v2;
    record[kGroupLinkEarthquakeXY - 1] = xy;
    record[kGroupLinkEarthquakeKK - 1] = kk;
    record[kGroupLinkWind - 1] = wind;
    record[kGroupLinkTemperature - 1] = temperature;
    return record;
}

TEST(GroupLinkCombinations, EveryBranchPrintsTheNegatedSumsOfEachJointsOwnRecord) {
    // Link 5 of one joint, link 7 of two; two load cases.
    const std::vector<GroupLink> links = {Link(5, 1), Link(7, 2)};
    const std::vector<GroupLinkForceRecord> records = {
        Record(10, 20, 3, 4, 5, 6),
        Record(1, 2, 0.5, 0.25, 1, 2),
        Record(-4, 8, 1, 2, 3, 4),
    };
    const std::vector<std::vector<double>> combinations = {
        {0, 0, 0, 1.2, 0.8}, // static
        {0.5, 0, 0.3, 1, 0}, // earthquake (the temperature is not added)
        {0, 1.1, 0, 0, 1},   // wind
        {0, 0, 2, 1, 1},     // temperature
    };
    const std::vector<std::string> lines = Combine(links, combinations, 2, records);

    const std::string first = Blanks(15);
    const std::string method = Blanks(33);
    // Sums by hand, printed with their sign changed:
    // link 5: static 1.2·10 + 0.8·20 = 28; earthquake S = 10, 10 ± 0.5·3,
    // 10 ± 0.5·4; wind S = 20, 20 ± 1.1·5; temperature S = 30, 30 ± 2·6.
    // link 7 joint 1: static 1.2 + 1.6 = 2.8; S = 1, 1 ± 0.25, 1 ± 0.125;
    // S = 2, 2 ± 1.1; S = 3, 3 ± 4. Joint 2: static -4.8 + 6.4 = 1.6;
    // S = -4, -4 ± 0.5, -4 ± 1; S = 8, 8 ± 3.3; S = 4, 4 ± 8.
    const std::vector<std::string> expected = {
        "",
        "",
        first + "ГP.BPЪЗKA  KOMБ.  METOД   BEPTИKAЛHИ CИЛИ",
        "",
        first + "    5        1" + Blanks(10) + "   -28.000",
        first + "    5        2" + Blanks(4) + "E+ XY " + "   -11.500",
        method + "E+ KK " + "   -12.000",
        method + "E- XY " + "    -8.500",
        method + "E- KK " + "    -8.000",
        first + "    5        3" + Blanks(4) + "   W+ " + "   -25.500",
        method + "   W- " + "   -14.500",
        first + "    5        4" + Blanks(4) + "   T+ " + "   -42.000",
        method + "   T- " + "   -18.000",
        "",
        first + "    7        1" + Blanks(10) + "    -2.800    -1.600",
        first + "    7        2" + Blanks(4) + "E+ XY " + "    -1.250     3.500",
        method + "E+ KK " + "    -1.125     3.000",
        method + "E- XY " + "    -0.750     4.500",
        method + "E- KK " + "    -0.875     5.000",
        first + "    7        3" + Blanks(4) + "   W+ " + "    -3.100   -11.300",
        method + "   W- " + "    -0.900    -4.700",
        first + "    7        4" + Blanks(4) + "   T+ " + "    -7.000   -12.000",
        method + "   T- " + "     1.000     4.000",
    };
    std::vector<std::string> expectedPage;
    for (const std::string& line : expected)
        expectedPage.push_back(ToListingPage(line));
    EXPECT_EQ(lines, expectedPage);
}

TEST(GroupLinkCombinations, NineValuesALineWithContinuationsUnderTheFirstValue) {
    struct Case {
        int joints;
        std::vector<std::size_t> valuesPerLine;
    };
    const Case cases[] = {{9, {9}}, {10, {9, 1}}, {50, {9, 9, 9, 9, 9, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joints);
        // Joint j carries j in load case 1 and -j under the wind, so every
        // printed value tells its joint: -j in the static row, -(j - 2j) = j
        // in W+ and -(j + 2j) = -3j in W-.
        std::vector<GroupLinkForceRecord> records;
        for (int j = 1; j <= c.joints; ++j)
            records.push_back(Record(j, 0, 0, 0, -j, 0));
        const std::vector<std::string> lines =
            Combine({Link(3, c.joints)}, {{0, 0, 0, 1}, {0, 2, 0, 1}}, 1, records);
        ASSERT_EQ(lines.size(), 4 + 3 * c.valuesPerLine.size());
        const double factors[] = {-1, 1, -3};
        std::size_t at = 4;
        for (double factor : factors) {
            int joint = 1;
            for (std::size_t line = 0; line < c.valuesPerLine.size(); ++line, ++at) {
                const std::string& text = lines[at];
                ASSERT_EQ(text.size(), 39 + 10 * c.valuesPerLine[line]) << text;
                if (line > 0) {
                    EXPECT_EQ(text.substr(0, 39), Blanks(39));
                }
                for (std::size_t v = 0; v < c.valuesPerLine[line]; ++v, ++joint)
                    EXPECT_EQ(std::strtod(text.substr(39 + 10 * v, 10).c_str(), nullptr),
                              factor * joint) << text;
            }
            EXPECT_EQ(joint, c.joints + 1);
        }
    }
}

TEST(GroupLinkCombinations, AValueTooWideForTenFiguresStaysInItsField) {
    // -1,000,000.000 needs 14 characters: the field keeps its 10 and the
    // value, in exponent form.
    const std::vector<std::string> lines =
        Combine({Link(1, 2)}, {{0, 0, 0, 1}}, 1,
                {Record(1e6, 0, 0, 0, 0, 0), Record(2, 0, 0, 0, 0, 0)});
    ASSERT_EQ(lines.size(), 5u);
    const std::string& row = lines[4];
    ASSERT_EQ(row.size(), 59u) << row;
    EXPECT_EQ(row[39], ' ');
    EXPECT_DOUBLE_EQ(std::strtod(row.substr(39, 10).c_str(), nullptr), -1e6);
    EXPECT_EQ(row.substr(49), "    -2.000");
}

} // namespace
} // namespace quarnel::solvers
