// Starts the program as a user does, with a new plane frame, and saves a
// picture of the whole screen once the windows have settled. Run under Xvfb
// by screenshot.sh; with "portal" after the picture's name the new frame
// holds a supported portal frame, one joint of it selected; with "file-menu"
// the File menu is open in the picture.

#include "model/clsFrame.h"
#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

void AddPortal(quarnel::shell::frmDocument& document) {
    clsFrame& frame = *document.Frame;
    for (const auto& [x, y] : {std::pair{2.f, 1.f}, {2.f, 4.f}, {8.f, 4.f}, {8.f, 1.f}})
        frame.SetJoint(0, x, y);
    for (int32_t j = 1; j <= 3; ++j) {
        int32_t element = 0;
        frame.AddElement(element, j, j + 1, 0, 0, 0, 0, false);
    }
    frame.JointTable[1].Support = 3;
    frame.JointTable[4].Support = 1;
    frame.QuickSelect("2", 2);
    document.Command("ZOOM LIMITS");
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString picture = argv[1];
    const bool portal = argc > 2 && QString(argv[2]) == "portal";
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    services.startDialog = [portal](quarnel::shell::frmMain& main) {
        main.Document().NewDocument(1);
        if (portal) AddPortal(main.Document());
    };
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
