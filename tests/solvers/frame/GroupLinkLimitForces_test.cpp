// The limit vertical forces of group-link joints under the earthquake forms
// and the wind, against closed forms and the worked example of the method.
#include "solvers/frame/GroupLinkLimitForces.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/ListingTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace quarnel::solvers {
namespace {

constexpr double kPi = std::numbers::pi;

GroupLink Link(int number, int joints) {
    GroupLink link;
    link.number = number;
    for (int j = 1; j <= joints; ++j)
        link.joints.push_back(j);
    return link;
}

// A record with the given values in slots 1, 2, ... and a mark in every
// other slot, to show which slots the routine leaves alone.
GroupLinkForceRecord Record(const std::vector<double>& slots) {
    GroupLinkForceRecord record;
    record.fill(99);
    for (std::size_t s = 0; s < slots.size(); ++s)
        record[s] = slots[s];
    return record;
}

struct Finished {
    std::vector<GroupLinkForceRecord> records;
    std::vector<std::string> lines;
};

Finished Finish(const std::vector<GroupLink>& links, const LimitForceGroup& group,
                std::vector<GroupLinkForceRecord> records, bool print = true) {
    std::ostringstream out;
    ListingWriter listing(out);
    GroupLinkLimitForces(links, group, records, print, listing);
    return {records, testing::ListingLines(out.str())};
}

double Slot(const GroupLinkForceRecord& record, int slot) {
    return record[slot - 1];
}

TEST(GroupLinkLimitForces, EarthquakeFormsAddAsVectorsThenAsSquaresOnTheResultant) {
    struct Case {
        std::vector<double> angles, values;
        double xy, kk;
        const char* what;
    };
    const Case cases[] = {
        // The worked example: sx = 1 + 3 cos 0.3, sy = 2 + 3 sin 0.3, the
        // fourth form projected on atan2(sy, sx); KK = √30.
        {{0, 1.570796327, 0.3, 1.0}, {1, 2, 3, 4}, 6.10794, 5.47723, "example"},
        // Three forms: the length of the vector sum (1 + 1, 1 + 1) = 2√2.
        {{0, kPi / 2, kPi / 4}, {1, 1, std::sqrt(2.0)}, 2 * std::sqrt(2.0), 2, "vector sum"},
        // Along one direction: |1 + 2 - 4| = 1, KK = √21.
        {{0.4, 0.4, 0.4}, {1, 2, -4}, 1, std::sqrt(21.0), "one direction"},
        // A fourth form along the resultant adds its full square: √(3² + 4²).
        {{0.7, 0.7, 0.7, 0.7}, {1, 1, 1, 4}, 5, std::sqrt(19.0), "fourth along"},
        // ... and across it nothing.
        {{0, 0, 0, kPi / 2}, {1, 1, 1, 4}, 3, std::sqrt(19.0), "fourth across"},
        // Two forms combine as an earthquake: |3 + 4| along X, KK 5.
        {{0, 0}, {3, 4}, 7, 5, "two forms"},
        {{0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}, 0, 0, "all zero"},
    };
    for (const Case& c : cases) {
        const Finished run =
            Finish({Link(1, 1)}, LimitForceGroup::Earthquake(c.angles), {Record(c.values)}, false);
        const GroupLinkForceRecord& r = run.records[0];
        EXPECT_NEAR(Slot(r, 21), c.xy, 5e-6) << c.what;
        EXPECT_NEAR(Slot(r, 22), c.kk, 5e-6) << c.what;
        EXPECT_EQ(Slot(r, 23), 99) << c.what;
        EXPECT_EQ(Slot(r, 24), 99) << c.what;
        for (std::size_t s = 1; s <= c.values.size(); ++s)
            EXPECT_EQ(Slot(r, static_cast<int>(s)), c.values[s - 1]) << c.what;
    }
}

TEST(GroupLinkLimitForces, TheExampleIsPrintedNegated) {
    const Finished run =
        Finish({Link(4, 1)}, LimitForceGroup::Earthquake({0, 1.570796327, 0.3, 1.0}),
               {Record({1, 2, 3, 4})});
    const std::vector<std::string> expected = {
        "",
        "",
        ToListingPage("               ГP.BPЪЗKA  BEPTИKAЛHИ CИЛИ"),
        "",
        "                   4  XY    -6.108",
        "                      KK    -5.477",
    };
    EXPECT_EQ(run.lines, expected);
}

TEST(GroupLinkLimitForces, WindCombinesXAndYIntoSlot23AndPrintsNoKk) {
    const Finished run =
        Finish({Link(2, 2)}, LimitForceGroup::Wind(), {Record({-3, 0}), Record({6, -8})});
    EXPECT_EQ(Slot(run.records[0], 23), 3);
    EXPECT_EQ(Slot(run.records[1], 23), 10);
    for (const GroupLinkForceRecord& r : run.records) {
        EXPECT_EQ(Slot(r, 21), 99);
        EXPECT_EQ(Slot(r, 22), 99);
    }
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_EQ(run.lines[4], "                   2  XY    -3.000   -10.000");
}

TEST(GroupLinkLimitForces, LongLinksContinueTenValuesALineAfter24Blanks) {
    // Joint p of the 23-joint link 7 has one form of value p: XY = KK = p.
    // A second link of one joint follows, with records after the first's.
    std::vector<GroupLinkForceRecord> records;
    for (int p = 1; p <= 23; ++p)
        records.push_back(Record({static_cast<double>(p)}));
    records.push_back(Record({-0.5}));
    const Finished run =
        Finish({Link(7, 23), Link(12, 1)}, LimitForceGroup::Earthquake({0.25}), records);
    auto values = [](int from, int to) {
        std::string text;
        for (int p = from; p <= to; ++p) {
            char field[16];
            std::snprintf(field, sizeof field, "%10.3f", -static_cast<double>(p));
            text += field;
        }
        return text;
    };
    const std::string next(24, ' ');
    const std::vector<std::string> expected = {
        "",
        "",
        ToListingPage("               ГP.BPЪЗKA  BEPTИKAЛHИ CИЛИ"),
        "",
        "                   7  XY" + values(1, 10),
        next + values(11, 20),
        next + values(21, 23),
        "                      KK" + values(1, 10),
        next + values(11, 20),
        next + values(21, 23),
        "                  12  XY    -0.500",
        "                      KK    -0.500",
    };
    EXPECT_EQ(run.lines, expected);
    EXPECT_DOUBLE_EQ(Slot(run.records[23], 21), 0.5);
}

TEST(GroupLinkLimitForces, WithTheEchoOffNothingIsPrintedAndTheRecordsAreStillRewritten) {
    for (const LimitForceGroup& group :
         {LimitForceGroup::Earthquake({0, kPi / 2, 0}), LimitForceGroup::Wind()}) {
        const Finished run = Finish({Link(1, 1)}, group, {Record({3, 4, 0})}, false);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(Slot(run.records[0], group.IsEarthquake() ? 21 : 23), 5);
    }
    // No links: no heading either.
    EXPECT_TRUE(Finish({}, LimitForceGroup::Wind(), {}).lines.empty());
}

} // namespace
} // namespace quarnel::solvers
