#include "solvers/common/SolverModel.h"

namespace quarnel::solvers {

int SolverModel::CombinationColumns() const {
    return LoadCaseCount() + (route == BuildingRoute::FinalForces ? 3 : 0);
}

long long SolverModel::BandSize() const {
    const long long neq = EquationCount();
    const long long half = HalfBand();
    return neq * half - half * (half - 1) / 2;
}

SolverRigidZone SolverModel::RigidZoneOf(const SolverElement& element) const {
    if (element.rigidZone == 0) return {};
    return rigidZones.at(static_cast<std::size_t>(element.rigidZone - 1));
}

} // namespace quarnel::solvers
