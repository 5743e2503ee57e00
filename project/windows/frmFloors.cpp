/*
 * Edits the storey links of a frame in a grid of one row a storey, on top of what LinkToolWindow
 * provides for reading and writing the grid.
 */
#include "project/windows/frmFloors.h"

#include "dialogs/FlexGrid.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "shell/frmDocument.h"

namespace quarnel::project {

namespace {
constexpr const char* kTitle = "Етажи";
} // namespace

frmFloors::frmFloors(shell::frmDocument& document)
    : LinkToolWindow(document, "frmFloors", kTitle, LinkTable::Storeys(), false) {
    AddButtons([this] { AddStoreyRow(); }, [this] { DeleteStoreyRow(); }, [this] { SaveFloors(); });
    if (Grid().Rows() == Grid().FixedRows()) AddStoreyRow();
    PlaceCentred(489, 337);
}

void frmFloors::Show(shell::frmDocument& document) {
    (new frmFloors(document))->show();
}

void frmFloors::AddStoreyRow() {
    AddRow();
}

void frmFloors::DeleteStoreyRow() {
    // With a single storey row left nothing happens, so the shortening below cannot empty the
    // grid.
    if (Grid().Rows() - Grid().FixedRows() < 2) return;
    bool cancel = false;
    DeleteUnusedLastRow(cancel);
    Grid().SetRows(Grid().Rows() - 1);
}

bool frmFloors::SaveFloors() {
    const std::optional<LinkTable::Links> links = WriteGrid();
    if (!links) return false;
    // With no links written the call still succeeds, but the saved mark, the refresh and the
    // message are passed over.
    if (Rows(*links) == 0) return true;
    SetSaved(true);
    Document().Frame->Refresh();
    Global::Message("Данни за етажи записани.");
    return true;
}

} // namespace quarnel::project
