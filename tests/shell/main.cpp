#include "ShellTests.h"
#include "apps/startup/DocumentClasses.h"
#include "files/DocumentFile.h"
#include "mesher/windows/clsMesherView.h"
#include "platform/ProgramSettings.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The main window reads and writes the program settings: never the
    // user's own.
    const QTemporaryDir settings;
    quarnel::platform::ProgramSettings::UseFolder(settings.path().toStdString());
    // The classes of every document and the layer of every document read,
    // as the program has them.
    quarnel::testing::ScriptedPrompter prompter;
    quarnel::startup::InstallDocumentClasses(prompter);
    quarnel::files::DocumentFile::MesherFactory = [&prompter] {
        return std::make_unique<quarnel::mesher::clsMesherView>(prompter);
    };
    int failures = 0;
    for (auto run : {RunTempFolderTests, RunMainWindowTests, RunDocumentWindowTests,
                     RunDocumentModelTests, RunDocumentFilesTests, RunCommandInterpreterTests,
                     RunCommandLineTests, RunMenuStateTests, RunToolbarPictureTests,
                     RunNoLostWorkTests, RunPictureExportTests, RunSelectionTests,
                     RunModelDrawingTests, RunStartWorkTests, RunResultsTests,
                     RunEditingTests, RunTitleInformationTests, RunReportTests,
                     RunAnalysisEndTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
