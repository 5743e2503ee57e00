// "Групови връзки": the group links of the building frame open in the
// document window, by which it is tied to another frame of its group. One
// row a link: its row number, the number of the project link ("Връзка"),
// the link's position X along the frame, then the joints it ties, left to
// right, under the joined heading "Възли" (at most 50). Every key typed into
// the grid, every stored edit and every row added or removed make the table
// unsaved, and closing it then asks "Запис на данни?".
//
// "Добави" appends a copy of the last row, "Изтрий" removes the last row
// (after asking when it holds anything; at least one row stays), "Запис"
// replaces the frame's group links with the grid and reports every link
// saved. A frame without group links opens with one empty row, saved.
//
// A tool window owned by the main window, gone once closed.
#pragma once

#include "project/windows/LinkToolWindow.h"

namespace quarnel::project {

class frmLinks : public LinkToolWindow {
    Q_OBJECT

public:
    explicit frmLinks(shell::frmDocument& document);

    static void Show(shell::frmDocument& document);

    // True when the grid was read (and saved, or emptied the links).
    bool SaveLinks();

protected:
    bool Save() override { return SaveLinks(); }
};

} // namespace quarnel::project
