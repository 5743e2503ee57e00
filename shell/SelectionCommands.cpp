#include "shell/SelectionCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"
#include "view/clsView.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::shell {

namespace {

constexpr SelectionKinds AllKinds{true, true, true, true, true};

// The word of the prompts and messages for the kinds asked.
std::string KindWord(const SelectionKinds& kinds) {
    const int asked = kinds.lJoint + kinds.lElement + kinds.lPlate + kinds.lLayer + kinds.lMesher;
    if (asked == 1 && kinds.lJoint) return "възли:";
    if (asked == 1 && kinds.lElement) return "елементи:";
    if (asked == 1 && kinds.lPlate) return "площи:";
    return "обекти:";
}

void ReportSelected(const SelectionKinds& kinds, std::int32_t n) {
    Global::Message("Маркирани " + KindWord(kinds) + " " + std::to_string(n));
}

// While a selection input runs, only the kinds asked can be picked: the
// model is locked when none of its kinds is asked and picks only the asked
// ones, every drawing layer and the construction layer are locked unless
// asked. Every lock and pick filter is put back when the scope ends, on the
// objects the document still holds then.
class PickRestrictions {
public:
    PickRestrictions(frmDocument& document, const SelectionKinds& kinds) : document_(document) {
        if (clsFrame* frame = document.Frame.get()) {
            frame_ = frame;
            frameLocked_ = frame->Locked;
            filters_ = {frame->FilterJoints, frame->FilterElements, frame->FilterAreas};
        }
        for (const auto& layer : document.Layers)
            layerLocks_.emplace_back(layer.get(), layer->Locked());
        if (ConstructionLayer* mesher = document.Mesher.get()) {
            mesher_ = mesher;
            mesherLocked_ = mesher->Locked;
        }

        if (frame_ != nullptr) {
            if (!kinds.lJoint && !kinds.lElement && !kinds.lPlate) frame_->Locked = true;
            frame_->Filter(kinds.lJoint, kinds.lElement, kinds.lPlate);
        }
        if (!kinds.lLayer)
            for (const auto& [layer, locked] : layerLocks_)
                layer->SetLocked(true);
        if (mesher_ != nullptr && !kinds.lMesher) mesher_->Locked = true;
    }

    ~PickRestrictions() {
        if (frame_ != nullptr && document_.Frame.get() == frame_) {
            frame_->Locked = frameLocked_;
            frame_->Filter(filters_[0], filters_[1], filters_[2]);
        }
        for (const auto& layer : document_.Layers)
            for (const auto& [kept, locked] : layerLocks_)
                if (kept == layer.get()) layer->SetLocked(locked);
        if (mesher_ != nullptr && document_.Mesher.get() == mesher_) mesher_->Locked = mesherLocked_;
    }

    PickRestrictions(const PickRestrictions&) = delete;
    PickRestrictions& operator=(const PickRestrictions&) = delete;

private:
    frmDocument& document_;
    clsFrame* frame_ = nullptr;
    bool frameLocked_ = false;
    std::array<bool, 3> filters_{};
    std::vector<std::pair<DrawingLayer*, bool>> layerLocks_;
    ConstructionLayer* mesher_ = nullptr;
    bool mesherLocked_ = false;
};

} // namespace

SelectionCommands::SelectionCommands(frmDocument& document) : document_(document) {
    const auto own = [this, &document](const char* word, void (SelectionCommands::*command)()) {
        document.RegisterCommand(word, [this, command](const std::string&) { (this->*command)(); });
    };
    own("SELECTALL", &SelectionCommands::Command_SELECTALL);
    own("DESELECTALL", &SelectionCommands::Command_DESELECTALL);
    own("UNDO", &SelectionCommands::Command_UNDO);
    own("REDO", &SelectionCommands::Command_REDO);
    BindSelectMenu();
}

