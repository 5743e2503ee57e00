// What the two link tables of a building frame share: the grid of the
// frame's storey links or group links, with the joined heading "Възли" over
// the joint columns, edited through the grid-table class, and their saving.
//
// A save reads the whole grid first; a row that cannot be saved is reported
// by its name and the frame keeps its links, the window its grid. When the
// grid holds other links than the frame, the document's undo copy is taken
// (it holds both kinds of links, so UNDO brings the old ones back, and the
// document counts as changed) and the frame's links are replaced.
#pragma once

#include "dialogs/TableToolWindow.h"
#include "project/LinkTable.h"

#include <functional>
#include <optional>
#include <string>

namespace quarnel::project {

class LinkToolWindow : public dialogs::TableToolWindow {
    Q_OBJECT

protected:
    // The grid filled from the document's frame; `copy`: a new row repeats
    // the row above.
    LinkToolWindow(shell::frmDocument& document, const char* name, const char* title,
                   const LinkTable& table, bool copy);

    // The toolbar: "Добави", "Изтрий" and "Запис" with their tool tips.
    void AddButtons(std::function<void()> add, std::function<void()> remove,
                    std::function<void()> save);

    std::string Title() const override { return title_; }
    bool LastRowInUse() const override { return false; }
    void showEvent(QShowEvent* event) override;

    // The grid read and put into the frame; the links saved (none when a
    // single row without joints empties them), nothing after a reported
    // failure.
    std::optional<LinkTable::Links> WriteGrid();

private:
    const char* title_;
    LinkTable table_;
};

} // namespace quarnel::project
