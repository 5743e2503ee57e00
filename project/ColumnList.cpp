#include "project/ColumnList.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"
#include "project/ProjectTextFile.h"

#include <algorithm>

namespace quarnel::project {

void ReadColumnNames(std::istream& names, std::int32_t plate, std::int32_t plates,
                     std::int32_t results, std::vector<ColumnEntry>& columns) {
    if (plate < 0 || plate > plates) RaiseError(ErrorNumber::SubscriptOutOfRange);
    ProjectTextFile file(names);
    while (!file.AtEnd()) {
        const std::string line = file.Line();
        const std::string name = platform::Mid(line, 7);
        if (name.empty() || name[0] != 'K') continue;
        const auto joint = WholeValue(Functions::NumValMid(line, 1, 5));
        auto at = std::find_if(columns.begin(), columns.end(),
                               [&](const ColumnEntry& c) { return !(c.Name < name); });
        if (at == columns.end() || at->Name != name) {
            ColumnEntry entry;
            entry.Name = name;
            entry.Joint.assign(plates + 1, 0);
            entry.Value.assign(plates + 1, std::vector<float>(std::max(results, 0) + 1, 0.0f));
            at = columns.insert(at, std::move(entry));
        }
        at->Joint.at(plate) = joint;
    }
}

void TakeColumnReactions(const ProjectData& data, std::int32_t plate, PlateCaseReactions& reactions,
                         std::vector<ColumnEntry>& columns) {
    const std::int32_t cases = std::max(data.CaseCount() - 3, 0);
    const std::int32_t combos = std::max(data.ComboCount(), 0);
    for (ColumnEntry& column : columns) {
        const std::int32_t joint = column.Joint.at(plate);
        std::vector<float>& value = column.Value.at(plate);
        for (std::int32_t k = 1; k <= cases && k <= static_cast<std::int32_t>(reactions.size());
             ++k) {
            for (PlateReaction& record : reactions[k - 1]) {
                if (record.Joint != joint || joint <= 0) continue;
                value.at(k) = record.R3;
                record.Joint = -1;
                break;
            }
        }
        for (std::int32_t m = 1; m <= combos; ++m)
            for (std::int32_t k = 1; k <= cases; ++k)
                value.at(cases + m) += data.Combos.at(k + 3).at(m) * value.at(k);
    }
}

} // namespace quarnel::project