void SelectionCommands::BindSelectMenu() {
    // A menu item's routine runs inside the window's error handler.
    document_.BindMenuItem("mnuSelectPoint", [this] { SelectByPointing(); });
    document_.BindMenuItem("mnuSelectX", [this] { SelectByDirection(0); });
    document_.BindMenuItem("mnuSelectY", [this] { SelectByDirection(1); });
    constexpr std::pair<const char*, std::uint8_t> StructuralItems[] = {
        {"mnuSelectColumns", 3}, {"mnuSelectBeams", 2}, {"mnuSelectWalls", 4}, {"mnuSelectPlate", 1}};
    for (const auto& [item, type] : StructuralItems)
        document_.BindMenuItem(item, [this, type] { SelectStructuralType(type); });

    // The selection-by-list window, when the build has one.
    const auto& selectionList = document_.Main().Services().selectionList;
    if (!selectionList) return;
    constexpr std::pair<const char*, const char*> ListItems[] = {
        {"mnuSelectJoints", "JOI"}, {"mnuSelectElements", "ELE"}, {"mnuSelectType", "TYP"},
        {"mnuSelectMat", "MAT"},    {"mnuSelectSec", "SEC"},      {"mnuSelectOffsets", "OFF"},
        {"mnuSelectBeamType", "BEA"}};
    for (const auto& [item, key] : ListItems)
        document_.BindMenuItem(item, [this, key, &selectionList] {
            selectionList(document_, key);
            // The window does not wait: the view shows the beam types now.
            if (std::string(key) == "BEA") document_.View().Regen();
        });
}

std::int32_t SelectionCommands::CountSelected(const SelectionKinds& kinds) const {
    std::int32_t n = 0;
    if (const clsFrame* frame = document_.Frame.get()) {
        if (kinds.lJoint) n += Rows(frame->SelJoints);
        if (kinds.lElement) n += Rows(frame->SelElements);
        if (kinds.lPlate && frame->StructureType() == 2) n += Rows(frame->SelAreas);
    }
    if (kinds.lLayer)
        for (const auto& layer : document_.Layers)
            n += layer->SelCount();
    if (kinds.lMesher && document_.Mesher) n += document_.Mesher->SelCount();
    return n;
}

std::int32_t SelectionCommands::SelectObjects(const SelectionKinds& kinds) {
    std::int32_t n = 0;
    Guard([&] {
        n = CountSelected(kinds);
        if (n > 0) {
            ReportSelected(kinds, n);
            return;
        }
        const PickRestrictions restrictions(document_, kinds);
        if (document_.View().GetSelection("Маркирайте " + KindWord(kinds))) {
            n = CountSelected(kinds);
            ReportSelected(kinds, n);
        } else {
            Global::Message("Отказ от маркираното");
        }
    });
    return n;
}

void SelectionCommands::SelectByPointing() {
    const FreezeScope freeze(document_);
    if (document_.View().GetSelection("Маркирайте " + KindWord(AllKinds)))
        ReportSelected(AllKinds, CountSelected(AllKinds));
    else
        Global::Message("Отказ от маркираното");
}

void SelectionCommands::SelectStructuralType(std::uint8_t type) {
    if (ConstructionLayer* mesher = document_.Mesher.get()) {
        mesher->SetFilter(type);
        mesher->InvertFilter();
        mesher->SelectAll(true);
        mesher->SetFilter(0);
    }
    document_.View().Regen();
}

void SelectionCommands::SelectByDirection(int direction) {
    if (clsFrame* frame = document_.Frame.get())
        frame->QSelByProp(direction == 0 ? "DIR=0" : "DIR=1");
    document_.View().Regen();
}

void SelectionCommands::BackUp(std::int32_t what) {
    TakeCopies(what, false);
}

void SelectionCommands::BackUpWithSettings(std::int32_t what) {
    TakeCopies(what, true);
}

