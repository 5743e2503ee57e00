#include "drawing/windows/DxfExport.h"

#include "drawing/Cad.h"
#include "drawing/OpenInAutoCad.h"
#include "drawing/windows/frmDXFOut.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "platform/NumberLocale.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/UserDataFolder.h"
#include "shell/BusyWork.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

namespace quarnel::drawing {

namespace {

// The user's own start scale, written by the dialog's "Стартови".
std::string UserStartScale() {
    const std::string folder = platform::UserDataFolder(platform::ProcessEnvironment());
    return folder.empty() ? std::string() : folder + "/default.clr";
}

} // namespace

void ExportDxf(shell::frmDocument& document) {
    shell::frmMain& main = document.Main();
    platform::Prompter& prompter = *main.Services().prompter;
    clsFrame& frame = *document.Frame;
    main.HideTools();
    frmDXFOut options(prompter, UserStartScale(), platform::ProgramFolder() + "/default.clr",
                      platform::UserDecimalSeparator(), &main);
    options.exec();
    if (!options.OK) return;

    platform::Prompter::FileDialog save;
    save.title = "Запис на DXF";
    save.filter = "DXF (*.dxf)|*.dxf";
    save.defaultExtension = "dxf";
    save.initialPath = ProposedDxfName(document.FileName, frame.StructureType(), frame.AsLabels);
    save.overwritePrompt = true;
    const auto fileName = prompter.SaveFileName(save);
    if (!fileName) return;
    const shell::BusyWork busy(document);
    const bool written =
        Cad(frame, *fileName, static_cast<float>(options.TextHeight()), options.Thresholds());
    if (written && options.OpenWithCad()) {
        Global::Message("Отваря се AutoCAD. Моля изчакайте...");
        OpenInAutoCad(*fileName, prompter);
    }
}

} // namespace quarnel::drawing
