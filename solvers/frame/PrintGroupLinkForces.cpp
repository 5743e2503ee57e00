/*
 * Prints the group-link forces of one case as rows of fixed-width numbers. PrintGroupLinkForces
 * writes the heading, cuts the flat force list into one slice per link and hands each slice, with
 * a prefix holding the link number, to WriteGroupLinkRow, which wraps it.
 */
#include "solvers/frame/PrintGroupLinkForces.h"

#include "solvers/common/ListingWriter.h"

namespace quarnel::solvers {

void WriteGroupLinkRow(ListingWriter& listing, ListingLine line, const std::vector<double>& values,
                       std::size_t perLine) {
    const int indent = line.Position() - 1;
    for (std::size_t p = 0; p < values.size(); ++p) {
        if (p > 0 && p % perLine == 0) {
            listing.Write(line);
            line = ListingLine().Blanks(indent);
        }
        // The break comes before a value, not after one, so 10 values leave no blank continuation
        // line and 23 give lines of 10, 10 and 3.
        line.Fixed(10, 3, values[p]);
    }
    listing.Write(line);
}

void WriteGroupLinkHeading(ListingWriter& listing) {
    listing.Empty(2);
    listing.Heading("ГP.BPЪЗKA  BEPTИKAЛHИ CИЛИ");
    listing.Empty();
}

void PrintGroupLinkForces(const std::vector<GroupLink>& links, const std::vector<double>& values,
                          ListingWriter& listing) {
    WriteGroupLinkHeading(listing);
    // One iterator runs through the whole list, so `values` must hold at least as many forces as
    // the links have joints, in the same order.
    auto next = values.begin();
    for (const GroupLink& link : links) {
        const auto count = static_cast<std::ptrdiff_t>(link.joints.size());
        const std::vector<double> own(next, next + count);
        next += count;
        WriteGroupLinkRow(listing, ListingLine().Blanks(15).Int(5, link.number).Blanks(4), own);
    }
}

} // namespace quarnel::solvers
