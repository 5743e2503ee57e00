#include "shell/ReportCommands.h"

#include "files/DocumentStore.h"
#include "files/ResultsReader.h"
#include "files/windows/frmPreview.h"
#include "model/clsFrame.h"
#include "platform/ApiShell.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/ReportFolder.h"
#include "shell/BusyWork.h"
#include "shell/CommandIcons.h"
#include "shell/frmCommon.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view/clsView.h"

#include <QCoreApplication>

#include <filesystem>

namespace quarnel::shell {

// The document window as the report draws, reads and shows through it.
class ReportCommands::Window final : public files::ReportWindow {
public:
    explicit Window(frmDocument& document) : document_(document) {}

    bool ExportPicture(const std::string& file, const std::string& kind, int width, int height,
                       float scale) override {
        return document_.ExportPicture(file, kind, width, height, scale, true);
    }
    bool ReadResults() override {
        return files::ReadResults(*document_.Frame, document_.FileName, document_.Saved());
    }
    bool LoadDesignData() override { return document_.LoadDesignData(); }
    float FontSize() const override { return document_.View().FontSize(); }
    void SetFontSize(float size) override { document_.View().SetFontSize(size); }
    int WidthPixels() const override { return document_.frameGeometry().width(); }
    int HeightPixels() const override { return document_.frameGeometry().height(); }
    double PixelsPerInch() const override { return document_.logicalDpiX(); }
    std::string ChooseTemplate(const std::string& folder) override {
        return document_.Main()
            .Services()
            .prompter
            ->OpenFileName({"Select Template", "Шаблон (*.rpt)|*.rpt", "rpt",
                            folder + "/Default.rpt"})
            .value_or("");
    }
    void ProcessEvents() override { QCoreApplication::processEvents(); }
    void Display(const std::string& file) override { document_.Preview().Display(file); }
    void DeSelectAll() override { document_.DeSelectAll(); }
    void Regen() override { document_.View().Regen(); }

private:
    frmDocument& document_;
};

ReportCommands::ReportCommands(frmDocument& document)
    : document_(document), window_(std::make_unique<Window>(document)) {
    document.RegisterCommand("PRINT", [this](const std::string&) { Command_PRINT(); });
    document.BindMenuItem("mnuReportGenerate", [this] { mnuReportGenerate_Click(); });
    document.BindMenuItem("mnuReportPreview", [this] { mnuReportPreview_Click(); });
    document.BindMenuItem("mnuReportTemplate", [this] { mnuReportTemplate_Click(); });
}

ReportCommands::~ReportCommands() = default;

std::string ReportCommands::ProgramReportFolder() {
    return platform::ProgramFolder() + "/" + platform::ShippedReportFolderName;
}

std::string ReportCommands::TemplateFolder() {
    return platform::ReportFolder(platform::ProcessEnvironment(), ProgramReportFolder());
}

bool ReportCommands::DocumentSaved() const {
    std::error_code error;
    if (document_.FileName != files::DocumentStore::kUntitled &&
        std::filesystem::is_regular_file(document_.FileName, error))
        return true;
    document_.Main().Services().prompter->Warn("Файлът с данни не е записан!", "Quarnel");
    return false;
}

platform::AppLauncher& ReportCommands::Launcher() const {
    static platform::DesktopLauncher desktop;
    platform::AppLauncher* launcher = document_.Main().Services().launcher;
    return launcher != nullptr ? *launcher : desktop;
}

files::frmReportOptions::Services ReportCommands::DialogServices() {
    files::frmReportOptions::Services services;
    services.prompter = document_.Main().Services().prompter;
    services.launcher = &Launcher();
    services.templateFolder = TemplateFolder();
    services.programReportFolder = ProgramReportFolder();
    services.pageSetupPicture = CommandIcon("PrintSetup");
    services.titleInformation = [this](QWidget& owner) { frmCommon::ShowModal(document_, owner); };
    services.generate = [this](const files::ReportRequest& request) { ReportGenerate(request); };
    return services;
}

void ReportCommands::Command_PRINT() {
    if (!document_.Frame || !DocumentSaved()) return;
    files::frmReportOptions::ShowPrint(*document_.Frame, DialogServices(), &document_.Main());
}

void ReportCommands::mnuReportGenerate_Click() {
    if (!document_.Frame || !DocumentSaved()) return;
    document_.Main().HideTools();
    files::frmReportOptions::ShowReport(*document_.Frame, DialogServices(), &document_.Main());
}

void ReportCommands::mnuReportPreview_Click() {
    document_.Preview().Display(files::HtmlReport::OutputFile(document_.FileName, true));
}

void ReportCommands::mnuReportTemplate_Click() {
    files::frmReportOptions::StartComposer(Launcher(), *document_.Main().Services().prompter,
                                           ProgramReportFolder(), "");
}

void ReportCommands::ReportGenerate(const files::ReportRequest& request) {
    // Refused as the menus refuse it: the report is written beside the
    // document's file, and an untitled one would write it into the working
    // folder.
    if (!document_.Frame || !DocumentSaved()) return;
    const BusyWork busy(document_);
    files::HtmlReport(*document_.Frame, *window_, ProgramReportFolder(), TemplateFolder())
        .Generate(document_.FileName, request);
}

} // namespace quarnel::shell
