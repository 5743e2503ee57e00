// The support-kinds window and the end-release picker over a real document
// window, opened through their commands.

#include "support/TitleFits.h"
#include "support/PortalFrame.h"
#include "dialogs/frmRestraints.h"
#include "dialogs/frmType.h"
#include "model/clsFrame.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/ShellFixture.h"
#include "view/clsView.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using quarnel::dialogs::frmRestraints;
using quarnel::dialogs::frmType;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;

namespace {

// Drives the support-kind window and the end-release picker and checks what they leave in the
// frame's joint and element tables. The tests build their own portal scenarios, whose shell gets
// both windows as services, so SUPPORT and TYPE open them as in the program. A button then applies
// its kind to the current selection, or, with nothing selected, blocks until a pick in the view
// ends. The order of calls therefore matters: either the selection is made before the press, or
// the step that answers the pick is queued before it.
ShellServices ToolWindows() {
    ShellServices services;
    services.supportKinds = [](frmDocument& document) { frmRestraints::Show(document); };
    services.releaseTypes = [](frmDocument& document) { frmType::Show(document); };
    return services;
}

// A portal (joints 1 (0,0), 2 (0,3), 3 (4,3), 4 (4,0); elements 1-2, 2-3,
// 3-4, all of type 3) in a new document of the kind, with the tool windows
// in the build; it counts the model's undo copies.
struct PortalScenario {
    // Must stay the first member: members are initialised in order of declaration, and the
    // references below are taken from it.
    quarnel::testing::ShellFixture shell{ToolWindows()};
    frmDocument& document = shell.main->Document();
    quarnel::view::clsView& view = document.View();
    int copies = 0;

    explicit PortalScenario(int kind = 1) {
        shell.main->show();
        document.NewDocument(kind);
        clsFrame& frame = *document.Frame;
        quarnel::testing::AddPortal(frame);
        // Subscribed after the portal is added, so notifications raised while building it stay out
        // of the count. The handler holds this, so a scenario must not be copied or moved.
        frame.Changed.Subscribe([this] { ++copies; });
        document.Command("ZOOM LIMITS");
    }

