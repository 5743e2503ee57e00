// The report composer: edits the report templates that the main program
// fills in. Its command line is the optional path of the template to open.
#include <QApplication>

#include <filesystem>
#include <string>
#include <vector>

#include "model/ErrorMessageText.h"
#include "platform/NumberLocale.h"
#include "platform/ProgramIcon.h"
#include "platform/ProgramFolder.h"
#include "platform/QtPrompter.h"
#include "platform/QtTranslation.h"
#include "platform/ReportFolder.h"
#include "platform/TempFolder.h"
#include "report/ComposerStart.h"
#include "report/windows/frmMain.h"

using namespace quarnel;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setWindowIcon(platform::ProgramIcon(":/program/report.svg"));
    platform::KeepDecimalPoint();
    // Qt's own dialogs (Open, Save As, the questions' buttons) in Bulgarian.
    platform::LoadQtTranslation();
    platform::QtPrompter prompter;

    std::string temporary =
        platform::FindTempFolder(platform::ProcessEnvironment(), platform::SystemTempFolder());
    if (temporary.empty()) {
        prompter.Inform("Грешка при определяне на директория за временни файлове.", "Report");
        temporary = "/";
    }
    std::string workFolder;
    try {
        workFolder = report::MakeWorkFolder(temporary);
    } catch (...) {
        prompter.Critical(ErrorMessageText(CurrentError()), "Report");
        return 1;
    }

    // The composer's program file lies in the shipped report folder.
    const std::string reportFolder =
        platform::ReportFolder(platform::ProcessEnvironment(), platform::ProgramFolder());
    int status = 0;
    {
        report::frmMain window(prompter, workFolder, reportFolder);
        prompter.SetParent(&window);
        window.show();
        window.Start(report::CommandLineArgument(std::vector<std::string>(argv, argv + argc)));
        status = application.exec();
        prompter.SetParent(nullptr);
    }
    // The page files are this composer's alone; what the user kept is saved.
    std::error_code error;
    std::filesystem::remove_all(workFolder, error);
    return status;
}
