// The grid-table class: turns the grid of a table dialog into an editable
// table. Every table dialog owns one (as `TableMan`) and attaches it to itself
// through `Container`; the class then takes over the grid's and the edit box's
// keys and mouse clicks and the window's resize and close.
//
// It gives in-cell editing through a floating edit box, keyboard moves that
// append rows at the end, appending and removing the last row within limits,
// and block copy and paste through the clipboard as table text
// (dialogs/TableText.h). It knows nothing of what the table means: the dialog
// reads and writes the cells itself and hears of changes through four events.
//
// The host provides a grid (FlexGrid) named "Table" and a line edit named
// "txtEdit", hidden at first. A host with several grids names the current one
// "Table" and attaches again when it switches.
//
// Rows and columns are the grid's, from 0; the first FixedRows rows and
// FixedCols columns are the header, and column 0 holds each row's key.
//
// Failures of the grid or the platform are reported through Global::Message
// ("number: description in class 'clsTable'.") and the grid keeps the state
// it had reached. The two questions of the class go through the prompter.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

class QLineEdit;
class QKeyEvent;

namespace quarnel::platform {
class Prompter;
class TextFileReader;
class TextFileWriter;
} // namespace quarnel::platform

namespace quarnel::dialogs {

class FlexGrid;

class clsTable : public QObject {
public:
    explicit clsTable(platform::Prompter& prompter, QObject* parent = nullptr);

    // ---- Fields, set by the host around the attach -----------------------
    bool Copy = false;      // a row appended by Add copies the row above
    std::string Caption;    // the host's caption before the row's key; "" leaves it alone
    bool Fixed = false;     // the grid keeps its size when the host is resized
    bool SingleRow = false; // the grid's moves never go to the next row nor append one
    long Cols = 0;          // columns below this index are editable; set by the attach
    double Top = 0;         // offsets (pixels) added when the edit box is placed
    double Left = 0;
    long Min = 0;                 // the least number of rows, header included, Remove leaves
    long Max = 0;                 // the most rows, header included, Add makes; 0: no limit
    unsigned char ColString = 0;  // columns up to this index hold text, the rest numbers
    unsigned char RowString = 0;  // the number of rows at the top that hold text in every column
    bool MoveDownOnEnter = false; // Enter moves down a row, not right a column

    // ---- Events ------------------------------------------------------------
    std::function<void()> NewRecord;                               // after Add appended a row
    std::function<void(bool& cancel)> DeleteRecord;                // before Remove drops the row
    std::function<void(std::string& text, bool& cancel)> Validate; // before an edit is stored
    std::function<void()> Changed; // after a stored edit, a cleared cell, a paste
    // The column of the edit being stored (for Validate).
    long EditedColumn() const { return EditCol; }

    // ---- Operations --------------------------------------------------------
    // Attaches the table to `host` (its children "Table" and "txtEdit") and
    // sets Cols to the grid's column count.
    void Container(QWidget* host);
    // Opens the edit box over the current cell; its text is left as it is.
    void EditCell();
    // Removes the last row: nothing at Min rows or fewer; a last row holding
    // text is removed only after the user's OK.
    void Remove();
    // Appends a row numbered in column 0 (and copied from the row above with
    // Copy), unless Max rows are there already.
    void Add();
    // The whole grid as table text, then the end line.
    void SaveTable(platform::TextFileWriter& file);
    // The grid's rows replaced by the lines read up to the end line; the
    // header row count is kept.
    void ReadTable(platform::TextFileReader& file);
    void ClipboardCopy();
    // The clipboard's block pasted over the selection, repeated to fill it.
    void ClipboardPaste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Detach();
    bool GridKey(QKeyEvent& key);
    bool GridTyped(const QString& typed);
    bool BoxKey(QKeyEvent& key);
    void Place();
    void OpenWith(const std::string& text, bool selectAll);

    bool Validates();
    void Store(long row, long col, const std::string& text);
    // A key in the edit box or a click on the grid: the edit is stored and
    // the grid takes the focus; true when it was stored.
    bool Commit();
    // The edit box lost the focus (or the host closes while it is open).
    void CommitByFocusLoss();
    void Cancel();

    void MoveDownOrAppend();
    void Resize();
    void ShowCaption();

    bool IsDataCell(long row, long col) const;
    bool IsTextCell(long row, long col) const;
    bool IsEditableColumn(long col) const { return col < Cols; }
    long LastRow() const;
    long CurrentRow() const;
    long CurrentCol() const;
    void MoveTo(long row, long col);

    platform::Prompter& prompter_;
    QPointer<QWidget> Parent;
    QPointer<FlexGrid> Table;
    QPointer<QLineEdit> txtEdit;
    QMetaObject::Connection captionLink_;
    long EditRow = 0;
    long EditCol = 0;
    bool Committed = false;
};

} // namespace quarnel::dialogs
