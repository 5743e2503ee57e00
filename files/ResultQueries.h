// Questions the model answers about the results it has read (ResultsReader),
// and the result files it exchanges with the building project.
//
// Units and signs are those of the stored results: displacements in m and
// rad, forces in the model's force unit, reactions with the second value's
// sign reversed from the listing.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class clsFrame;

namespace quarnel::files {

// The result grid of the element inspector: its column headings, columns
// separated by "|" and each as wide as its heading, and its rows, cells
// separated by TAB.
struct ResultGrid {
    std::string Headings;
    std::vector<std::string> Rows;
};

// The row's name as the inspector shows it: "Комбинация" shortened to
// "Комб.", the solver's "ЗEMETPЪC" and "ФOPMA" in Cyrillic letters, a TAB as
// a blank.
std::string GetPostCaseText(const clsFrame& frame, int32_t row);

// Fills the grid with the end forces of one element in every result row
// (formatted "0.0").
void GetElementResults(const clsFrame& frame, int32_t element, ResultGrid& grid);

// Fills the grid with a joint's results in every result row: the reactions
// of a supported joint, else its displacements times 1000 ("0.00" each). A
// row without values for the joint shows its name alone. A building frame
// stops at its first combination row.
void GetJointResults(const clsFrame& frame, int32_t joint, ResultGrid& grid);

// Writes the support reactions of a floor plate, with the end shears of the
// elements meeting at each support, for the building project (Windows-1251,
// CR LF). Rebuilds the model's joint-element index.
void SaveReactions(clsFrame& frame, std::ostream& out);

// Reads the project's column loads into the results of a building frame: the
// axial forces of the columns that the frame shares with other vertical
// structures become the whole building's, interpolated along each storey
// between the storey's lower level (the level of the storey below, the base
// level for the first) and its top; then the vertical reactions of the
// supports are summed again from the elements meeting there.
void ReadColumnLoads(clsFrame& frame, std::istream& in);

// One end of a column of a building frame: its position along the frame, its
// storey, its side (0 the bottom of the storey's column, 1 the top) and its
// end forces per result row 1..R (entry 0 unused).
struct ColumnEnd {
    float X = 0;
    int32_t Stor = 0;
    int32_t Side = 0;
    std::vector<float> N, M, Q;
};

// The column ends of a building frame, records 1..J in element order, end 0
// before end 1 (entry 0 unused).
std::vector<ColumnEnd> GetColumnLoads(const clsFrame& frame);

// The unit weight of material 1.
float GetG(const clsFrame& frame);

} // namespace quarnel::files
