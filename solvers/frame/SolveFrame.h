#pragma once

#include "solvers/common/SolverRun.h"

namespace quarnel::solvers {

// kif's solution driver. A plane frame or grillage is solved as every solver
// solves it (SolveModel). A frame of a building project in route 1 is
// assembled, its storeys and group links are echoed after the band
// parameters, the horizontal equation of every storey joint is retained from
// the elimination and the frame is condensed into its exchange files
// (WriteVlsFrameFiles). Route 2 finishes the frame with the forces of the
// building solution (SolveBuildingFrameRoute2).
void SolveFrame(const SolverProgram& program, const SolverModel& model, SolverConsole& console,
                ListingWriter& listing);

// The numerical steps of a kif run: the element matrix print of the dialogue
// and SolveFrame; as soon as route 1 is chosen, the exchange files of an
// earlier run of the deck are removed, so that a run that stops anywhere,
// in the reading too, leaves none.
SolverSteps KifSolutionSteps(const SolverProgram& program);

} // namespace quarnel::solvers
