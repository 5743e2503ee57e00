// clsFrame: load cases and combinations.
#include <algorithm>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

using quarnel::Global::Message;

void clsFrame::SetCases(const std::vector<std::string>& names) {
    // Without identities the cases are matched by position.
    const int32_t n = Rows(CaseNames), m = Rows(names);
    LongList oldCase(static_cast<size_t>(m) + 1, 0);
    for (int32_t i = 1; i <= std::min(n, m); ++i)
        oldCase[i] = i;
    SetCases(names, oldCase);
}

void clsFrame::SetCases(const std::vector<std::string>& names, const LongList& oldCase) {
    quarnel::Guard([&] {
        const int32_t n = Rows(CaseNames), m = Rows(names);
        if (static_cast<int32_t>(oldCase.size()) != m + 1)
            quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall);
        // newCase[c]: the new number of old case c, 0 when it is deleted.
        std::vector<int32_t> newCase(static_cast<size_t>(n) + 1, 0);
        for (int32_t i = 1; i <= m; ++i) {
            const int32_t c = oldCase[i];
            if (c < 0 || c > n || (c > 0 && newCase[c] != 0))
                quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall);
            if (c > 0) newCase[c] = i;
        }
        auto renumbered = [&](int32_t c) { return c >= 1 && c <= n ? newCase[c] : 0; };

        if (VisibleCase != 0 && renumbered(VisibleCase) == 0) {
            Message("Текущото товарно състояние е изтрито.");
            VisibleCase = 0;
            Refresh();
        } else if (VisibleCase != 0) {
            VisibleCase = renumbered(VisibleCase);
        }
        const size_t combos = ComboMatrix.empty() ? 2 : ComboMatrix[0].size();
        std::vector<std::vector<float>> matrix(static_cast<size_t>(m) + 1,
                                               std::vector<float>(combos, 0.0f));
        for (int32_t i = 1; i <= m; ++i)
            if (oldCase[i] > 0 && oldCase[i] < static_cast<int32_t>(ComboMatrix.size()))
                matrix[i] = ComboMatrix[oldCase[i]];
        ComboMatrix = std::move(matrix);
        CaseNames = names;
        if (CaseNames.empty()) CaseNames.push_back("");

        // Each load stays with its case; the loads of a deleted case go.
        for (int32_t kind : {pkTempLoads, pkPointLoads, pkDistLoads, pkJointLoads}) {
            std::vector<LoadRecord>& table = LoadTable(kind);
            bool deleted = false;
            for (size_t r = 1; r < table.size(); ++r) {
                table[r].LoadCase = renumbered(table[r].LoadCase);
                deleted = deleted || table[r].LoadCase == 0;
            }
            // The lists are walked only when some load goes: every element's
            // and joint's lists are a pass over the whole model.
            if (deleted)
                ForEachLoadList(kind, [&table](LongList& list) {
                    size_t kept = 1;
                    for (size_t k = 1; k < list.size(); ++k) {
                        if (table[list[k]].LoadCase == 0)
                            --table[list[k]].Use;
                        else
                            list[kept++] = list[k];
                    }
                    list.resize(kept);
                });
            CompactLoadTable(kind);
        }
        std::vector<LoadRecord> autoLoads(1);
        for (size_t r = 1; r < ALoadTable.size(); ++r)
            if (const int32_t c = renumbered(ALoadTable[r].LoadCase)) {
                autoLoads.push_back(ALoadTable[r]);
                autoLoads.back().LoadCase = c;
            }
        ALoadTable = std::move(autoLoads);
        for (PlateAreaRecord& area : AreaTable) {
            SingleList loads(static_cast<size_t>(m) + 1, 0.0f);
            for (int32_t i = 1; i <= m; ++i)
                if (oldCase[i] > 0 && oldCase[i] < static_cast<int32_t>(area.Loads.size()))
                    loads[i] = area.Loads[oldCase[i]];
            area.Loads = std::move(loads);
        }
        if (structureType_ == 2) HasAutoLoads = false;
    });
}

void clsFrame::SetCombos(const std::vector<std::vector<float>>& matrix) {
    // The matrix is fitted to the case list, so that no case lacks its row.
    const size_t combos = matrix.empty() ? 1 : std::max<size_t>(matrix[0].size(), 1);
    ComboMatrix.assign(CaseNames.size(), std::vector<float>(combos, 0.0f));
    for (size_t c = 1; c < CaseNames.size() && c < matrix.size(); ++c)
        for (size_t j = 1; j < combos && j < matrix[c].size(); ++j)
            ComboMatrix[c][j] = matrix[c][j];
}

std::vector<std::string> clsFrame::GetPostCases() const {
    std::vector<std::string> names(PostCases.empty() ? 1 : PostCases.size());
    for (size_t r = 1; r < PostCases.size(); ++r)
        names[r] = PostCases[r].Name;
    return names;
}

float clsFrame::GetSelfWeightFactor(int32_t loadCase) {
    return quarnel::Guard([&]() -> float {
        if (loadCase < 1 || loadCase > Rows(CaseNames)) {
            Message("Непозволен номер на товарно състояние.");
            return 0;
        }
        const std::string& name = CaseNames[loadCase];
        const size_t tab = name.find('\t');
        if (tab == std::string::npos) return 0;
        return static_cast<float>(quarnel::Functions::NumVal(name.substr(tab + 1)));
    });
}
