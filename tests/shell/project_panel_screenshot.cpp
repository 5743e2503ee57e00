// A picture of the project file panel open beside a floor plate of a
// building project, over a recording project window (the project window
// itself comes with the project editor). Run under Xvfb by
// project-panel-screenshot.sh; the picture's name is the argument.

#include "drawing/windows/LayerView.h"
#include "mesher/windows/clsMesherView.h"
#include "platform/ProgramSettings.h"
#include "platform/QtPrompter.h"
#include "RecordingProject.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "shell/ProjectFilePanel.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

// Builds the window with its file panel filled, lets the event loop run, then saves the whole
// screen and quits. The setup sits in the startDialog callback, which is handed over with the
// services and fills the panel once it is given the main window. The exit status is 2 without an
// argument, 1 when no window comes up or the picture can't be saved, and 0 otherwise.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString picture = argv[1];
    const QTemporaryDir folder;
    quarnel::platform::ProgramSettings::UseFolder(folder.path().toStdString());
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::frmMain* window = nullptr;
    // window is still null here; the startDialog callback sets it before it touches the project.
    quarnel::testing::RecordingProject project(window);
    project.storeyHeights = {{1, 3.0f}, {2, 3.0f}};
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    services.project = &project;
    quarnel::drawing::InstallDrawingLayers(services);
    quarnel::mesher::InstallConstructionLayer(services, prompter);
    // Captures by reference, so window, project and folder must outlive the call.
    services.startDialog = [&](quarnel::shell::frmMain& main) {
        window = &main;
        main.Project = true;
        // Gives absolute paths inside the temporary folder; no files are created under them here.
        const auto path = [&](const char* name) { return folder.filePath(name).toStdString(); };
        project.fileName = path("Жилищна сграда.dvk");
        quarnel::shell::ProjectFilePanel& panel = main.FilePanel();
        panel.AddEntry("Project", "Проект", 1);
        panel.AddEntry(path("Жилищна сграда.ds0"), "Фундамент", 2);
        panel.AddEntry(path("Жилищна сграда.ds1"), "Плоча - 1", 2);
        panel.AddEntry(path("Жилищна сграда.ds2"), "Плоча - 2", 2);
        panel.AddEntry(path("Жилищна сграда.d01"), "ВНК - 1", 3);
        panel.AddEntry(path("Жилищна сграда.d02"), "ВНК - 2", 3);
        main.ShowProject();
        // The index counts from zero, so this is the third top-level row.
        panel.lvFiles_ItemClick(panel.lvFiles->topLevelItem(2));
    };
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    // The three seconds count only once exec() runs, and exit() makes its code the program's
    // status.
    QTimer::singleShot(3000, [&] {
        QApplication::exit(QGuiApplication::primaryScreen()->grabWindow(0).save(picture) ? 0 : 1);
    });
    return application.exec();
}
