#include "dialogs/TableText.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarnel::dialogs::TableText {

std::string Write(const Block& block) {
    std::string text;
    for (const Row& row : block) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += row[c];
        }
        text += "\r\n";
    }
    return text;
}

Row SplitLine(std::string_view line) {
    Row row;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        row.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return row;
        start = tab + 1;
    }
}

Block Cut(std::string_view text) {
    Block block;
    if (text.empty()) return block;
    Row row;
    std::string cell;
    auto endRow = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        block.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\r') {
            endRow();
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            endRow();
        } else {
            cell += c;
        }
    }
    if (text.back() != '\r' && text.back() != '\n') endRow();

    std::size_t width = 1;
    for (const Row& r : block)
        width = std::max(width, r.size());
    for (Row& r : block)
        r.resize(width);
    return block;
}

Tiling Tile(long r1, long r2, long c1, long c2, long blockRows, long blockCols) {
    Tiling tiling;
    tiling.copiesDown = (r2 - r1) / blockRows + 1;
    tiling.copiesAcross = (c2 - c1) / blockCols + 1;
    tiling.differs = blockRows * tiling.copiesDown != r2 - r1 + 1 ||
                     blockCols * tiling.copiesAcross != c2 - c1 + 1;
    return tiling;
}

std::vector<FormatColumn> FormatColumns(std::string_view format) {
    std::vector<FormatColumn> columns;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = format.find('|', start);
        const std::string_view part = format.substr(start, bar - start);
        const std::size_t first = part.find_first_not_of(' ');
        const std::size_t last = part.find_last_not_of(' ');
        columns.push_back(
            {first == std::string_view::npos ? std::string()
                                             : std::string(part.substr(first, last - first + 1)),
             static_cast<long>(platform::Len(part))});
        if (bar == std::string_view::npos) return columns;
        start = bar + 1;
    }
}

float SingleCell(std::string_view text, long row, std::string_view header) {
    double value = 0;
    bool inRange = true;
    try {
        value = Functions::NumVal(text);
    } catch (const ProgramError&) {
        inRange = false; // beyond even double precision
    }
    if (!inRange || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        RaiseError(ErrorNumber::Overflow, "Ред " + std::to_string(row) + ", колона " +
                                              std::string(header) + ": \"" + std::string(text) +
                                              "\" е извън обхвата на числата.");
    return static_cast<float>(value);
}

} // namespace quarnel::dialogs::TableText
