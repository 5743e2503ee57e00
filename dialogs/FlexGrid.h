// The grid of the table dialogs: rows and columns counted from 0, the first
// `FixedRows` rows and `FixedCols` columns the header. Header cells are
// ordinary read-only cells styled as headers, so every cell, the header's
// included, is reached by (row, column), and a merged header cell is a span.
// The widget's own header bars are hidden and its own editing is off: the
// table class (clsTable) edits the cells through its floating edit box.
//
// The current cell is (Row, Col); the selection is the block between the
// current cell and the other corner (RowSel, ColSel).
#pragma once

#include <QTableWidget>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::dialogs {

class FlexGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    // Dropping rows removes the last ones; new rows are empty.
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);

    // The text of any cell, header cells included (UTF-8); "" outside the grid.
    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);
    // Appends a row whose cells are the parts of `text` between TABs.
    void AddItem(const std::string& text);
    // One header row and one key column, the header texts and the column
    // widths from a format string (TableText::FormatColumns): a character of
    // the format is a character of the grid's font, and every header fits.
    // A part that begins with "^" centres its column.
    void SetFormat(std::string_view format);
    // Centres the texts of a column (its header and data cells, those
    // added later included), or puts them back to the left.
    void SetColCentred(int col, bool centred);

    // The current cell; both −1 while there is none.
    int Row() const { return currentRow(); }
    int Col() const { return currentColumn(); }
    // Moves the current cell and collapses the selection onto it.
    void SetCurrent(int row, int col);

    // The selected block from the smaller to the larger corner; the current
    // cell when nothing is selected.
    struct Block {
        int r1, r2, c1, c2;
    };
    Block Selection() const;
    void Select(const Block& block);

    // A cell's background colour (RGB, red in the lowest byte) and its
    // picture, drawn left of its text; a null picture takes it away.
    std::int32_t CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, std::int32_t colour);
    void SetCellPicture(int row, int col, const QPixmap& picture);
    bool HasCellPicture(int row, int col) const;

    // A cell's rectangle in the coordinates of the grid widget itself.
    QRect CellRect(int row, int col) const;

protected:
    // The current cell never lies in the header: keyboard moves stop at the
    // first data row and column, and a click on a header cell moves nothing.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool IsHeader(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    void StyleCell(int row, int col);
    void StyleAll();
    Qt::Alignment Alignment(int col) const;

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<bool> centred_;
};

} // namespace quarnel::dialogs
