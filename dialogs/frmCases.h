// "Товарни състояния": the load-case table. One row per case of the open
// document: its number, its name and its self-weight factor K. "Запис"
// writes the list to the model and to the construction layer and brings
// the layer's combination factors into line with the model's (which keeps
// the factors of the cases that remain, by number); "Комбинации" saves and
// goes on to the combination table.
//
// A case is stored as its name, a TAB and the text of its K cell (possibly
// empty). At least one case stays; a frame of a building system keeps its
// three built-in cases "E", "W" and "T".
//
// A tool window filled when it opens and deleted when it closes; `Show`
// opens it without waiting, `ShowModal` over a load dialog, returning once
// it has closed.
#pragma once

#include "dialogs/TableToolWindow.h"

#include <string>
#include <vector>

namespace quarnel::dialogs {

class frmCases : public TableToolWindow {
    Q_OBJECT

public:
    explicit frmCases(shell::frmDocument& document);

    static void Show(shell::frmDocument& document);
    static void ShowModal(shell::frmDocument& document, QWidget& owner);

    // The case texts of the grid, entries 1..n (entry 0 empty).
    std::vector<std::string> GridCases() const;
    bool SaveCases();
    // Saves, then the combination table takes this window's place.
    void GoToCombinations();

protected:
    std::string Title() const override;
    bool Save() override { return SaveCases(); }
    bool LastRowInUse() const override { return false; }
    void showEvent(QShowEvent* event) override;
};

} // namespace quarnel::dialogs
