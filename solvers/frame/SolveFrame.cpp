/*
 * Chooses how a model is solved from its building route and plugs that choice into the run's
 * steps. Models outside a building project and route 2 are handed on whole; route 1 is carried out
 * here: assemble, echo the storeys and links, factor with the storey equations retained, write the
 * exchange files, close the listing.
 */
#include "solvers/frame/SolveFrame.h"

#include "solvers/common/ResultsListing.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverSolution.h"
#include "solvers/common/SolverSteps.h"
#include "solvers/common/SolverStop.h"
#include "solvers/common/StiffnessSystem.h"
#include "solvers/frame/BuildingFrameRoute2.h"
#include "solvers/frame/StoreysAndGroupLinks.h"
#include "solvers/frame/WriteVlsFrameFiles.h"

namespace quarnel::solvers {

void SolveFrame(const SolverProgram& program, const SolverModel& model, SolverConsole& console,
                ListingWriter& listing) {
    if (model.route == BuildingRoute::None) {
        SolveModel(program, model, console, listing);
        return;
    }
    if (model.route == BuildingRoute::FinalForces) {
        SolveBuildingFrameRoute2(program, model, console, listing);
        return;
    }
    if (!model.IsFrame())
        throw SolverStop("***** Маршрут 1 е за рамки от система ВНК: моделът е гредоскара!");
    StiffnessSystem system = AssembleSystem(model, console, listing);
    const StoreysAndGroupLinks data(model);
    PrintStoreysAndGroupLinks(data, listing);
    console.WriteLine("    ...Пpaв xoд...");
    // The retained equations stay open for prescribed storey displacements, so the one factored
    // system serves the unit storey cases, the link load pairs and the load cases without being
    // factored again.
    system.Factor(data.RetainedStoreyEquations(), &console);
    WriteVlsFrameFiles(model, system, data, console, listing);
    PrintEndOfListing(listing);
}

SolverSteps KifSolutionSteps(const SolverProgram& program) {
    SolverSteps steps = SolutionSteps(program);
    // `program` is captured by reference and must outlive the returned steps.
    steps.solve = [&program](const SolverModel& model, SolverConsole& console,
                             ListingWriter& listing) {
        SolveFrame(program, model, console, listing);
    };
    steps.routeChosen = [](const SolverModel& model) {
        // Routes other than 1 leave the files in place, since route 2 reads the "S" file back.
        if (model.route == BuildingRoute::Stiffness) RemoveVlsFrameFiles(model.inputName);
    };
    return steps;
}

} // namespace quarnel::solvers
