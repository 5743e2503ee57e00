// kif: reads a document's solver block named on standard input, solves it and
// writes the results listing beside the document.
#include "solvers/common/SolverModel.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/frame/SolveFrame.h"

#include <iostream>

int main() {
    using namespace quarnel::solvers;
    const SolverProgram program = KifProgram();
    return RunSolver(program, KifSolutionSteps(program), std::cin, std::cout);
}
