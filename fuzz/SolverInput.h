// One input of the solver harnesses: the first byte chooses the solver (even
// kif, odd zup), the rest is the deck. The deck is read as the solver reads
// it, and with `solve` the solution runs on what was read, its listing in
// memory; the answers of the dialogue are the route of a building frame 1,
// the torsion coefficient 1.00, no element matrix, then the end of the
// answers. A run may stop with its "*****" message (SolverStop); nothing
// else may happen.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverDeck.h"
#include "solvers/common/SolverDeckReader.h"
#include "solvers/common/SolverProgram.h"
#include "solvers/common/SolverSteps.h"
#include "solvers/common/SolverStop.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/frame/SolveFrame.h"
#include "solvers/grillage/ZupProgram.h"

namespace quarnel::fuzz {

inline void RunSolverInput(const std::uint8_t* data, std::size_t size, bool solve) {
    using namespace quarnel::solvers;
    if (size < 1) return;
    static const SolverProgram kif = KifProgram(), zup = ZupProgram();
    static const SolverSteps kifSteps = KifSolutionSteps(kif), zupSteps = SolutionSteps(zup);
    const bool grillage = data[0] % 2 == 1;
    SolverDeck deck(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::istringstream answers("1\n1.00\n0\n");
    std::ostringstream screen, text;
    SolverConsole console(answers, screen);
    ListingWriter listing(text);
    SolverDeckReader reader(grillage ? zup : kif, deck, console, listing);
    try {
        SolverModel model = reader.ReadModel(grillage ? "fuzz.dsk" : "fuzz.dra");
        reader.ReadLoadsAndSupports(model);
        if (solve) (grillage ? zupSteps : kifSteps).solve(model, console, listing);
    } catch (const SolverStop&) {
        // the run stops with its message
    }
}

} // namespace quarnel::fuzz
