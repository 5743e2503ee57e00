#include "solvers/building/WallFinalForces.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/PrintWallResults.h"
#include "solvers/building/WallFocalRatios.h"
#include "solvers/building/WallMoments.h"
#include "solvers/common/FieldNotation.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace quarnel::solvers::building {

namespace {

using Value = FieldNotationWriter::Value;

// R(i, l): the moment at joint l of unit state i.
class UnitStates {
public:
    UnitStates(const BuildingRun& run, int j)
        : record_(run.frameMatrices[static_cast<std::size_t>(j - 1)]),
          row_(static_cast<std::size_t>(run.model.nst + 2)),
          single_(run.model.vnk[static_cast<std::size_t>(j - 1)].vnst == 1),
          height_(run.model.hst[0]) {}

    double operator()(int i, int l) const {
        if (single_) return l == 1 ? -height_ * record_[0] : 0.0;
        return record_[static_cast<std::size_t>(i - 1) * row_ + static_cast<std::size_t>(l - 1)];
    }

private:
    const std::vector<double>& record_;
    std::size_t row_;
    bool single_;
    double height_;
};

void PrintHeading(FieldNotationWriter& listing, int kase, int m, const std::vector<int>& links) {
    if (kase == 1) {
        listing.Print(R"(/ " ФOPMA N#" I2 $)", {static_cast<long long>(m)});
    } else {
        listing.Print(m == 1 ? R"(" BETPOBO BЪЗДEЙCTBИE ПO X")" : R"(" BETPOBO BЪЗДEЙCTBИE ПO Y")");
    }
    listing.Print(R"(60X " ГPУПOBA BPЪЗKA Nш")");
    std::vector<Value> numbers;
    for (std::size_t k = 0; k < links.size() && k < 10; ++k)
        numbers.emplace_back(static_cast<long long>(std::abs(links[k])));
    listing.Print(R"(3X "ETAЖ" 7X "M-Д" 6X "M-Г" 7X "Q" 8X "N" 4X "ПPEM.*1000" 2X 10I7)",
                  numbers);
}

void PrintCombinationHeading(FieldNotationWriter& listing, int j) {
    listing.Print(R"(/,/ 2X "BHK " I2 "  ГPAHИЧHИ УCИЛИЯ ")", {static_cast<long long>(j)});
    listing.Print(R"(33X "ДOЛEH BЪЗEЛ" 43X "ГOPEH BЪЗEЛ")");
    const std::string edges = R"(7X "SIGMA (+) HИШKИ  " "SIGMA (-) HИШKИ " 13X )";
    listing.Print(R"(2X "ETAЖ         " )" + edges + edges);
    const std::string forces = R"(8X "M" 8X "N" 8X "M" 8X "N" 8X "Q" 9X )";
    listing.Print(R"(7X "KOMБ." 4X )" + forces + forces);
}

} // namespace

void WallFinalForces(BuildingRun& run, int kase, int j, const std::vector<std::vector<double>>& d,
                     const Group* group, const std::vector<std::vector<double>>& x) {
    const BuildingModel& model = run.model;
    FieldNotationWriter& listing = run.listing;
    const BuildingVnk& wall = model.vnk[static_cast<std::size_t>(j - 1)];
    const int n = wall.vnst;
    const UnitStates r(run, j);
    const LinkList noLinks;
    const LinkList& list = group ? run.linkLists[static_cast<std::size_t>(j - 1)] : noLinks;
    std::vector<int> linkNumbers;
    for (const MemberLink& entry : list)
        linkNumbers.push_back(entry.signedLink);

    listing.Print(R"(/ " BHK" I3)", {static_cast<long long>(j)});
    std::optional<WallFocalRatios> ratios;
    if (group) ratios.emplace(model, j);
    std::vector<WallBlock> blocks;
    for (std::size_t m = 0; m < d.size(); ++m) {
        std::vector<double> b(static_cast<std::size_t>(n + 1), 0.0); // level l at [l-1]
        for (int l = 1; l <= n + 1; ++l)
            for (int i = 1; i <= n; ++i)
                b[static_cast<std::size_t>(l - 1)] += r(i, l) * d[m][static_cast<std::size_t>(i - 1)];
        WallBlock block;
        block.storeys.assign(static_cast<std::size_t>(n), WallStoreyForces());
        std::vector<double> ml(static_cast<std::size_t>(n), 0.0);
        if (group) {
            block.links.assign(static_cast<std::size_t>(n), std::vector<double>(list.size(), 0.0));
            for (int i = 1; i <= n; ++i)
                for (std::size_t k = 0; k < list.size(); ++k) {
                    const GroupLink& link = group->Link(list[k].Link());
                    if (i > link.count) continue;
                    const double s = list[k].Sign();
                    const double xu = x[m][static_cast<std::size_t>(link.first + i - 1)];
                    block.storeys[static_cast<std::size_t>(i - 1)].n += s * xu;
                    ml[static_cast<std::size_t>(i - 1)] += s * xu * list[k].distance;
                    const double above =
                        i < link.count ? x[m][static_cast<std::size_t>(link.first + i)] : 0.0;
                    block.links[static_cast<std::size_t>(i - 1)][k] = s * (xu - above);
                }
        }
        const std::vector<double> w = group ? WallMoments(*ratios, ml, model.nst)
                                            : std::vector<double>(static_cast<std::size_t>(n + 1));
        PrintHeading(listing, kase, static_cast<int>(m + 1), linkNumbers);
        for (int i = 1; i <= n; ++i) {
            const auto at = static_cast<std::size_t>(i - 1);
            WallStoreyForces& f = block.storeys[at];
            f.lower = b[at] + w[at] + ml[at];
            f.upper = b[at + 1] + w[at + 1] + ml[at];
            f.q = (f.upper - f.lower) / model.hst[at];
            std::vector<Value> row{static_cast<long long>(i), f.lower, f.upper, f.q, f.n,
                                   d[m][at] * 1000};
            if (group)
                for (double force : block.links[at])
                    row.emplace_back(force);
            listing.Print("4X I2 3X 5F9.1 6X 10F8.1", row);
        }
        blocks.push_back(std::move(block));
    }
    PrintCombinationHeading(listing, j);
    PrintWallResults(listing, kase, wall, blocks, linkNumbers, run.formDirections);
}

} // namespace quarnel::solvers::building
