/*
 * Drives the main window from outside and checks what a user would see: which parts each window
 * state shows, which windows a close or a state change takes along, where the command window lies
 * and how toolbars and panels start. Tests that need a window build their own ShellFixture, so no
 * state passes from one test to the next. The fixture's prompter holds the answers set beforehand
 * and records the questions asked, which lets a test check both the result of a close and whether
 * anybody was asked. The fit of the model into the view is checked by arithmetic alone, without a
 * window.
 */
#include "shell/frmDocument.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "shell/ThreeDPanel.h"
#include "shell/UpDown.h"
#include "shell/ViewFit.h"
#include "view/clsView.h"

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

using quarnel::shell::frmMain;
using quarnel::testing::ShellFixture;

namespace {

// Reaches a state through the same public call the program has for it. Every number without its
// own case ends in the 3-D state, so a mistyped state in a data row shows up only in the later
// comparison with WindowState.
void Enter(frmMain& main, int state) {
    switch (state) {
    case frmMain::Frozen:
        main.Freeze();
        break;
    case frmMain::DocumentState:
        main.ShowDocument();
        break;
    case frmMain::ProjectState:
        main.ShowProject();
        break;
    default:
        main.Show3D();
        break;
    }
}

// isVisibleTo tells whether the widget would be seen if the main window were shown. isVisible
// would be false for all children of a window not yet on the screen, whatever its state.
bool Shown(const frmMain& main, const QWidget* widget) {
    return widget->isVisibleTo(&main);
}

// A tool window (tagged) or another window of the program.
QWidget* NewWindow(QWidget* owner, bool tool) {
    // Qt::Tool makes a window of its own in spite of the owner, which still deletes it as its
    // child.
    auto* window = new QWidget(owner, Qt::Tool);
    // The property is the only difference between the two kinds, so a test that uses both proves
    // that the tag decides and not the owner or the window flags.
    if (tool) window->setProperty(quarnel::shell::TagProperty, quarnel::shell::ToolWindowTag);
    window->show();
    return window;
}

// A tool window with unsaved data: its own question is cancelled (the window
// stays) until `keep` is cleared.
class ToolWindowWithChanges : public QWidget {
public:
    explicit ToolWindowWithChanges(QWidget* owner) : QWidget(owner, Qt::Tool) {
        setProperty(quarnel::shell::TagProperty, quarnel::shell::ToolWindowTag);
        show();
    }
    bool keep = true;
    int asked = 0;

protected:
    // An ignored close event leaves the window visible, an accepted one hides it. The count goes
    // up either way, so a test can tell a window that refused from one that was never asked.
    void closeEvent(QCloseEvent* event) override {
        ++asked;
        event->setAccepted(!keep);
    }
};

// A 3-D window that reports itself open, which is what the close question depends on. The other
// members do nothing or return nothing of use.
class ThreeDShown : public quarnel::shell::ThreeDWindow {
public:
    bool Visible() const override { return true; }
    std::vector<QAction*> MenuBarItems() const override { return {}; }
    // The main window's states use none of a builder's side.
    void Options(quarnel::shell::ThreeDBuilder&, bool) override {}
    void Init3D() override {}
    void Display() override {}
    void Remove() override {}
    // A reference has to refer to something and there is no scene here, so a call ends the test
    // with an exception.
    quarnel::view::Scene3D& Scene() override { throw std::logic_error("no scene"); }
    void SetBoundSolidsOnly(bool) override {}
    void Start3D() override {}
    void SetLineColor(std::int32_t) override {}
    void SetLineWidth(std::int32_t) override {}
    void SetPointColor(std::int32_t) override {}
    void SetPointWidth(std::int32_t) override {}
    void SetDrawPoints(bool) override {}
    void SetDrawLines(bool) override {}
    void SetDrawLabels(bool) override {}
    void SetOutline(bool) override {}
    void ResetLimits3D() override {}
    void DrawOnce(const std::function<void()>& steps) override { steps(); }
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its rows. Since the class with Q_OBJECT stands in a source file, the .moc include at the
// end is needed to link.
class MainWindowTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row starts from a state other than the one tested, so that a real change takes place;
    // entering the same state again may do nothing, as secondShowProjectChangesNothing shows.
    void windowStates_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("commandMode");
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<bool>("strips"); // top, left and snap toolbar
        QTest::addColumn<bool>("panel3D");
        QTest::addColumn<bool>("projectPanel");
        //                          from state project  cmd   sbr   simple strips 3-D  files
        QTest::newRow("freeze") << 1 << 0 << true << false << false << false << false << false
                                << false;
        QTest::newRow("document") << 0 << 1 << false << true << true << false << true << false
                                  << false;
        // Differs from the row above only in the project flag and the file list: with a document
        // shown, the flag alone brings up the project panel.
        QTest::newRow("document in a project")
            << 0 << 1 << true << true << true << false << true << false << true;
        QTest::newRow("project") << 1 << 2 << true << false << false << false << false << false
                                 << true;
        // The project panel stays hidden here although a project is open, and this is the one row
        // that expects the simple status bar.
        QTest::newRow("3-D") << 1 << 3 << true << false << true << true << false << true << false;
    }

