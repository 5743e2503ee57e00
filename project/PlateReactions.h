// The support reactions of a floor plate (PlateReactionsFile, p.lsH), as the
// plate's reactions writer leaves them after its solution: per load case,
// every supported joint with its place, its reactions and the end shears of
// the elements that meet it. The load transfer carries them onto the
// columns and the VNK frames.
//
// Units and signs as the file holds them: forces in the project's force
// unit, moments in force times length; R1 and R2 the support moments about
// the global X and Y axes, R3 the vertical force; an end shear in the sign
// the writer made uniform by the element's direction.
#pragma once

#include <cstdint>
#include <istream>
#include <vector>

namespace quarnel::project {

// One element meeting a supported joint.
struct EdgeShear {
    float V = 0;          // the element's end shear at the joint
    float Cx = 0, Cy = 0; // direction cosines from the joint towards the other end
};

// One supported joint of a plate in one load case.
struct PlateReaction {
    std::int32_t Joint = 0; // the plate's joint; -1 once a column has taken it
    float X = 0, Y = 0;     // its place in plan
    float R1 = 0, R2 = 0, R3 = 0;
    std::vector<EdgeShear> Edges;
};

// The reactions of every load case, case k at entry k - 1.
using PlateCaseReactions = std::vector<std::vector<PlateReaction>>;

// Reads the file's load cases 1 .. `cases` (fewer when the file has fewer;
// the cases beyond are not read), every reaction and end shear multiplied
// by `coefficient`. Raises 62 (Input past end of file) for a file that ends
// within a case.
PlateCaseReactions ReadPlateReactions(std::istream& file, std::int32_t cases, float coefficient);

} // namespace quarnel::project