void SelectionCommands::TakeCopies(std::int32_t what, bool settings) {
    Guard([&] {
        backingUp_ = true;
        struct Taken {
            bool& flag;
            ~Taken() { flag = false; }
        } taken{backingUp_};
        ForgetParts();
        if (settings) parts_.settings = CurrentSettings();
        for (const auto& layer : document_.Layers) {
            const bool visible = layer->Visible(), locked = layer->Locked();
            if (settings) {
                // The edit changes the layer's switches with its contents:
                // the copy is taken of the layer opened.
                layer->SetVisible(true);
                layer->SetLocked(false);
            }
            layer->BackUp();
            layer->SetVisible(visible);
            layer->SetLocked(locked);
            // Else a hidden or locked layer takes no copy: UNDO leaves it alone.
            if (settings || (visible && !locked)) parts_.layers.push_back(layer.get());
        }
        if (ConstructionLayer* mesher = document_.Mesher.get()) {
            mesher->BackUp();
            parts_.mesher = true;
        }
        CopyTaken(true);
        if (clsFrame* frame = document_.Frame.get()) {
            frame->BackUp(what);
            // Nor does a hidden or locked model: the copy it holds is older.
            parts_.model = frame->Visible && !frame->Locked;
            if (!parts_.model) frame->ForgetBackUp();
        }
    });
}

void SelectionCommands::CopyTaken(bool edit) {
    document_.undoAvailable_ = true;
    document_.redoAvailable_ = false;
    if (edit) document_.saved_ = false;
}

void SelectionCommands::CopiedAlone(const clsFrame& frame) {
    if (backingUp_) return;
    ForgetParts();
    parts_.model = true;
    // A pick changes the selection only; every other copy precedes an edit.
    CopyTaken(frame.UndoKind() != ekSelection);
}

void SelectionCommands::CopiedAlone(const DrawingLayer& layer) {
    if (backingUp_) return;
    ForgetParts();
    parts_.layers.push_back(&layer);
    if (document_.Frame) document_.Frame->ForgetBackUp();
    // A pick or a grip edit: the layer cannot tell, and a lost edit costs
    // more than a question too many when the document closes.
    CopyTaken(true);
}

void SelectionCommands::CopiedAlone(const ConstructionLayer&) {
    if (backingUp_) return;
    ForgetParts();
    parts_.mesher = true;
    if (document_.Frame) document_.Frame->ForgetBackUp();
    // The layer copies itself alone only before it is edited alone (a
    // point dragged, a value given to its selected elements).
    CopyTaken(true);
}

void SelectionCommands::LayerJoined(const DrawingLayer& layer) {
    if (std::ranges::find(parts_.made, &layer) == parts_.made.end())
        parts_.made.push_back(&layer);
}

void SelectionCommands::LayerLeft(const DrawingLayer& layer) {
    std::erase(parts_.layers, &layer);
    std::erase(parts_.made, &layer);
}

void SelectionCommands::ForgetParts() {
    parts_ = {};
    madeOut_.clear();
}

void SelectionCommands::ExchangeMadeLayers(bool undo) {
    if (undo) {
        for (const DrawingLayer* layer : parts_.made)
            if (std::unique_ptr<DrawingLayer> out = document_.TakeLayerOut(layer))
                madeOut_.push_back(std::move(out));
        return;
    }
    for (std::unique_ptr<DrawingLayer>& layer : madeOut_)
        document_.PutLayerBack(std::move(layer));
    madeOut_.clear();
    // In the drawing order the INSERT or DXFIN left.
    document_.SetViewers();
}

SelectionCommands::Settings SelectionCommands::CurrentSettings() const {
    Settings settings;
    if (const ConstructionLayer* mesher = document_.Mesher.get()) {
        settings.layerVisible = mesher->Visible;
        settings.layerLocked = mesher->Locked;
        settings.cases = mesher->GetCases();
        settings.combos = mesher->GetCombos();
        settings.massCombo = mesher->MassCombo;
    }
    if (const clsFrame* frame = document_.Frame.get()) {
        settings.jointLabels = frame->JointLabels;
        settings.elementLabels = frame->ElementLabels;
    }
    for (const auto& layer : document_.Layers)
        settings.layers.push_back({layer.get(), layer->Visible(), layer->Locked(), layer->Color(),
                                   layer->FillColor(), layer->FillStyle()});
    return settings;
}