    void windowStates() {
        QFETCH(int, from);
        QFETCH(int, state);
        QFETCH(bool, project);
        ShellFixture shell;
        frmMain& main = *shell.main;
        Enter(main, from);
        // Set between the two changes, so the state under test is the one that has to take the
        // flag into account.
        main.Project = project;
        Enter(main, state);
        QCOMPARE(main.WindowState(), state);
        // QTEST compares with the named column of the current row. The three strips share one
        // column because they appear and disappear together.
        QTEST(main.Output().CommandMode(), "commandMode");
        QTEST(Shown(main, main.statusBar()), "statusBar");
        QTEST(main.StatusSimple(), "simple");
        QTEST(Shown(main, main.TopStrip()), "strips");
        QTEST(Shown(main, main.LeftStrip()), "strips");
        QTEST(Shown(main, main.Toolbar("Snap")), "strips");
        QTEST(Shown(main, main.ViewControl()), "panel3D");
        QTEST(Shown(main, main.ProjectPanel()), "projectPanel");
        if (state == frmMain::DocumentState) QVERIFY(main.Output().isVisible());
    }

    void stateChangesCloseToolWindows() {
        ShellFixture shell;
        QWidget* tool = NewWindow(shell.main.get(), true);
        QWidget* other = NewWindow(shell.main.get(), false);
        shell.main->ShowDocument();
        QVERIFY(!tool->isVisible());
        QVERIFY(other->isVisible());
    }

    // Closing the document or the program asks the open tool windows first:
    // a window kept open (its unsaved data not given up) keeps the document,
    // before the document's own question.
    void closingAsksTheToolWindowsFirst_data() {
        QTest::addColumn<bool>("programCloses");
        QTest::newRow("document closed") << false;
        QTest::newRow("program closed") << true;
    }

    void closingAsksTheToolWindowsFirst() {
        QFETCH(bool, programCloses);
        ShellFixture shell;
        frmMain& main = *shell.main;
        main.show();
        quarnel::shell::frmDocument& document = main.Document();
        document.NewDocument(1);
        document.SetSaved(false);
        // Both ways of closing are brought to one meaning, true for a close that went through.
        // QueryUnload answers the other way round, true for a refusal, hence the negation.
        auto close = [&] {
            return programCloses
                       ? !document.QueryUnload(quarnel::shell::frmDocument::MainWindowClosing)
                       : document.CloseDocument();
        };
        auto* tool = new ToolWindowWithChanges(&main);
        // The tool window refuses, so the close must stop there: asked once, the frame still
        // present and no save question put, although the document is unsaved.
        QVERIFY(!close());
        QCOMPARE(tool->asked, 1);
        QVERIFY(tool->isVisible());
        QVERIFY(document.Frame != nullptr);
        QVERIFY(shell.prompter.questions.empty());

        tool->keep = false;
        // The tool window now gives way and the save question follows. No gives up the changes, so
        // the close goes through after exactly one question.
        shell.prompter.answers = {quarnel::platform::Prompter::Answer::No};
        QVERIFY(close());
        // The pointer is still good: closing only hides a widget that lacks Qt::WA_DeleteOnClose,
        // and the main window owns it.
        QVERIFY(!tool->isVisible());
        QCOMPARE(shell.prompter.questions.size(), std::size_t(1));
    }

