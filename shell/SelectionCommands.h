#pragma once

#include <cstdint>

namespace quarnel::shell {

class frmDocument;
struct SelectionKinds;

// The document window's selection and one-level undo: SELECTALL and
// DESELECTALL over the model, the drawing layers and the construction layer,
// the selection service of the editing commands and tool windows, the Select
// menu, the document-wide undo copy and the commands UNDO and REDO, which
// swap the document with it. Each command does nothing while its menu item
// is disabled.
class SelectionCommands {
public:
    // Adds the commands to the document window's command table and binds
    // the Select menu.
    explicit SelectionCommands(frmDocument& document);

    // An existing selection of the kinds is taken as it is; otherwise the
    // user picks with only the kinds asked pickable, and every lock and pick
    // filter is put back however the input ends. The number of selected
    // objects of the kinds, 0 when the user cancelled.
    std::int32_t SelectObjects(const SelectionKinds& kinds);

    // The undo copy of every drawing layer, the construction layer and the
    // model's tables of the edit kind (clsFrame EditKind); the document is
    // changed from here on.
    void BackUp(std::int32_t what);

    void Command_SELECTALL();
    // Nothing at all while nothing is selected: no undo copy is taken.
    void Command_DESELECTALL();
    // While PLATE collects an outline: its last corner taken back instead.
    void Command_UNDO();
    void Command_REDO();

private:
    // The selected objects of the kinds asked: model joints, model elements,
    // model plate areas, drawing-layer objects, construction-layer elements.
    std::int32_t CountSelected(const SelectionKinds& kinds) const;
    // Adds the construction layer's elements of one type (1 plate, 2 beam,
    // 3 column, 4 wall) to its selection.
    void SelectStructuralType(std::uint8_t type);
    // The model's elements nearer the X axis (direction 0) or the Y axis (1).
    void SelectByDirection(int direction);
    // Picks that add to the selection, every kind pickable.
    void SelectByPointing();
    void BindSelectMenu();
    // Selects or deselects all there is, under one undo copy of the selection.
    void SelectEverything(bool select);
    // UNDO (true) or REDO: the model, every drawing layer and the
    // construction layer swap with their undo copies, and the view shows it.
    void Exchange(bool undo);
    // The last corner of the plate outline being entered taken back; the
    // undo copies and flags stay as they are.
    void UndoPlateCorner();

    frmDocument& document_;
};

} // namespace quarnel::shell
