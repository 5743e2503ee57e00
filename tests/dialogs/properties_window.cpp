// The main window with the document given on the command line and the
// property tables window open over it on one table, as the model's commands
// will open it; for the scripted walk of tables-walk.sh under Xvfb.
//   properties_window <document> <kind>   (kind: a PropertyKind, 9 to 20)
#include "dialogs/TableDialogs.h"
#include "drawing/windows/LayerView.h"
#include "mesher/windows/clsMesherView.h"
#include "platform/QtPrompter.h"
#include "sections/SectionEngine.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 3) return 2;
    quarnel::sections::InstallSectionEngine();
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    services.startDialog = [&prompter](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
        main.Document().NewDocument(1);
    };
    quarnel::drawing::InstallDrawingLayers(services);
    quarnel::mesher::InstallConstructionLayer(services, prompter);
    quarnel::dialogs::InstallTableDialogs(services);
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    const std::string file = argv[1];
    const int kind = std::atoi(argv[2]);
    QTimer::singleShot(500, main.get(), [&main, file, kind] {
        main->OpenFile(file);
        main->Services().propertyTables(main->Document(), kind);
    });
    return application.exec();
}
