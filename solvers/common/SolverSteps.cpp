#include "solvers/common/SolverSteps.h"

#include "solvers/common/ElementStiffness.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverSolution.h"

namespace quarnel::solvers {

SolverSteps SolutionSteps(const SolverProgram& program) {
    return {[](const SolverModel& model, int element, SolverConsole& console) {
                PrintElementMatrix(console.out(), FormElement(model, element).k);
            },
            [&program](const SolverModel& model, SolverConsole& console, ListingWriter& listing) {
                SolveModel(program, model, console, listing);
            }};
}

} // namespace quarnel::solvers
