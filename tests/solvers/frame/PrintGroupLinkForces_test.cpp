// The vertical forces of the group-link joints of one case: the layout of
// the listing section, link by link from one vector of values.
#include "solvers/frame/PrintGroupLinkForces.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/ListingTables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quarnel::solvers {
namespace {

TEST(PrintGroupLinkForces, TenValuesALineLinkAfterLink) {
    GroupLink twelve, one;
    twelve.number = 3;
    twelve.joints = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    one.number = 14;
    one.joints = {20};
    std::vector<double> values;
    for (int j = 1; j <= 12; ++j)
        values.push_back(j * 1.5);
    values.push_back(-2.25);

    std::ostringstream out;
    ListingWriter listing(out);
    PrintGroupLinkForces({twelve, one}, values, listing);

    const std::string lead(15, ' ');
    const std::vector<std::string> expected = {
        "",
        "",
        ToListingPage(lead + "ГP.BPЪЗKA  BEPTИKAЛHИ CИЛИ"),
        "",
        lead + "    3    " + "     1.500     3.000     4.500     6.000     7.500"
            + "     9.000    10.500    12.000    13.500    15.000",
        std::string(24, ' ') + "    16.500    18.000",
        lead + "   14    " + "    -2.250",
    };
    EXPECT_EQ(testing::ListingLines(out.str()), expected);
}

} // namespace
} // namespace quarnel::solvers