    clsFrame& Frame() const { return *document.Frame; }
    template <class Window> Window* Open() const {
        // Looks at presence, not visibility: a closed window is still found until its deferred
        // deletion has run, so a test that expects null after a close flushes those events first.
        return shell.main->findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    }
    int Support(int joint) const { return Frame().JointTable[std::size_t(joint)].Support; }
    // The end joints are written in their stored order, so an element turned round reads 3-2
    // instead of 2-3.
    QString Element(int i) const {
        const auto& e = Frame().ElementTable[std::size_t(i)];
        return QString("%1-%2 type %3").arg(e.End1).arg(e.End2).arg(e.Type1);
    }
    // Runs `step` once the blocking pick that follows has begun.
    void WhileWaiting(std::function<void()> step) {
        // A zero timer fires once an event loop runs, and here that is the loop inside the
        // blocking pick. This must be called before the button is pressed, since the press returns
        // only when the pick is over.
        QTimer::singleShot(0, &view, std::move(step));
        // Keeps a step that fails to end the pick from hanging the run. With the view as context,
        // the timer is dropped if the scenario goes first.
        QTimer::singleShot(5000, &view, [this] { view.Cancel(); });
    }
    bool CommandsUsable() const { return document.MenuItemEnabled("mnuDrawJoints"); }
};

// Icons have no comparison of their own, so they are rendered at one size, one pixel ratio and one
// format, which makes the image comparison one of pixels.
QImage Drawn(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ModelToolWindowTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void supportsGoToTheSelectedJoints() {
        PortalScenario scenario;
        // In these tests the second argument 2 goes with joint numbers and 1 with element numbers.
        scenario.Frame().QuickSelect("1,4", 2);
        scenario.document.Command("SUPPORT");
        frmRestraints* window = scenario.Open<frmRestraints>();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString("Опори"));
        QCOMPARE(window->property("Tag").toString(), QString("Tool"));
        QCOMPARE(scenario.Frame().JointLabels, std::uint8_t(3));
        window->move(120, 80);
        // Read back instead of assuming (120, 80), because the window system may adjust a
        // requested position.
        const QPoint place = window->pos();
        // The button number is one more than the kind it stores: Button8 gives 7, Button5 gives 4
        // and Button1 gives 0.
        window->findChild<QAction*>("Button8")->trigger();
        QCOMPARE(scenario.Support(1), 7);
        QCOMPARE(scenario.Support(4), 7);
        QCOMPARE(scenario.Support(2), 0);
        // Two joints changed by one press make one undo step, not two.
        QCOMPARE(scenario.copies, 1);
        QCOMPARE(scenario.Frame().UndoKind(), 6);
        QVERIFY(scenario.shell.Messages().contains("Опора за Всички степени на свобода"));
        // The press uses up the selection, so the next press needs a new one or it would start a
        // pick.
        QCOMPARE(Rows(scenario.Frame().SelJoints), 0);
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), place);
        QVERIFY(scenario.CommandsUsable());
        // The first button takes the support away.
        scenario.Frame().QuickSelect("4", 2);
        window->findChild<QAction*>("Button1")->trigger();
        QCOMPARE(scenario.Support(4), 0);
        // Joint 1 was not selected this time and keeps its kind.
        QCOMPARE(scenario.Support(1), 7);
        // Undo brings it back.
        scenario.document.Command("UNDO");
        QCOMPARE(scenario.Support(4), 7);
    }

    void aPickedJointGetsTheKind() {
        PortalScenario scenario;
        scenario.document.Command("SUPPORT");
        frmRestraints* window = scenario.Open<frmRestraints>();
        bool hidden = false;
        // No joint is selected, so the press below blocks in a pick. The captured locals outlive
        // the step because the press returns only afterwards.
        scenario.WhileWaiting([&] {
            // Starts as false, so the later check also fails if the step never ran.
            hidden = !window->isVisible();
            scenario.view.MouseDown(4, 0, 1000); // joint 4
            QTest::keyClick(&scenario.view, Qt::Key_Return);
        });
        window->findChild<QAction*>("Button5")->trigger();
        QVERIFY(hidden);
        QCOMPARE(scenario.Support(4), 4);
        QVERIFY(scenario.shell.Messages().contains("Опора за Транслации X и Y"));
    }

    void aCancelledPickChangesNothing() {
        PortalScenario scenario;
        scenario.document.Command("TYPE");
        frmType* window = scenario.Open<frmType>();
        QVERIFY(window != nullptr);
        scenario.WhileWaiting([&] { QTest::keyClick(&scenario.view, Qt::Key_Escape); });
        window->findChild<QToolButton*>("cmdOK(1)")->click();
        // A cancelled pick must end before the model takes its undo copy, or an empty undo step
        // would be left behind.
        QCOMPARE(scenario.copies, 0);
        QCOMPARE(scenario.Element(1), QString("1-2 type 3"));
        QVERIFY(scenario.CommandsUsable());
        QVERIFY(window->isVisible());
        QVERIFY(!scenario.view.InputWaiting());
    }

    void theGrillageSetOfSupports() {
        // Both scenarios stay alive to the end, so that the icons of the same button can be
        // compared between the two kinds of document.
        PortalScenario frame(1);
        frame.document.Command("SUPPORT");
        const QAction* frameFourth = frame.Open<frmRestraints>()->findChild<QAction*>("Button4");
        QCOMPARE(frameFourth->toolTip(), QString("Ротация по Z"));
        PortalScenario grillage(2);
        grillage.document.Command("SUPPORT");
        frmRestraints* window = grillage.Open<frmRestraints>();
        const QAction* fourth = window->findChild<QAction*>("Button4");
        QCOMPARE(fourth->toolTip(), QString("Транслация по Z"));
        QCOMPARE(window->findChild<QAction*>("Button5")->toolTip(),
                 QString("Ротация по X, ротация по Y"));
        QCOMPARE(window->findChild<QAction*>("Button1")->toolTip(),
                 QString("Изтриване на опора"));
        QVERIFY(Drawn(fourth->icon()) != Drawn(frameFourth->icon()));
        QCOMPARE(Drawn(window->findChild<QAction*>("Button4")->icon()),
                 Drawn(quarnel::shell::Picture(quarnel::shell::GrillageSupportPicture(3))));
        // Kind 3 of a grillage fixes the vertical translation only: the
        // model's built-in row 3 (Z) with the picture of the translation.
        grillage.Frame().QuickSelect("2", 2);
        window->findChild<QAction*>("Button4")->trigger();
        QCOMPARE(grillage.Support(2), 3);
        QVERIFY(grillage.shell.Messages().contains("Опора за Транслация по Z"));
    }

    void theSwappedTypeTurnsTheElementRound() {
        PortalScenario scenario;
        scenario.document.Command("TYPE");
        QCOMPARE(scenario.Frame().ElementLabels, std::uint8_t(2));
        frmType* window = scenario.Open<frmType>();
        QCOMPARE(window->windowTitle(), QString("Тип стави"));
        scenario.Frame().QuickSelect("2", 1);
        // This button stores type 2 and exchanges the ends. The first press turns 2-3 into 3-2,
        // and the second press further down turns it back while the type stays 2.
        window->findChild<QToolButton*>("cmdOK(0)")->click();
        QCOMPARE(scenario.Element(2), QString("3-2 type 2"));
        QCOMPARE(scenario.Frame().UndoKind(), 7);
        scenario.Frame().QuickSelect("2", 1);
        window->findChild<QToolButton*>("cmdOK(0)")->click();
        QCOMPARE(scenario.Element(2), QString("2-3 type 2"));
        // Type 1 twice: the second still takes its undo copy.
        scenario.Frame().QuickSelect("1", 1);
        window->findChild<QToolButton*>("cmdOK(1)")->click();
        const int copies = scenario.copies;
        scenario.Frame().QuickSelect("1", 1);
        window->findChild<QToolButton*>("cmdOK(1)")->click();
        QCOMPARE(scenario.copies, copies + 1);
        QCOMPARE(scenario.Element(1), QString("1-2 type 1"));
        scenario.Frame().QuickSelect("3", 1);
        // Element 3 already has type 3; the press keeps the type and the order of the ends.
        window->findChild<QToolButton*>("cmdOK(3)")->click();
        QCOMPARE(scenario.Element(3), QString("3-4 type 3"));
        QCOMPARE(window->findChild<QToolButton*>("cmdOK(2)")->toolTip(),
                 QString("запъване-става"));
    }

    void noWindowWhileTheItemsAreDisabled() {
        PortalScenario post;
        post.Frame().SetJob(1);
        post.document.Command("SUPPORT");
        post.document.Command("TYPE");
        QVERIFY(post.Open<frmRestraints>() == nullptr);
        QVERIFY(post.Open<frmType>() == nullptr);
        PortalScenario locked;
        locked.Frame().Locked = true;
        locked.document.SetMenus(1, false);
        // A filter that differs from all kinds being pickable, so a refused command that still
        // touched it would be noticed.
        locked.Frame().Filter(false, true, false);
        locked.document.Command("SUPPORT");
        QVERIFY(locked.Open<frmRestraints>() == nullptr);
        // The pick filter as it was.
        QVERIFY(!locked.Frame().FilterJoints && locked.Frame().FilterElements);
    }

    // Each window closes the other; closing one makes every kind pickable.
    void oneToolWindowAtATime() {
        PortalScenario scenario;
        scenario.document.Command("SUPPORT");
        QVERIFY(scenario.Open<frmRestraints>() != nullptr);
        QVERIFY(quarnel::testing::TitleFits(*scenario.Open<frmRestraints>()));
        scenario.document.Command("TYPE");
        // Deferred deletions wait for control to return to the event loop, so they are delivered
        // by hand before the window is expected to be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(scenario.Open<frmRestraints>() == nullptr);
        frmType* window = scenario.Open<frmType>();
        QVERIFY(window->isVisible());
        // As wide as its whole title, as the support window is.
        QVERIFY(quarnel::testing::TitleFits(*window));
        // Narrowed by hand first; otherwise the reset on closing could not be told from a filter
        // that was never changed.
        scenario.Frame().Filter(false, true, false);
        window->close();
        QVERIFY(scenario.Frame().FilterJoints && scenario.Frame().FilterElements &&
                scenario.Frame().FilterAreas);
        // A new document closes the open tool window.
        scenario.document.Command("SUPPORT");
        scenario.document.NewDocument(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(scenario.Open<frmRestraints>() == nullptr);
    }
};

int main(int argc, char** argv) {
    // The application object has to exist before the test slots create any widget. The exit code
    // comes from qExec and is zero when all tests pass.
    QApplication application(argc, argv);
    ModelToolWindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_ModelToolWindows.moc"
