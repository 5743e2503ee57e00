// Shows the windows of the steel design stage as a user sees them, for
// screenshots under Xvfb (not a ctest entry): "options" the options dialog
// of a design run in the steel stage ("Старт" prints the options given and
// ends); "holes" the bolt-hole window on a model of two elements, the
// second on an IPE 200, with that element clicked in the model.
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <iostream>
#include <memory>

#include "design/model/windows/frmHoles.h"
#include "design/model/windows/frmSteelDesign.h"
#include "model/clsFrame.h"
#include "platform/QtPrompter.h"
#include "sections/SectionEngine.h"
#include "sections/clsSection.h"

namespace {

int Holes(QApplication& application) {
    quarnel::sections::InstallSectionEngine();
    clsFrame frame;
    frame.SetStructureType(1);
    SteelSectionTable& sections = frame.SSections();
    sections.Add();
    SectionRecord& s = sections.Row();
    s = {.Caption = "IPE 200", .Shape = 'I', .H = 200, .S = 5.6, .B1 = 100, .T1 = 8.5, .b2 = 100,
         .T2 = 8.5, .ri = 12};
    s.ID = 1;
    clsSection::Properties(s);
    for (int j = 0; j <= 2; ++j) frame.SetJoint(0, static_cast<float>(j), 0);
    for (int i = 1; i <= 2; ++i) {
        int32_t n = 0;
        frame.AddElement(n, i, i + 1, 0, 0, 0, 0, false);
    }
    frame.ElementTable[2].SecType = 1;
    frame.ElementTable[2].Section = 1;
    quarnel::platform::QtPrompter prompter;
    quarnel::design::frmHoles holes(frame, prompter);
    holes.move(0, 0);
    holes.show();
    QTimer::singleShot(500, [&frame] { frame.Click.Raise(1, 0, 2); });
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() >= 2 && args[1] == "holes") return Holes(application);
    quarnel::design::frmSteelDesign::Ask(nullptr, 3, [](const quarnel::design::DesignRunOptions& o) {
        std::cout << "all " << o.AllCombinations << " selected " << o.SelectedOnly << " report "
                  << o.ShowReport << " local " << o.AllowLocalBuckling << "\n";
    });
    return 0;
}
