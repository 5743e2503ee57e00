// The text form of a block of table cells, as the grid tables put it on the
// clipboard and write it to a file: one TAB between the cells of a row, CR LF
// after every row, the last one included; cell texts unchanged (a cell holds
// no TAB or line break). A saved table ends with the line "$EOT$".
//
// Also the columns of a grid's format string and the reading of a number
// cell, which every table window shares.
//
// Plain functions, so the cutting and the tiling of a paste are checked
// without a screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnel::dialogs::TableText {

using Row = std::vector<std::string>;
using Block = std::vector<Row>;

// The line that ends a saved table.
inline constexpr std::string_view EndLine = "$EOT$";

// The block as text: TAB between cells, CR LF after every row.
std::string Write(const Block& block);

// A row read from one line of a saved table: cells split at TAB.
Row SplitLine(std::string_view line);

// Clipboard text cut into a rectangular block. A row ends at CR LF, at a lone
// CR, or at a lone LF (programs on Linux end rows with LF alone); text that
// ends with no row end ends its last row there. Every row is padded with empty
// cells to the widest row. Empty text gives no block at all.
Block Cut(std::string_view text);

// How a block of `blockRows` × `blockCols` cells is repeated over a selection
// of rows r1..r2 and columns c1..c2: the selection rounded up to whole copies.
struct Tiling {
    long copiesDown = 1;   // m: whole part of (r2 − r1) / R, plus 1
    long copiesAcross = 1; // n: whole part of (c2 − c1) / C, plus 1
    // The rounded-up area differs from the selection, so the user is asked.
    bool differs = false;
};
Tiling Tile(long r1, long r2, long c1, long c2, long blockRows, long blockCols);

// One column of a grid's format string: the parts between "|", each the
// column's header (its blanks trimmed) and its width in characters (the
// part's length, blanks included).
struct FormatColumn {
    std::string header;
    long width = 0;
};
std::vector<FormatColumn> FormatColumns(std::string_view format);

// A number cell of data row `row` in the column headed `header`, read with the
// one number parser (a decimal comma counts as a point, no number reads as 0)
// and taken in single precision. A number beyond single precision raises
// error 6 whose text names the row, the column and the cell.
float SingleCell(std::string_view text, long row, std::string_view header);

} // namespace quarnel::dialogs::TableText
