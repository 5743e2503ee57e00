// The result listing of the solvers kif and zup, as the main program reads it.
//
// The listing is the "p" companion of the document: Windows-1251 text, one
// table after another, each table ending at an empty line. This unit parses
// the tables the main program takes results from (load-case headers, joint
// displacements, support reactions, element end forces and the combined
// element forces) into plain rows, and refuses a listing that cannot be
// trusted. It knows nothing of the model: the caller says what kind of model
// the listing belongs to (ListingShape) and stores the rows (ResultsReader).
//
// Columns are 1-based character positions of the decoded line.
//
// Joint numbers (the rule shared with the solvers' listing writer). A joint
// number is written right-aligned so that its last digit stays where a
// three-digit number of kif ends: column 18 for the first group of a line,
// 77 for the second displacement group, 57 and 96 for the second and third
// reaction groups. A number with more digits than its field (zup's four-digit
// joints, or any number above 999) grows to the left into the blank lead-in
// of its group; the values never move. The reader takes the joint number from
// the whole lead-in of the group, from the column after the previous group's
// last value up to the blank column before the group's first value (first
// group columns 1-20, second displacement group 60-79, reaction groups 51-59
// and 90-98). Ordinary listings (joints up to 999) are unchanged, and no
// joint number is guessed from its neighbours.
//
// The end of the run. The solvers end a listing whose run finished with the
// line "КРАЙ НА ИЗЧИСЛЕНИЯТА" from column 16; ResultsListing::Complete tells
// whether it is the listing's last line that is not blank. A listing without
// it is still read (listings laid out by hand or by earlier solvers have
// none), by the rules below; the line only settles what the rules cannot:
// that nothing was cut after the last table (the caller reports a listing
// without it that lacks its combinations), and that a case without its
// reaction and force tables was solved so, not cut short.
//
// A listing is refused (ListingFault) when
// - a field where a number belongs holds anything but a number ("*****",
//   "NaN", a value beyond single precision), or a line ends inside a field;
// - a joint or element number is not one of the model's, or an end with a
//   rigid zone has no moment at the face of the zone;
// - a load case does not list the displacements of every joint once, or
//   lacks its reaction table, or does not list the forces of every element
//   once (the main program asks for the forces of every case). A case with
//   neither table, followed by another case, the combinations or the end
//   line, was answered "no" to the solver's question on the forces: it is
//   refused with a message that says so, since its reactions and forces
//   would show as zeros and the combined reactions would take them as zero;
// - it holds fewer (or more) load cases than its case count line announces,
//   as a solver that stopped leaves it;
// - it ends inside the combination table;
// - (a building frame) its combination count differs from the document's, so
//   that the rows of each combination cannot be told apart.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnel::files {

// A listing that cannot be used; what() is the message for the user.
class ListingFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the reader must know of the model the listing belongs to.
struct ListingShape {
    bool Grillage = false;      // a grillage or plate: "PHI X", "RMx", "T" tables
    bool BuildingFrame = false; // a frame of a building project (kif route 2)
    int32_t Joints = 0;         // joint count of the model
    int32_t Elements = 0;       // element count of the model
    // Per element 1..n (entry 0 unused): whether end 0 and end 1 have a rigid
    // zone; there the moment at the face of the zone is read in place of M.
    std::vector<std::array<bool, 2>> RigidEnds{{}};
    // Building frame only, index 1..m (entry 0 unused): whether combination c
    // gives the earthquake case E and the wind case W a non-zero factor.
    std::vector<bool> QuakeCombination{false}, WindCombination{false};
};

// Three values of one joint as printed (displacements times 1000; reactions).
struct JointValues {
    int32_t Joint = 0;
    std::array<float, 3> Values{};
};

// The end forces of one element: M, N (grillage T), Q at each end (index 0
// the first end); M is the moment at the face of the rigid zone at an end
// that has one.
struct ElementEnds {
    int32_t Element = 0;
    std::array<float, 2> M{}, N{}, Q{};
};

// One load case of the listing.
struct ListingCase {
    std::string Name;                       // from column 26 on, "Nш " shown as "№"
    std::vector<JointValues> Displacements; // every joint once, in listing order
    bool HasReactions = false;              // the case printed its reaction table
    std::vector<JointValues> Reactions;
    bool HasForces = false;          // the case printed its element-force table
    std::vector<ElementEnds> Forces; // every element once, in element order
};

// One result row of the combination table.
struct ListingComboRow {
    std::string Name; // "Комбинация " and the number (building frame: and the label)
    int32_t Combination = 0; // the solver's combination number
    int32_t Line = 0;        // building frame: the odd line 1, 3, 5 ... in its group; else 0
    // Per element 1..n (entry 0 unused): M, N (T), Q at end 0 and end 1.
    std::vector<std::array<std::array<float, 3>, 2>> Forces;
};

struct ResultsListing {
    int32_t DeclaredCases = -1; // the case count line, -1 when the listing has none
    std::vector<ListingCase> Cases;
    int32_t Combinations = 0; // the combination count of the factor table
    std::vector<ListingComboRow> ComboRows;
    bool Complete = false; // the last line that is not blank is the end line

    // Reads a whole listing. Throws ListingFault as stated above.
    static ResultsListing Parse(std::istream& in, const ListingShape& shape);
};

} // namespace quarnel::files
