// The main window over a new portal frame (joints (0,0), (0,3), (4,3),
// (4,0)) with two load cases, its beam selected, and one load window open
// over it; for screenshots and walks under Xvfb.
//   load_dialogs_window line|joint|point|temp|area|pre|grillage-line|
//                       grillage-joint|grillage-point
// The grillage windows and "area" and "pre" open over a grillage with the
// portal's outline as a plate area and a column in the construction layer.
#include "support/PortalFrame.h"
#include "dialogs/LoadDialogs.h"
#include "dialogs/TableDialogs.h"
#include "drawing/windows/LayerView.h"
#include "mesher/windows/clsMesherView.h"
#include "model/clsFrame.h"
#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "view/clsView.h"

#include <QApplication>
#include <QTimer>

#include <string>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const std::string which = argv[1];
    const bool grillage = which == "area" || which == "pre" || which.starts_with("grillage");
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    services.startDialog = [&prompter, grillage](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
        main.Document().NewDocument(grillage ? 2 : 1);
    };
    quarnel::drawing::InstallDrawingLayers(services);
    quarnel::mesher::InstallConstructionLayer(services, prompter);
    quarnel::dialogs::InstallTableDialogs(services);
    quarnel::dialogs::InstallLoadDialogs(services);
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    QTimer::singleShot(500, main.get(), [&main, which, grillage] {
        quarnel::shell::frmDocument& document = main->Document();
        clsFrame& frame = *document.Frame;
        frame.SetCases({"", "Постоянен товар\t1", "Полезен товар\t"});
        document.Mesher->SetCases(frame.GetCases());
        quarnel::testing::AddPortal(frame);
        if (grillage) {
            LongList corners{1, 2, 3, 4};
            frame.SetArea(0, corners, 0, SingleList(3, 0.f), false);
            document.Mesher->AddColumn(2, 1.5f, 1, 0);
        }
        frame.QuickSelect("2", 1);
        document.Command("ZOOM LIMITS");
        const auto& services = main->Services();
        if (which.ends_with("joint")) {
            frame.Filter(true, false, false);
            services.jointLoads(document);
        } else if (which.ends_with("point")) {
            frame.LoadPointOn = true;
            services.pointLoads(document);
        } else if (which == "temp") {
            services.temperatureLoads(document);
        } else if (which == "area" || which == "pre") {
            frame.ElementLabels = 6;
            frame.LoadPlateOn = true;
            if (which == "pre") document.Mesher->SetDrawQ(true);
            services.plateLoads(document, which == "pre");
        } else {
            frame.LoadDistributedOn = true;
            services.lineLoads(document);
        }
        document.View().Regen();
    });
    return application.exec();
}
