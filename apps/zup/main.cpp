// zup: reads a document's solver block named on standard input, solves it and
// writes the results listing beside the document.
#include "solvers/common/SolverModel.h"
#include "solvers/common/SolverSteps.h"
#include "solvers/grillage/ZupProgram.h"

#include <iostream>

int main() {
    using namespace quarnel::solvers;
    const SolverProgram program = ZupProgram();
    return RunSolver(program, SolutionSteps(program), std::cin, std::cout);
}
