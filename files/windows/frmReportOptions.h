// "Генератор записка": what the calculation report (files/HtmlReport.h)
// needs, collected before it starts: the template and its pages, the
// printer and its paper, the kind of pictures, the date and page numbers,
// and whether results are drawn with a colour scale.
//
// Report mode: a template of the user's report folder and its ticked pages,
// with a front page. Print mode: the current drawing printed through the
// one-page template "blank.rpt" of the program's report folder, under the
// title typed, without a front page.
//
// The printers are those Qt finds and printing into a PDF file, always
// offered. Choosing one sets the program's print settings (printer, paper,
// orientation), which the preview prints with; the system's default printer
// is never changed. The paper label follows the settings, also after the
// page setup of the chosen printer.
#pragma once

#include "files/HtmlReport.h"
#include "files/PrintSettings.h"
#include "files/windows/ProgramPrinter.h"

#include <QDialog>
#include <QIcon>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsFrame;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quarnel::platform {
class AppLauncher;
class Prompter;
} // namespace quarnel::platform

namespace quarnel::files {

class frmReportOptions final : public QDialog {
    Q_OBJECT

public:
    // What the dialog works with.
    struct Services {
        platform::Prompter* prompter = nullptr;
        platform::AppLauncher* launcher = nullptr; // starts the report composer
        std::string templateFolder;                // the user's report folder
        std::string programReportFolder;           // blank.rpt and the composer
        std::unique_ptr<PrinterCatalogue> printers; // null: Qt's
        std::unique_ptr<PrintDialogs> dialogs;      // null: Qt's
        QIcon pageSetupPicture;
        // The title information window over the dialog; null disables its
        // button.
        std::function<void(QWidget& owner)> titleInformation;
        // Builds the report the dialog asks for.
        std::function<void(const ReportRequest&)> generate;
    };

    // The entry of printing into a PDF file in the printer list.
    static constexpr const char* PdfEntry = "PDF файл";

    frmReportOptions(bool printMode, clsFrame& frame, Services services, QWidget* owner);
    ~frmReportOptions() override;

    // Shown modally in report mode ("Генерирай") or print mode (PRINT).
    static void ShowReport(clsFrame& frame, Services services, QWidget* owner);
    static void ShowPrint(clsFrame& frame, Services services, QWidget* owner);

    // Starts the report composer of the program's report folder, with the
    // template as its one argument (none when empty); a message when it
    // cannot be started.
    static void StartComposer(platform::AppLauncher& launcher, platform::Prompter& prompter,
                              const std::string& programReportFolder,
                              const std::string& templateFile);

    // The paper label of the program's print settings: "A3" or "A4" or
    // "Нестандартна", then "_Portrait" or "_Landscape".
    static std::string PaperLabel(const PrintSettings& settings);

    // ---- The dialog's events ----
    void cmdOK_Click();
    void cmbPrinters_Click(int index);
    void cmdSetPage_Click();
    void cmdShowTemplate_Click();
    void FileList_Click();
    void lstTemplate_Click();

    // ---- Its controls, by their names ----
    QComboBox* cmbPrinters = nullptr;
    QLabel* lblPage = nullptr;
    QPushButton* cmdSetPage = nullptr;
    QCheckBox *chkDate = nullptr, *chkPages = nullptr, *chkColor = nullptr;
    QLineEdit *txtDate = nullptr, *txtStartPage = nullptr, *txtCaption = nullptr;
    QRadioButton *optBitMap = nullptr, *optMetafile = nullptr;
    QPushButton *cmdShowTitleInfo = nullptr, *cmdShowTemplate = nullptr;
    QGroupBox *fraTemplate = nullptr, *fraCaption = nullptr;
    QListWidget *FileList = nullptr, *lstTemplate = nullptr, *lstPages = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;

private:
    void BuildControls();
    void Form_Load();
    void ListTemplates();
    void ListPages();
    void ListPrinters();
    void ShowPaperSize();
    std::string SelectedTemplate() const;

    bool printMode_;
    clsFrame& frame_;
    Services services_;
    std::vector<std::string> printerNames_; // the entries of cmbPrinters but the PDF one
};

} // namespace quarnel::files
