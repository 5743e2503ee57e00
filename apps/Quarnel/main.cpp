// Quarnel, the main program: the start routine brings up the main window,
// then the event loop runs until the main window closes.

#include "design/engines/clsDesign.h"
#include "drawing/windows/LayerView.h"
#include "model/ErrLog.h"
#include "platform/NumberLocale.h"
#include "platform/QtPrompter.h"
#include "sections/SectionEngine.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnel::platform::KeepDecimalPoint();
    quarnel::sections::InstallSectionEngine();
    // Every model owns the reinforced-concrete section design.
    InstallRcDesign();
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    // The drawing layers of every document are the CAD layers.
    quarnel::drawing::InstallDrawingLayers(services);
    // File ▸ New: until the start dialog offers the three kinds and the recent
    // files, it opens a new plane frame.
    services.startDialog = [&prompter](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
        main.Document().NewDocument(1);
    };
    // The model-check page: until the preview window comes, the desktop's
    // browser shows it.
    quarnel::ErrLog::SetPreview([](const std::string& page) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page)));
    });
    // job.bat runs through the document window's own starter (a terminal
    // window when the desktop has one, else the background).
    const auto mainWindow = quarnel::Global::Main(std::move(services));
    if (!mainWindow) return 1;
    return application.exec();
}
