#include "ShellTests.h"
#include "sections/SectionEngine.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnel::sections::InstallSectionEngine();
    int failures = 0;
    for (auto run : {RunTempFolderTests, RunMainWindowTests, RunDocumentWindowTests,
                     RunDocumentModelTests, RunDocumentFilesTests, RunCommandInterpreterTests,
                     RunCommandLineTests, RunMenuStateTests, RunToolbarPictureTests,
                     RunNoLostWorkTests, RunPictureExportTests, RunSelectionTests,
                     RunModelDrawingTests, RunEditingTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
