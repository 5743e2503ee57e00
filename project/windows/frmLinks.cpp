/*
 * Edits the group links of a frame in a grid of one row a link, with the removal of rows left to
 * the table editor and the reading of the grid to LinkToolWindow.
 */
#include "project/windows/frmLinks.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "shell/frmDocument.h"

namespace quarnel::project {

namespace {
constexpr const char* kTitle = "Групови връзки";
} // namespace

frmLinks::frmLinks(shell::frmDocument& document)
    : LinkToolWindow(document, "frmLinks", kTitle, LinkTable::Groups(), true) {
    AddButtons([this] { AddRow(); }, [this] { TableMan().Remove(); }, [this] { SaveLinks(); });
    dialogs::FlexGrid& grid = Grid();
    if (grid.Rows() == grid.FixedRows()) {
        // This row goes straight into the grid, not through AddRow as the button's does.
        grid.AddItem("1");
        grid.SetCurrent(1, 1);
    }
    PlaceCentred(474, 224);
}

void frmLinks::Show(shell::frmDocument& document) {
    (new frmLinks(document))->show();
}

bool frmLinks::SaveLinks() {
    const std::optional<LinkTable::Links> links = WriteGrid();
    if (!links) return false;
    // No links written counts as success, but the saved mark and the frame's display are left
    // alone.
    if (Rows(*links) == 0) return true;
    for (std::int32_t link = 1; link <= Rows(*links); ++link)
        Global::Message("Данни за групови връзки записани.");
    SetSaved(true);
    Document().Frame->Refresh();
    return true;
}

} // namespace quarnel::project
