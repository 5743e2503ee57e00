// Starts the program as a user does, with a new plane frame, and saves a
// picture of the whole screen once the windows have settled. Run under Xvfb
// by screenshot.sh; with "portal" after the picture's name the new frame
// holds a supported portal frame, one joint of it selected; with "grillage"
// the new document is a supported grillage; with "file-menu" the File menu is
// open in the picture. A further "dark" gives the program a dark palette,
// "design" puts the document into the reinforced-concrete design stage, and
// "export" also writes the whole model as the report's pictures, a bitmap and
// a vector picture named after the screenshot with ".bmp" and ".svg".
// With "start" the picture shows the start dialog over the empty main
// window, three recent files in its list (the settings in a temporary folder).

#include "drawing/windows/LayerView.h"
#include "model/clsFrame.h"
#include "platform/ProgramSettings.h"
#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmStart.h"
#include "shell/Global.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include "support/TestPaths.h"

namespace {

void AddPortal(quarnel::shell::frmDocument& document) {
    clsFrame& frame = *document.Frame;
    for (const auto& [x, y] : {std::pair{2.f, 1.f}, {2.f, 4.f}, {8.f, 4.f}, {8.f, 1.f}})
        frame.SetJoint(0, x, y);
    for (int32_t j = 1; j <= 3; ++j) {
        int32_t element = 0;
        frame.AddElement(element, j, j + 1, 0, 0, 0, 0, false);
    }
    frame.JointTable[1].Support = 3;
    frame.JointTable[4].Support = 1;
    frame.QuickSelect("2", 2);
    document.Command("ZOOM LIMITS");
}

// A grillage of 4 by 3 bays on supports along two opposite edges.
void AddGrillage(quarnel::shell::frmDocument& document) {
    clsFrame& frame = *document.Frame;
    constexpr int Columns = 5, Rows = 4;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            frame.SetJoint(0, 2.f + 3.f * static_cast<float>(column),
                           1.f + 2.5f * static_cast<float>(row));
    const auto joint = [](int row, int column) { return row * Columns + column + 1; };
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const auto add = [&frame](int32_t from, int32_t to) {
                int32_t element = 0; // a new element
                frame.AddElement(element, from, to, 0, 0, 0, 0, false);
            };
            if (column + 1 < Columns) add(joint(row, column), joint(row, column + 1));
            if (row + 1 < Rows) add(joint(row, column), joint(row + 1, column));
        }
    for (int row = 0; row < Rows; ++row) {
        frame.JointTable[joint(row, 0)].Support = 7;
        frame.JointTable[joint(row, Columns - 1)].Support = 3;
    }
    document.Command("ZOOM LIMITS");
}

// A dark palette of the kind desktop themes give.
QPalette DarkPalette() {
    QPalette palette;
    const QColor window(53, 53, 53), base(35, 35, 35), text(238, 238, 236);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(53, 132, 228));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
    return palette;
}

bool GrabScreen(const QString& picture) {
    return QGuiApplication::primaryScreen()->grabWindow(0).save(picture);
}

// Three frames in a folder of their own, named in the recent files.
void AddRecentFiles(const QTemporaryDir& folder) {
    quarnel::platform::ProgramSettings::UseFolder(folder.path().toStdString());
    const QStringList names{"Склад ос 3.dra", "portal.dra", "Покривна рамка, вариант 2.dra"};
    QDir(folder.path()).mkdir("projects");
    for (int k = 1; k <= names.size(); ++k) {
        const QString path = folder.filePath("projects/" + names[k - 1]);
        QFile::copy(QString::fromStdString(quarnel::testing::TestData() + "/files/portal.dra"), path);
        quarnel::platform::ProgramSettings::Write("Resent files", std::to_string(k),
                                                  path.toStdString());
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString picture = argv[1];
    const QStringList options = QApplication::arguments().mid(2);
    if (options.contains("dark")) QApplication::setPalette(DarkPalette());
    const bool portal = options.contains("portal");
    const bool grillage = options.contains("grillage");
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    quarnel::drawing::InstallDrawingLayers(services);
    const bool design = options.contains("design");
    QTemporaryDir settings;
    int startResult = 1;
    if (options.contains("start")) {
        AddRecentFiles(settings);
        services.startDialog = [&](quarnel::shell::frmMain& main) {
            QTimer::singleShot(1500, [&] {
                startResult = GrabScreen(picture) ? 0 : 1;
                if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
            });
            quarnel::shell::frmStart::Run(main);
        };
        return quarnel::Global::Main(std::move(services)) ? startResult : 1;
    }
    services.startDialog = [portal, grillage, design](quarnel::shell::frmMain& main) {
        main.Document().NewDocument(grillage ? 2 : 1);
        if (portal) AddPortal(main.Document());
        if (grillage) AddGrillage(main.Document());
        if (design) main.Document().Frame->SetJob(2);
    };
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    if (options.contains("file-menu"))
        QTimer::singleShot(1000, [&] {
            QMenuBar* bar = main->menuBar();
            if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().front());
        });
    if (options.contains("export"))
        QTimer::singleShot(1000, [&] {
            main->Document().ExportPicture((picture + ".bmp").toStdString(), "BITMAP", 800, 500, 1,
                                           true);
            main->Document().ExportPicture((picture + ".svg").toStdString(), "METAFILE", 800, 500,
                                           1, true);
        });
    QTimer::singleShot(1500, [&] {
        QApplication::exit(GrabScreen(picture) ? 0 : 1);
    });
    return application.exec();
}
