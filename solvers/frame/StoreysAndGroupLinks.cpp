/*
 * Turns the deck's storeys and group links into the numbering the building routes compute with,
 * and echoes them in the listing. The constructor does the conversion once: storey joints become
 * horizontal equations, and the joints of the links are flattened into three parallel arrays that
 * share one entry index m. The print functions work from the converted data, turning equations
 * back into joint numbers.
 */
#include "solvers/frame/StoreysAndGroupLinks.h"

#include "solvers/common/ListingWriter.h"

#include <algorithm>

namespace quarnel::solvers {

StoreysAndGroupLinks::StoreysAndGroupLinks(const SolverModel& model)
    : groupLinks(model.groupLinks) {
    for (const StoreyContact& contact : model.storeys) {
        StoreyRecord& record = storeys.emplace_back();
        record.storey = contact.storey;
        for (int j : contact.joints)
            record.equations.push_back(3 * j - 2);
        // Storey numbers may skip values, so the top storey can exceed the number of records:
        // storeys 2 and 5 give two records and a top storey of 5.
        topStorey = std::max(topStorey, contact.storey);
    }
    for (std::size_t g = 0; g < groupLinks.size(); ++g) {
        int previous = 0;
        for (int j : groupLinks[g].joints) {
            // The three arrays grow together, so index m means the same entry in each. A first
            // link with joints 4, 7, 9 gives previous joints 0, 4, 7, joints 4, 7, 9 and link
            // index 1 three times.
            linkPrevJoint.push_back(previous);
            linkJoint.push_back(j);
            linkIndex.push_back(static_cast<int>(g) + 1);
            previous = j;
        }
        groupLinkJointTotal += static_cast<int>(groupLinks[g].joints.size());
    }
}

double StoreysAndGroupLinks::LinkX(std::size_t m) const {
    // linkIndex is a 1-based position in the block, not the link's own number, hence the
    // subtraction.
    return groupLinks[static_cast<std::size_t>(linkIndex[m] - 1)].x;
}

std::vector<int> StoreysAndGroupLinks::RetainedStoreyEquations() const {
    std::vector<int> retained;
    for (const StoreyRecord& record : storeys)
        for (int equation : record.equations)
            retained.push_back(equation - 1);
    // The stiffness system counts equations from 0: joint 4 has horizontal equation 10 in the
    // record and 9 here.
    return retained;
}

namespace {

ListingLine Line() {
    return ListingLine().Blanks(15);
}

// A storey record is written as the list (storey, count, joints...) through
// the line layout 15 blanks, I3, I9, 6 blanks, 25 × I4, the layout starting
// again on a new line for the numbers beyond the first 27.
void PrintStorey(const StoreysAndGroupLinks::StoreyRecord& record, ListingWriter& listing) {
    std::vector<int> values{record.storey, static_cast<int>(record.equations.size())};
    for (int equation : record.equations)
        values.push_back((equation + 2) / 3);
    constexpr std::size_t kPerLine = 27;
    for (std::size_t first = 0; first < values.size(); first += kPerLine) {
        ListingLine line = Line();
        for (std::size_t i = first; i < std::min(first + kPerLine, values.size()); ++i) {
            // The field position restarts on each line, so the first two numbers of a continuation
            // line take the wide fields of storey and count. With 30 joints there are 32 numbers:
            // 27 on the first line, 5 on the second.
            const std::size_t field = i - first;
            if (field == 0)
                line.Int(3, values[i]);
            else if (field == 1)
                line.Int(9, values[i]).Blanks(6);
            else
                line.Int(4, values[i]);
        }
        listing.Write(line);
    }
}

// A group link: 15 blanks, the number in 5, 6 blanks, X in 7 with 3
// decimals, a blank and 24 joints in 4 each; the further joints 24 a line
// after 34 blanks.
void PrintGroupLink(const GroupLink& link, ListingWriter& listing) {
    constexpr std::size_t kPerLine = 24;
    ListingLine line = Line().Int(5, link.number).Blanks(6).Fixed(7, 3, link.x).Blanks(1);
    for (std::size_t i = 0; i < link.joints.size(); ++i) {
        if (i > 0 && i % kPerLine == 0) {
            listing.Write(line);
            // 34 is the width of the prefix, 15 + 5 + 6 + 7 + 1, so continued joints line up under
            // the first one.
            line = ListingLine().Blanks(34);
        }
        line.Int(4, link.joints[i]);
    }
    listing.Write(line);
}

} // namespace

void PrintStoreysAndGroupLinks(const StoreysAndGroupLinks& data, ListingWriter& listing) {
    listing.Empty(2);
    listing.Write(Line()
                      .Text("БPOЙ ETAЖИ, KOHTAKTУBAЩИ C PAMKATA:")
                      .Int(4, static_cast<int>(data.storeys.size())));
    listing.Empty();
    listing.Heading("ETAЖ   БPOЙ BЪЗЛИ   CПИCЪK OT HOMEPA HA BЪЗЛИ");
    listing.Empty();
    for (const StoreysAndGroupLinks::StoreyRecord& record : data.storeys)
        PrintStorey(record, listing);
    if (data.groupLinks.empty()) return;
    listing.Empty(2);
    listing.Write(
        Line().Text("БPOЙ ГPУПOBИ BPЪЗKИ:").Int(4, static_cast<int>(data.groupLinks.size())));
    listing.Empty();
    listing.Heading("ГP.BPЪЗKA  X-KOOPД. CПИCЪK OT BЪЗЛИ");
    listing.Empty();
    for (const GroupLink& link : data.groupLinks)
        PrintGroupLink(link, listing);
}

} // namespace quarnel::solvers
