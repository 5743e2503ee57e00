#pragma once

#include "solvers/building/BuildingModel.h"
#include "solvers/building/WorkBlocks.h"

#include <string>
#include <vector>

namespace quarnel::solvers {
class FieldNotationWriter;
class SolverConsole;
class SolverDeck;
} // namespace quarnel::solvers

namespace quarnel::solvers::building {

// What the phases of one building run share: the console, the listing, the
// project file being read, the model, the store of the frames' matrices and
// the work areas. Work files that no other program reads live here in memory.
struct BuildingRun {
    BuildingRun(SolverConsole& console, FieldNotationWriter& listing, SolverDeck& project,
                std::string projectName)
        : console(console), listing(listing), project(project),
          projectName(std::move(projectName)) {}

    SolverConsole& console;
    FieldNotationWriter& listing; // the results listing
    SolverDeck& project;          // the project file, read forward by the phases
    std::string projectName;      // as given or typed: every other name comes from it

    BuildingModel model;
    // The packed condensed storey matrix of every frame VNK j at [j-1] (empty
    // for the walls): column l of n, from its diagonal term up to row 1, the
    // term (k, l), k <= l, at l(l+1)/2 - k + 1 (from 1).
    std::vector<std::vector<double>> frameMatrices;

    std::vector<double> work = std::vector<double>(kWorkSize);
    std::vector<double> vmat = std::vector<double>(kVmatSize);
};

} // namespace quarnel::solvers::building
