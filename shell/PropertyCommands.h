#pragma once

namespace quarnel::shell {

class frmDocument;

// The commands that give the model's joints, elements and plate areas their
// properties. MATERIAL, ZONES, SPRING, SUPPORT, TYPE and PLATETHICKNESS set
// which labels the model shows and which kinds of objects a pick may take,
// and open the tool window in which the user assigns the property; a window
// that is not part of the build leaves its command out (its menu item and
// button then stay disabled). SWAP and WINKLER change the selected elements
// themselves. Each does nothing while its menu item is disabled.
class PropertyCommands {
public:
    // Adds the commands to the document window's command table.
    explicit PropertyCommands(frmDocument& document);

    void Command_MATERIAL();
    void Command_ZONES();
    void Command_SPRING();
    void Command_SUPPORT();
    void Command_TYPE();
    void Command_PLATETHICKNESS();
    // Reverses the selected elements (picked when none is selected), under
    // an undo copy of the elements.
    void Command_SWAP();
    // Asks the Winkler constant of the selected elements (picked when none
    // is selected); no undo copy. Every kind of object is pickable again
    // afterwards.
    void Command_WINKLER();

private:
    frmDocument& document_;
};

} // namespace quarnel::shell
