// The main window with the project window open over a building project
// given on the command line, as opening a project will show it; for the
// scripted walk of pirun-walk.sh under Xvfb.
//   pirun_window <project.dvk>
#include "drawing/windows/LayerView.h"
#include "mesher/windows/clsMesherView.h"
#include "platform/QtPrompter.h"
#include "project/windows/frmPirun.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    services.startDialog = [&prompter](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
    };
    quarnel::drawing::InstallDrawingLayers(services);
    quarnel::mesher::InstallConstructionLayer(services, prompter);
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    const std::string file = argv[1];
    QTimer::singleShot(300, main.get(), [&main, &prompter, file] {
        quarnel::project::frmPirun& window = quarnel::project::frmPirun::Open(prompter, *main);
        if (!window.Store().FileOpen(file)) return;
        window.show();
        window.parentWidget()->move(0, 0);
        window.setFocus();
    });
    return application.exec();
}
