#pragma once

#include <span>
#include <string>
#include <vector>

namespace quarnel::solvers {

// The forces of the building solution on one frame of a building project
// ("F" beside the deck, read by route 2), read whole and checked before the
// first case. Layout, little-endian, nothing between the fields: the kind
// word (8-bit: 4 earthquake forms, + 2 wind in X and in Y, + 1 temperature),
// the number of forms NF (8-bit, 0 without earthquake), the number of static
// load cases (8-bit), with the earthquake the NF form angles (reals, radians
// from the building's X direction), then per case the NS storey forces and
// the NGJ group-link forces (reals, in the force unit of the deck). The cases
// follow in the order forms 1 to NF, wind in X, wind in Y, temperature (each
// only when its group is there), then the static cases 1 to NLC.
//
// A file that is missing, has another static case count, more than 18 forms,
// forms without the earthquake, an unknown kind word or not exactly the size
// these fields need stops the run (SolverStop) with a "*****" message naming
// the file.
class VlsForcesFile {
public:
    VlsForcesFile(const std::string& file, int topStorey, int groupLinkJoints, int loadCases);

    bool HasEarthquake() const { return (kind_ & 4) != 0; }
    bool HasWind() const { return (kind_ & 2) != 0; }
    bool HasTemperature() const { return (kind_ & 1) != 0; }
    int FormCount() const { return forms_; }
    const std::vector<double>& Angles() const { return angles_; }

    // The building cases before the static ones: NF + 2 + 1 of those there are.
    int BuildingCaseCount() const;
    int CaseCount() const { return BuildingCaseCount() + loadCases_; }

    // Case i (1 to CaseCount(), in the order of the file).
    std::span<const double> StoreyForces(int i) const;
    std::span<const double> GroupLinkForces(int i) const;

private:
    std::span<const double> Case(int i) const;

    int kind_ = 0;
    int forms_ = 0;
    int loadCases_ = 0;
    int topStorey_ = 0;
    int groupLinkJoints_ = 0;
    std::vector<double> angles_;
    std::vector<double> forces_; // case after case, NS + NGJ values each
};

} // namespace quarnel::solvers
