#include "shell/SelectionCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "shell/frmDocument.h"
#include "view/clsView.h"

#include <string>

namespace quarnel::shell {

SelectionCommands::SelectionCommands(frmDocument& document) : document_(document) {
    const auto own = [this, &document](const char* word, void (SelectionCommands::*command)()) {
        document.RegisterCommand(word, [this, command](const std::string&) { (this->*command)(); });
    };
    own("SELECTALL", &SelectionCommands::Command_SELECTALL);
    own("DESELECTALL", &SelectionCommands::Command_DESELECTALL);
    own("UNDO", &SelectionCommands::Command_UNDO);
    own("REDO", &SelectionCommands::Command_REDO);
}

std::int32_t SelectionCommands::CountSelected(bool joints, bool elements, bool plates, bool layers,
                                              bool mesher) const {
    std::int32_t n = 0;
    if (const clsFrame* frame = document_.Frame.get()) {
        if (joints) n += Rows(frame->SelJoints);
        if (elements) n += Rows(frame->SelElements);
        if (plates && frame->StructureType() == 2) n += Rows(frame->SelAreas);
    }
    if (layers)
        for (const auto& layer : document_.Layers)
            n += layer->SelCount();
    if (mesher && document_.Mesher) n += document_.Mesher->SelCount();
    return n;
}

void SelectionCommands::BackUp(std::int32_t what) {
    Guard([&] {
        for (const auto& layer : document_.Layers)
            layer->BackUp();
        if (document_.Mesher) document_.Mesher->BackUp();
        document_.redoAvailable_ = false;
        document_.undoAvailable_ = true;
        document_.saved_ = false;
        if (document_.Frame) document_.Frame->BackUp(what);
    });
}

void SelectionCommands::Command_SELECTALL() {
    Guard([&] {
        if (document_.MenuItemEnabled("mnuSelectAll")) SelectEverything(true);
    });
}

void SelectionCommands::Command_DESELECTALL() {
    Guard([&] {
        if (document_.MenuItemEnabled("mnuDeselectAll") &&
            CountSelected(true, true, true, true, true) > 0)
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
    Exchange(true);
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
        if (clsFrame* frame = document_.Frame.get()) undo ? frame->Undo() : frame->Redo();
        for (const auto& layer : document_.Layers)
            undo ? layer->Undo() : layer->Redo();
        if (ConstructionLayer* mesher = document_.Mesher.get())
            undo ? mesher->Undo() : mesher->Redo();
        document_.View().Change();
        if (document_.Frame) document_.Frame->Refresh();
    });
}

} // namespace quarnel::shell