    void secondShowProjectChangesNothing() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        main.Project = true;
        QTreeWidget* files = main.ProjectFiles();
        for (const char* key : {"Project", "x.ds1"}) {
            // The tree given as parent owns the item and appends it, so "Project" is item 0 and
            // "x.ds1" item 1.
            auto* item = new QTreeWidgetItem(files, QStringList(key));
            item->setData(0, Qt::UserRole, key);
        }
        main.ShowProject();
        QCOMPARE(files->currentItem()->text(0), QString("Project"));
        // Moves away from the item the first call selected. A second call that did its work again
        // would jump back to "Project".
        files->setCurrentItem(files->topLevelItem(1));
        // Opened only after the first ShowProject, because a real change of state closes tagged
        // windows. That it survives the second call shows that no change took place.
        QWidget* tool = NewWindow(&main, true);
        main.ShowProject();
        QCOMPARE(files->currentItem()->text(0), QString("x.ds1"));
        QVERIFY(tool->isVisible());
    }

    // The command window at start-up: inside the screen, clear of the
    // status bar (hidden still, then shown with the document), over the
    // view's lower right corner.
    void theCommandWindowIsInsideTheScreenAndClearOfTheStatusBar() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        main.Initialize();
        main.Document().NewDocument(1);
        main.ShowDocument();
        QVERIFY(main.statusBar()->isVisible());
        const QWidget& output = main.Output();
        QVERIFY(output.isVisible());
        const QRect screen = main.screen()->availableGeometry();
        // The frame is included, so the title bar and borders must fit on the screen too, not just
        // the contents.
        const QRect window = output.frameGeometry();
        QVERIFY2(screen.contains(window), qPrintable(QString("%1,%2 %3x%4").arg(window.x()).arg(window.y())
                                                        .arg(window.width()).arg(window.height())));
        // The status bar's position is relative to its parent while the command window's is in
        // screen coordinates. Without the mapping the two rectangles could not be compared.
        const QRect status(main.statusBar()->mapToGlobal(QPoint(0, 0)), main.statusBar()->size());
        QVERIFY2(!window.intersects(status), qPrintable(QString("window %1,%2 %3x%4, status %5,%6 %7x%8")
                                                             .arg(window.x()).arg(window.y()).arg(window.width())
                                                             .arg(window.height()).arg(status.x()).arg(status.y())
                                                             .arg(status.width()).arg(status.height())));
        const QWidget& view = main.Document().View();
        // The covered part is in the view's own pixels, so its right edge, left plus width, can be
        // held against the view's width. An empty result would mean that the command window misses
        // the view.
        const quarnel::shell::PixelRect covered = main.CommandWindowOver(view);
        QVERIFY(!covered.Empty());
        // At the view's right edge (the document window's frame between them).
        QVERIFY(std::abs(covered.left + covered.width - view.width()) <= 8);
    }

    // ZOOM E fits the model into the largest strip of the view that the
    // command window leaves free. The check maps the box through the window
    // returned as the view's zoom does (the window fitted to the whole view,
    // centred) and finds it inside the strip, filling it one way, centred.
    void theModelFitsTheFreePartOfTheView_data() {
        QTest::addColumn<QRectF>("box"); // model units: left, bottom, width, height
        QTest::addColumn<QRect>("covered");
        QTest::addColumn<QRect>("strip"); // the free strip expected
        // The lower right corner of a view of 1000 x 600 pixels: 440 rows stay free above it and
        // 520 columns to its left.
        const QRect corner(520, 440, 480, 160);
        // Above, the scale is the smaller of 1000/10 and 440/6, about 73 pixels a unit; to the
        // left it is the smaller of 520/10 and 600/6, only 52. The strip above wins.
        QTest::newRow("wide portal: above") << QRectF(0, 0, 10, 6) << corner << QRect(0, 0, 1000, 440);
        // The same corner with a box of 2 x 10: above gives 440/10 = 44 pixels a unit, the left
        // strip 600/10 = 60, so the left strip wins.
        QTest::newRow("tall tower: left") << QRectF(-1, 2, 2, 10) << corner << QRect(0, 0, 520, 600);
        QTest::newRow("across the top: below") << QRectF(0, 0, 10, 6) << QRect(0, 0, 1000, 100)
                                               << QRect(0, 100, 1000, 500);
        QTest::newRow("nothing covered") << QRectF(0, 0, 10, 6) << QRect() << QRect(0, 0, 1000, 600);
        // The rectangle starts at x = 1200, beyond the view's 1000 pixels, so it takes nothing
        // away and the whole view stays free.
        QTest::newRow("covering elsewhere") << QRectF(0, 0, 10, 6) << QRect(1200, 0, 100, 100)
                                            << QRect(0, 0, 1000, 600);
    }
    void theModelFitsTheFreePartOfTheView() {
        QFETCH(QRectF, box);
        QFETCH(QRect, covered);
        QFETCH(QRect, strip);
        const int width = 1000, height = 600;
        // Model y grows upwards but QRectF counts downwards, so box.top() is the lower edge in the
        // model and box.bottom() the upper one.
        const quarnel::shell::ModelWindow model{float(box.left()), float(box.top()), float(box.right()),
                                                float(box.bottom())};
        const quarnel::shell::ModelWindow window = quarnel::shell::FitIntoFreePart(
            model, width, height, {covered.x(), covered.y(), covered.width(), covered.height()});
        // The view's zoom of that window: pixels per unit, the window's top left at 0, 0.
        const double dx = window.right - window.left, dy = window.top - window.bottom;
        // The smaller scale lets the whole window fit both ways. The direction with room to spare
        // is then shared equally on both sides by the two lines that follow.
        const double f = std::min(width / dx, height / dy);
        const double left = (window.left + window.right) / 2.0 - width / (2 * f);
        const double top = (window.bottom + window.top) / 2.0 + height / (2 * f);
        // The y axis turns round here: pixels count down from the view's top, starting at the
        // model's upper edge. The wide portal gives about 133,0 733x440, which fills the free
        // height of 440.
        const QRectF shown((box.left() - left) * f, (top - box.bottom()) * f, box.width() * f, box.height() * f);
        // In pixels; it takes up the rounding of the float model coordinates.
        const double slack = 0.01;
        QVERIFY2(QRectF(strip).adjusted(-slack, -slack, slack, slack).contains(shown),
                 qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(std::abs(shown.width() - strip.width()) < slack || std::abs(shown.height() - strip.height()) < slack);
        // QRect::center works in whole pixels and gives 499 for a width of 1000. The conversion to
        // QRectF gives the true middle, 500.
        QVERIFY(std::abs(shown.center().x() - QRectF(strip).center().x()) < slack);
        QVERIFY(std::abs(shown.center().y() - QRectF(strip).center().y()) < slack);
    }

    void toolTipsCarryTheCommandWord() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        main.Initialize();
        QCOMPARE(main.Button("Main", "NEW")->toolTip(), QString("Нов файл [NEW]"));
        QCOMPARE(main.Button("View", "ZOOM LIMITS")->toolTip(),
                 QString("Увеличи всичко [ZOOM LIMITS]"));
        // A button without a text of its own still gets the command word, and the blank before the
        // bracket stays.
        QCOMPARE(main.Button("Model", "SECTION STEEL")->toolTip(), QString(" [SECTION STEEL]"));
        // The design and snap toolbars keep their own tips.
        QCOMPARE(main.Button("Design", "CONCRETE")->toolTip(), QString("Тип бетон"));
        QCOMPARE(main.Button("Snap", "Mid")->toolTip(), QString("Средна точка"));
        QCOMPARE(main.Button("Main", "COPYIMAGE BITMAP")->property("Tag").toString(), QString("C"));
        QVERIFY(main.Button("Design", "DRAWAS 0")->isChecked());
    }

    void gridPanelClickedTwice() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        quarnel::view::clsView& view = main.Document().View();
        // The starting values are read and not assumed. The view's setting and the panel's look
        // are compared separately, since one could change without the other.
        const bool grid = view.GridOn;
        const bool look = main.PanelSwitchOn("Grid");
        QTest::mouseClick(main.Panel("Grid"), Qt::LeftButton);
        QCOMPARE(view.GridOn, !grid);
        QCOMPARE(main.PanelSwitchOn("Grid"), !look);
        QTest::mouseClick(main.Panel("Grid"), Qt::LeftButton);
        QCOMPARE(view.GridOn, grid);
        QCOMPARE(main.PanelSwitchOn("Grid"), look);
    }

    void otherPanelsIgnoreClicks() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        const quarnel::view::clsView& view = main.Document().View();
        const auto aids = [&] {
            return std::array{view.GridOn, view.SnapOn, view.OrthoOn, view.OSnapOn};
        };
        const auto before = aids();
        for (const char* key : {"Coords", "Mode", "OsnapMode", "UNITS", "Status"})
            main.PanelClick(key);
        QVERIFY(aids() == before);
        // A click on these panels must not write to the command window either.
        QVERIFY(shell.Messages().isEmpty());
    }

    void snapToolbar() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        const quarnel::view::clsView& view = main.Document().View();
        main.Button("Snap", "All")->trigger(); // released
        for (const char* key : {"Joi", "End", "Mid", "Int", "Per", "Poi", "Cen", "Qua"})
            QVERIFY(!main.Button("Snap", key)->isChecked());
        for (int mode = 1; mode <= 8; ++mode)
            QVERIFY(!view.OsnapMode(mode));
        main.Button("Snap", "Mid")->trigger(); // pressed
        // Only mode 3 may come on. The loop over all eight modes also catches a button that sets a
        // neighbour's mode.
        for (int mode = 1; mode <= 8; ++mode)
            QCOMPARE(view.OsnapMode(mode), mode == 3);
    }

    void closingAsksOnlyWhileThe3DWindowIsOpen() {
        {
            ShellFixture shell;
            QVERIFY(shell.main->close());
            QVERIFY(shell.prompter.questions.empty());
        }
        // Declared before the fixture, so it is destroyed after it. The service hands out a plain
        // pointer that must stay good as long as the main window lives.
        ThreeDShown threeD;
        quarnel::shell::ShellServices services;
        services.threeD = [&threeD](quarnel::shell::frmMain&) { return &threeD; };
        ShellFixture shell(services);
        // No refuses the exit, so close() returns false and the window stays.
        shell.prompter.answers = {quarnel::platform::Prompter::Answer::No};
        QVERIFY(!shell.main->close());
        QCOMPARE(shell.prompter.questions, std::vector<std::string>{"Изход от програмата?"});
    }

    // The 3-D panel's controls start as a new run has them.
    void threeDPanelStartsAsANewRun() {
        ShellFixture shell;
        const quarnel::shell::ThreeDPanel& panel = *shell.main->ViewControl();
        QCOMPARE(panel.objectName(), QString("pcrViewControl"));
        // The first row names std::tuple and so fixes the type that the braced rows after it are
        // converted to.
        for (const auto& [box, caption, checked] :
             {std::tuple{panel.chkPerspective, "Перспектива", true},
              {panel.chkFit, "Мащабирай при ротация", false}, {panel.chkPoints, "Точки", false},
              {panel.chkLabels, "Надписи", false}, {panel.chkLines, "Линии", false},
              {panel.chkOutline, "Контури", false}, {panel.chkShade, "Сенки", true}}) {
            QCOMPARE(box->text(), QString(caption));
            QCOMPARE(box->isChecked(), checked);
        }
        for (const QLineEdit* box : {panel.txtAlpha, panel.txtBeta, panel.txtXmin, panel.txtXmax,
                                     panel.txtYmin, panel.txtYmax, panel.txtZmin, panel.txtZmax})
            QCOMPARE(box->text(), QString("0"));
        for (const char* key : {"ZoomIn", "ZoomOut", "ZoomWindow", "ZoomLimits", "Pan"}) {
            const QAction* button = panel.ViewButton(key);
            QVERIFY2(button != nullptr && !button->icon().isNull(), key);
        }
        QVERIFY(panel.ViewButton("Rotate") == nullptr);
        // Main window and panel share one list, so a change of height through GroupList reaches
        // the panel too.
        QCOMPARE(shell.main->GroupList(), panel.lstSelect);
    }

    // An up-down control steps the angle in its box, wrapping round the
    // circle, and tells of every change.
    void angleUpDownWrapsRound() {
        ShellFixture shell;
        const quarnel::shell::ThreeDPanel& panel = *shell.main->ViewControl();
        int changes = 0;
        QObject::connect(panel.udBeta, &quarnel::shell::UpDown::Changed, [&] { ++changes; });
        panel.udBeta->SetValue(-30);
        // -30 + 360 = 330: the box never shows a negative angle.
        QCOMPARE(panel.txtBeta->text(), QString("330"));
        panel.txtBeta->setText("357");
        // Value is read from the text just typed, 357. The step of 5 leads to 362, which wraps to
        // 2.
        panel.udBeta->SetValue(panel.udBeta->Value() + panel.udBeta->Step());
        QCOMPARE(panel.txtBeta->text(), QString("2"));
        // Only the two SetValue calls are reported; writing into the box directly is not.
        QCOMPARE(changes, 2);
    }

    void sideListsFollowTheHeight() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        // 77 and 55 serve as marks: a list that still has its number was left alone. The three
        // heights then pass the limits one by one: no list changes, the file list changes, the
        // group list changes too.
        main.ProjectFiles()->setFixedHeight(77);
        main.GroupList()->setFixedHeight(55);
        main.ResizeSideLists(2999);
        QCOMPARE(main.ProjectFiles()->height(), 77);
        main.ResizeSideLists(6999);
        QVERIFY(main.ProjectFiles()->height() != 77);
        QCOMPARE(main.GroupList()->height(), 55);
        main.ResizeSideLists(8440);
        // Heights are in units of 1440 to the inch. At 96 dots an inch, 1490 * 96 / 1440 gives 99
        // pixels; multiplying before the whole-number division keeps the precision.
        QCOMPARE(main.GroupList()->height(), 1490 * main.logicalDpiY() / 1440);
    }
};

// The result is 0 when all tests passed, so the caller can use it as an exit code.
int RunMainWindowTests(int argc, char** argv) {
    MainWindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_MainWindow.moc"
