/*
 * Drives the drawing, swap, Winkler, distance and property commands of a document window by typing
 * command lines, then checks joints, elements, areas, messages and menu states. A scenario builds
 * a new main window fixture with a fresh document for each test row, so no model state carries
 * over from one row to the next. Commands that wait for input get a list of steps, run while the
 * command is still inside its wait; afterwards the tests read the model directly. The precision
 * format is the one global setting changed here, and it is put back.
 */
#include "support/PortalFrame.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "shell/frmOutput.h"
#include "shell/Global.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "view/clsView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;

namespace {

// A new document of the kind with the command window; lines typed as the
// user types them, and steps run while a typed command waits for its input.
struct DrawingScenario {
    // The order of these three members matters: document is taken from shell and view from
    // document, and members are initialised in the order they are declared.
    ShellFixture shell;
    frmDocument& document = shell.main->Document();
    quarnel::view::clsView& view = document.View();

    // The services are moved into the fixture, so handlers must be filled in before the scenario
    // is built; changing the caller's object afterwards has no effect here.
    explicit DrawingScenario(int kind = 1, ShellServices services = {})
        : shell(std::move(services)) {
        document.NewDocument(kind);
        document.Command("ZOOM LIMITS");
    }

    // Hands out a model that can be changed even from a const scenario, because const does not
    // reach through the reference to the document.
    clsFrame& Frame() const { return *document.Frame; }

    // A portal: joints 1 (0,0), 2 (0,3), 3 (4,3), 4 (4,0); elements 1-2, 2-3,
    // 3-4. The model's undo copies are counted from here on.
    void Portal() {
        // The order counts: the portal is added before the subscription, so building it leaves
        // copies at 0, and the document is marked saved last, so a later unsaved state comes from
        // the command under test.
        quarnel::testing::AddPortal(Frame());
        Frame().Changed.Subscribe([this] { ++copies; });
        document.SetSaved(true);
    }
    // Counts the model's Changed notifications. It stays 0 in a scenario that never calls
    // Portal(), so checking it there would prove nothing.
    int copies = 0;

    void Type(const QString& text) { shell.Type(text); }
    void Key(Qt::Key key) { QTest::keyClick(&view, key); }
    // The command typed first blocks in its own input loop, so the steps are handed over
    // beforehand. Each step answers one prompt: a typed point, a key or a mouse pick.
    void TypeWhileWaiting(const QString& first, std::vector<std::function<void()>> steps) {
        shell.TypeWhileWaiting(first, std::move(steps));
    }

    // The joints as "x;y" with one decimal, in their order.
    QStringList Joints() const {
        QStringList joints;
        // Joints are numbered from 1, so the loop runs to the count inclusive, and the row at
        // position 0 of the list is joint 1.
        for (int j = 1; j <= Frame().JointCount(); ++j) {
            // GetJoint fills all four variables by reference; the support and use values are
            // needed for the call but not compared.
            float x = 0, y = 0;
            std::int32_t support = 0, use = 0;
            Frame().GetJoint(j, x, y, support, use);
            // Rounding to one decimal hides small float errors, but also any displacement below
            // about 0.05.
            joints << QString("%1;%2").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
        }
        return joints;
    }
    // The elements as "a-b" by their end joints.
    QStringList Elements() const {
        QStringList elements;
        for (int i = 1; i <= Frame().ElementCount(); ++i) {
            // The table is indexed by element number from 1. The ends keep their order, so 2-3 and
            // 3-2 are different results, which the swap test relies on.
            const auto& e = Frame().ElementTable[std::size_t(i)];
            elements << QString("%1-%2").arg(e.End1).arg(e.End2);
        }
        return elements;
    }

};

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, which Qt Test runs
// once per row. Because the class is declared in a source file, the moc output has to be included
// at the end.
class ModelDrawingTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A chain typed absolute, relative and polar: (0, 0), (0, 3), then 4 to
    // the right (4, 3), then 3 at -90 degrees, straight down (4, 0).
    void anElementChainTypedOnTheCommandLine() {
        DrawingScenario scenario;
        scenario.shell.RoomInTheMessageList();
        // Every typed point after the first closes one element and starts the next, so four points
        // give three elements. Escape only ends the chain; what was drawn stays.
        scenario.TypeWhileWaiting("E", {[&] { scenario.Type("0;0"); },
                                        [&] { scenario.Type("0;3"); },
                                        [&] { scenario.Type("_4;0"); },
                                        [&] { scenario.Type("<-90;3"); },
                                        [&] { scenario.Key(Qt::Key_Escape); }});
        QVERIFY(!scenario.view.InputWaiting());
        QCOMPARE(scenario.Joints(), (QStringList{"0.0;0.0", "0.0;3.0", "4.0;3.0", "4.0;0.0"}));
        QCOMPARE(scenario.Elements(), (QStringList{"1-2", "2-3", "3-4"}));
        QVERIFY(scenario.shell.Messages().contains("Елемент: следваща точка:_4;0"));
        // One undo copy before the first element: UNDO takes all three away.
        scenario.Type("U");
        QCOMPARE(scenario.Frame().ElementCount(), 0);
        scenario.Type("REDO");
        QCOMPARE(scenario.Elements(), (QStringList{"1-2", "2-3", "3-4"}));
        scenario.Type("U");
        QCOMPARE(scenario.Frame().ElementCount(), 0);
        // The message is counted before and after, so the check holds whatever was printed
        // earlier. The U before this one used up the single undo step, so this one must be
        // refused.
        const int before = scenario.shell.Messages().count("Възможен е само един отказ.");
        scenario.Type("U");
        QCOMPARE(scenario.shell.Messages().count("Възможен е само един отказ."), before + 1);
        // The commands are usable again.
        QVERIFY(scenario.document.MenuItemEnabled("mnuDrawElements"));
    }

