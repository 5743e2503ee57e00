// The solvers' deck reader, kif's and zup's (the first byte chooses), over
// any deck: it reads the model, its supports, loads and combinations, or
// stops with its "*****" message; nothing else may happen.
#include <cstdint>
#include <sstream>
#include <string>

#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverDeck.h"
#include "solvers/common/SolverDeckReader.h"
#include "solvers/common/SolverProgram.h"
#include "solvers/common/SolverStop.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/grillage/ZupProgram.h"

using namespace quarnel::solvers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const SolverProgram kif = KifProgram(), zup = ZupProgram();
    const bool grillage = data[0] % 2 == 1;
    SolverDeck deck(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    // The route of a building frame, the torsion coefficient, no element
    // matrix; then the end of the answers.
    std::istringstream answers("1\n1.00\n0\n");
    std::ostringstream screen, text;
    SolverConsole console(answers, screen);
    ListingWriter listing(text);
    SolverDeckReader reader(grillage ? zup : kif, deck, console, listing);
    try {
        SolverModel model = reader.ReadModel(grillage ? "fuzz.dsk" : "fuzz.dra");
        reader.ReadLoadsAndSupports(model);
    } catch (const SolverStop&) {
        // the run stops with its message
    }
    return 0;
}
