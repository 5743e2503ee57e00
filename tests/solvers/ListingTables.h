// The results of a listing read back by the columns the main program's
// results reader uses: a test reads our listing the way the reader will.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace quarnel::solvers::testing {

struct ListingCase {
    std::string title;
    std::map<int, std::array<double, 3>> displacements; // as printed / 1000
    std::map<int, std::array<double, 3>> reactions;
    // Per element: M, N or T, Q, M* at end a, then at end b (M* 0 when blank).
    std::map<int, std::array<double, 8>> endForces;
    std::array<double, 2> reactionSums{}; // frame X, Y; grillage the vertical sum in [0]
};

struct ListingTables {
    std::vector<ListingCase> cases;
    bool complete = false; // the listing ends with its end-of-run line
};

ListingTables ReadListingTables(const std::string& listing);

// The lines of a listing without their line ends.
std::vector<std::string> ListingLines(const std::string& listing);

} // namespace quarnel::solvers::testing
