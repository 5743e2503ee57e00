// The main window over a new plane frame with three load cases and two
// combinations, and the load-case table ("cases") or the combination table
// ("combos") open over it; for screenshots and walks under Xvfb.
//   load_tables_window cases|combos
#include "dialogs/TableDialogs.h"
#include "drawing/windows/LayerView.h"
#include "mesher/windows/clsMesherView.h"
#include "model/clsFrame.h"
#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>
#include <QTimer>

#include <string>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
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
    const std::string which = argv[1];
    QTimer::singleShot(500, main.get(), [&main, which] {
        quarnel::shell::frmDocument& document = main->Document();
        clsFrame& frame = *document.Frame;
        frame.SetCases({"", "Постоянен товар\t1", "Полезен товар\t", "Сняг\t"});
        frame.SetCombos({{0, 0, 0}, {0, 1.35f, 1}, {0, 1.5f, 1}, {0, 0, 0.6f}});
        document.Mesher->SetCases(frame.GetCases());
        document.Mesher->SetCombos(frame.GetCombos());
        if (which == "combos")
            main->Services().combinations(document);
        else
            main->Services().loadCases(document);
    });
    return application.exec();
}
