// mezor: solves the building system of the project file named by its first
// argument and writes the results listing beside it.
#include "solvers/building/SolveGroupLinks.h"
#include "solvers/building/SolverMainBuilding.h"
#include "solvers/building/StaticCasePhases.h"
#include "solvers/building/StoreySystemPhases.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace quarnel::solvers::building;
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    BuildingPhases phases;
    AddStoreySystemPhases(phases);
    AddStaticCasePhases(phases);
    AddGroupPhases(phases);
    return SolverMainBuilding(arguments, phases, std::cin, std::cout);
}
