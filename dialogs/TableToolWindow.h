// What the table tool windows share: a toolbar, the grid "Table" with its
// in-cell editor "txtEdit" driven by the grid-table class (`TableMan`), the
// saved flag, and the closing question.
//
// The saved flag is true while the grid holds nothing the model lacks. A key
// pressed in the grid, an edit stored by the in-cell editor (however it was
// opened), a paste, an appended and a removed row make it false. Closing an
// unsaved window asks "Запис на данни?" (Yes, No, Cancel) titled with the
// table's title: Yes saves, Cancel keeps the window open, No drops the grid.
//
// A tool window: the main window closes it with the others; owned by the
// main window, not in the task bar.
#pragma once

#include "dialogs/TableText.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QHBoxLayout;
class QLineEdit;
class QToolBar;
class QVBoxLayout;

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::dialogs {

class clsTable;
class FlexGrid;
class RowMarker;

class TableToolWindow : public QWidget {
    Q_OBJECT

public:
    bool Saved() const { return saved_; }

    FlexGrid& Grid() const { return *Table_; }
    clsTable& TableMan() const { return *TableMan_; }

protected:
    TableToolWindow(shell::frmDocument& document, const char* name);
    ~TableToolWindow() override;

    // The table's title: the closing question's title.
    virtual std::string Title() const = 0;
    // Writes the grid into the model; false when it failed (reported).
    virtual bool Save() = 0;
    // After a close that was not cancelled.
    virtual void Closed() {}
    // The closing question was answered Yes and the save went through.
    virtual void SavedOnClose() {}
    // Something uses the last row: it cannot be removed, and Backspace in
    // the grid refuses without a word (before the table class's question).
    virtual bool LastRowInUse() const = 0;

    // A toolbar button: caption, object name (its key), tool tip and the
    // picture's key (shell/CommandIcons). Every button first closes the
    // in-cell editor.
    QAction* AddButton(const char* caption, const char* key, const char* tip, const char* picture,
                       std::function<void()> handler);

    // The table class's DeleteRecord for tables whose rows objects use: a
    // used last row stays (silently); otherwise the table is unsaved and a
    // cursor on the last row moves one up before the row goes.
    void DeleteUnusedLastRow(bool& cancel);
    // "Add": a row appended at the end, and the cursor on it.
    void AddRow();
    // The grid's header and widths from the format string, and its rows.
    void SetGrid(const std::string& format, const TableText::Block& rows);
    // Every data row of the grid, label first.
    TableText::Block GridRows() const;
    // A new grid-table object attached to this window, with the handlers of
    // the saved flag; the caller sets its fields first through `setUp`.
    void NewTableMan(const std::function<void(clsTable&)>& setUp);
    void SetSaved(bool saved) { saved_ = saved; }
    // The row marker and the grid, side by side, as the body's row; the
    // caller may add more to the row.
    QHBoxLayout& AddMarkedGrid();
    RowMarker* Marker() const { return marker_; }
    // Double-clicks in the grid reach this window's eventFilter (through the
    // grid's viewport) before the table class; call after NewTableMan.
    void WatchGridClicks();
    // Shows the window modally over `owner` and returns once it has closed;
    // the window deletes itself on closing.
    static void RunModal(TableToolWindow* window, QWidget& owner);
    // Sizes the window to the grid's columns (at most 1000 pixels wide) and
    // the height, and puts it in the middle of the screen.
    void FitToGrid(int height);
    // Gives the window that size and puts it in the middle of the screen.
    void PlaceCentred(int width, int height);

    shell::frmDocument& Document() const { return document_; }
    QVBoxLayout& Body() const { return *body_; }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    shell::frmDocument& document_;
    QToolBar* tbr_ = nullptr;
    FlexGrid* Table_ = nullptr;
    QLineEdit* txtEdit_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    RowMarker* marker_ = nullptr;
    std::unique_ptr<clsTable> TableMan_;
    bool saved_ = true;
};

} // namespace quarnel::dialogs
