#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnel::solvers {

// The two groups of cases of a building frame (route 2) that are no design
// state one by one and are finished together after their last case: the
// earthquake forms, and the wind in X and in Y.
enum class BuildingGroup { Earthquake, Wind };

// The building solution gives at most this many earthquake forms.
inline constexpr int kMaxEarthquakeForms = 18;

// One group as its caller finishes it: its kind and, for the earthquake, the
// direction angle of every form (radians from the building's X direction, as
// the building solution gives them). Case slot f (1-based) holds earthquake
// form f, or for the wind slot 1 the wind in X and slot 2 the wind in Y.
struct LimitForceGroup {
    BuildingGroup kind = BuildingGroup::Wind;
    std::vector<double> angles; // θ(f), earthquake only

    // std::invalid_argument for more than kMaxEarthquakeForms forms.
    static LimitForceGroup Earthquake(std::vector<double> formAngles) {
        if (formAngles.size() > kMaxEarthquakeForms)
            throw std::invalid_argument("more than 18 earthquake forms");
        return {BuildingGroup::Earthquake, std::move(formAngles)};
    }
    static LimitForceGroup Wind() { return {BuildingGroup::Wind, {}}; }

    bool IsEarthquake() const { return kind == BuildingGroup::Earthquake; }
    // The number of case slots of the group: the forms, or X and Y.
    int Slots() const { return IsEarthquake() ? static_cast<int>(angles.size()) : 2; }
};

} // namespace quarnel::solvers
