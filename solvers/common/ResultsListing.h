#pragma once

#include "solvers/common/SolverModel.h"

#include <vector>

namespace quarnel::solvers {

class ListingWriter;

// The sections of the results listing that follow the input echo, column by
// column as the main program's results reader expects them. Equations are
// 0-based here: joint j (1-based) owns 3j-3, 3j-2, 3j-1.
//
// Every table ends at an empty line: the section after it begins with one.

// The support and spring groups ("ПPУЖИHHИ KOHCTAHTИ:"), constants after the
// replacement of a rigid −1 by 1.0E20.
void PrintSprings(const SolverModel& model, ListingWriter& listing);

// Neq, HalfBand and BandSize of the banded stiffness matrix.
void PrintBandParameters(const SolverModel& model, ListingWriter& listing);

// The number of load cases, once before the first case.
void PrintCaseCount(int cases, ListingWriter& listing);

// The header of load case `number` with its title from the deck.
void PrintCaseHeader(int number, const LoadCase& loadCase, ListingWriter& listing);

// The loads of a case as the deck gives them: temperatures, loaded joints,
// span loads of kinds 1, 2 and 3 (only the blocks that hold groups).
void PrintCaseLoads(const SolverModel& model, const LoadCase& loadCase, ListingWriter& listing);

// Joint displacements × 1000, two joints a line: plane frame U, −V, PHI;
// grillage PHI X, PHI Y, −W.
void PrintDisplacements(const SolverModel& model, const std::vector<double>& displacements,
                        int jointWidth, ListingWriter& listing);

// Support reactions of the joints that carry a spring or support, three
// joints a line, then the sums. `reactions` holds three values per joint in
// the directions of its equations.
void PrintReactions(const SolverModel& model, const std::vector<bool>& supported,
                    const std::vector<double>& reactions, int jointWidth, ListingWriter& listing);

// The heading of the element end-force table.
void PrintEndForceHeading(const SolverModel& model, ListingWriter& listing);

// One element of the end-force table: the label, joint a, Ma, Na (Ta), Qa and
// M*a when end a has a rigid zone, then the same for end b.
struct ElementEndForceLine {
    int jointA = 0, jointB = 0;
    double ma = 0, na = 0, qa = 0, mStarA = 0;
    double mb = 0, nb = 0, qb = 0, mStarB = 0;
    bool rigidA = false, rigidB = false;
};
void PrintEndForceLine(const SolverElement& element, const ElementEndForceLine& line,
                       ListingWriter& listing);

// The last line of a listing whose run ended normally, after everything else:
// a reader tells a complete listing from a cut one by it.
void PrintEndOfListing(ListingWriter& listing);

} // namespace quarnel::solvers
