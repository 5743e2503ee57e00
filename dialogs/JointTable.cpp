#include "dialogs/JointTable.h"

#include "model/clsFrame.h"
#include "model/Functions.h"

#include <array>
#include <vector>

namespace quarnel::dialogs {

TableText::Block JointTable::Rows() const {
    TableText::Block rows;
    for (std::int32_t i = 1; i <= frame_.JointCount(); ++i) {
        float x = 0, y = 0;
        std::int32_t support = 0, use = 0;
        frame_.GetJoint(i, x, y, support, use);
        rows.push_back({std::to_string(i), Functions::SingleText(x), Functions::SingleText(y)});
    }
    if (rows.empty()) rows.push_back({"1", "", ""});
    return rows;
}

std::int32_t JointTable::Use(long row) const {
    if (row < 1 || row > frame_.JointCount()) return 0;
    std::int32_t use = std::max(frame_.JointTable[row].Use, 0);
    for (std::int32_t a = 1; a <= frame_.AreaCount(); ++a)
        for (const std::int32_t corner : frame_.AreaTable[a].Joints)
            if (corner == row) ++use;
    return use;
}

void JointTable::Write(const TableText::Block& rows, const std::function<void()>& beforeChange) {
    const std::vector<TableText::FormatColumn> columns = TableText::FormatColumns(Format);
    std::vector<std::array<float, 2>> points;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::array<float, 2> point{};
        for (std::size_t c = 1; c <= 2; ++c)
            point[c - 1] = TableText::SingleCell(c < rows[r].size() ? rows[r][c] : "",
                                                 static_cast<long>(r) + 1, columns[c].header);
        points.push_back(point);
    }
    beforeChange();
    for (std::size_t i = 0; i < points.size(); ++i)
        frame_.SetJoint(static_cast<std::int32_t>(i) + 1, points[i][0], points[i][1]);
    frame_.SetJointCount(static_cast<std::int32_t>(points.size()));
}

} // namespace quarnel::dialogs
