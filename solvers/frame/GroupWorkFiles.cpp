#include "solvers/frame/GroupWorkFiles.h"

#include <stdexcept>
#include <string>

namespace quarnel::solvers {

GroupWorkFiles::GroupWorkFiles(int elementCount)
    : elementCount_(elementCount), earthquake_(3 * static_cast<std::size_t>(elementCount)),
      wind_(earthquake_.size()), temperature_(static_cast<std::size_t>(elementCount)) {}

std::size_t GroupWorkFiles::Index(int element) const {
    if (element < 1 || element > elementCount_)
        throw std::out_of_range("group work files: element " + std::to_string(element));
    return static_cast<std::size_t>(element - 1);
}

std::size_t GroupWorkFiles::Record(int element, StressKind kind) const {
    return Index(element) +
           static_cast<std::size_t>(elementCount_) * static_cast<std::size_t>(kind);
}

void GroupWorkFiles::WriteEarthquake(int element, StressKind kind,
                                     const EarthquakeForceRecord& record) {
    earthquake_[Record(element, kind)] = record;
}

void GroupWorkFiles::WriteWind(int element, StressKind kind, const WindForceRecord& record) {
    wind_[Record(element, kind)] = record;
}

void GroupWorkFiles::WriteTemperature(int element, const TemperatureForceRecord& record) {
    temperature_[Index(element)] = record;
}

EarthquakeForceRecord GroupWorkFiles::Earthquake(int element, StressKind kind) const {
    return earthquake_[Record(element, kind)];
}

WindForceRecord GroupWorkFiles::Wind(int element, StressKind kind) const {
    return wind_[Record(element, kind)];
}

TemperatureForceRecord GroupWorkFiles::Temperature(int element) const {
    return temperature_[Index(element)];
}

} // namespace quarnel::solvers