    // Two picks a few pixels off two joints snap onto them: the element joins
    // the joints and makes none of its own.
    void anElementBetweenTwoSnappedJoints() {
        DrawingScenario scenario;
        scenario.TypeWhileWaiting("J", {[&] { scenario.Type("1;1"); }});
        scenario.TypeWhileWaiting("JOINT", {[&] { scenario.Type("5;4"); }});
        QCOMPARE(scenario.Joints(), (QStringList{"1.0;1.0", "5.0;4.0"}));
        // Picks at a spot 3 pixels right of and 2 above the point. The move goes first so that the
        // view sees the pointer there before the button is pressed.
        const auto pickNear = [&](float x, float y) {
            const QPoint pixel = scenario.view.WindowPixel(x, y) + QPoint(3, -2);
            // Sent straight to the view: the window system drops a move to
            // where the pointer already is.
            QMouseEvent move(QEvent::MouseMove, QPointF(pixel),
                             scenario.view.mapToGlobal(QPointF(pixel)), Qt::NoButton, {}, {});
            // sendEvent returns only after the view has handled the move, so the click that
            // follows cannot overtake it.
            QApplication::sendEvent(&scenario.view, &move);
            QTest::mouseClick(&scenario.view, Qt::LeftButton, Qt::NoModifier, pixel);
        };
        scenario.TypeWhileWaiting("ELEMENT", {[&] { pickNear(1, 1); }, [&] { pickNear(5, 4); },
                                              [&] { scenario.Key(Qt::Key_Escape); }});
        // Still two joints: a pick that missed the snap would have added a third one a few pixels
        // away.
        QCOMPARE(scenario.Joints(), (QStringList{"1.0;1.0", "5.0;4.0"}));
        QCOMPARE(scenario.Elements(), (QStringList{"1-2"}));
    }

    void aJointWhereOneIsAddsNone() {
        DrawingScenario scenario;
        scenario.TypeWhileWaiting("J", {[&] { scenario.Type("2;2"); }});
        // The same coordinates a second time: the command ends normally, but the joint table keeps
        // its single row.
        scenario.TypeWhileWaiting("J", {[&] { scenario.Type("2;2"); }});
        QCOMPARE(scenario.Joints(), (QStringList{"2.0;2.0"}));
        // ESC adds nothing.
        scenario.TypeWhileWaiting("J", {[&] { scenario.Key(Qt::Key_Escape); }});
        QCOMPARE(scenario.Frame().JointCount(), 1);
    }

    void areaCorners_data() {
        QTest::addColumn<QStringList>("corners"); // typed points; "ESC" or "ENTER" keys
        QTest::addColumn<int>("cornersAdded");    // of the one area added, 0 for none
        // No closing key is in this row. The check that no input is waiting afterwards shows that
        // the fourth corner ends the command by itself.
        QTest::newRow("four corners add the area at once")
            << QStringList{"0;0", "4;0", "4;3", "0;3"} << 4;
        QTest::newRow("three corners and Enter: a triangle")
            << QStringList{"0;0", "4;0", "4;3", "ENTER"} << 3;
        // The same three points as the triangle row, but ESC discards them where Enter accepts
        // them.
        QTest::newRow("ESC at the third corner") << QStringList{"0;0", "4;0", "4;3", "ESC"} << 0;
        QTest::newRow("Enter after the second corner") << QStringList{"0;0", "4;0", "ENTER"} << 0;
        QTest::newRow("ESC at the first corner") << QStringList{"ESC"} << 0;
    }

