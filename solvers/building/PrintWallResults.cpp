#include "solvers/building/PrintWallResults.h"

#include "solvers/building/BuildingModel.h"
#include "solvers/common/FieldNotation.h"

#include <cmath>
#include <cstdlib>

namespace quarnel::solvers::building {

namespace {

using Value = FieldNotationWriter::Value;

std::vector<Value> Numbers(const std::vector<double>& values) {
    return {values.begin(), values.end()};
}

// Storey s (from 0) of every block.
struct StoreyBlocks {
    std::vector<WallStoreyForces> forces;
    std::vector<std::vector<double>> links;
};

StoreyBlocks AtStorey(const std::vector<WallBlock>& blocks, std::size_t s, bool linked) {
    StoreyBlocks at;
    for (const WallBlock& block : blocks) {
        at.forces.push_back(block.storeys[s]);
        if (linked) at.links.push_back(block.links[s]);
    }
    return at;
}

// The X and Y sums of the forms, cos and sin of each form's direction.
StoreyBlocks Directions(const StoreyBlocks& forms, std::span<const double> theta) {
    StoreyBlocks sums;
    sums.forces.assign(2, WallStoreyForces());
    if (!forms.links.empty())
        sums.links.assign(2, std::vector<double>(forms.links.front().size(), 0.0));
    for (std::size_t k = 0; k < forms.forces.size(); ++k) {
        const double share[2] = {std::cos(theta[k]), std::sin(theta[k])};
        for (std::size_t d = 0; d < 2; ++d) {
            WallStoreyForces& sum = sums.forces[d];
            const WallStoreyForces& form = forms.forces[k];
            sum.lower += share[d] * form.lower;
            sum.upper += share[d] * form.upper;
            sum.q += share[d] * form.q;
            sum.n += share[d] * form.n;
            if (!forms.links.empty())
                for (std::size_t l = 0; l < sums.links[d].size(); ++l)
                    sums.links[d][l] += share[d] * forms.links[k][l];
        }
    }
    return sums;
}

} // namespace

void PrintWallResults(FieldNotationWriter& listing, int kase, const BuildingVnk& wall,
                      const std::vector<WallBlock>& blocks, const std::vector<int>& linkNumbers,
                      std::span<const double> theta) {
    const bool linked = !linkNumbers.empty();
    // Per storey the combined link forces of each combination.
    std::vector<std::vector<std::vector<double>>> combined;
    for (std::size_t s = 0; s < static_cast<std::size_t>(wall.vnst); ++s) {
        const double a = 1.2 * wall.wa[s];
        const double w = std::sqrt(a * wall.wi[s] / 3.0);
        const int storey = static_cast<int>(s + 1);
        const StoreyBlocks at = AtStorey(blocks, s, linked);
        combined.emplace_back();
        if (kase == 1) {
            combined.back().push_back(
                CombineWallStresses(listing, storey, "KK", at.forces, at.links, w, a).links);
            const StoreyBlocks sums = Directions(at, theta);
            combined.back().push_back(
                CombineWallStresses(listing, storey, "XY", sums.forces, sums.links, w, a).links);
        } else {
            combined.back().push_back(
                CombineWallStresses(listing, storey, "WG", at.forces, at.links, w, a).links);
        }
    }
    if (!linked) return;
    listing.Print(R"(/ 2X "ГPAHИЧHИ BEPTИKAЛHИ CИЛИ B ГPУП. BPЪЗKA Nш")");
    std::vector<Value> numbers;
    for (int link : linkNumbers)
        numbers.emplace_back(static_cast<long long>(std::abs(link)));
    listing.Print(R"(2X " ETAЖ  KOMБ.    " 10I8)", numbers);
    for (std::size_t s = 0; s < combined.size(); ++s) {
        const auto storey = static_cast<long long>(s + 1);
        if (kase == 1) {
            std::vector<Value> row{storey};
            const std::vector<Value> forms = Numbers(combined[s][0]);
            row.insert(row.end(), forms.begin(), forms.end());
            listing.Print(R"(I5 4X " KK " 6X 10F8.1)", row);
            listing.Print(R"(9X " XY " 6X 10F8.1)", Numbers(combined[s][1]));
        } else {
            std::vector<Value> row{storey};
            const std::vector<Value> wind = Numbers(combined[s][0]);
            row.insert(row.end(), wind.begin(), wind.end());
            listing.Print(R"(I5 4X " XY " 6X 10F8.1)", row);
        }
    }
}

} // namespace quarnel::solvers::building
