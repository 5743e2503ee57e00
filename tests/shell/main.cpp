#include "platform/ProgramSettings.h"
#include "sections/SectionEngine.h"
#include "ShellTests.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnel::sections::InstallSectionEngine();
    // The main window reads and writes the program settings: never the
    // user's own.
    const QTemporaryDir settings;
    quarnel::platform::ProgramSettings::UseFolder(settings.path().toStdString());
    int failures = 0;
    for (auto run : {RunTempFolderTests, RunMainWindowTests, RunDocumentWindowTests,
                     RunDocumentModelTests, RunDocumentFilesTests, RunCommandInterpreterTests,
                     RunCommandLineTests, RunMenuStateTests, RunToolbarPictureTests,
                     RunNoLostWorkTests, RunPictureExportTests, RunSelectionTests,
                     RunStartWorkTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
