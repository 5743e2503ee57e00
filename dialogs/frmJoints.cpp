#include "dialogs/frmJoints.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "dialogs/JointTable.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/frmDocument.h"

#include <QVBoxLayout>

namespace quarnel::dialogs {

namespace {
const Boundary kBoundary = Boundary::InClass("frmJoints");
}

frmJoints::frmJoints(shell::frmDocument& document)
    : TableToolWindow(document, "frmJoints"),
      joints_(std::make_unique<JointTable>(*document.Frame)) {
    setAttribute(Qt::WA_DeleteOnClose);
    AddButton("Добави", "Add", "Добавя ред в таблицата", "TABLE ADD",
              [this] { AddRow(); });
    AddButton("Изтрий", "Delete", "Изтрива ред от таблицата", "TABLE DELETE",
              [this] {
                  if (!LastRowInUse()) TableMan().Remove();
              });
    AddButton("Запис", "Save", "Запис на данните от таблицата", "TABLE SAVE",
              [this] { SaveJoints(); });
    Body().addWidget(&Grid(), 1);
    Guard(
        [&] {
            SetGrid(JointTable::Format, joints_->Rows());
            NewTableMan([this](clsTable& man) {
                man.ColString = 0;
                man.Caption = JointTable::Title;
                man.Copy = true;
                man.Min = 2;
                man.MoveDownOnEnter = false;
                // The window's layout sizes the grid to it.
                man.Fixed = true;
                man.NewRecord = [this] { SetSaved(false); };
                man.DeleteRecord = [this](bool& cancel) {
                    if (LastRowInUse())
                        cancel = true;
                    else
                        SetSaved(false);
                };
            });
            setWindowTitle(QString::fromUtf8("Възли - 1"));
            FitToGrid(400);
        },
        kBoundary);
}

frmJoints::~frmJoints() = default;

void frmJoints::showEvent(QShowEvent* event) {
    TableToolWindow::showEvent(event);
    Grid().setFocus();
}

bool frmJoints::LastRowInUse() const {
    return joints_->Use(Grid().Rows() - 1) >= 1;
}

std::string frmJoints::Title() const {
    return JointTable::Title;
}

bool frmJoints::SaveJoints() {
    return Guard(
        [&] {
            clsFrame& frame = *Document().Frame;
            joints_->Write(GridRows(), [this] { Document().BackUp(ekJointsElements); });
            frame.Refresh();
            SetSaved(true);
            return true;
        },
        kBoundary);
}

} // namespace quarnel::dialogs
