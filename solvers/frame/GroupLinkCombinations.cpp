#include "solvers/frame/GroupLinkCombinations.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/frame/PrintGroupLinkForces.h"

#include <span>
#include <string_view>

namespace quarnel::solvers {

namespace {

constexpr std::size_t kValuesPerLine = 9;

// One printed row of a combination: the slot of the record added to the
// static sum (0 for none), the sign of the action and the method text.
struct Row {
    int slot;
    double sign;
    std::string_view method;
};

constexpr Row kEarthquake[] = {{kGroupLinkEarthquakeXY, 1, "E+ XY"},
                               {kGroupLinkEarthquakeKK, 1, "E+ KK"},
                               {kGroupLinkEarthquakeXY, -1, "E- XY"},
                               {kGroupLinkEarthquakeKK, -1, "E- KK"}};
constexpr Row kWind[] = {{kGroupLinkWind, 1, "W+"}, {kGroupLinkWind, -1, "W-"}};
constexpr Row kTemperature[] = {{kGroupLinkTemperature, 1, "T+"},
                                {kGroupLinkTemperature, -1, "T-"}};
constexpr Row kStatic[] = {{0, 0, ""}};

struct Branch {
    std::span<const Row> rows;
    double coefficient; // of the building's action the rows add
};

Branch BranchOf(const std::vector<double>& row) {
    const double ce = row.at(0), cw = row.at(1), ct = row.at(2);
    if (ce != 0) return {kEarthquake, ce};
    if (cw != 0) return {kWind, cw};
    if (ct != 0) return {kTemperature, ct};
    return {kStatic, 0};
}

ListingLine& MethodText(ListingLine& line, std::string_view method) {
    return line.Blanks(5 - static_cast<int>(method.size())).Text(method).Blanks(1);
}

} // namespace

void GroupLinkCombinations(const std::vector<GroupLink>& links,
                           const std::vector<std::vector<double>>& combinations, int loadCases,
                           const std::vector<GroupLinkForceRecord>& records,
                           ListingWriter& listing) {
    listing.Empty(2);
    listing.Heading("ГP.BPЪЗKA  KOMБ.  METOД   BEPTИKAЛHИ CИЛИ");
    std::size_t offset = 0;
    for (const GroupLink& link : links) {
        listing.Empty();
        const std::size_t n = link.joints.size();
        for (std::size_t k = 0; k < combinations.size(); ++k) {
            const std::vector<double>& row = combinations[k];
            std::vector<double> sums(n, 0.0);
            for (std::size_t j = 0; j < n; ++j)
                for (int c = 1; c <= loadCases; ++c)
                    sums[j] += row.at(2 + c) * records.at(offset + j).at(c - 1);
            const Branch branch = BranchOf(row);
            for (std::size_t r = 0; r < branch.rows.size(); ++r) {
                const Row& printed = branch.rows[r];
                std::vector<double> values(n);
                for (std::size_t j = 0; j < n; ++j) {
                    const double action = printed.slot == 0
                        ? 0.0
                        : printed.sign * branch.coefficient
                              * records.at(offset + j).at(printed.slot - 1);
                    values[j] = -(sums[j] + action);
                }
                ListingLine line;
                if (r == 0)
                    line.Blanks(15).Int(5, link.number).Int(9, static_cast<long long>(k) + 1).Blanks(4);
                else
                    line.Blanks(33);
                MethodText(line, printed.method);
                WriteGroupLinkRow(listing, line, values, kValuesPerLine);
            }
        }
        offset += n;
    }
}

} // namespace quarnel::solvers
