#include "solvers/building/StaticCasePhases.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/CaseDisplacements.h"
#include "solvers/building/FinalForces.h"
#include "solvers/building/TemperatureLoadVector.h"
#include "solvers/building/VerticalLoadVectors.h"

#include <algorithm>

namespace quarnel::solvers::building {

void AddStaticCasePhases(BuildingPhases& phases) {
    phases.buildVerticalLoadStates = VerticalLoadVectors;
    phases.buildTemperatureLoad = TemperatureLoadVector;
    phases.readVerticalLoadState = [](BuildingRun& run, int s, std::span<double> into) {
        const std::vector<double>& state = run.verticalLoadStates[static_cast<std::size_t>(s - 1)];
        std::copy(state.begin(), state.end(), into.begin());
    };
    phases.caseDisplacements = CaseDisplacements;
    phases.finalForces = FinalForces;
}

} // namespace quarnel::solvers::building