    void areaCorners() {
        QFETCH(QStringList, corners);
        QFETCH(int, cornersAdded);
        DrawingScenario scenario(2);
        // Must hold before the command runs, otherwise the saved checks below could not tell
        // whether AREA changed the document.
        QVERIFY(scenario.document.Saved());
        std::vector<std::function<void()>> steps;
        // The corner is captured by value because the steps run after this loop has ended; the
        // scenario outlives them, so a reference is enough.
        for (const QString& corner : corners)
            steps.push_back([&scenario, corner] {
                if (corner == "ESC")
                    scenario.Key(Qt::Key_Escape);
                else if (corner == "ENTER")
                    scenario.Key(Qt::Key_Return);
                else
                    scenario.Type(corner);
            });
        scenario.TypeWhileWaiting("AREA", steps);
        QVERIFY(!scenario.view.InputWaiting());
        QCOMPARE(scenario.Frame().AreaCount(), cornersAdded > 0 ? 1 : 0);
        if (cornersAdded > 0) {
            // Areas are numbered from 1 too, so the first area added is at index 1.
            QCOMPARE(int(scenario.Frame().AreaTable[1].Joints.size()), cornersAdded);
            QVERIFY(!scenario.document.Saved()); // no undo copy, but a change
        } else {
            QVERIFY(scenario.document.Saved());
        }
        // The outline goes with the command.
        QCOMPARE(scenario.document.AreaOutlineX.size(), std::size_t(1));
        QVERIFY(scenario.document.MenuItemEnabled("mnuDrawArea"));
    }

    void areaOnlyInTheGrillagesPreProcessor() {
        {
            DrawingScenario frame(1);
            // Taken after the document is set up, so only what AREA itself prints is counted.
            const int before = frame.shell.Messages().size();
            frame.Type("AREA");
            QVERIFY(!frame.view.InputWaiting());
            QCOMPARE(frame.shell.Messages().size(), before + 1); // the echo alone
        }
        DrawingScenario grillage(2);
        // Job 1 is the post-processor; here the kind of document is right and the job alone keeps
        // AREA from starting.
        grillage.Frame().SetJob(1);
        grillage.Type("AREA");
        QVERIFY(!grillage.view.InputWaiting());
        QCOMPARE(grillage.Frame().AreaCount(), 0);
    }

