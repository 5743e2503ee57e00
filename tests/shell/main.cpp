#include "ShellTests.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failures = 0;
    for (auto run : {RunTempFolderTests, RunMainWindowTests, RunDocumentWindowTests,
                     RunDocumentModelTests, RunDocumentFilesTests, RunCommandInterpreterTests,
                     RunCommandLineTests, RunMenuStateTests, RunNoLostWorkTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
