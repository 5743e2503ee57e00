#include "solvers/common/SolverModel.h"

#include <cmath>

namespace quarnel::solvers {

int SolverModel::CombinationColumns() const {
    return LoadCaseCount() + (route == BuildingRoute::None ? 0 : 3);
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

double SolverModel::OffsetLength(const SolverElement& element) const {
    const SolverRigidZone zone = RigidZoneOf(element);
    const SolverJoint& i = Joint(element.jointI);
    const SolverJoint& j = Joint(element.jointJ);
    return std::hypot(j.x + zone.dxj - i.x - zone.dxi, j.y + zone.dyj - i.y - zone.dyi);
}

} // namespace quarnel::solvers
