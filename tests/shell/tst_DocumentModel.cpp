// The model in the document window: drawn into its view, picked with the
// mouse, selected and deselected, undone and redone by typed commands, and
// its labels tool window.
#include "model/clsFrame.h"
#include "model/FrameBuilder.h"
#include "shell/frmDocument.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "view/clsView.h"
#include "view/frmLabels.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;
using quarnel::view::Colour;

namespace {

constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour Green = Rgb(0, 255, 0); // a new model's joints
constexpr Colour Red = Rgb(255, 0, 0);   // selected objects

// A shown main window with a new plane frame holding a portal: joints 1 (0, 0),
// 2 (0, 3), 3 (4, 3), 4 (4, 0), elements 1-2, 2-3, 3-4, zoomed to its extents.
struct PortalDocument {
    ShellFixture shell;
    frmDocument& document;
    quarnel::view::clsView& view;

    PortalDocument() : document(shell.main->Document()), view(document.View()) {
        shell.main->resize(1000, 700);
        shell.main->show();
        if (!QTest::qWaitForWindowExposed(shell.main.get())) qWarning("main window not exposed");
        document.NewDocument(1);
        model_test::Build(*document.Frame, {{0, 0}, {0, 3}, {4, 3}, {4, 0}},
                          {{1, 2}, {2, 3}, {3, 4}});
        document.Command("ZOOM LIMITS");
    }

    clsFrame& Frame() const { return *document.Frame; }
    // The buffer pixel at joint j's cached screen point.
    Colour AtJoint(int32_t j) const {
        const JointRecord& joint = Frame().JointTable.at(j);
        const QColor c = view.Buffer().pixelColor(joint.ScreenX, joint.ScreenY);
        return Rgb(c.red(), c.green(), c.blue());
    }
    void ClickJoint(int32_t j) {
        const JointRecord& joint = Frame().JointTable.at(j);
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.WindowPixel(joint.X, joint.Y));
    }
    // The labels windows that are open.
    QList<quarnel::view::frmLabels*> OpenLabels() const {
        QList<quarnel::view::frmLabels*> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* labels = qobject_cast<quarnel::view::frmLabels*>(widget);
                labels != nullptr && labels->isVisible())
                open << labels;
        return open;
    }
};

LongList Selected(std::initializer_list<int32_t> rows) {
    LongList list{0};
    list.insert(list.end(), rows);
    return list;
}

} // namespace

class DocumentModelTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The model is drawn at every regeneration, and a click at a joint's
    // pixel selects it and draws it selected.
    void drawnAndPicked() {
        PortalDocument portal;
        clsFrame& frame = portal.Frame();
        const JointRecord& far = frame.JointTable[3];
        QVERIFY(far.ScreenX > 100 && far.ScreenY > 100); // the zoom reached the model
        for (int32_t j = 1; j <= 4; ++j)
            QCOMPARE(portal.AtJoint(j), Green);
        portal.document.Command("REDRAW");
        QCOMPARE(portal.AtJoint(2), Green);
        portal.document.Command("GRID"); // a regeneration without the grid
        QCOMPARE(portal.AtJoint(2), Green);

        portal.ClickJoint(2);
        QCOMPARE(frame.SelJoints, Selected({2}));
        QCOMPARE(portal.AtJoint(2), Red);
        QCOMPARE(portal.AtJoint(3), Green);
        QVERIFY(portal.document.UndoAvailable()); // the pick took the model's undo copy
        portal.document.Command("UNDO");
        QCOMPARE(frame.SelJoints, Selected({}));
        QCOMPARE(portal.AtJoint(2), Green);

        frame.Visible = false; // a hidden model is neither drawn nor picked
        portal.document.Command("REDRAW");
        QCOMPARE(portal.AtJoint(2), Black);
        portal.ClickJoint(2);
        QCOMPARE(frame.SelJoints, Selected({}));
    }

    void selectAllAndDeselectAll() {
        PortalDocument portal;
        frmDocument& document = portal.document;
        clsFrame& frame = portal.Frame();
        for (const char* item : {"mnuSelectAll", "mnuDeselectAll", "mnuEditUndo", "mnuEditRedo"})
            QVERIFY2(document.MenuItemEnabled(item), item);
        QVERIFY(portal.shell.main->Button("Main", "SELECTALL")->isEnabled());

        document.Command("SELECTALL");
        QCOMPARE(frame.SelJoints, Selected({1, 2, 3, 4}));
        QCOMPARE(frame.SelElements, Selected({1, 2, 3}));
        QCOMPARE(portal.AtJoint(4), Red);
        QVERIFY(!document.Saved()); // the document-wide undo copy marks it changed
        document.Command("DESELECTALL");
        QCOMPARE(frame.SelJoints, Selected({}));
        QCOMPARE(frame.SelElements, Selected({}));
        QCOMPARE(portal.AtJoint(4), Green);
        document.Command("UNDO"); // back to everything selected
        QCOMPARE(frame.SelElements, Selected({1, 2, 3}));

        // With nothing selected DESELECTALL takes no copy: UNDO still
        // undoes the edit before it.
        document.Command("DESELECTALL");
        document.BackUp(ekJointsElements);
        frame.SetJoint(0, 2, 5);
        QCOMPARE(frame.JointCount(), 5);
        document.Command("DESELECTALL");
        document.Command("UNDO");
        QCOMPARE(frame.JointCount(), 4);
    }

    // One level: UNDO and REDO alternate between the two states of the last
    // copy; a second UNDO in a row is refused.
    void undoAndRedo() {
        PortalDocument portal;
        frmDocument& document = portal.document;
        clsFrame& frame = portal.Frame();
        document.Command("REDO");
        QVERIFY(portal.shell.Messages().endsWith("Възможно е само едно повторение."));

        // A copy taken by a drawing layer alone leaves nothing of the model
        // to undo: its tables stay.
        document.Layer->BackUp();
        QVERIFY(document.UndoAvailable());
        document.Command("UNDO");
        QCOMPARE(frame.JointCount(), 4);
        QCOMPARE(frame.ElementCount(), 3);

        document.BackUp(ekJointsElements);
        frame.QuickSelect("2", 1);
        frame.Remove();
        QCOMPARE(frame.ElementCount(), 2);
        document.Command("UNDO");
        QCOMPARE(frame.ElementCount(), 3);
        QCOMPARE(frame.ElementTable[2].End1, 2);
        QVERIFY(!document.UndoAvailable() && document.RedoAvailable());
        document.Command("UNDO");
        QVERIFY(portal.shell.Messages().endsWith("Възможен е само един отказ."));
        document.Command("REDO");
        QCOMPARE(frame.ElementCount(), 2);
        document.Command("UNDO");
        QCOMPARE(frame.ElementCount(), 3);
    }

    // VIEWLABELS opens the labels window over this document's model and
    // view; its choices redraw the view. A new document closes it.
    void viewLabels() {
        PortalDocument portal;
        frmDocument& document = portal.document;
        QVERIFY(document.MenuItemEnabled("mnuViewLabes"));
        document.Command("VIEWLABELS");
        document.Command("VIEWLABELS"); // the open one is closed first
        const QList<quarnel::view::frmLabels*> open = portal.OpenLabels();
        QCOMPARE(open.size(), 1);
        QPointer<quarnel::view::frmLabels> labels = open.front();
        QCOMPARE(labels->property("Tag").toString(), QString("Tool"));
        labels->findChild<QRadioButton*>("optNodes0")->click(); // no joints drawn
        QCOMPARE(int(portal.Frame().JointLabels), 0);
        QVERIFY(portal.AtJoint(2) != Green);

        document.NewDocument(1);
        QVERIFY(portal.OpenLabels().isEmpty());
    }
};

int RunDocumentModelTests(int argc, char** argv) {
    DocumentModelTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_DocumentModel.moc"
