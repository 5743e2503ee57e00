// Long work in the program's window, on models of the size the solvers take:
// MESH of a 36 m x 36 m plate at 0.25 m, its 3-D picture, its DXF file
// written and read back, its calculation report, and the save, model check and the
// reinforced-concrete design run of kif's largest plane frame. A 5 ms timer
// notes the longest time between two of its ticks, that is between two
// rounds of the window's event processing, over the whole command; from the
// first tick of the work (a dialog the command shows before it has its own
// pointer) the pointer must be the busy one, the menu bar opens its menu when
// clicked, and a command given meanwhile is refused. After the command the
// ordinary pointer is back.
#include "design/model/DesignStageFixture.h"
#include "dialogs/LoadWindowSteps.h"
#include "drawing/clsLayer.h"
#include "drawing/windows/DxfExport.h"
#include "drawing/windows/DxfImport.h"
#include "drawing/windows/frmDXFOut.h"
#include "files/HtmlReport.h"
#include "files/windows/frmPreview.h"
#include "platform/CodePage.h"
#include "platform/Prompter.h"
#include "platform/QtPrompter.h"
#include "shell/BusyWork.h"
#include "model/clsFrame.h"
#include "shell/CommandProtocol.h"
#include "shell/ShellFixture.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view3d/windows/frm3D.h"
#include "view3d/windows/frm3DOptions.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;

namespace {

// The longest gap allowed between two rounds of event processing. The
// sanitizers make every step several times slower; the figure holds for the
// optimised program.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 kLongestGapMs = 4 * 150;
#else
constexpr qint64 kLongestGapMs = 150;
#endif

// Watches the window's event processing while one command runs.
class EventWatch : public QObject {
public:
    explicit EventWatch(QMenuBar& menuBar) : menuBar_(menuBar) {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(5);
        clock_.start();
    }

    // Ends the watch: the stretch since the last tick counts as a gap too.
    void Stop() {
        Gap();
        timer_.stop();
    }

    qint64 longest = 0;
    int ticks = 0, busyTicks = 0; // from the first tick of the work
    bool menuOpened = false;
    std::function<void()> meanwhile; // run at the first tick

private:
    void Gap() {
        const qint64 now = clock_.elapsed();
        longest = std::max(longest, now - last_);
        last_ = now;
    }
    void Tick() {
        Gap();
        if (ticks == 0 && !quarnel::shell::BusyWork::Running()) return;
        ++ticks;
        const QCursor* cursor = QApplication::overrideCursor();
        if (cursor != nullptr && cursor->shape() == Qt::WaitCursor) ++busyTicks;
        if (ticks == 1) {
            // A click on the menu bar's first menu, "Файл", given to the
            // window as the window system gives it; and a command.
            const QList<QAction*> menus = menuBar_.actions();
            QWidget& main = *menuBar_.window();
            if (!menus.isEmpty())
                QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                                  menuBar_.mapTo(&main, menuBar_.actionGeometry(menus.front()).center()));
            if (meanwhile) meanwhile();
            return;
        }
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuOpened = true;
            popup->close();
        }
    }

    QMenuBar& menuBar_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
};

// What a watched command must show besides its gaps and its pointer: work
// long enough for a click on the menu bar and a command meanwhile.
enum class Length { Short, Long };

// Runs the command while the watch looks on, and checks what it saw.
void Watched(ShellFixture& shell, const char* name, Length length,
             const std::function<void()>& run) {
    frmDocument& document = shell.main->Document();
    EventWatch watch(*shell.main->menuBar());
    bool refused = false;
    watch.meanwhile = [&] {
        const QString refusal = QString::fromUtf8(quarnel::shell::BusyRefusal.data(),
                                                  qsizetype(quarnel::shell::BusyRefusal.size()));
        document.Command("ZOOM E");
        refused = shell.Messages().contains(refusal);
    };
    // The timer falls due before the work begins, so that its first round
    // of events ticks it (the work hands over about every 40 ms).
    QElapsedTimer due;
    due.start();
    while (due.elapsed() < 6) {
    }
    run();
    watch.Stop();
    qInfo("%s: %d ticks, longest gap %lld ms", name, watch.ticks, watch.longest);
    QVERIFY2(watch.longest <= kLongestGapMs, name);
    QCOMPARE(watch.busyTicks, watch.ticks);
    if (length == Length::Long) {
        QVERIFY2(watch.ticks >= 2, name);
        QVERIFY2(watch.menuOpened, name);
        QVERIFY2(refused, name);
    }
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void ShowMain(ShellFixture& shell) {
    shell.main->resize(1000, 700);
    shell.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.main.get()));
}

enum class Watching { On, Off };

