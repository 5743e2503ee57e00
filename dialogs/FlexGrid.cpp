/*
 * Makes a table widget behave as a grid whose header is made of its own first rows and columns.
 * StyleCell is the centre: it creates a cell's item and gives it the flags, colours and alignment
 * of a header or data cell, and the resizing and fixed-count methods call it so that new or
 * reclassified cells look right. The text, colour and picture setters ignore positions outside the
 * grid. The cursor and mouse overrides keep the user's current cell among the data, using the same
 * fixed counts.
 */
#include "dialogs/FlexGrid.h"

#include "dialogs/TableText.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace quarnel::dialogs {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab leaves the grid for the next widget instead of moving from cell to cell.
    setTabKeyNavigation(false);
}

// The table creates no items for new cells, so the added rows are styled here to get them. Rows
// that were there before keep their contents and colours; a negative count is taken as 0.
void FlexGrid::SetRows(int rows) {
    const int before = rowCount();
    setRowCount(std::max(rows, 0));
    for (int r = before; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            StyleCell(r, c);
}

void FlexGrid::SetCols(int cols) {
    const int before = columnCount();
    setColumnCount(std::max(cols, 0));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = before; c < columnCount(); ++c)
            StyleCell(r, c);
}

// A new count turns header cells into data cells or the reverse, so the whole grid is styled
// again. That resets the backgrounds, so colours from SetCellBackColor must be set after this
// call; texts and pictures stay.
void FlexGrid::SetFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    StyleAll();
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    StyleAll();
}

std::string FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text().toStdString() : std::string();
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    if (!item(row, col)) StyleCell(row, col);
    item(row, col)->setText(QString::fromStdString(text));
}

// Two TABs in a row give an empty cell: "1", TAB, TAB, "5" in four columns fills "1", "" and "5"
// and leaves the fourth empty. Parts beyond the last column are dropped.
void FlexGrid::AddItem(const std::string& text) {
    const int row = rowCount();
    SetRows(row + 1);
    std::size_t start = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const std::size_t tab = text.find('\t', start);
        SetTextMatrix(row, c, text.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
}

// Cutting the grid to one row drops the data rows, so the format has to be set before they are
// added.
void FlexGrid::SetFormat(std::string_view format) {
    const std::vector<TableText::FormatColumn> columns = TableText::FormatColumns(format);
    SetRows(1);
    SetCols(static_cast<int>(columns.size()));
    SetFixedRows(1);
    SetFixedCols(1);
    const QFontMetrics metrics(font());
    centred_.clear();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        std::string header = columns[c].header;
        // The "^" is removed before the header is stored and measured, so it is neither shown nor
        // counted in the width.
        const bool centred = header.starts_with('^');
        if (centred) header.erase(0, 1);
        SetColCentred(c, centred);
        SetTextMatrix(0, c, header);
        // The wider of the two wins: 10 characters of 7 pixels make 70, but a header of 82 pixels
        // gives 82 + 8 = 90.
        const int width = std::max(metrics.averageCharWidth() * static_cast<int>(columns[c].width),
                                   metrics.horizontalAdvance(QString::fromStdString(header)));
        setColumnWidth(c, width + 8);
    }
}

// The choice is remembered per column, even for one that does not exist yet, and StyleCell reads
// it when cells are created later. Columns skipped while the list grows start out left-aligned.
void FlexGrid::SetColCentred(int col, bool centred) {
    if (col < 0) return;
    if (static_cast<int>(centred_.size()) <= col)
        centred_.resize(static_cast<std::size_t>(col) + 1);
    centred_[static_cast<std::size_t>(col)] = centred;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* cell = item(r, col)) cell->setTextAlignment(Alignment(col));
}

Qt::Alignment FlexGrid::Alignment(int col) const {
    const bool centred = col >= 0 && col < static_cast<int>(centred_.size()) &&
                         centred_[static_cast<std::size_t>(col)];
    return centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

void FlexGrid::SetCurrent(int row, int col) {
    setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
}

FlexGrid::Block FlexGrid::Selection() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) return {Row(), Row(), Col(), Col()};
    Block block{ranges[0].topRow(), ranges[0].bottomRow(), ranges[0].leftColumn(),
                ranges[0].rightColumn()};
    // Several ranges are merged into the block around them: rows 2 to 3 in column 1 and row 5 in
    // columns 1 to 4 give rows 2 to 5, columns 1 to 4.
    for (const QTableWidgetSelectionRange& range : ranges) {
        block.r1 = std::min(block.r1, range.topRow());
        block.r2 = std::max(block.r2, range.bottomRow());
        block.c1 = std::min(block.c1, range.leftColumn());
        block.c2 = std::max(block.c2, range.rightColumn());
    }
    return block;
}

// The current cell moves first and without touching the selection; doing it last with the usual
// selection command would collapse the block to one cell.
void FlexGrid::Select(const Block& block) {
    setCurrentCell(block.r1, block.c1, QItemSelectionModel::NoUpdate);
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(block.r1, block.c1, block.r2, block.c2), true);
}

// Header cells are enabled, so the base class can land on them: with one fixed column, Home in row
// 3 gives column 0 and is moved to 1. When there are no data cells the target is returned as it
// is, since the clamped position would lie outside the table.
QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
    if (!target.isValid() || rowCount() <= fixedRows_ || columnCount() <= fixedCols_) return target;
    return model()->index(std::max(target.row(), fixedRows_),
                          std::max(target.column(), fixedCols_));
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Leaving out the base handler keeps the current cell and selection; accepting the event keeps
    // it from going on to the parent widget.
    if (index.isValid() && IsHeader(index.row(), index.column())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

std::int32_t FlexGrid::CellBackColor(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    // A cell without a brush of its own counts as white. Otherwise red 0x11, green 0x22 and blue
    // 0x33 are packed as 0x332211.
    if (!cell || cell->background().style() == Qt::NoBrush) return 0xFFFFFF;
    const QColor colour = cell->background().color();
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void FlexGrid::SetCellBackColor(int row, int col, std::int32_t colour) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    if (!item(row, col)) StyleCell(row, col);
    item(row, col)->setBackground(
        QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

void FlexGrid::SetCellPicture(int row, int col, const QPixmap& picture) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    if (!item(row, col)) StyleCell(row, col);
    // A null picture is stored as an invalid variant, because a variant holding an empty pixmap
    // would still be valid and HasCellPicture would report it.
    item(row, col)->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

bool FlexGrid::HasCellPicture(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell && cell->data(Qt::DecorationRole).isValid();
}

// visualRect counts from the viewport's corner, so the viewport's offset inside the widget is
// added.
QRect FlexGrid::CellRect(int row, int col) const {
    const QRect inViewport = visualRect(model()->index(row, col));
    return inViewport.translated(viewport()->geometry().topLeft());
}

// Header cells lack the selectable flag, which keeps them out of selections. Empty brushes hand
// the data cells back to the view's own colours. Text and picture are not touched, so restyling a
// filled cell is possible.
void FlexGrid::StyleCell(int row, int col) {
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    const bool header = IsHeader(row, col);
    cell->setFlags(header ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setBackground(header ? palette().button() : QBrush());
    cell->setForeground(header ? palette().buttonText() : QBrush());
    cell->setTextAlignment(Alignment(col));
}

void FlexGrid::StyleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            StyleCell(r, c);
}

} // namespace quarnel::dialogs
