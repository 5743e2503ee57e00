/*
 * Turns the text of a listing into numbers by fixed column positions. ReadListingTables walks the
 * lines once: a case heading opens a new ListingCase, and a table heading after it fills the
 * latest case until a blank line ends the table. The table loops move the same line index as the
 * outer loop, so rows already read are not tested again as headings.
 */
#include "solvers/ListingTables.h"

#include <cstdlib>
#include <sstream>

namespace quarnel::solvers::testing {

namespace {

// Columns from..to (1-based, inclusive) as a number; blank gives 0.
double Field(const std::string& line, int from, int to) {
    // A line that ends inside the columns still gives the part it has: substr stops at the end of
    // the line and atof at the first character that fits no number.
    if (static_cast<int>(line.size()) < from) return 0;
    return std::atof(
        line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1))
            .c_str());
}

bool Contains(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

} // namespace

std::vector<std::string> ListingLines(const std::string& listing) {
    std::vector<std::string> lines;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        // A blank line ended by CR LF must come out empty, because the table loops stop on an
        // empty line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

ListingTables ReadListingTables(const std::string& listing) {
    ListingTables tables;
    const std::vector<std::string> lines = ListingLines(listing);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() > 20 && line[15] == 'C' && line.compare(17, 3, "CTO") == 0) {
            tables.cases.push_back({line.substr(25), {}, {}, {}, {}});
            continue;
        }
        // Tables belong to the latest case, so whatever stands before the first case heading is
        // passed over.
        if (tables.cases.empty()) continue;
        ListingCase& c = tables.cases.back();
        if (Contains(line, "U            V            PHI") ||
            Contains(line, "PHI X        PHI Y        W")) {
            // Two steps on lead past the heading and the line under it to the first row.
            for (i += 2; i < lines.size() && !lines[i].empty(); ++i) {
                const std::string& v = lines[i];
                c.displacements[static_cast<int>(Field(v, 15, 19))] = {
                    Field(v, 21, 33) / 1000, Field(v, 34, 46) / 1000, Field(v, 47, 59) / 1000};
                // A longer line holds a second joint to the right of the first.
                if (v.size() > 79)
                    c.displacements[static_cast<int>(Field(v, 60, 78))] = {
                        Field(v, 80, 92) / 1000, Field(v, 93, 105) / 1000,
                        Field(v, 106, 118) / 1000};
            }
        } else if (Contains(line, "RX        RY        RM") ||
                   Contains(line, "RMx       RMy       RZ")) {
            for (i += 2; i < lines.size() && !lines[i].empty(); ++i) {
                const std::string& v = lines[i];
                // Up to three joints stand side by side, 39 columns apart: the second has its
                // number in columns 51 to 59 and its values from column 60, and is read only when
                // the line is longer than 59 characters.
                for (int g = 0; g < 3 && static_cast<int>(v.size()) > 20 + 39 * g; ++g) {
                    const int at = 39 * g;
                    c.reactions[static_cast<int>(Field(v, g == 0 ? 15 : 12 + at, 20 + at))] = {
                        Field(v, 21 + at, 30 + at), Field(v, 31 + at, 40 + at),
                        Field(v, 41 + at, 50 + at)};
                }
            }
            // The loop above stopped on the blank line, so the sums are taken from the line after
            // it.
            if (i + 1 < lines.size()) {
                const std::string& sum = lines[i + 1];
                c.reactionSums = Contains(sum, "X =")
                                     ? std::array<double, 2>{Field(sum, 46, 57), Field(sum, 63, 74)}
                                     : std::array<double, 2>{Field(sum, 51, 62), 0};
            }
        } else if (Contains(line, "M        N        Q") || Contains(line, "M        T        Q")) {
            for (i += 2; i < lines.size() && !lines[i].empty(); ++i) {
                const std::string& v = lines[i];
                c.endForces[static_cast<int>(Field(v, 16, 19))] = {
                    Field(v, 24, 34), Field(v, 35, 43), Field(v, 44, 52), Field(v, 53, 62),
                    Field(v, 68, 78), Field(v, 79, 87), Field(v, 88, 96), Field(v, 97, 106)};
            }
        }
    }
    // The end text must be in the very last line; the test for no lines comes first because back()
    // needs an element.
    tables.complete = !lines.empty() && Contains(lines.back(), "\xCA\xD0\xC0\xC9 \xCD\xC0 ");
    return tables;
}

} // namespace quarnel::solvers::testing
