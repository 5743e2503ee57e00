#include "shell/MeshToolCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Prompter.h"
#include "shell/CommandInputs.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"

#include <optional>
#include <string>

namespace quarnel::shell {

namespace {

constexpr SelectionKinds Elements{.lElement = true};
// The count DIVIDE proposes before it has been given one.
constexpr std::int32_t FirstParts = 2;

} // namespace

MeshToolCommands::MeshToolCommands(frmDocument& document) : document_(document) {
    if (document.Main().Services().optimalNumbering)
        document.RegisterCommand("NUM", [this](const std::string&) { Command_NUM(); });
    document.RegisterCommand("DIVIDE", [this](const std::string&) { Command_DIVIDE(); });
}

void MeshToolCommands::Command_NUM() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuMeshOptimize") || !document_.Frame) return;
        document_.Main().HideTools();
        document_.Main().Services().optimalNumbering(document_);
    });
}

void MeshToolCommands::Command_DIVIDE() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuModifyDivide") || !document_.Frame) return;
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(Elements) <= 0) return;
        if (parts_ == 0) parts_ = FirstParts;
        const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
            "Брой части на които да се разделят маркираните елементи:", "Divide",
            std::to_string(parts_));
        // An answer that is no count leaves none remembered.
        parts_ = 0;
        parts_ = WholeNumber(answer.value_or(""));
        document_.BackUp(ekEverything);
        document_.Frame->SplitElements(parts_);
    });
}

} // namespace quarnel::shell
