#pragma once

#include "files/HtmlReport.h"
#include "files/windows/frmReportOptions.h"

#include <memory>
#include <string>

namespace quarnel::platform {
class AppLauncher;
}

namespace quarnel::shell {

class frmDocument;

// The calculation report of the document window: the report generator of
// files/ run over the window's model, view, pictures and preview; the PRINT
// command and the report menu "Записка".
class ReportCommands {
public:
    // Adds PRINT to the window's command table and binds the report menu.
    explicit ReportCommands(frmDocument& document);
    ~ReportCommands();

    // PRINT: the report dialog in print mode, for a saved document.
    void Command_PRINT();
    // "Генерирай": the tool windows closed, the report dialog in report
    // mode, for a saved document.
    void mnuReportGenerate_Click();
    // "Преглед": the document's last report in the preview, whether or not
    // it exists.
    void mnuReportPreview_Click();
    // "Редактор шаблони": the report composer, without a template.
    void mnuReportTemplate_Click();

    // Builds the report of the saved document and shows it in the preview.
    void ReportGenerate(const files::ReportRequest& request);

    // The program's read-only report folder (style sheets, logo, the
    // template of a printed drawing) and the user's folder of templates.
    static std::string ProgramReportFolder();
    static std::string TemplateFolder();

private:
    class Window;

    // Whether the document is on disk under its own name; otherwise the
    // message "Файлът с данни не е записан!".
    bool DocumentSaved() const;
    platform::AppLauncher& Launcher() const;
    files::frmReportOptions::Services DialogServices();

    frmDocument& document_;
    std::unique_ptr<Window> window_;
};

} // namespace quarnel::shell
