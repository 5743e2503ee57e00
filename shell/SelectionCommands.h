#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class clsFrame;

namespace quarnel::shell {

class ConstructionLayer;
class DrawingLayer;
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
    // The same, for an edit that also changes the construction layer's
    // Visible, Locked, load cases, combination factors and mass combination,
    // the model's label codes or the drawing layers' Visible, Locked,
    // colours and fill: UNDO and REDO swap these with the contents, and
    // every drawing layer takes its copy, hidden and locked ones too.
    void BackUpWithSettings(std::int32_t what);
    // One part of the document took an undo copy by itself (a pick in the
    // model, an edit in a drawing layer, a drag in the construction layer):
    // the copies of the other parts belong to older edits, and UNDO leaves
    // those parts alone until the next document-wide copy.
    void CopiedAlone(const clsFrame& frame);
    void CopiedAlone(const DrawingLayer& layer);
    void CopiedAlone(const ConstructionLayer& layer);
    // A layer joined the document: made by the edit under way, UNDO takes
    // it out of the document and REDO puts it back. A layer that left the
    // document is no part any more.
    void LayerJoined(const DrawingLayer& layer);
    void LayerLeft(const DrawingLayer& layer);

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
    // Undo is now available and redo not; a copy that precedes an edit
    // also marks the document changed.
    void CopyTaken(bool edit);

    // The undo copy of every part; with `settings` of every drawing layer,
    // the hidden and locked ones opened for it, and the settings kept.
    void TakeCopies(std::int32_t what, bool settings);

    // What BackUpWithSettings keeps of a drawing layer.
    struct LayerSettings {
        const DrawingLayer* layer = nullptr;
        bool visible = true, locked = false;
        std::int32_t color = 0, fillColor = 0;
        std::uint8_t fillStyle = 0;
    };
    // What BackUpWithSettings keeps besides the contents.
    struct Settings {
        bool layerVisible = true, layerLocked = false;
        std::vector<std::string> cases;
        std::vector<std::vector<float>> combos;
        std::int32_t massCombo = 0;
        std::uint8_t jointLabels = 0, elementLabels = 0;
        std::vector<LayerSettings> layers;
    };
    Settings CurrentSettings() const;
    void SetSettings(const Settings& settings);

    // The parts of the document whose undo copies the last copy took, and
    // the layers the edit under it made.
    struct UndoParts {
        bool model = false, mesher = false;
        std::vector<const DrawingLayer*> layers, made;
        std::optional<Settings> settings;
    };
    // A new last copy: the parts of the one before are forgotten, and so
    // are the layers UNDO took out of the document.
    void ForgetParts();
    // UNDO takes the layers the edit made out of the document, REDO puts
    // them back.
    void ExchangeMadeLayers(bool undo);

    frmDocument& document_;
    UndoParts parts_;
    // The layers the edit under the last copy made, while UNDO keeps them
    // out of the document.
    std::vector<std::unique_ptr<DrawingLayer>> madeOut_;
    // A document-wide copy is being taken: the parts' own Changed events
    // are part of it.
    bool backingUp_ = false;
};

} // namespace quarnel::shell
