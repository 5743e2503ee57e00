// Starts the program as a user does, with a new plane frame, and saves a
// picture of the whole screen once the windows have settled; with a second
// argument "file-menu" the File menu is open in the picture. Run under Xvfb
// by screenshot.sh.

#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString picture = argv[1];
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    services.startDialog = [](quarnel::shell::frmMain& main) { main.Document().NewDocument(1); };
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    if (argc > 2 && QString(argv[2]) == "file-menu")
        QTimer::singleShot(1000, [&] {
            QMenuBar* bar = main->menuBar();
            if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().front());
        });
    QTimer::singleShot(1500, [&] {
        const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(picture);
        QApplication::exit(saved ? 0 : 1);
    });
    return application.exec();
}
