#include "shell/PropertyCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Prompter.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view/clsView.h"

#include <optional>

namespace quarnel::shell {

namespace {

// The model's property tables (PropertyKind) the table window opens.
constexpr std::int32_t SupportsAndSprings = 9;
constexpr std::int32_t Materials = 10;
constexpr std::int32_t RigidZones = 13;
// The label codes used here.
constexpr std::uint8_t NoElementLabel = 0;
constexpr std::uint8_t ReleaseLabels = 2;
constexpr std::uint8_t MaterialLabels = 3;
constexpr std::uint8_t PlateLabels = 6;
constexpr std::uint8_t SupportLabels = 3;
// The undo kind of the elements.
constexpr std::int32_t EditElements = 7;

const SelectionKinds Elements{.lElement = true};

} // namespace

PropertyCommands::PropertyCommands(frmDocument& document) : document_(document) {
    const ShellServices& services = document.Main().Services();
    const auto add = [&](const char* word, void (PropertyCommands::*command)()) {
        document.RegisterCommand(word, [this, command](const std::string&) { (this->*command)(); });
    };
    if (services.propertyTables) {
        add("MATERIAL", &PropertyCommands::Command_MATERIAL);
        add("ZONES", &PropertyCommands::Command_ZONES);
        add("SPRING", &PropertyCommands::Command_SPRING);
    }
    if (services.supportKinds) add("SUPPORT", &PropertyCommands::Command_SUPPORT);
    if (services.releaseTypes) add("TYPE", &PropertyCommands::Command_TYPE);
    if (services.plateTypes) add("PLATETHICKNESS", &PropertyCommands::Command_PLATETHICKNESS);
    add("SWAP", &PropertyCommands::Command_SWAP);
    add("WINKLER", &PropertyCommands::Command_WINKLER);
}

void PropertyCommands::Command_MATERIAL() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuModifyMaterials") || !document_.Frame) return;
        document_.Frame->ElementLabels = MaterialLabels;
        document_.Frame->Filter(false, true, false);
        document_.Main().HideTools();
        document_.Main().Services().propertyTables(document_, Materials);
        document_.View().Regen();
    });
}

void PropertyCommands::Command_ZONES() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuModifyISZ") || !document_.Frame) return;
        document_.Main().HideTools();
        document_.Main().Services().propertyTables(document_, RigidZones);
        document_.View().Regen();
    });
}

void PropertyCommands::Command_SPRING() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuSupportSprings") || !document_.Frame) return;
        document_.Frame->Filter(true, false, false);
        document_.Main().HideTools();
        document_.Main().Services().propertyTables(document_, SupportsAndSprings);
        document_.Frame->JointLabels = SupportLabels;
        document_.Frame->Refresh();
    });
}

void PropertyCommands::Command_SUPPORT() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuSupportRestraints") || !document_.Frame) return;
        document_.Frame->JointLabels = SupportLabels;
        document_.Frame->Filter(true, false, false);
        document_.Frame->Refresh();
        document_.Main().HideTools();
        document_.Main().Services().supportKinds(document_);
    });
}

void PropertyCommands::Command_TYPE() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuModifyType") || !document_.Frame) return;
        document_.Frame->Filter(false, true, false);
        document_.Frame->ElementLabels = ReleaseLabels;
        document_.Main().HideTools();
        document_.Main().Services().releaseTypes(document_);
        document_.View().Regen();
    });
}

void PropertyCommands::Command_PLATETHICKNESS() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuPlateThickness") || !document_.Frame) return;
        document_.Frame->ElementLabels = PlateLabels;
        document_.Frame->Filter(false, false, true);
        document_.Main().HideTools();
        document_.Main().Services().plateTypes(document_);
        document_.Frame->Refresh();
    });
}

void PropertyCommands::Command_SWAP() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuModifySwap") || !document_.Frame) return;
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(Elements) <= 0) return;
        document_.BackUp(EditElements);
        document_.Frame->SwapEnds();
        document_.Frame->DeSelectAll();
    });
}

void PropertyCommands::Command_WINKLER() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuModifyWinkler") || !document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        frame.ElementLabels = NoElementLabel;
        frame.Filter(false, true, false);
        // Every kind is pickable again however the command ends.
        struct FilterReset {
            clsFrame& frame;
            ~FilterReset() { frame.Filter(true, true, true); }
        } reset{frame};
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(Elements) <= 0) return;
        const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
            "Винклерова константа:", "Quarnel", "0");
        if (!answer || answer->empty()) return;
        frame.SetWinkler(static_cast<float>(Functions::NumVal(*answer)));
        // No undo copy, but the document has changed.
        document_.SetSaved(false);
    });
}

} // namespace quarnel::shell
