// The use counts of a type table's rows (row 0 unused), as its window last
// counted them: how many objects of the model have each row's type. A row
// beyond the counts is used by nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace quarnel::dialogs {

class RowUses {
public:
    std::int32_t operator[](int row) const {
        return row >= 0 && row < static_cast<int>(uses_.size()) ? uses_[std::size_t(row)] : 0;
    }
    void Set(int row, std::int32_t use) {
        if (row < 0) return;
        if (row >= static_cast<int>(uses_.size())) uses_.resize(std::size_t(row) + 1, 0);
        uses_[std::size_t(row)] = use;
    }
    // The counts of a model's setter, entries 1..n.
    void Take(const std::vector<std::int32_t>& uses) {
        for (std::size_t row = 1; row < uses.size(); ++row)
            Set(static_cast<int>(row), uses[row]);
    }

private:
    std::vector<std::int32_t> uses_{0};
};

} // namespace quarnel::dialogs
