// Quarnel, the main program: the start routine brings up the main window,
// then the event loop runs until the main window closes.

#include "apps/startup/DocumentClasses.h"
#include "design/model/DesignDataFiles.h"
#include "design/model/windows/DesignSectionPictures.h"
#include "design/model/windows/DesignPageWidgets.h"
#include "design/model/windows/DesignStageCommands.h"
#include "dialogs/LoadDialogs.h"
#include "dialogs/SelectionDialogs.h"
#include "dialogs/frmCables.h"
#include "dialogs/frmElement.h"
#include "dialogs/TableDialogs.h"
#include "dialogs/frmReplicate.h"
#include "dialogs/frmRestraints.h"
#include "dialogs/frmSettings.h"
#include "dialogs/frmType.h"
#include "drawing/windows/DxfExport.h"
#include "drawing/windows/DxfImport.h"
#include "drawing/windows/LayerView.h"
#include "drawing/windows/frmHatch.h"
#include "drawing/windows/frmLayers.h"
#include "files/DocumentFile.h"
#include "mesher/windows/clsMesherView.h"
#include "mesher/windows/frmOptMesh.h"
#include "model/CadProcedure.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/ApiShell.h"
#include "platform/DesktopOpener.h"
#include "platform/DxfCadApplication.h"
#include "platform/HeapSettings.h"
#include "platform/NumberLocale.h"
#include "platform/ProgramIcon.h"
#include "platform/TempFolder.h"
#include "platform/QtPrompter.h"
#include "project/windows/LinkWindows.h"
#include "project/windows/PirunProjectWindow.h"
#include "sections/windows/SectionPictures.h"
#include "sections/windows/frmSections.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmStart.h"
#include "shell/Global.h"
#include "view3d/windows/frm3D.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Large freed blocks (the tables of a meshed plan, their undo copies)
    // stay in the heap for the next command; before anything is allocated.
    quarnel::platform::KeepLargeFreedBlocks();
    QApplication application(argc, argv);
    application.setWindowIcon(quarnel::platform::ProgramIcon(":/program/quarnel.svg"));
    quarnel::platform::KeepDecimalPoint();
    quarnel::platform::QtPrompter prompter;
    // The classes of every document, then the windows' sides of them: the
    // section pictures and the pictures of the design runs.
    quarnel::startup::InstallDocumentClasses(prompter);
    quarnel::sections::InstallSectionPictures();
    quarnel::design::InstallDesignSectionPictures();
    // Drawings for a CAD program become DXF files that the desktop's program
    // for them opens.
    quarnel::CadConnect = [](const std::string&) {
        namespace platform = quarnel::platform;
        return std::make_unique<platform::DxfCadApplication>(
            platform::FindTempFolder(platform::ProcessEnvironment(), platform::SystemTempFolder()),
            [](const std::string& path) { return platform::OpenWithDesktop(path); });
    };
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    // The design data files beside every document.
    quarnel::design::DesignDataFiles designFiles;
    services.design = &designFiles;
    // The design stages of every document, their runs and pages.
    quarnel::design::InstallDesignStages(services);
    // The drawing layers of every document are the CAD layers.
    quarnel::drawing::InstallDrawingLayers(services);
    quarnel::drawing::InstallHatchPalette(services);
    // LAYER and the status bar's layer panel: the layer manager.
    quarnel::drawing::InstallLayerManager(services);
    quarnel::dialogs::InstallTableDialogs(services);
    // The storey and group links of a building frame.
    quarnel::project::InstallLinkWindows(services);
    quarnel::sections::InstallSteelSections(services);
    quarnel::dialogs::InstallSelectionDialogs(services);
    quarnel::dialogs::InstallLoadDialogs(services);
    quarnel::dialogs::frmElement::Install(services);
    // The RC and steel design pages of the inspector.
    quarnel::design::InstallInspectorDesignPages();
    quarnel::mesher::InstallConstructionLayer(services, prompter);
    quarnel::mesher::InstallOptimalNumbering(services);
    // File ▸ New, NEW and the start of the program: the start dialog.
    services.startDialog = [&prompter](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
        quarnel::shell::frmStart::Run(main);
    };
    // The tool windows of the model's properties.
    services.supportKinds = [](quarnel::shell::frmDocument& document) {
        quarnel::dialogs::frmRestraints::Show(document);
    };
    services.releaseTypes = [](quarnel::shell::frmDocument& document) {
        quarnel::dialogs::frmType::Show(document);
    };
    // Moving, rotating, scaling and mirroring the selection, with copies.
    services.replicate = [](quarnel::shell::frmDocument& document) {
        quarnel::dialogs::frmReplicate::ShowModal(document);
    };
    services.transform = [](quarnel::shell::frmDocument& document, const std::string& word) {
        quarnel::dialogs::frmReplicate::Transform(document, word);
    };
    // The data of the prestressing cables drawn in the layers.
    services.cableData = [](quarnel::shell::frmDocument& document) {
        quarnel::dialogs::frmCables::Show(document);
    };
    // The help file and the preview's pages in outside programs.
    quarnel::platform::DesktopLauncher launcher;
    services.launcher = &launcher;
    quarnel::platform::ApiShell apiShell(prompter, launcher,
                                         [](const std::string& text) { quarnel::Global::Message(text); });
    services.openAppFile = [&apiShell](const std::string& program, const std::string& file) {
        try {
            apiShell.OpenAppFile(program, file);
        } catch (...) {
            quarnel::Global::Message(
                quarnel::ErrorMessageText(quarnel::CurrentError(), {"sub", "OpenAppFile"}));
        }
    };
    // DXFOUT of the RC design stage and DXFIN of the editing stage.
    services.dxfExport = [](quarnel::shell::frmDocument& document) {
        quarnel::drawing::ExportDxf(document);
    };
    services.dxfImport = [](quarnel::shell::frmDocument& document) {
        quarnel::drawing::ImportDxf(document);
    };
    // The options dialog of OPTIONS and its menu item.
    services.options = [](quarnel::shell::frmDocument& document) {
        quarnel::dialogs::frmSettings::Run(document);
    };
    // Building projects in the project window.
    quarnel::project::PirunProjectWindow projects(prompter);
    services.project = &projects;
    // The 3-D window of the whole run.
    services.threeD = [](quarnel::shell::frmMain& main) { return new quarnel::view3d::frm3D(main); };
    // job.bat runs through the document window's own starter (a terminal
    // window when the desktop has one, else the background).
    const auto mainWindow = quarnel::Global::Main(std::move(services));
    if (!mainWindow) return 1;
    return application.exec();
}
