// "Етажи": the storey links of the building frame open in the document
// window. Row i is storey i: its number, then the joints tied to that
// storey's floor, left to right, under the joined heading "Възли". Every
// key typed into the grid and every stored edit make the table unsaved, and
// closing it then asks "Запис на данни?".
//
// "Добави" appends an empty storey, "Изтрий" drops the last storey (at least
// one stays; nothing is asked), "Запис" replaces the frame's storey links
// with the grid. A frame without storey links opens with one empty storey,
// not yet saved. A storey saves at most 50 joints: the 51st column is there
// to show a storey that holds more, and such a storey is refused by name.
//
// A tool window owned by the main window, gone once closed.
#pragma once

#include "project/windows/LinkToolWindow.h"

namespace quarnel::project {

class frmFloors : public LinkToolWindow {
    Q_OBJECT

public:
    explicit frmFloors(shell::frmDocument& document);

    static void Show(shell::frmDocument& document);

    void AddStoreyRow();
    void DeleteStoreyRow();
    // True when the grid was read (and saved, or emptied the links).
    bool SaveFloors();

protected:
    bool Save() override { return SaveFloors(); }
};

} // namespace quarnel::project
