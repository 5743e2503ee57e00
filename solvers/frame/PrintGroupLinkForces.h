#pragma once

#include "solvers/common/ListingLine.h"
#include "solvers/common/SolverModel.h"

#include <vector>

namespace quarnel::solvers {

class ListingWriter;

// The vertical forces of the group-link joints of a building frame in one
// case of route 2: a heading, then per link a line with its number and its
// first ten values, and continuation lines of ten more after 24 blanks.
// `values` holds one force per joint of `links`, link after link, in the
// force unit of the model and printed as given.
void PrintGroupLinkForces(const std::vector<GroupLink>& links, const std::vector<double>& values,
                          ListingWriter& listing);

// Two empty lines, the heading of the group-link forces, an empty line.
void WriteGroupLinkHeading(ListingWriter& listing);

// One row of group-link values after its prefix `line`: `perLine` values a
// line, 10 characters with 3 decimals, continuation lines starting their
// values in the first line's first value column.
void WriteGroupLinkRow(ListingWriter& listing, ListingLine line, const std::vector<double>& values,
                       std::size_t perLine = 10);

} // namespace quarnel::solvers
