/*
 * Counts the building result cases and writes the project's combinations as lines of signed
 * factors. For each combination CombinationVariants goes through the sign table, drops the
 * variants that the factors make needless and writes the rest. The columns of a line follow the
 * case order that BuildingResultCases counts, so the two must change together.
 */
#include "project/FoundationVariants.h"

#include "model/Functions.h"

namespace quarnel::project {
namespace {

// The factor of case entry `item` in combination `combo`, 0 outside the matrix.
float Factor(const ProjectData& data, std::int32_t item, std::int32_t combo) {
    if (item < 0 || item >= static_cast<std::int32_t>(data.Combos.size())) return 0;
    const std::vector<float>& row = data.Combos[static_cast<std::size_t>(item)];
    // Rows may differ in length, so the column is checked against its own row.
    return combo >= 0 && combo < static_cast<std::int32_t>(row.size())
               ? row[static_cast<std::size_t>(combo)]
               : 0.0f;
}

struct Variant {
    int v;
    double e, w1, w2; // the signs of the E factor and of the two wind cases
};
// The order of this table is the order of the written lines.
constexpr Variant kVariants[] = {{-2, -1, 1, 1}, {-1, -1, -1, 1}, {1, 1, -1, -1}, {2, 1, 1, -1}};

} // namespace

std::int32_t BuildingResultCases(const ProjectData& data) {
    return (data.EarthquakeOn ? data.Modes : 0) + (data.WindOn ? 2 : 0) +
           (data.TemperatureOn ? 1 : 0);
}

std::vector<std::string> CombinationVariants(const ProjectData& data) {
    std::vector<std::string> lines;
    for (std::int32_t k = 1; k <= data.ComboCount(); ++k) {
        const double e = data.EarthquakeOn ? Factor(data, 1, k) : 0;
        const double w = data.WindOn ? Factor(data, 2, k) : 0;
        for (const Variant& variant : kVariants) {
            // With wind all four variants are written, with an earthquake factor alone −1 and 1,
            // and with neither just 1.
            const bool written = variant.v == 1 || w != 0 || (variant.v == -1 && e != 0);
            if (!written) continue;
            std::string line;
            const auto put = [&line](double value) {
                line += Functions::FormatFixed(value, 10, 3);
            };
            if (data.EarthquakeOn)
                for (std::int32_t form = 0; form < data.Modes; ++form)
                    put(e * variant.e);
            if (data.WindOn) {
                put(w * variant.w1);
                put(w * variant.w2);
            }
            if (data.TemperatureOn) put(Factor(data, 3, k));
            // Entries 1 to 3 are the building cases written above, so the user cases start at 4.
            for (std::int32_t c = 4; c <= data.CaseCount(); ++c)
                put(Factor(data, c, k));
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace quarnel::project
