#pragma once

#include "solvers/common/SolverModel.h"

#include <vector>

namespace quarnel::solvers {

class ListingWriter;
class SolverConsole;
class StiffnessSystem;
struct SolverProgram;
struct LoadCaseSolution;

// The solution of a model read from its deck, with its listing: the global
// stiffness with the supports and springs, the band parameters, the
// elimination, every load case (its loads, displacements, on request its
// reactions and element end forces), the combinations, and the line that
// marks a complete listing. A frame of a building project is solved by the
// route kif's own steps give it, never here.
void SolveModel(const SolverProgram& program, const SolverModel& model, SolverConsole& console,
                ListingWriter& listing);

// The first steps of every solution: the element stiffnesses and the global
// stiffness with the supports and springs, with the springs and the band
// parameters in the listing.
StiffnessSystem AssembleSystem(const SolverModel& model, SolverConsole& console,
                               ListingWriter& listing);

// The load-case loop on an eliminated system. Returns the end forces of every
// case and element, [case − 1][element − 1], in the element's directions
// (M*a, Na or Ta, Qa, M*b, Nb or Tb, Qb), as the combinations take them.
std::vector<std::vector<EndForces>> LoadCases(const SolverProgram& program,
                                              const SolverModel& model,
                                              const StiffnessSystem& system, SolverConsole& console,
                                              ListingWriter& listing);

// The start of load case `number` of the deck: its header in the listing,
// its progress lines on the console up to the input of its loads.
void StartLoadCase(int number, const LoadCase& loadCase, SolverConsole& console,
                   ListingWriter& listing);

// The end of one solved case: warnings for loads on held equations, the
// displacements, the element-force question and, when answered yes, the
// reactions and the element end forces. Returns the end forces of every
// element as LoadCases does.
std::vector<EndForces> FinishLoadCase(const SolverProgram& program, const SolverModel& model,
                                      const StiffnessSystem& system,
                                      const LoadCaseSolution& solution, SolverConsole& console,
                                      ListingWriter& listing);

// Support reactions of a solved case, three per joint in the directions of
// its equations (0-based: joint j owns 3j-3 .. 3j-1): minus the spring forces
// of all spring groups that name the joint, coupling terms included. A joint
// is supported when one of its direct constants is positive.
struct SupportReactions {
    std::vector<bool> supported; // per joint
    std::vector<double> values;  // per equation
};
SupportReactions ComputeReactions(const SolverModel& model,
                                  const std::vector<double>& displacements);

} // namespace quarnel::solvers
