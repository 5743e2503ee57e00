#pragma once

namespace quarnel::solvers {

class ListingWriter;
class SolverConsole;
struct SolverModel;
struct SolverProgram;

// Route 2 of a frame of a building project: the frame finished with the
// forces of the building solution. Before the static load cases of the deck
// the frame solves the building's cases that the "F" file gives (earthquake
// forms 1 to NF, wind in X, wind in Y, temperature: each group only when the
// building has it), every case loaded by
//   - its storey forces P, split over the joints of each storey by the
//     shares Z of the "S" file that route 1 wrote: b(U of joint i) = -P·Z(i);
//   - its group-link forces g(m), each the load pair of its entry: a force g
//     on the joint's link line and the opposite one on the previous joint's;
//     the vertical force of the link at its joint m is q(m) = g(m+1) - g(m),
//     -g(m) at the last joint of a link;
//   - for a static case also the loads of the deck.
// After the last earthquake form and after the wind in Y the limit forces of
// the group are formed (on request printed); the combinations add them, and
// the temperature, to the static sums.
//
// A grillage, more than 17 load cases, or exchange files that do not fit the
// frame stop the run (SolverStop) with a "*****" message before any case.
void SolveBuildingFrameRoute2(const SolverProgram& program, const SolverModel& model,
                              SolverConsole& console, ListingWriter& listing);

} // namespace quarnel::solvers