// MESH at 0.25 m of a 36 m x 36 m plate in a new grillage document: 145²
// joints, 144² plate areas and the 2 · 144 · 145 elements along their edges.
void MeshedPlate(ShellFixture& shell, Watching watching) {
    frmDocument& document = shell.main->Document();
    shell.NewDocumentWithPlate(36, 36);
    shell.prompter.inputs = {"0.25"};
    const auto mesh = [&] { document.Command("MESH"); };
    if (watching == Watching::On)
        Watched(shell, "MESH", Length::Long, mesh);
    else
        mesh();
    const clsFrame& frame = *document.Frame;
    QCOMPARE(frame.JointCount(), 145 * 145);
    QCOMPARE(frame.AreaCount(), 144 * 144);
    QCOMPARE(frame.ElementCount(), 2 * 144 * 145);
    QVERIFY(shell.Messages().contains("Генерирани 21025 възела и 41760 елемента."));
}

// "Продължи..." of the DXF options, once the dialog shows.
void ProceedWithTheDxfOptions() {
    auto* dialog = qobject_cast<quarnel::drawing::frmDXFOut*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        QTimer::singleShot(5, [] { ProceedWithTheDxfOptions(); });
        return;
    }
    dialog->OkButton()->click();
}

} // namespace

class TstLongWork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quarnel::testing::InstallDesignEngines(); }

    // 36 / 0.25 = 144 cells a side: 145² joints, 144² plate areas and the
    // 2 · 144 · 145 grillage elements along their edges.
    void meshOfALargePlateKeepsTheWindowAlive() {
        ShellFixture shell;
        ShowMain(shell);
        MeshedPlate(shell, Watching::On);
    }

    // The meshed plate.dskwn in 3-D (20,736 plate areas, each a slab with
    // its top and bottom, 21,025 joints with their numbers), written to a
    // DXF file (41,760 lines) and that file read into a new document.
    void sceneAndDxfFilesOfALargeModelKeepTheWindowAlive() {
        quarnel::view3d::frm3D* window = nullptr;
        quarnel::shell::ShellServices services;
        services.threeD = [&window](quarnel::shell::frmMain& main) {
            return window = new quarnel::view3d::frm3D(main);
        };
        services.dxfExport = [](frmDocument& d) { quarnel::drawing::ExportDxf(d); };
        services.dxfImport = [](frmDocument& d) { quarnel::drawing::ImportDxf(d); };
        ShellFixture shell(std::move(services));
        ShowMain(shell);
        MeshedPlate(shell, Watching::Off);
        frmDocument& document = shell.main->Document();

        document.Command("VIEW3D");
        auto* options = shell.main->findChild<quarnel::view3d::frm3DOptions*>();
        QVERIFY(options != nullptr);
        Watched(shell, "3-D scene", Length::Long, [&] { options->OKButton->click(); });
        QVERIFY(shell.Messages().contains("Край формиране на 3D."));
        QVERIFY(window->Solid().Count() >= 2 * 144 * 144);
        window->Exit();

        QTemporaryDir folder;
        const std::string file = folder.filePath("plate.dxf").toStdString();
        // The elements written, not the plate areas shown after the mesh.
        document.Frame->ElementLabels = 0;
        document.Frame->SetJob(2);
        document.SetMenus(3, false);
        shell.prompter.fileNames = {file};
        QTimer::singleShot(0, [] { ProceedWithTheDxfOptions(); });
        Watched(shell, "DXFOUT", Length::Long, [&] { document.Command("DXFOUT"); });
        QVERIFY(std::filesystem::file_size(file) > 41760 * 100);

        document.NewDocument(2);
        shell.prompter.fileNames = {file};
        shell.prompter.inputs = {"1"};
        shell.prompter.answers = {quarnel::platform::Prompter::Answer::Yes};
        Watched(shell, "DXFIN", Length::Long, [&] { document.Command("DXFIN"); });
        QVERIFY(shell.Messages().contains("DXF файл прочетен!"));
        const auto lines = std::find_if(document.Layers.begin(), document.Layers.end(),
                                        [](const auto& layer) { return layer->Name == "e"; });
        QVERIFY(lines != document.Layers.end());
        QCOMPARE(dynamic_cast<quarnel::drawing::clsLayer&>(**lines).Polylines.Count(),
                 2 * 144 * 145);
    }

    // The calculation report of the meshed plate: a front page and three
    // pictures of its 41,760 elements, the first with the joints' numbers,
    // converted to PNG files.
    void reportOfALargeModelKeepsTheWindowAlive() {
        ShellFixture shell;
        ShowMain(shell);
        MeshedPlate(shell, Watching::Off);
        frmDocument& document = shell.main->Document();
        QTemporaryDir folder;
        const std::string saved = folder.filePath("plate.dsk").toStdString();
        shell.prompter.fileNames = {saved};
        document.Command("SAVEAS");
        // The report goes beside the document's file.
        QCOMPARE(document.FileName, saved);
        std::string text = "<?xml version='1.0' encoding='windows-1251'?>\r\n<REPORT>\r\n"
                           "<TITLE>\r\nПлоча\r\n</TITLE>\r\n";
        for (int page = 1; page <= 3; ++page)
            text += "<IMAGE>\r\n " + std::to_string(page) + " \r\n<TITLE>\r\nСтраница " +
                    std::to_string(page) + "\r\n</TITLE>\r\n<JOINTS>\r\n " +
                    (page == 1 ? "2" : "0") + " \r\n</JOINTS>\r\n</IMAGE>\r\n";
        const std::string rpt = folder.filePath("plate.rpt").toStdString();
        std::ofstream(rpt, std::ios::binary) << quarnel::platform::EncodeText(
            text + "</REPORT>\r\n", quarnel::platform::CodePage::Windows1251);
        quarnel::files::ReportRequest request;
        request.RptFile = rpt;
        request.Pages = {true, true, true};
        Watched(shell, "report", Length::Long, [&] { document.ReportGenerate(request); });
        const std::filesystem::path media =
            folder.filePath("report/plate.dsk.r.html_files").toStdString();
        for (const char* picture : {"IMAGE1.png", "IMAGE2.png", "IMAGE3.png"})
            QVERIFY2(std::filesystem::file_size(media / picture) > 0, picture);
    }

    // A question the work asks takes its answer, typed as the window system
    // gives keys, with the ordinary pointer over it.
    void aQuestionOfTheWorkTakesItsAnswer() {
        ShellFixture shell;
        ShowMain(shell);
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        bool arrow = false;
        QTimer::singleShot(50, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            const QCursor* cursor = QApplication::overrideCursor();
            arrow = cursor != nullptr && cursor->shape() == Qt::ArrowCursor;
            QTest::keyClick(box->windowHandle(), Qt::Key_3);
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        std::optional<std::string> answer;
        {
            const quarnel::shell::BusyWork busy(document);
            answer = quarnel::platform::QtPrompter(shell.main.get()).Input("Височина на етажа:", "", "");
        }
        QVERIFY(arrow);
        QCOMPARE(answer.value_or("none"), std::string("3"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // kif's largest frame: 16 bays of 4 m, 28 storeys of 3 m (17 x 29 = 493
    // joints), fixed at the foot, q = 20 kN/m on every beam in three
    // combinations; saved, checked and solved in the background, then
    // designed for every combination.
    void saveCheckAndDesignRunOfALargeFrameKeepTheWindowAlive() {
        const quarnel::testing::RunFolder run;
        quarnel::design::DesignDataFiles designFiles;
        ShellFixture shell(quarnel::testing::DesignServices(designFiles));
        ShowMain(shell);
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        clsFrame& f = *document.Frame;
        constexpr int kColumns = 17, kRows = 29;
        const auto joint = [](int column, int row) { return row * kColumns + column + 1; };
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                files_test::AddJoint(f, 4.f * column, 3.f * row, row == 0 ? 7 : 0);
        for (int row = 1; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                files_test::AddElement(f, joint(column, row - 1), joint(column, row));
        const std::int32_t firstBeam = f.ElementCount() + 1;
        for (int row = 1; row < kRows; ++row)
            for (int column = 1; column < kColumns; ++column)
                files_test::AddElement(f, joint(column - 1, row), joint(column, row));
        files_test::SetCasesAndCombos(f, {"q"}, {{1.35f}, {1.0f}, {1.5f}});
        f.QuickSelect(std::to_string(firstBeam) + "-" + std::to_string(f.ElementCount()), 1);
        f.SetDLoad(1, 2, -20, -20, 0, 0, true, false);
        f.DeSelectAll();
        QCOMPARE(f.JointCount(), 493);

        shell.prompter.fileNames = {run.folder.filePath("frame.dra").toStdString()};
        Watched(shell, "SAVEAS", Length::Short, [&] { document.Command("SAVEAS"); });
        // In the background (no desktop, no terminal window); the model
        // check's questions answered OK.
        const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        shell.prompter.answers = {quarnel::platform::Prompter::Answer::Ok,
                                  quarnel::platform::Prompter::Answer::Ok};
        Watched(shell, "RUN", Length::Short, [&] { document.Command("RUN"); });
        if (!display.isEmpty()) qputenv("DISPLAY", display);
        if (!wayland.isEmpty()) qputenv("WAYLAND_DISPLAY", wayland);
        QTRY_VERIFY2_WITH_TIMEOUT(shell.Messages().contains("Край на анализа (код 0)."),
                                  qPrintable(shell.Messages().mid(0, 12).join("\n")), 60000);
        document.Command("POST");
        QCOMPARE(f.Job(), 1);

        document.Command("DESIGN");
        QCOMPARE(f.Job(), 2);
        Watched(shell, "design run", Length::Long, [&] {
            quarnel::design::DesignStageCommands::Of(document)->DesignCheck(true, false, false,
                                                                             false);
        });
        QVERIFY(shell.Messages().contains("Край на оразмеряване!"));
    }
};

QTEST_MAIN(TstLongWork)
#include "tst_LongWork.moc"
