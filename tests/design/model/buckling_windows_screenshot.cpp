// Shows the buckling windows and the working-condition factors as a user
// sees them, over a main window with a portal in a design stage, for the
// walk under Xvfb (not a ctest entry):
//   calc          the buckling-coefficient calculator as it opens
//   calc-frame    the calculator on a two-storey frame column (ns = ni = 1)
//   buckling      the buckling-length window of the steel stage, every group open
//   buckling-rc   the same in the short mode of the RC stage
//   srf-steel     the factors window in steel mode
//   srf-rc        the factors window in RC mode
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <iostream>

#include "support/PortalFrame.h"
#include "design/model/windows/frmBuckling.h"
#include "design/model/windows/frmBucklingCalc.h"
#include "design/model/windows/frmSRF.h"
#include "model/clsFrame.h"
#include "platform/NumberLocale.h"
#include "platform/QtPrompter.h"
#include "shell/ShellFixture.h"

using quarnel::design::frmBuckling;
using quarnel::design::frmBucklingCalc;
using quarnel::design::frmSRF;

namespace {

void Portal(quarnel::shell::frmDocument& document, int job) {
    document.NewDocument(1);
    clsFrame& frame = *document.Frame;
    frame.ComboMatrix.assign(2, std::vector<float>(4, 1.f));
    quarnel::testing::AddPortal(frame);
    for (std::size_t element = 1; element <= 3; ++element) {
        ElementRecord& e = frame.ElementTable[element];
        e.L = e.LeffY = e.LeffZ = e.LeffB = 3;
        e.GAMA.assign(4, WorkingFactors{1, 1, 1, 1, 1});
    }
    frame.SetJob(job);
    document.Command("ZOOM LIMITS");
}

int Calculator(QApplication& application, bool frame) {
    QLineEdit target("1");
    quarnel::platform::QtPrompter prompter;
    frmBucklingCalc calculator(target, prompter);
    calculator.move(0, 0);
    if (frame) {
        calculator.findChild<QTabWidget*>("TabStrip1")->setCurrentIndex(1);
        calculator.findChild<QRadioButton*>("optStoreys(1)")->click();
        const char* const inputs[][3] = {{"0", "300", "1000"}, {"1", "600", "2000"},
                                         {"2", "600", "2000"}, {"3", "300", "1000"},
                                         {"4", "300", "1000"}};
        for (const auto& [row, l, i] : inputs) {
            calculator.findChild<QLineEdit*>(QString("txtL(%1)").arg(row))->setText(l);
            calculator.findChild<QLineEdit*>(QString("txtI(%1)").arg(row))->setText(i);
        }
    }
    const int result = calculator.exec();
    std::cout << "target " << target.text().toStdString() << " result " << result << "\n";
    application.quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnel::platform::KeepDecimalPoint();
    const QStringList args = application.arguments();
    const QString mode = args.size() >= 2 ? args[1] : "calc";
    if (mode == "calc" || mode == "calc-frame") return Calculator(application, mode == "calc-frame");

    quarnel::testing::ShellFixture shell;
    quarnel::shell::frmDocument& document = shell.main->Document();
    shell.main->resize(900, 650);
    shell.main->move(0, 0);
    shell.main->show();
    const bool concrete = mode.endsWith("rc");
    Portal(document, concrete ? 2 : 3);
    if (mode.startsWith("buckling")) {
        frmBuckling* window = frmBuckling::Open(
            document, concrete ? frmBuckling::Stage::Concrete : frmBuckling::Stage::Steel);
        if (!concrete)
            for (int g = 0; g < frmBuckling::kGroups; ++g)
                window->findChild<QCheckBox*>(QString("chkPlane(%1)").arg(g))->setChecked(true);
        window->move(560, 40);
    } else {
        frmSRF* window = frmSRF::Open(document, concrete ? 1 : frmSRF::kSteel);
        window->move(560, 40);
    }
    return application.exec();
}
