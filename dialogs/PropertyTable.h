// One property table of the model as the rows of its grid window: the
// window's title, header and limits for the kind, the rows read from the
// model, and the rows written back through the kind's setters.
//
// The kinds are the model's PropertyKind numbers 9 (spring supports),
// 10 (materials), 11 (arbitrary sections), 12 (regular sections), 13 (rigid
// end zones), 16 (concretes), 17 and 18 (longitudinal and transverse
// reinforcing steels, one table) and 20 (structural steels).
//
// Grid row r (1 = the first data row) is model row r + 7 for the supports,
// which follow the seven built-in support kinds, and model row r for the
// other kinds; the header row stands for property 0, no property. Rows are
// never reordered, so a grid row keeps its property number while the window
// is open.
//
// Use counts are always read from the model at the moment they are asked
// for: the window is modeless, and another command may change which objects
// use a row meanwhile.
//
// Plain C++, no Qt: the window only shows what this class gives.
#pragma once

#include "dialogs/TableText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class clsFrame;

namespace quarnel::dialogs {

class PropertyTable {
public:
    // `kind` is one of the nine kinds above; any other raises error 5.
    PropertyTable(clsFrame& frame, std::int32_t kind);

    std::int32_t Kind() const { return kind_; }
    const std::string& Title() const { return title_; }
    // The grid's header and column widths, "N    |E     |..." (FlexGrid).
    const std::string& Format() const { return format_; }
    // The fewest grid rows, the header row included.
    long Min() const { return min_; }
    // The columns 0 to ColString hold text; the others numbers.
    unsigned char ColString() const { return colString_; }
    // The model's undo kind (EditKind) of a change of the table.
    std::int32_t UndoKind() const { return undoKind_; }
    // Supports go to joints, every other kind to elements.
    bool OnJoints() const { return kind_ == 9; }
    // "Detach" is offered for the supports and the rigid zones.
    bool Detachable() const { return kind_ == 9 || kind_ == 13; }

    // The rows of the model's table, each its label and cells; one row "1"
    // with empty cells for an empty table.
    TableText::Block Rows() const;
    // The property number of grid row `row` (0, the header: none).
    std::int32_t PropertyNumber(long row) const;
    // The number of objects that use grid row `row` now; 0 for a row the
    // model has not got yet.
    std::int32_t Use(long row) const;
    // The label of a row appended in the grid.
    std::string NewRowLabel(long row) const;

    // The question of "All" for grid row `row`.
    std::string AllQuestion(long row) const;
    // The refusal of "Delete" for a last row still in use.
    std::string InUseText(long row) const;

    // Replaces the model's table by the grid rows (label first in each), every
    // row with the use count it has in the model now. Every cell is read
    // before anything changes: a cell that is no number of single precision
    // raises error 6 naming its row and column, and the model is left as it
    // was. `beforeChange` runs once the rows are read, before the model
    // changes (the caller's undo copy). Rows of the model past the grid that
    // objects still use are kept after the grid's rows, so that no reference
    // is left pointing past the table.
    void Write(const TableText::Block& rows, const std::function<void()>& beforeChange);

    // The display labels of the kind, set before an assignment: joint labels
    // 3 for the supports, element labels 3 for the materials and 4 for both
    // section kinds; the others leave them.
    void ShowLabels() const;

private:
    struct Entry {
        std::vector<std::string> texts;
        std::array<float, 6> values{};
    };
    std::vector<Entry> Read(const TableText::Block& rows) const;
    void Store(const std::vector<Entry>& entries);

    clsFrame& frame_;
    std::int32_t kind_;
    std::string title_;
    std::string format_;
    std::vector<TableText::FormatColumn> columns_;
    long min_ = 2;
    unsigned char colString_ = 0;
    std::int32_t undoKind_ = 0;
    std::int32_t firstRow_ = 1; // the model row of grid row 1
    int values_ = 6;            // the number columns after the text columns
};

} // namespace quarnel::dialogs
