#include "shell/CoordinateEntry.h"
#include "shell/frmDocument.h"
#include "shell/frmOutput.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "view/clsView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QScrollBar>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using quarnel::shell::CoordinateEntry;
using quarnel::shell::frmDocument;
using quarnel::shell::frmOutput;
using quarnel::testing::ShellFixture;

namespace {

// A new plane frame with the command window, the whole command table
// recording, and the view's own ZOOM.
struct CommandLineScenario {
    ShellFixture shell;
    frmDocument& document = shell.main->Document();
    frmOutput& output = shell.main->Output();
    QLineEdit* line = output.CommandLine()->lineEdit();

    // `setup` adds handlers before the document opens and sets the menus.
    explicit CommandLineScenario(const std::function<void(frmDocument&)>& setup = {}) {
        if (setup) setup(document);
        document.NewDocument(1);
    }

    void Type(const QString& text) { shell.Type(text); }
    // The message list of the window shown at its first size.
    QListWidget* ShownList() {
        shell.main->show();
        output.ShowNormal();
        output.resize(480, 160);
        return output.findChild<QListWidget*>("lstOutput");
    }
    void TypeWhileWaiting(const QString& first, std::vector<std::function<void()>> steps) {
        shell.TypeWhileWaiting(first, std::move(steps));
    }
};

} // namespace

class CommandLineTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messagesReadOnADarkDesktop() {
        const QPalette desktop = QApplication::palette();
        QPalette dark = desktop;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        {
            CommandLineScenario scenario;
            const QPalette list = scenario.output.findChild<QWidget*>("lstOutput")->palette();
            QVERIFY(qGray(list.color(QPalette::Base).rgb()) > 200);
            QVERIFY(qGray(list.color(QPalette::Text).rgb()) < 60);
        }
        QApplication::setPalette(desktop);
    }

    void coordinateEntry_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind"); // 0 command, 1 point, 2 length
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("mode");
        QTest::newRow("absolute") << "3;4" << 1 << 3.f << 4.f << 1000;
        QTest::newRow("negative, decimal point") << "-1.5;.5" << 1 << -1.5f << .5f << 1000;
        QTest::newRow("relative _") << "_1;2" << 1 << 1.f << 2.f << 1001;
        QTest::newRow("relative @") << "@1;2" << 1 << 1.f << 2.f << 1001;
        QTest::newRow("polar") << "<90;5" << 1 << 90.f << 5.f << 1002;
        QTest::newRow("decimal comma in Y") << "3;4,5" << 1 << 3.f << 4.5f << 1000;
        QTest::newRow("decimal comma in X is a command") << "3,5;4" << 0 << 0.f << 0.f << 0;
        QTest::newRow("only the first ; divides") << "3;4;7" << 1 << 3.f << 4.f << 1000;
        QTest::newRow("length") << "12.5" << 2 << 0.f << 12.5f << 1003;
        QTest::newRow("minus alone is the length 0") << "-" << 2 << 0.f << 0.f << 1003;
        QTest::newRow("marker and number: length 0") << "_5" << 2 << 0.f << 0.f << 1003;
        QTest::newRow("polar marker and number: length 0") << "<5" << 2 << 0.f << 0.f << 1003;
        QTest::newRow("letter inside") << "1a;2" << 0 << 0.f << 0.f << 0;
        QTest::newRow("command word") << "ZOOM" << 0 << 0.f << 0.f << 0;
        QTest::newRow("Cyrillic word") << "Жлеб" << 0 << 0.f << 0.f << 0;
        QTest::newRow("empty") << "" << 0 << 0.f << 0.f << 0;
    }

    void coordinateEntry() {
        QFETCH(QString, text);
        const CoordinateEntry entry = quarnel::shell::ReadCoordinateEntry(text.toStdString());
        QTEST(int(entry.kind), "kind");
        if (entry.kind == CoordinateEntry::Kind::Command) return;
        QTEST(entry.x, "x");
        QTEST(entry.y, "y");
        QTEST(int(entry.mode), "mode");
    }

    // ZW and two corners typed on the command line fit the window to them.
    void zoomWindowByTypedCorners() {
        CommandLineScenario scenario;
        const quarnel::view::clsView& view = scenario.document.View();
        scenario.TypeWhileWaiting("zw",
                                  {[&] { scenario.Type("2;1"); }, [&] { scenario.Type("6;4"); }});
        QVERIFY(!view.InputWaiting());
        QVERIFY(scenario.shell.Messages().contains("Команда: ZOOM WINDOW"));
        QVERIFY(scenario.shell.Messages().contains("Прозорец: първа точка:2;1"));
        QVERIFY(scenario.shell.Messages().contains("Прозорец: втора точка:6;4"));
        // The rectangle 4 by 3 is centred and fills the window in the
        // direction that limits it.
        const QPoint lowerLeft = view.WindowPixel(2, 1), upperRight = view.WindowPixel(6, 4);
        const QPoint centre = view.WindowPixel(4, 2.5f);
        QVERIFY(std::abs(centre.x() - view.width() / 2) <= 1);
        QVERIFY(std::abs(centre.y() - view.height() / 2) <= 1);
        const int w = upperRight.x() - lowerLeft.x(), h = lowerLeft.y() - upperRight.y();
        QVERIFY2(w > 0 && h > 0, "y grows upwards");
        QVERIFY(w <= view.width() + 1 && h <= view.height() + 1);
        QVERIFY(std::abs(w - view.width()) <= 1 || std::abs(h - view.height()) <= 1);
        QVERIFY(std::abs(3.0 * w - 4.0 * h) <= 8.0); // the shape kept
    }

    void drawingAidsTypedOnTheCommandLine() {
        CommandLineScenario scenario;
        const quarnel::view::clsView& view = scenario.document.View();
        const quarnel::shell::frmMain& main = *scenario.shell.main;
        scenario.Type("grid");
        QVERIFY(!view.GridOn && !main.PanelSwitchOn("Grid"));
        scenario.Type("SN");
        QVERIFY(!view.SnapOn && !main.PanelSwitchOn("Snap"));
        scenario.Type("ORTHO");
        QVERIFY(view.OrthoOn && main.PanelSwitchOn("Ortho"));
        scenario.Type("");
        QVERIFY2(!view.OrthoOn && !main.PanelSwitchOn("Ortho"), "Enter alone repeats ORTHO");
    }

    void lettersAreTypedAsCapitals() {
        CommandLineScenario scenario;
        scenario.line->clear();
        QTest::keyClicks(scenario.line, "zw;");
        // A Cyrillic letter stays as typed.
        QKeyEvent cyrillic(QEvent::KeyPress, 0, Qt::NoModifier, "ж");
        QApplication::sendEvent(scenario.line, &cyrillic);
        QCOMPARE(scenario.line->text(), QString("ZW;ж"));
    }

    // HELP opens the help file beside the program with the PDF reader in
    // every stage; its menu item also while a point is asked for, and the
    // input goes on. Nothing in the document changes.
    void helpInEveryStageAndDuringAnInput() {
        std::vector<std::string> opened;
        quarnel::shell::ShellServices services;
        services.openAppFile = [&](const std::string& program, const std::string& file) {
            opened.push_back(program + " " + file);
        };
        ShellFixture shell(std::move(services));
        frmDocument& document = shell.main->Document();
        bool gotPoint = false;
        float x = 0, y = 0;
        document.RegisterCommand("DISTANCE", [&](const std::string&) {
            gotPoint = document.View().GetPoint(x, y, "Точка:");
        });
        document.NewDocument(1);
        const std::string help =
            "Acrord32.exe " + quarnel::platform::ProgramFolder() + "/help.pdf";
        for (const std::int32_t job : {0, 1, 2, 3}) {
            document.Frame->SetJob(job);
            opened.clear();
            document.Command("HELP");
            QCOMPARE(opened, std::vector<std::string>{help});
        }
        document.Frame->SetJob(0);
        opened.clear();
        shell.TypeWhileWaiting("DI", {[&] { document.MenuItem("mnuHelp")->trigger(); },
                                      [&] { shell.Type("3;4"); }});
        QCOMPARE(opened, std::vector<std::string>{help});
        QVERIFY(gotPoint);
        QCOMPARE(x, 3.f);
        QVERIFY(document.Saved());

        // The help file the build writes is a whole PDF.
        QFile pdf(QString::fromStdString(quarnel::platform::ProgramFolder() + "/help.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY(bytes.contains("/Type /Page"));
    }

    // While a point is asked for, the drawing aids still toggle and the input
    // goes on; any other word is refused as coordinates.
    void commandsWhileAPointIsAsked() {
        bool gotPoint = false;
        float x = 0, y = 0;
        CommandLineScenario scenario([&](frmDocument& document) {
            document.RegisterCommand("DISTANCE", [&](const std::string&) {
                gotPoint = document.View().GetPoint(x, y, "Точка:");
            });
        });
        const quarnel::view::clsView& view = scenario.document.View();
        std::vector<std::string> seen;
        scenario.TypeWhileWaiting(
            "DI", {[&] { scenario.Type("GR"); },
                   [&] { seen.push_back(view.InputWaiting() ? "waiting" : "ended"); },
                   [&] { scenario.Type("ZOOM"); }, [&] { scenario.Type("3;4"); }});
        QVERIFY(!view.GridOn);
        QCOMPARE(seen, std::vector<std::string>{"waiting"});
        QVERIFY(scenario.shell.Messages().contains("Невалидни координати."));
        QVERIFY(gotPoint);
        QCOMPARE(x, 3.f);
        QCOMPARE(y, 4.f);
        QCOMPARE(QString::fromStdString(scenario.output.PromptText()), QString("Команда:"));
    }

    // The extents of an empty document are the drawing limits 0 to 20 by 0
    // to 10 with 5 % more on each side; the Latin E is no option, the
    // Cyrillic Е is.
    void zoomOptions() {
        CommandLineScenario scenario;
        frmDocument& document = scenario.document;
        const quarnel::view::clsView& view = document.View();
        const float zoom = view.ZoomFactor();
        document.Command("ZI");
        QCOMPARE(view.ZoomFactor(), zoom * 1.5f);
        document.Command("ZOOM O");
        QCOMPARE(view.ZoomFactor(), zoom * 1.5f * 0.5f);
        document.Command("ZOOM E");
        // Asked again; the scripted box answers nothing, which ends the command.
        QCOMPARE(scenario.shell.Messages().last(),
                 QString("Комманда ZOOM: Въведете опция [ In | Out | All | Extents | Limits | "
                         "Window ]: "));
        // The whole view is free (the command window over it: the main
        // window's tests).
        scenario.shell.main->Output().move(-4000, -4000);
        document.Command("ZOOM Е");
        const QPoint centre = view.WindowPixel(10, 5);
        QVERIFY(std::abs(centre.x() - view.width() / 2) <= 1);
        QVERIFY(std::abs(centre.y() - view.height() / 2) <= 1);
        const int w = view.WindowPixel(21, 0).x() - view.WindowPixel(-1, 0).x();
        const int h = view.WindowPixel(0, -0.5f).y() - view.WindowPixel(0, 10.5f).y();
        QVERIFY(std::abs(w - view.width()) <= 1 || std::abs(h - view.height()) <= 1);
        QVERIFY(w <= view.width() + 1 && h <= view.height() + 1);
    }

    void promptsGoIntoTheMessageList() {
        CommandLineScenario scenario;
        scenario.output.Prompt("Първа точка:");
        QCOMPARE(scenario.shell.Messages().last(), QString("Първа точка:"));
        scenario.output.Prompt("");
        QCOMPARE(QString::fromStdString(scenario.output.PromptText()), QString("Команда:"));
        QCOMPARE(scenario.shell.Messages().last(), QString("Команда:"));
    }

    // The hint is the line's placeholder, never its text: after a modal
    // dialog has closed over the line, what is typed is the whole command.
    void theHintIsNeverPartOfACommand() {
        CommandLineScenario scenario;
        QLineEdit* line = scenario.line;
        scenario.shell.main->show();
        scenario.output.ShowNormal();
        QCOMPARE(line->placeholderText(), QString("Въведи команда или координати"));
        QVERIFY(line->text().isEmpty());
        line->setFocus();
        QDialog dialog(scenario.shell.main.get());
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        dialog.exec();
        QCoreApplication::processEvents();
        QVERIFY(line->text().isEmpty());
        scenario.document.View().setFocus();
        QCoreApplication::processEvents();
        QVERIFY(line->text().isEmpty());
        QTest::keyClicks(line, "redraw");
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(scenario.shell.Messages().filter("Команда: ").last(), QString("Команда: REDRAW"));
        // Coordinates asked: the hint says so, the text stays empty.
        scenario.output.NumericInput(true);
        QCOMPARE(line->placeholderText(), QString("Въведи координати [X;Y|_DX;DY|<A;L|L]"));
        QVERIFY(line->text().isEmpty());
        scenario.output.NumericInput(false);
        QCOMPARE(line->placeholderText(), QString("Въведи команда или координати"));
    }

    // A blank after a word that has listed forms with a blank is typed, so
    // that "ZOOM IN" arrives whole; after any other word, or on a form that
    // is complete, it runs the line as Enter does.
    void aBlankGoesOnWithAListedForm() {
        std::vector<std::string> zooms;
        CommandLineScenario scenario([&](frmDocument& document) {
            document.RegisterCommand("ZOOM", [&](const std::string& option) {
                zooms.push_back(option);
            });
        });
        QLineEdit* line = scenario.line;
        line->clear();
        QTest::keyClicks(line, "zoom in ");
        QCOMPARE(zooms, std::vector<std::string>{"IN"});
        QVERIFY(line->text().isEmpty());
        QTest::keyClicks(line, "ortho ");
        QVERIFY(scenario.document.View().OrthoOn);
        QVERIFY(line->text().isEmpty());
    }

    // The newest message is on top; the list shows it while its view is at
    // the top, and keeps still what the user scrolled to otherwise.
    void theListFollowsNewMessagesAtItsTop() {
        CommandLineScenario scenario;
        QListWidget* list = scenario.ShownList();
        for (int i = 0; i < 60; ++i) quarnel::Global::Message("Ред " + std::to_string(i));
        QCoreApplication::processEvents();
        QScrollBar* bar = list->verticalScrollBar();
        QVERIFY(bar->maximum() > 10);
        // Scrolled down and back to the top: the list follows again.
        bar->setValue(bar->maximum() / 2);
        bar->setValue(bar->minimum());
        quarnel::Global::Message("Най-ново");
        QCoreApplication::processEvents();
        QVERIFY(list->item(0)->text().endsWith("Най-ново"));
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(0)).center()));
        // Scrolled down: what is read stays where it is.
        bar->setValue(bar->maximum() / 2);
        QCoreApplication::processEvents();
        const QString read = list->itemAt(2, 2)->text();
        quarnel::Global::Message("Още едно");
        quarnel::Global::Message("И още");
        QCoreApplication::processEvents();
        QCOMPARE(list->itemAt(2, 2)->text(), read);
        bar->setValue(bar->minimum());
        quarnel::Global::Message("Последно");
        QCoreApplication::processEvents();
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(0)).center()));
    }

    // A message longer than the window is read whole: its line wraps within
    // the list's width (a path has no blanks, so it wraps anywhere), and the
    // list never scrolls sideways.
    void aLongMessageIsReadWhole() {
        CommandLineScenario scenario;
        QListWidget* list = scenario.ShownList();
        const std::string path = "/home/inzhener/Проекти/2026/Жилищна сграда Младост 4/"
                                 "конструкция/рамки/ос_А/портална_рамка_вариант_3.dra";
        quarnel::Global::Message("Файл '" + path + "' е отворен.");
        QCoreApplication::processEvents();
        const QString text = list->item(0)->text();
        QVERIFY(text.contains(QString::fromStdString(path)));
        const QRect shown = list->visualItemRect(list->item(0));
        const int width = list->viewport()->width();
        QVERIFY2(shown.right() < width, qPrintable(QString("%1 of %2").arg(shown.width()).arg(width)));
        const QFontMetrics metrics(list->font());
        const int lines = metrics.horizontalAdvance(text) / width + 1;
        QVERIFY(lines >= 2);
        QVERIFY2(shown.height() >= lines * metrics.lineSpacing(),
                 qPrintable(QString("%1 px for %2 lines").arg(shown.height()).arg(lines)));
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    }
};

int RunCommandLineTests(int argc, char** argv) {
    CommandLineTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_CommandLine.moc"
