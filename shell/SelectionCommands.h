#pragma once

#include <cstdint>

namespace quarnel::shell {

class frmDocument;

// The document window's selection and one-level undo: SELECTALL and
// DESELECTALL over the model, the drawing layers and the construction layer,
// the document-wide undo copy and the commands UNDO and REDO, which swap the
// document with it. Each command does nothing while its menu item is
// disabled.
class SelectionCommands {
public:
    // Adds the commands to the document window's command table.
    explicit SelectionCommands(frmDocument& document);

    // The undo copy of every drawing layer, the construction layer and the
    // model's tables of the edit kind (clsFrame EditKind); the document is
    // changed from here on.
    void BackUp(std::int32_t what);

    void Command_SELECTALL();
    // Nothing at all while nothing is selected: no undo copy is taken.
    void Command_DESELECTALL();
    void Command_UNDO();
    void Command_REDO();

private:
    // The selected objects of the kinds asked: model joints, model elements,
    // model plate areas, drawing-layer objects, construction-layer elements.
    std::int32_t CountSelected(bool joints, bool elements, bool plates, bool layers,
                               bool mesher) const;
    // Selects or deselects all there is, under one undo copy of the selection.
    void SelectEverything(bool select);
    // UNDO (true) or REDO: the model, every drawing layer and the
    // construction layer swap with their undo copies, and the view shows it.
    void Exchange(bool undo);

    frmDocument& document_;
};

} // namespace quarnel::shell
