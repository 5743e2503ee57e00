// Starts the program with its 3-D window showing a small building (three
// storeys of 3 × 2 bays: plates, one of them L-shaped, columns, beams and
// some walls), shaded and outlined, seen from alpha 30 and beta 25, and
// saves a picture of the whole screen once the windows have settled. Run
// under Xvfb by screenshot.sh.
#include "drawing/windows/LayerView.h"
#include "platform/QtPrompter.h"
#include "shell/Global.h"
#include "shell/ThreeDPanel.h"
#include "shell/frmMain.h"
#include "support/SyntheticBuilding.h"
#include "view/clsView.h"
#include "view3d/windows/frm3D.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString picture = argv[1];
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    quarnel::drawing::InstallDrawingLayers(services);
    quarnel::view3d::frm3D* window = nullptr;
    services.threeD = [&window](quarnel::shell::frmMain& main) {
        window = new quarnel::view3d::frm3D(main);
        return window;
    };
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main || !window) return 1;

    // As a builder fills the window.
    window->Init3D();
    window->Display();
    window->Remove();
    quarnel::testing::FillBuilding(*window, {.storeys = 3, .baysX = 3, .baysY = 2,
                                             .wallsPerStorey = 4});
    window->Start3D();
    quarnel::shell::ThreeDPanel& panel = *main->ViewControl();
    panel.chkOutline->setChecked(true);
    window->SetOutline(true);
    panel.txtAlpha->setText("30");
    panel.txtBeta->setText("25");
    window->View().Rotate3D(30, 25);
    window->ResetLimits3D();

    QTimer::singleShot(1500, [&] {
        QApplication::exit(QGuiApplication::primaryScreen()->grabWindow(0).save(picture) ? 0 : 1);
    });
    return application.exec();
}
