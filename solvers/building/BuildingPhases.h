#pragma once

#include "solvers/building/WorkBlocks.h"

#include <functional>
#include <span>

namespace quarnel::solvers::building {

struct BuildingRun;

// The largest group sizes that the group driver finds: m0 the group links on
// one member VNK, m4 the link unknowns of one group.
struct GroupSizes {
    int m0 = 0;
    int m4 = 0;
};

// The phases of the building solution after the input, in the order the run
// calls them. A load case KASE is 1 earthquake, 2 wind, 3 temperature, and
// s + 3 the vertical-load state s. A run needs every phase: without them it
// ends after the input echo.
struct BuildingPhases {
    // The storey system matrix from the VNK matrices.
    std::function<void(BuildingRun&)> assembleSystemStiffness;
    // With vertical-load states: their load vectors.
    std::function<void(BuildingRun&)> buildVerticalLoadStates;
    // With the temperature case: its load vector.
    std::function<void(BuildingRun&)> buildTemperatureLoad;
    // With groups: the groups and their links; they stiffen the storey
    // system and amend the temperature and vertical-load states.
    std::function<GroupSizes(BuildingRun&)> processGroups;
    // The stiffness centre of every storey from the system matrix.
    std::function<void(BuildingRun&)> stiffnessCentres;
    // With the earthquake case: the eigen forms into block A, the seismic
    // forms into block B; it factorises the system matrix.
    std::function<void(BuildingRun&, std::span<double> a, std::span<double> b)> seismicAnalysis;
    // Without the earthquake case: the factorisation of the system matrix.
    std::function<void(BuildingRun&)> factoriseSystem;
    // The stiffness-centre tables; the second method overwrites the masses.
    std::function<void(BuildingRun&)> printStiffnessCentres;
    // The vertical-load state s into the front of WORK.
    std::function<void(BuildingRun&, int state, std::span<double> into)> readVerticalLoadState;
    // The storey displacements of a case into its displacement block.
    std::function<void(BuildingRun&, int kase, std::span<double> displacements)> caseDisplacements;
    // The final forces of the VNK for a case and its forces files.
    std::function<void(BuildingRun&, int kase, const WorkBlocks&, std::span<double> displacements)>
        finalForces;

    bool Complete() const {
        return assembleSystemStiffness && buildVerticalLoadStates && buildTemperatureLoad &&
               processGroups && stiffnessCentres && seismicAnalysis && factoriseSystem &&
               printStiffnessCentres && readVerticalLoadState && caseDisplacements && finalForces;
    }
};

} // namespace quarnel::solvers::building
