#pragma once

#include "solvers/common/ElementCombinations.h"

#include <array>
#include <vector>

namespace quarnel::solvers {

// The forces of the building's actions on one element for the rows of one
// kind of stress, in the element's directions: M, N, Q at end a, then at end
// b. The earthquake record holds the set of the method XY (values 0..5), then
// that of the method KK (6..11).
using EarthquakeForceRecord = std::array<double, 12>;
using WindForceRecord = EndForces;
// The temperature record serves the fibre + rows only.
using TemperatureForceRecord = EndForces;

// The work files of the groups of a building frame in route 2, kept in
// memory: the earthquake and the wind records that the limit forces write,
// three per element (record e + NE·k for the stress kind k = 0, 1, 2 of
// element e), and one temperature record per element. The combinations read
// them as their extra actions. A record never written holds zero forces: a
// group the building does not have adds nothing.
class GroupWorkFiles : public CombinationExtraActions {
public:
    explicit GroupWorkFiles(int elementCount);

    // Elements are numbered from 1.
    void WriteEarthquake(int element, StressKind kind, const EarthquakeForceRecord& record);
    void WriteWind(int element, StressKind kind, const WindForceRecord& record);
    void WriteTemperature(int element, const TemperatureForceRecord& record);

    EarthquakeForceRecord Earthquake(int element, StressKind kind) const override;
    WindForceRecord Wind(int element, StressKind kind) const override;
    TemperatureForceRecord Temperature(int element) const override;

private:
    // Element e's position counted from 0 (std::out_of_range outside 1..NE),
    // and the record of e and a kind of stress.
    std::size_t Index(int element) const;
    std::size_t Record(int element, StressKind kind) const;

    int elementCount_;
    std::vector<EarthquakeForceRecord> earthquake_;
    std::vector<WindForceRecord> wind_;
    std::vector<TemperatureForceRecord> temperature_;
};

} // namespace quarnel::solvers
