#pragma once

#include <string>

namespace quarnel::shell {

class frmDocument;

// The commands of the Edit menu that change what is selected: DELETE; the
// fixed route of MOVE, ROTATE, SCALE and MIRROR; REPLICATE; OFFSET;
// MATCHPROP; and the items that copy the selected elements into the model's
// buffer and paste them back shifted. Each freezes the other commands while
// it waits for the user and does nothing while its menu item is disabled; a
// dialog that is not part of the build leaves its command out (its menu
// item and button then stay disabled).
class EditingCommands {
public:
    // Adds the commands to the document window's command table and binds
    // the copy and paste items.
    explicit EditingCommands(frmDocument& document);

    // Deletes every selected object under one undo copy of everything; the
    // model keeps the elements that plate areas still use.
    void Command_DELETE();
    // The selected joints, drawing-layer objects and construction-layer
    // elements (elements move with their joints) are transformed once, in
    // place, by the operation of the line's word.
    void Command_TRANSFORM(const std::string& line);
    // The replication dialog over a selection of every kind.
    void Command_REPLICATE();
    // Parallel copies of the selected layer objects at a typed distance, on
    // the side of a picked point. Only the current drawing layer takes part;
    // the selection of the others stays. No undo copy of its own.
    void Command_OFFSET();
    // The match-properties dialog from one source element to the target
    // elements, both picked unless exactly one element is selected.
    void Command_MATCHPROP();
    void CopyElements();
    // Asks "DX;DY" and adds a shifted copy of every buffered element; no
    // undo copy.
    void PasteElements();

private:
    frmDocument& document_;
};

} // namespace quarnel::shell