    // The lines worked out by hand: (0, 0) to (0, -2) is 2 long pointing
    // straight down; to (-1, 0) 1 long along -X; (1, 1) to (4, 5) the 3-4-5
    // triangle, atan(4 / 3) = 53.1301 degrees.
    void distance_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("line");
        QTest::newRow("down") << "0.000" << "0;0" << "0;-2"
                              << "Разстояние: 2.000; ъгъл: -90.000; DХ: 0.000; DY: -2.000";
        // The angle along -X is given as 180, not -180.
        QTest::newRow("along -X") << "0.000" << "0;0" << "-1;0"
                                  << "Разстояние: 1.000; ъгъл: 180.000; DХ: -1.000; DY: 0.000";
        QTest::newRow("3-4-5") << "0.000" << "1;1" << "4;5"
                               << "Разстояние: 5.000; ъгъл: 53.130; DХ: 3.000; DY: 4.000";
        // The same points as the first row: only the number of decimals differs, and the format
        // applies to the angle and the differences as well as the length.
        QTest::newRow("one decimal") << "0.0" << "0;0" << "0;-2"
                                     << "Разстояние: 2.0; ъгъл: -90.0; DХ: 0.0; DY: -2.0";
    }

    void distance() {
        QFETCH(QString, format);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, line);
        // After the main window has read the precision of the settings.
        DrawingScenario scenario;
        // The format is global to the process. It is restored before the checks, because a failed
        // check returns from the function at once and would leave the changed format to later
        // tests.
        const std::string saved = quarnel::Global::PrecisionFormat;
        quarnel::Global::PrecisionFormat = format.toStdString();
        scenario.TypeWhileWaiting("DISTANCE", {[&] { scenario.Type(from); },
                                               [&] { scenario.Type(to); }});
        quarnel::Global::PrecisionFormat = saved;
        QVERIFY(scenario.shell.Messages().contains(line));
        QVERIFY(scenario.document.Saved()); // measuring changes nothing
        QCOMPARE(scenario.Frame().JointCount(), 0);
    }

    // With the model locked or in the post-processor the drawing commands do
    // nothing and say nothing.
    void disabledDrawingCommandsAreSilent_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("post-processor") << "post";
        QTest::newRow("model locked") << "locked";
    }

    void disabledDrawingCommandsAreSilent() {
        QFETCH(QString, state);
        DrawingScenario scenario;
        if (state == "post") {
            scenario.Frame().SetJob(1);
        } else {
            scenario.Frame().Locked = true;
            scenario.document.SetMenus(1, false);
        }
        // The words are plain C strings because QVERIFY2 prints them as its failure message,
        // naming the command that started waiting.
        for (const char* word : {"JOINT", "ELEMENT", "SWAP", "WINKLER"}) {
            const int before = scenario.shell.Messages().size();
            scenario.Type(word);
            QVERIFY2(!scenario.view.InputWaiting(), word);
            // Only the echo of the command line.
            QCOMPARE(scenario.shell.Messages().size(), before + 1);
        }
        // WINKLER would open an input box if it ran, so an empty list shows that it stopped before
        // its question.
        QVERIFY(scenario.shell.prompter.asked.empty());
    }

    void swapThenUndo() {
        DrawingScenario scenario;
        scenario.Portal();
        scenario.Frame().QuickSelect("2", 1);
        scenario.Type("SWAP");
        // Only the ends of element 2 change places; its neighbours keep their direction.
        QCOMPARE(scenario.Elements(), (QStringList{"1-2", "3-2", "3-4"}));
        QCOMPARE(scenario.copies, 1);
        // The command clears the selection when it is done, so the next one does not act on
        // element 2 again.
        QCOMPARE(Rows(scenario.Frame().SelElements), 0);
        scenario.Type("UNDO");
        QCOMPARE(scenario.Elements(), (QStringList{"1-2", "2-3", "3-4"}));
        // The undo brought the selection back with the ends; with nothing
        // selected the element is picked.
        scenario.Frame().DeSelectAll();
        scenario.TypeWhileWaiting("SWAP", {[&] {
                                      // The middle of element 3, which runs from (4, 3) down to
                                      // (4, 0), well away from both of its joints. Return then
                                      // closes the selection and lets the swap proceed.
                                      scenario.view.MouseDown(4, 1.5f, 1000); // element 3
                                      scenario.Key(Qt::Key_Return);
                                  }});
        QCOMPARE(scenario.Elements(), (QStringList{"1-2", "2-3", "4-3"}));
    }

    void winkler_data() {
        QTest::addColumn<QString>("answer"); // "CANCEL": the input box cancelled
        QTest::addColumn<bool>("picked");    // false: the pick is cancelled
        // One column gives both the value expected on element 1 and, when it is -1, the fact that
        // the document must stay saved.
        QTest::addColumn<float>("stored");   // on element 1; -1 nothing stored
        QTest::newRow("a decimal comma") << "2,5" << true << 2.5f;
        QTest::newRow("a decimal point") << "12.75" << true << 12.75f;
        QTest::newRow("an empty answer") << "" << true << -1.f;
        QTest::newRow("cancelled") << "CANCEL" << true << -1.f;
        QTest::newRow("the pick cancelled") << "" << false << -1.f;
    }

    void winkler() {
        QFETCH(QString, answer);
        QFETCH(bool, picked);
        QFETCH(float, stored);
        DrawingScenario scenario;
        scenario.Portal();
        // Starting from -1 makes a wrongly stored 0 visible, for example from an empty answer.
        // Element 2 is never selected and shows that only the selection is written.
        scenario.Frame().ElementTable[1].Winkler = -1;
        scenario.Frame().ElementTable[2].Winkler = -1;
        // For CANCEL no answer is queued. In the row with the cancelled pick the queued answer is
        // never used, since the box does not open.
        if (answer != "CANCEL") scenario.shell.prompter.inputs.push_back(answer.toStdString());
        if (picked) {
            // With an element already selected WINKLER goes straight to its question, so plain
            // typing is enough; otherwise it waits for a pick and needs a step to end the wait.
            scenario.Frame().QuickSelect("1", 1);
            scenario.Type("WINKLER");
        } else {
            scenario.TypeWhileWaiting("WINKLER", {[&] { scenario.Key(Qt::Key_Escape); }});
        }
        QCOMPARE(scenario.Frame().ElementTable[1].Winkler, stored);
        QCOMPARE(scenario.Frame().ElementTable[2].Winkler, -1.f);
        QCOMPARE(scenario.copies, 0); // never an undo copy
        // Portal() left the document marked saved, so it must still be saved exactly when no value
        // was stored.
        QCOMPARE(scenario.document.Saved(), stored == -1.f);
        QCOMPARE(int(scenario.shell.prompter.asked.size()), picked ? 1 : 0);
        if (picked) QCOMPARE(scenario.shell.prompter.asked[0], std::string("Винклерова константа:"));
        // All three kinds must be pickable again after the command, whether it finished or was
        // cancelled.
        QVERIFY(scenario.Frame().FilterJoints && scenario.Frame().FilterElements &&
                scenario.Frame().FilterAreas);
        QVERIFY(!scenario.view.InputWaiting());
        QVERIFY(scenario.document.MenuItemEnabled("mnuModifySwap"));
    }

    void aCancelledSwapChangesNothing() {
        DrawingScenario scenario;
        scenario.Portal();
        // Escape ends the pick before any end is exchanged, so neither an undo copy nor an unsaved
        // mark may appear.
        scenario.TypeWhileWaiting("SWAP", {[&] { scenario.Key(Qt::Key_Escape); }});
        QCOMPARE(scenario.Elements(), (QStringList{"1-2", "2-3", "3-4"}));
        QCOMPARE(scenario.copies, 0);
        QVERIFY(scenario.document.Saved());
        QVERIFY(scenario.document.MenuItemEnabled("mnuModifySwap"));
    }

    // The windows that are not part of this build leave their commands
    // unavailable: the items are disabled.
    void propertyCommandsWaitForTheirWindows() {
        DrawingScenario scenario(2);
        for (const char* item : {"mnuModifyMaterials", "mnuModifyISZ", "mnuSupportSprings",
                                 "mnuSupportRestraints", "mnuModifyType", "mnuPlateThickness"})
            QVERIFY2(!scenario.document.MenuItemEnabled(item), item);
        QVERIFY(scenario.document.MenuItemEnabled("mnuModifySwap"));
        // Declared before the second scenario, because the handlers write to it by reference and
        // it has to live longer than the window holding them.
        QStringList opened;
        ShellServices services;
        services.propertyTables = [&opened](frmDocument&, std::int32_t kind) {
            opened << QString("table %1").arg(kind);
        };
        services.plateTypes = [&opened](frmDocument&) { opened << "plates"; };
        services.supportKinds = [&opened](frmDocument&) { opened << "supports"; };
        services.releaseTypes = [&opened](frmDocument&) { opened << "types"; };
        DrawingScenario full(2, std::move(services));
        clsFrame& frame = full.Frame();
        // Packs the settings into one text: the joint label and element label values, then one
        // digit each for joints, elements and areas being pickable. F010 means that only elements
        // can be picked.
        const auto settings = [&frame] {
            return QString("J%1 E%2 F%3%4%5")
                .arg(frame.JointLabels)
                .arg(frame.ElementLabels)
                .arg(frame.FilterJoints)
                .arg(frame.FilterElements)
                .arg(frame.FilterAreas);
        };
        // The settings are read after each command and not reset in between, so the order of the
        // words is part of the test: each result may include what an earlier command left.
        QStringList seen;
        for (const char* word :
             {"MATERIAL", "ZONES", "SPRING", "SUPPORT", "TYPE", "PLATETHICKNESS"}) {
            full.Type(word);
            seen << settings();
        }
        // One entry for each typed word, in the same order, which proves that every command
        // reached its own handler exactly once.
        QCOMPARE(opened, (QStringList{"table 10", "table 13", "table 9", "supports", "types",
                                      "plates"}));
        // ZONES keeps what MATERIAL set; SUPPORT and SPRING leave joints only.
        QCOMPARE(seen, (QStringList{"J3 E3 F010", "J3 E3 F010", "J3 E3 F100", "J3 E3 F100",
                                    "J3 E2 F010", "J3 E6 F001"}));
    }
};

// Lets a caller run this class along with others in one program. The result is the number of
// failed tests, 0 when all pass. It needs an application object to exist already, since the tests
// open windows.
int RunModelDrawingTests(int argc, char** argv) {
    ModelDrawingTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_ModelDrawing.moc"
