// The main window over a new plane frame with three load cases and two
// combinations, and the load-case table ("cases") or the combination table
// ("combos") open over it; or over a new grillage with three plate types,
// two beam types and three preliminary sections, and the plate-type table
// ("plates"), the beam-type table ("beams") or the preliminary-section table
// ("sections") open over it; for screenshots and walks under Xvfb.
//   load_tables_window cases|combos|plates|beams|sections
#include "dialogs/TableDialogs.h"
#include "drawing/windows/LayerView.h"
#include "drawing/windows/frmHatch.h"
#include "mesher/windows/clsMesherView.h"
#include "model/clsFrame.h"
#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>
#include <QTimer>

#include <string>

namespace {

void ShowTypeTable(quarnel::shell::frmDocument& document, const std::string& which) {
    clsFrame& frame = *document.Frame;
    frame.SetAreaSectionsCount(3);
    frame.AddAreaSection(1, 0.2f, 0, Rgb(150, 110, 100));
    frame.AddAreaSection(2, 0.25f, 4, Rgb(120, 90, 130));
    frame.AddAreaSection(3, 0.16f, 1, Rgb(100, 130, 90));
    frame.SetBeamsCount(2);
    frame.AddBeam(1, 0.3f, 0.6f, 0, Rgb(140, 170, 120));
    frame.AddBeam(2, 0.25f, 0.5f, 1, Rgb(110, 150, 160));
    quarnel::shell::ConstructionLayer& layer = *document.Mesher;
    layer.SetSectionCount(3);
    layer.AddSection(1, 0.25f, 0.5f, 0);
    layer.AddSection(2, 0.3f, 0.6f, 1);
    layer.AddSection(3, 0.4f, 0.4f, 2);
    if (which == "plates")
        document.Command("PLATETHICKNESS");
    else if (which == "beams")
        document.Main().Services().beamTypes(document);
    else
        document.Main().Services().preliminarySections(document, false);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const std::string which = argv[1];
    const bool types = which == "plates" || which == "beams" || which == "sections";
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    services.startDialog = [&prompter, types](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
        main.Document().NewDocument(types ? 2 : 1);
    };
    quarnel::drawing::InstallDrawingLayers(services);
    quarnel::drawing::InstallHatchPalette(services);
    quarnel::mesher::InstallConstructionLayer(services, prompter);
    quarnel::dialogs::InstallTableDialogs(services);
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    QTimer::singleShot(500, main.get(), [&main, which, types] {
        quarnel::shell::frmDocument& document = main->Document();
        clsFrame& frame = *document.Frame;
        if (types) {
            ShowTypeTable(document, which);
            return;
        }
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
