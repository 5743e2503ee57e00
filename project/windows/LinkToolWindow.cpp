/*
 * Shows one table of a frame's links in a grid and writes the edited grid back to the frame. The
 * constructor fills the grid through the given LinkTable and hands it to a table manager with this
 * window's callbacks; WriteGrid goes the other way, from grid to frame. Both work inside Guard,
 * under a boundary named after the window. Derived windows supply the table and the toolbar
 * actions.
 */
#include "project/windows/LinkToolWindow.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/frmDocument.h"

#include <QVBoxLayout>

#include <utility>

namespace quarnel::project {

LinkToolWindow::LinkToolWindow(shell::frmDocument& document, const char* name, const char* title,
                               const LinkTable& table, bool copy)
    : TableToolWindow(document, name), title_(title), table_(table) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(title) + " - 1");
    Body().addWidget(&Grid(), 1);
    Guard(
        [&] {
            SetGrid(table_.Format(), table_.Rows(*document.Frame));
            dialogs::FlexGrid& grid = Grid();
            // Joins row 0 from the first joint column to the last: with FirstJoint() 2 and 8
            // columns, one cell covers 6 columns.
            grid.setSpan(0, table_.FirstJoint(), 1, grid.Cols() - table_.FirstJoint());
            NewTableMan([this, copy](dialogs::clsTable& man) {
                man.ColString = 0;
                man.Caption = title_;
                man.Copy = copy;
                man.Min = 2;
                // The window's layout sizes the grid to it.
                man.Fixed = true;
                man.NewRecord = [this] { SetSaved(false); };
                man.DeleteRecord = [this](bool& cancel) { DeleteUnusedLastRow(cancel); };
            });
        },
        Boundary::InClass(name));
}

void LinkToolWindow::AddButtons(std::function<void()> add, std::function<void()> remove,
                                std::function<void()> save) {
    AddButton("Добави", "Add", "Добавя ред в таблицата", "TABLE ADD", std::move(add));
    AddButton("Изтрий", "Delete", "Изтрива ред от таблицата", "TABLE DELETE", std::move(remove));
    AddButton("Запис", "Save", "Запис на данните от таблицата", "TABLE SAVE", std::move(save));
}

void LinkToolWindow::showEvent(QShowEvent* event) {
    TableToolWindow::showEvent(event);
    // Focus goes to the grid after the base class has handled the event, so keys reach the table
    // at once.
    Grid().setFocus();
}

std::optional<LinkTable::Links> LinkToolWindow::WriteGrid() {
    return Guard(
        [&]() -> std::optional<LinkTable::Links> {
            clsFrame& frame = *Document().Frame;
            LinkTable::Links links = table_.Read(GridRows(), frame.JointCount());
            if (!table_.Holds(frame, links)) {
                // The undo copy must come before Put, or it would hold the new links instead of
                // the old ones.
                Document().BackUp(ekJointsElements);
                table_.Put(frame, links);
            }
            return links;
        },
        Boundary::InClass(objectName().toStdString()));
}

} // namespace quarnel::project
