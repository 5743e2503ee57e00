// Quarnel, the main program: the start routine brings up the main window,
// then the event loop runs until the main window closes.

#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    // File ▸ New: until the start dialog offers the three kinds and the recent
    // files, it opens a new plane frame.
    services.startDialog = [&prompter](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
        main.Document().NewDocument(1);
    };
    const auto mainWindow = quarnel::Global::Main(std::move(services));
    if (!mainWindow) return 1;
    return application.exec();
}
