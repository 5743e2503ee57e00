#pragma once

#include <functional>
#include <iosfwd>

namespace quarnel::solvers {

class ListingWriter;
class SolverConsole;
struct SolverModel;
struct SolverProgram;

// The numerical part of a model's run, once its deck has been read: the
// console print of one element's stiffness matrix (dialogue, element number
// 1..elements) and the solution with its listing (assembly, elimination, the
// load cases and the combinations).
struct SolverSteps {
    std::function<void(const SolverModel&, int element, SolverConsole&)> printElement;
    std::function<void(const SolverModel&, SolverConsole&, ListingWriter&)> solve;
    // Called as soon as the route of a frame of a building project has been
    // chosen, before the rest of its deck is read (nothing when empty).
    std::function<void(const SolverModel&)> routeChosen = {};
};

// The main program of kif and zup: banner, file-name dialogue, the listing
// beside the deck, the reading and the solution of each model, the end
// messages. Returns the exit status: 0 after a normal end, 1 after a "*****"
// stop, a failed read or the end of standard input while a question waits.
int RunSolver(const SolverProgram& program, const SolverSteps& steps, std::istream& in,
              std::ostream& out);

} // namespace quarnel::solvers
