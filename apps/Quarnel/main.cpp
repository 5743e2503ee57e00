// Quarnel, the main program: the start routine brings up the main window,
// then the event loop runs until the main window closes.

#include "design/engines/clsDesign.h"
#include "drawing/clsLayer.h"
#include "files/DocumentFile.h"
#include "model/ErrLog.h"
#include "platform/NumberLocale.h"
#include "platform/QtPrompter.h"
#include "sections/SectionEngine.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmStart.h"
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
    // The drawing layers of every document file are the CAD layers.
    quarnel::files::DocumentFile::LayerFactory = [] {
        return quarnel::drawing::clsLayer::NewDocumentLayer();
    };
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    // File ▸ New, NEW and the start of the program: the start dialog.
    services.startDialog = [&prompter](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
        quarnel::shell::frmStart::Run(main);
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