void SelectionCommands::SetSettings(const Settings& settings) {
    if (ConstructionLayer* mesher = document_.Mesher.get()) {
        mesher->Visible = settings.layerVisible;
        mesher->Locked = settings.layerLocked;
        mesher->SetCases(settings.cases);
        mesher->SetCombos(settings.combos);
        mesher->MassCombo = settings.massCombo;
        // A locked layer is drawn faded.
        mesher->InitColors();
    }
    if (clsFrame* frame = document_.Frame.get()) {
        frame->JointLabels = settings.jointLabels;
        frame->ElementLabels = settings.elementLabels;
    }
    for (const LayerSettings& kept : settings.layers)
        for (const auto& layer : document_.Layers)
            if (layer.get() == kept.layer) {
                layer->SetVisible(kept.visible);
                layer->SetLocked(kept.locked);
                layer->SetColor(kept.color);
                layer->SetFillColor(kept.fillColor);
                layer->SetFillStyle(kept.fillStyle);
            }
    document_.SetLayerLock();
}

void SelectionCommands::Command_SELECTALL() {
    Guard([&] {
        if (document_.MenuItemEnabled("mnuSelectAll")) SelectEverything(true);
    });
}

void SelectionCommands::Command_DESELECTALL() {
    Guard([&] {
        if (document_.MenuItemEnabled("mnuDeselectAll") &&
            CountSelected(AllKinds) > 0)
            SelectEverything(false);
    });
}

void SelectionCommands::SelectEverything(bool select) {
    BackUp(ekSelection);
    if (document_.Mesher) document_.Mesher->SelectAll(select);
    for (const auto& layer : document_.Layers)
        select ? layer->SelectAll() : layer->DeSelectAll();
    if (clsFrame* frame = document_.Frame.get()) select ? frame->SelectAll() : frame->DeSelectAll();
    document_.View().Regen();
}

void SelectionCommands::Command_UNDO() {
    if (document_.DrawingPlate()) {
        Guard([&] {
            if (document_.MenuItemEnabled("mnuEditUndo")) UndoPlateCorner();
        });
        return;
    }
    Exchange(true);
}

void SelectionCommands::UndoPlateCorner() {
    view::clsView& view = document_.View();
    if (ConstructionLayer* mesher = document_.Mesher.get()) {
        float x = 0, y = 0;
        // Element 0 and corner 0: the last corner of the last element.
        if (mesher->UndoPointToElement(0, x, y, 0)) {
            // The rubber band starts again from the corner now last.
            view.SetOLDX(x);
            view.SetOLDY(y);
        } else {
            // No corner left: PLATE drops the outline as on ESC.
            view.Cancel();
        }
    }
    view.Regen();
}

void SelectionCommands::Command_REDO() {
    Exchange(false);
}

void SelectionCommands::Exchange(bool undo) {
    Guard([&] {
        if (!document_.MenuItemEnabled(undo ? "mnuEditUndo" : "mnuEditRedo")) return;
        if (!(undo ? document_.undoAvailable_ : document_.redoAvailable_)) {
            Global::Message(undo ? "Възможен е само един отказ."
                                 : "Възможно е само едно повторение.");
            return;
        }
        document_.undoAvailable_ = !undo;
        document_.redoAvailable_ = undo;
        document_.saved_ = false;
        // Only the parts the last copy was taken of: the others' copies
        // belong to older edits.
        if (clsFrame* frame = document_.Frame.get(); frame && parts_.model)
            undo ? frame->Undo() : frame->Redo();
        std::optional<Settings> now;
        if (parts_.settings) now = CurrentSettings();
        ExchangeMadeLayers(undo);
        for (const auto& layer : document_.Layers) {
            if (std::ranges::find(parts_.layers, layer.get()) == parts_.layers.end()) continue;
            // With the switches swapped too, the layer is opened for its
            // contents, whatever the edit left of its switches.
            if (now) {
                layer->SetVisible(true);
                layer->SetLocked(false);
            }
            undo ? layer->Undo() : layer->Redo();
        }
        if (ConstructionLayer* mesher = document_.Mesher.get(); mesher && parts_.mesher)
            undo ? mesher->Undo() : mesher->Redo();
        if (now) {
            // The layers REDO puts back keep the switches of their edit.
            SetSettings(*parts_.settings);
            parts_.settings = std::move(*now);
        }
        document_.View().Change();
        if (document_.Frame) document_.Frame->Refresh();
    });
}

} // namespace quarnel::shell
