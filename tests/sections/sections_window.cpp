// The main window over a steel portal frame with the steel-section list
// open, as SECTION STEEL opens it; for the scripted walk of list-walk.sh
// under Xvfb (not a ctest entry). The columns are HEA 200, the beam an
// IPE 300; an SHS 100x5 is listed and unused.
#include "drawing/windows/LayerView.h"
#include "mesher/windows/clsMesherView.h"
#include "model/clsFrame.h"
#include "platform/QtPrompter.h"
#include "sections/SectionEngine.h"
#include "sections/clsSection.h"
#include "sections/windows/frmSections.h"
#include "shell/Global.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QTimer>

namespace {

void SteelPortal(clsFrame& frame) {
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {0.f, 4.f}, {6.f, 4.f}, {6.f, 0.f}})
        frame.SetJoint(0, x, y);
    for (std::int32_t j = 1; j <= 3; ++j) {
        std::int32_t element = 0;
        frame.AddElement(element, j, j + 1, 0, 0, 0, 0, false);
    }
    frame.AddMaterial(2.1e8f, 0.3f, 1.2e-5f, 8.1e7f, 0);
    SteelSectionTable& table = frame.SSections();
    const SectionRecord rows[] = {
        {.Caption = "HEA 200", .Shape = 'I', .Rolled = true, .H = 190, .S = 6.5, .B1 = 200,
         .T1 = 10, .b2 = 200, .T2 = 10, .ri = 18},
        {.Caption = "IPE 300", .Shape = 'I', .Rolled = true, .H = 300, .S = 7.1, .B1 = 150,
         .T1 = 10.7, .b2 = 150, .T2 = 10.7, .ri = 15},
        {.Caption = "SHS 100x5", .Shape = 'B', .H = 100, .S = 5, .B1 = 100, .T1 = 5, .b2 = 100,
         .T2 = 5, .ri = 5, .ro = 10},
    };
    for (const SectionRecord& row : rows) {
        table.Add();
        const int32_t id = table.ID();
        table.Row() = row;
        table.Row().ID = id;
        clsSection::Properties(table.Row());
    }
    for (const auto& [element, section] : {std::pair{1, 1}, {2, 2}, {3, 1}}) {
        ElementRecord& e = frame.ElementTable[static_cast<std::size_t>(element)];
        e.SecType = 1;
        e.Section = section;
        ++table.Row(section).Use;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
    quarnel::sections::InstallSteelSections(services);
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    QTimer::singleShot(500, main.get(), [&main] {
        quarnel::shell::frmDocument& document = main->Document();
        SteelPortal(*document.Frame);
        document.Command("ZOOM LIMITS");
        main->Services().steelSections(document);
    });
    return application.exec();
}
