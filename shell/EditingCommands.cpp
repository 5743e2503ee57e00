#include "shell/EditingCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/CommandInputs.h"
#include "shell/CommandProtocol.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"
#include "view/clsView.h"

#include <optional>

namespace quarnel::shell {

namespace {

// The undo kinds (clsFrame EditKind) these commands take.
constexpr std::int32_t EditElements = 7;
constexpr std::int32_t EditEverything = 10;
constexpr std::int32_t EditResultsStage = 11;

constexpr SelectionKinds EveryKind{true, true, true, true, true};
// An element moves with its end joints.
constexpr SelectionKinds TransformedKinds{.lJoint = true, .lLayer = true, .lMesher = true};
constexpr SelectionKinds OffsetKinds{.lElement = true, .lLayer = true, .lMesher = true};
constexpr SelectionKinds Elements{.lElement = true};

} // namespace

EditingCommands::EditingCommands(frmDocument& document) : document_(document) {
    const ShellServices& services = document.Main().Services();
    document.RegisterCommand("DELETE", [this](const std::string&) { Command_DELETE(); });
    if (services.transform)
        document.RegisterRoute(FixedRoute::Transform,
                               [this](const std::string& line) { Command_TRANSFORM(line); });
    if (services.replicate)
        document.RegisterCommand("REPLICATE", [this](const std::string&) { Command_REPLICATE(); });
    document.RegisterCommand("OFFSET", [this](const std::string&) { Command_OFFSET(); });
    if (services.matchProperties)
        document.RegisterCommand("MATCHPROP", [this](const std::string&) { Command_MATCHPROP(); });
    document.BindMenuItem("mnuEditCopy", [this] { CopyElements(); });
    document.BindMenuItem("mnuEditPaste", [this] { PasteElements(); });
}

void EditingCommands::Command_DELETE() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuEditDelete")) return;
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(EveryKind) <= 0) return;
        document_.BackUp(EditEverything);
        if (ConstructionLayer* mesher = document_.Mesher.get()) {
            mesher->Remove();
            mesher->SelectAll(false);
        }
        for (const auto& layer : document_.Layers)
            layer->Remove();
        if (document_.Frame) document_.Frame->Remove();
    });
}

void EditingCommands::Command_TRANSFORM(const std::string& line) {
    Guard([&] {
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(TransformedKinds) <= 0) return;
        document_.View().Redraw();
        document_.Main().Services().transform(document_, std::string(SplitLine(line).word));
    });
}

void EditingCommands::Command_REPLICATE() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuEditReplicate")) return;
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(EveryKind) <= 0) return;
        document_.Main().HideTools();
        document_.Main().Services().replicate(document_);
    });
}

void EditingCommands::Command_OFFSET() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuEditOffset")) return;
        view::clsView& view = document_.View();
        document_.DeSelectAll();
        const SinglePointPick pick(view);
        const FreezeScope freeze(document_);
        // However it ends, the view shows the layers as they are now.
        struct ShowChange {
            view::clsView& view;
            ~ShowChange() { view.Change(); }
        } show{view};
        if (document_.SelectObjects(OffsetKinds) <= 0) return;
        float x = 0, y = 0;
        if (!view.GetPoint(x, y, "Посочете точка от страната на отместването:")) return;
        const std::optional<std::string> answer =
            document_.Main().Services().prompter->Input("Разстояние:", "Отместване", "");
        if (!answer || answer->empty()) return;
        const auto distance = static_cast<float>(Functions::NumVal(*answer));
        // The copy of the whole document, not the selection's that clearing
        // it took: the copies grow the tables.
        document_.BackUp(EditEverything);
        // Each leaves its originals and adds the parallel copies.
        if (DrawingLayer* layer = document_.Layer) {
            layer->Offset(distance, x, y, true);
            layer->DeSelectAll();
        }
        if (ConstructionLayer* mesher = document_.Mesher.get()) {
            mesher->Offset(distance, x, y, true);
            mesher->SelectAll(false);
        }
        if (document_.Frame) {
            document_.Frame->Offset(distance, x, y, true);
            document_.Frame->DeSelectAll();
        }
    });
}

void EditingCommands::Command_MATCHPROP() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuEditMatch") || !document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        std::int32_t source = 0;
        if (const LongList selected = frame.SelectedElements(); Rows(selected) == 1)
            source = selected[1];
        SinglePointPick pick(document_.View());
        const FreezeScope freeze(document_);
        if (source == 0) {
            document_.DeSelectAll();
            Global::Message("Маркирайте изходния елемент.");
            if (document_.SelectObjects(Elements) <= 0) return;
            const LongList selected = frame.SelectedElements();
            if (Rows(selected) == 0) {
                Global::Message("Няма маркиран елемент.");
                return;
            }
            if (Rows(selected) > 1) {
                Global::Message("Маркирани повече от един елемент.");
                return;
            }
            source = selected[1];
        }
        Global::Message("Маркиран е елемент " + std::to_string(source));
        Global::Message("Маркирайте отправните елементи.");
        pick.Off();
        document_.DeSelectAll();
        if (document_.SelectObjects(Elements) <= 0) return;
        // In the pre-processor the elements' own tables change; in the later
        // stages the design data, and the stage stays.
        document_.BackUp(frame.Job() == 0 ? EditElements : EditResultsStage);
        document_.Main().HideTools();
        document_.Main().Services().matchProperties(document_, source);
    });
}

void EditingCommands::CopyElements() {
    if (!document_.Frame) return;
    const FreezeScope freeze(document_);
    if (document_.SelectObjects(Elements) <= 0) return;
    document_.Frame->CopyElements();
    document_.Frame->DeSelectAll();
    Global::Message("Маркираните елементи копирани в буфер.");
}

void EditingCommands::PasteElements() {
    if (!document_.Frame) return;
    const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
        "Въведете отместване на координатите 'DX;DY'", "Поставяне", "0.0;0.0");
    if (!answer || answer->empty()) return;
    const std::size_t semicolon = answer->find(';');
    if (semicolon == std::string::npos) {
        Global::Message("Некоректен вход '" + *answer + "' въведете двойка числа 'DX;DY'.");
        return;
    }
    const auto dx = static_cast<float>(Functions::NumVal(answer->substr(0, semicolon)));
    const auto dy = static_cast<float>(Functions::NumVal(answer->substr(semicolon + 1)));
    // An undo copy when there is anything to add.
    if (!document_.Frame->CopyBuffer.empty()) document_.BackUp(EditEverything);
    document_.Frame->PasteElements(dx, dy);
    // The view draws the model anew: the new elements show.
    document_.View().Regen();
    Global::Message("Елементите от буфер са вмъкнати в модела.");
}

} // namespace quarnel::shell
