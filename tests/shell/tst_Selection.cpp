/*
 * Qt Test cases that drive the selection side of a document through its public calls, menu items
 * and commands. Each test function builds its own scenario: a shell, a small portal model, two
 * drawing layers and a construction layer that records what is asked of it. Requests that wait for
 * the user block inside a nested event loop, so a test first queues a step, then makes the
 * blocking call, and the step sends the mouse and key input that ends it. Checks made after the
 * call returns compare counts, messages and restored locks.
 */
#include "support/PortalFrame.h"
#include "drawing/clsLayer.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "shell/frmOutput.h"
#include "shell/ShellServices.h"
#include "shell/ToolWindowCycle.h"
#include "mesher/clsMesher.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "view/clsView.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

using quarnel::drawing::clsLayer;
using quarnel::shell::ConstructionLayer;
using quarnel::shell::frmDocument;
using quarnel::shell::SelectionKinds;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;

namespace {

// Handed by reference to the base class of each RecordingMesher, so it stands at namespace scope
// and outlives the layers built inside the tests. It is separate from the shell's own prompter,
// whose errors and questions the tests count.
quarnel::testing::ScriptedPrompter layerPrompter;

// A construction layer of four elements, one of each type (1 plate, 2 beam,
// 3 column, 4 wall), with the type filter as a mask of left-out types. It
// records the filter and selection calls, and its count fails on demand.
class RecordingMesher final : public quarnel::mesher::clsMesher {
public:
    RecordingMesher() : clsMesher(layerPrompter) {}
    void Viewer(quarnel::view::clsView&) override {}
    // Counts the selected types, one element for each. The throw lets a test raise an error from
    // inside a request that asks this layer for its count.
    std::int32_t SelCount() const override {
        if (failCount) throw std::runtime_error("count failed");
        std::int32_t n = 0;
        for (const bool on : selected)
            n += on;
        return n;
    }
    void SelectAll(bool select) override {
        // Recorded ahead of the early return, so the list shows the request even when the layer is
        // hidden or locked and nothing changes.
        calls << QString("SelectAll(%1)").arg(select ? "True" : "False");
        // Only selecting is refused on a hidden or locked layer; clearing still goes through.
        if (select && (!Visible || Locked)) return;
        // Types whose mask bit is set keep their present state, both when selecting and when
        // clearing.
        for (int type = 1; type <= 4; ++type)
            if ((mask & (1 << (type - 1))) == 0) selected[type - 1] = select;
    }
    void SetFilter(std::uint8_t type) override {
        calls << QString("SetFilter(%1)").arg(type);
        // Replaces the whole mask. Type 3 gives 1 << 2 = 4, which leaves out the columns alone;
        // type 0 gives an empty mask, so no type is left out.
        mask = type == 0 ? 0 : 1 << (type - 1);
    }
    void AddFilter(std::uint8_t type) override {
        calls << QString("AddFilter(%1)").arg(type);
        // Adds to the mask instead of replacing it. Expects a type from 1 to 4; 0 has no bit of
        // its own here.
        mask |= 1 << (type - 1);
    }
    void InvertFilter() override {
        calls << "InvertFilter";
        // 15 covers the bits of all four types. A mask of 4, columns left out, becomes 11, which
        // leaves out types 1, 2 and 4 and lets only columns through.
        mask ^= 15;
    }

    QStringList calls;
    bool selected[4] = {false, false, false, false}; // by type - 1
    int mask = 0;
    bool failCount = false;
};

// A plane portal (joints 1 (0,0), 2 (0,3), 3 (4,3), 4 (4,0); elements 1-2,
// 2-3, 3-4) in a document of two drawing layers, the second one locked,
// over the recording construction layer.
struct SelectionScenario {
    // The document's layer: a new document's, replaced by the one its
    // template is read into.
    RecordingMesher& Mesher() const { return dynamic_cast<RecordingMesher&>(*document.Mesher); }
    // Must stay the first member: members are initialized in declaration order, and the two
    // references below are taken from the document that this fixture creates.
    ShellFixture shell;
    frmDocument& document;
    quarnel::view::clsView& view;

    explicit SelectionScenario(ShellServices services = {})
        : shell(WithMesher(std::move(services))), document(shell.main->Document()),
          view(document.View()) {
        document.NewDocument(1);
        clsFrame& frame = *document.Frame;
        quarnel::testing::AddPortal(frame);
        auto second = std::make_unique<clsLayer>();
        second->Name = "Оси";
        // The two layers differ in their lock, so a request that restored one common value to both
        // would show up in Restrictions().
        second->SetLocked(true);
        document.Layers.push_back(std::move(second));
        document.Command("ZOOM LIMITS");
    }

    // Runs `step` once the blocking input that follows has begun.
    void WhileWaiting(std::function<void()> step) {
        // A zero timer fires only when an event loop runs next, which here is the loop of the
        // blocking call. The caller must therefore make that call right after this one, in the
        // same scope, as steps capture its locals by reference.
        QTimer::singleShot(0, &view, std::move(step));
        // Ends an input that a step left waiting, so that a fault fails the
        // test instead of hanging it.
        QTimer::singleShot(5000, &view, [this] { view.Cancel(); });
    }

    // The locks and pick filters that a selection request must put back.
    QString Restrictions() const {
        const clsFrame& frame = *document.Frame;
        // Flags print as 0 or 1. "model 0 filters 110 layers 0 1 mesher 0" reads: model open,
        // joints and elements pickable, areas not, first layer open, second locked, construction
        // layer open.
        QString text = QString("model %1 filters %2%3%4 layers")
                           .arg(frame.Locked)
                           .arg(frame.FilterJoints)
                           .arg(frame.FilterElements)
                           .arg(frame.FilterAreas);
        for (const auto& layer : document.Layers)
            text += QString(" %1").arg(layer->Locked());
        return text + QString(" mesher %1").arg(document.Mesher->Locked);
    }

    QString Prompt() const {
        // Looks the label up by its object name. findChild returns null when there is no such
        // child, so renaming the label breaks the tests that read the prompt.
        return shell.main->Output().findChild<QLabel*>("lblPrompt")->text();
    }

    // The mouse press makes the pick and Return ends the input, which lets the waiting request go
    // on. Without the key the request would wait until the five-second Cancel.
    void PickElementAt(float x, float y) {
        view.MouseDown(x, y, 1000);
        QTest::keyClick(&view, Qt::Key_Return);
    }

private:
    // Runs in the initializer of `shell`, before the members exist, so it may use only its
    // parameter. It replaces any construction layer factory the caller passed, which the cast in
    // Mesher() relies on.
    ShellServices WithMesher(ShellServices services) {
        services.newConstructionLayer = [] { return std::make_unique<RecordingMesher>(); };
        return services;
    }
};

// Fills the aggregate by position, so the order J, E, P, L, M has to match the field order of
// SelectionKinds. "EM" gives false, true, false, false, true.
SelectionKinds KindsOf(const QString& letters) {
    return {letters.contains('J'), letters.contains('E'), letters.contains('P'),
            letters.contains('L'), letters.contains('M')};
}

} // namespace

// QTest runs the private slots as tests and feeds each one that has a `_data` partner row by row.
// Q_OBJECT in a source file needs the moc include at the end.
class SelectionTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectObjects_data() {
        QTest::addColumn<QString>("kinds"); // J joints, E elements, L layers, M mesher
        QTest::addColumn<QString>("before"); // "" nothing, "E2" element 2, "J3" joint 3
        QTest::addColumn<QString>("way");    // none, pick, esc, refused, error
        QTest::addColumn<QString>("prompt"); // shown while the input waits
        QTest::addColumn<QString>("during"); // the restrictions meanwhile
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("elements already selected: taken, nothing asked")
            << "E" << "E2" << "none" << "" << "" << 1 << "Маркирани елементи: 1";
        // A selected joint does not satisfy a request for elements, so the user is asked. While
        // the input waits, everything but the element filter is shut.
        QTest::newRow("only joints selected, elements asked: a pick")
            << "E" << "J3" << "pick" << "Маркирайте елементи:"
            << "model 0 filters 010 layers 1 1 mesher 1" << 1 << "Маркирани елементи: 1";
        QTest::newRow("only joints selected, elements asked: ESC")
            << "E" << "J3" << "esc" << "Маркирайте елементи:"
            << "model 0 filters 010 layers 1 1 mesher 1" << 0 << "Отказ от маркираното";
        // The second layer stays at 1 although layer objects are asked for: a request may tighten
        // locks but does not open a layer that was already locked.
        QTest::newRow("joints, layer objects and construction layer")
            << "JLM" << "" << "esc" << "Маркирайте обекти:"
            << "model 0 filters 100 layers 0 1 mesher 0" << 0 << "Отказ от маркираното";
        QTest::newRow("layer objects alone lock the model")
            << "L" << "" << "esc" << "Маркирайте обекти:"
            << "model 1 filters 000 layers 0 1 mesher 1" << 0 << "Отказ от маркираното";
        QTest::newRow("joints alone") << "J" << "" << "esc" << "Маркирайте възли:"
                                      << "model 0 filters 100 layers 1 1 mesher 1" << 0
                                      << "Отказ от маркираното";
        QTest::newRow("refused while another input waits")
            << "E" << "" << "refused" << "" << "" << 0 << "Отказ от маркираното";
        // An empty message means that the last message is not compared; the row is judged by the
        // prompter's error count instead.
        QTest::newRow("an error inside the input")
            << "EM" << "" << "error" << "Маркирайте обекти:"
            << "model 0 filters 010 layers 1 1 mesher 0" << 0 << "";
    }

    void selectObjects() {
        QFETCH(QString, kinds);
        QFETCH(QString, before);
        QFETCH(QString, way);
        QFETCH(QString, prompt);
        QFETCH(QString, during);
        QFETCH(int, count);
        QFETCH(QString, message);
        SelectionScenario scenario;
        frmDocument& document = scenario.document;
        clsFrame& frame = *document.Frame;
        // "E2" becomes QuickSelect("2", 1) and "J3" becomes QuickSelect("3", 2): the second
        // argument is 1 for elements and 2 for joints.
        if (!before.isEmpty())
            frame.QuickSelect(before.mid(1).toStdString(), before.startsWith('E') ? 1 : 2);
        const QString restrictions = scenario.Restrictions();
        // Pins the starting state, so the comparison after the request is known to run against a
        // mix of open and locked values.
        QCOMPARE(restrictions, QString("model 0 filters 110 layers 0 1 mesher 0"));

        QString shownPrompt, restrictedTo, lastMessage;
        // No real count is negative, so a request that never ran cannot pass in the rows that
        // expect 0.
        int n = -1;
        if (way == "refused") {
            // The point input is the one that waits. SelectObjects is called from inside its event
            // loop and has to return at once with 0; Cancel then ends the point input, which is
            // why GetPoint returns false.
            scenario.WhileWaiting([&] {
                n = document.SelectObjects(KindsOf(kinds));
                lastMessage = scenario.shell.Messages().last();
                scenario.view.Cancel();
            });
            float x = 0, y = 0;
            QVERIFY(!scenario.view.GetPoint(x, y, "Точка:"));
        } else {
            // For "none" no step is queued, as the request has to return without waiting. Prompt
            // and restrictions then stay empty, as that row expects.
            if (way != "none")
                scenario.WhileWaiting([&] {
                    shownPrompt = scenario.Prompt();
                    restrictedTo = scenario.Restrictions();
                    if (way == "pick") {
                        scenario.PickElementAt(2, 3); // the middle of element 2
                    } else if (way == "error") {
                        // Set only once the input waits, so counts taken before the prompt still
                        // succeed and the failure falls inside the request.
                        scenario.Mesher().failCount = true;
                        QTest::keyClick(&scenario.view, Qt::Key_Return);
                    } else {
                        QTest::keyClick(&scenario.view, Qt::Key_Escape);
                    }
                });
            n = document.SelectObjects(KindsOf(kinds));
            lastMessage = scenario.shell.Messages().last();
        }
        QCOMPARE(shownPrompt, prompt);
        QCOMPARE(restrictedTo, during);
        QCOMPARE(n, count);
        if (!message.isEmpty()) QCOMPARE(lastMessage, message);
        if (way == "error") QCOMPARE(scenario.shell.prompter.errors.size(), std::size_t(1));
        // Holds for every way out of the request, the thrown error included, so the locks and
        // filters must be put back on that path too.
        QCOMPARE(scenario.Restrictions(), restrictions);
        if (before.startsWith('J')) QCOMPARE(Rows(frame.SelJoints), 1); // still selected
    }

    // Elements from the origin at 0°, 30°, 45°, 60° and 90°: "По Х" selects
    // those with |cos| > |sin| (0° and 30°), "По У" the rest, 45° included.
    // The end points are chosen so that each angle is exact: tan 30° =
    // 1/√3, tan 45° = 1 with equal legs, tan 60° = √3.
    void byDirectionFollowsTheCosineRule() {
        SelectionScenario scenario;
        scenario.document.NewDocument(1); // without the portal
        clsFrame& frame = *scenario.document.Frame;
        const float root3 = std::sqrt(3.f);
        frame.SetJoint(0, 0, 0);
        for (const auto& [x, y] : {std::pair{2.f, 0.f}, {root3, 1.f}, {1.f, 1.f}, {1.f, root3},
                                   {0.f, 2.f}}) {
            // Number 0 appends a joint: the element below takes JointCount() as the number of the
            // joint just set. The origin, set first, is joint 1, where all five elements start.
            frame.SetJoint(0, x, y);
            int32_t element = 0;
            frame.AddElement(element, 1, frame.JointCount(), 0, 0, 0, 0, false);
        }
        QCOMPARE(frame.ElementCount(), 5);
        const auto selected = [&frame] {
            QList<int> numbers;
            // The selection list is read from index 1 up to and including Rows().
            for (int32_t i = 1; i <= Rows(frame.SelElements); ++i)
                numbers << frame.SelElements[i];
            // Sorted because the test is about which elements are selected, not in what order.
            std::sort(numbers.begin(), numbers.end());
            return numbers;
        };
        scenario.document.MenuItem("mnuSelectX")->trigger();
        QCOMPARE(selected(), (QList<int>{1, 2}));
        // Elements 1 and 2 are gone from the expected list, so the item replaces the earlier
        // selection instead of adding to it.
        scenario.document.MenuItem("mnuSelectY")->trigger();
        QCOMPARE(selected(), (QList<int>{3, 4, 5}));
    }

    void structuralItemsSelectOneTypeAndKeepTheRest() {
        const std::pair<const char*, int> items[] = {
            {"mnuSelectColumns", 3}, {"mnuSelectBeams", 2}, {"mnuSelectWalls", 4}, {"mnuSelectPlate", 1}};
        for (const auto& [item, type] : items) {
            SelectionScenario scenario;
            RecordingMesher& mesher = scenario.Mesher();
            // Picks a different type within 1 to 4: 1 gives 2, 3 gives 4, and 4 wraps round to 1.
            const int other = type % 4 + 1;
            mesher.selected[other - 1] = true; // selected before
            scenario.document.MenuItem(item)->trigger();
            // The order matters. For columns the mask goes 4, then 11, so SelectAll reaches type 3
            // alone and leaves the type selected before untouched; SetFilter(0) then empties the
            // mask, which would otherwise limit later selections.
            QCOMPARE(mesher.calls, (QStringList{QString("SetFilter(%1)").arg(type), "InvertFilter",
                                                "SelectAll(True)", "SetFilter(0)"}));
            for (int t = 1; t <= 4; ++t)
                QVERIFY2(mesher.selected[t - 1] == (t == type || t == other), item);
            QCOMPARE(mesher.mask, 0);
        }
    }

    // "С посочване": picks of every kind add to the selection, under a freeze.
    void selectByPointingAddsToTheSelection() {
        SelectionScenario scenario;
        frmDocument& document = scenario.document;
        // Element 1 is selected beforehand and element 3 is picked, so a final count of 2 shows
        // that the pick was added.
        document.Frame->QuickSelect("1", 1);
        QString prompt;
        bool frozen = false;
        scenario.WhileWaiting([&] {
            prompt = scenario.Prompt();
            // The freeze is read through a menu item that is disabled while it lasts. It has to be
            // sampled here, as it is lifted again by the time the trigger returns.
            frozen = !document.MenuItemEnabled("mnuViewRTPan");
            scenario.PickElementAt(4, 1.5f); // the middle of element 3
        });
        document.MenuItem("mnuSelectPoint")->trigger();
        QCOMPARE(prompt, QString("Маркирайте обекти:"));
        QVERIFY(frozen);
        QVERIFY(document.MenuItemEnabled("mnuViewRTPan"));
        QCOMPARE(Rows(document.Frame->SelElements), 2);
        QVERIFY(scenario.shell.Messages().contains("Маркирани обекти: 2"));
    }

    void listItemsAndLayerWaitForTheirWindows() {
        const char* items[] = {"mnuSelectJoints", "mnuSelectElements", "mnuSelectType",
                               "mnuSelectMat",    "mnuSelectSec",      "mnuSelectOffsets",
                               "mnuSelectBeamType"};
        {
            // Built without the list and layer services: the items must then be disabled and the
            // LAYER command absent.
            SelectionScenario scenario;
            for (const char* item : items)
                QVERIFY2(!scenario.document.MenuItemEnabled(item), item);
            QVERIFY(!scenario.document.MenuItemEnabled("mnuEditLayers"));
            QVERIFY(!scenario.document.HasCommand("LAYER"));
        }
        QStringList opened;
        ShellServices services;
        // Captures `opened` by reference, so that list is declared before the services and the
        // scenario that hold the handler.
        services.selectionList = [&opened](frmDocument&, const std::string& key) {
            opened << QString::fromStdString(key);
        };
        services.layerManager = [&opened](frmDocument&) { opened << "layers"; };
        SelectionScenario scenario(std::move(services));
        for (const char* item : items) {
            QVERIFY2(scenario.document.MenuItemEnabled(item), item);
            scenario.document.MenuItem(item)->trigger();
        }
        QVERIFY(scenario.document.MenuItemEnabled("mnuEditLayers"));
        scenario.document.Command("LAYER");
        // The first seven keys follow the order of `items`; "layers" comes last, from the typed
        // command.
        QCOMPARE(opened,
                 (QStringList{"JOI", "ELE", "TYP", "MAT", "SEC", "OFF", "BEA", "layers"}));
    }

    void toolWindowCycle_data() {
        QTest::addColumn<QString>("way"); // pick, esc, refused, error
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("backUps");
        QTest::addColumn<int>("sets");
        QTest::newRow("a pick") << "pick" << true << 1 << 1;
        QTest::newRow("ESC") << "esc" << false << 0 << 0;
        QTest::newRow("a refused pick") << "refused" << false << 0 << 0;
        // The back-up and the setter have both been called when the error is thrown, so the counts
        // are 1 and 1 although the cycle reports no change.
        QTest::newRow("an error in the setter") << "error" << false << 1 << 1;
    }

    void toolWindowCycle() {
        QFETCH(QString, way);
        QFETCH(bool, changed);
        QFETCH(int, backUps);
        QFETCH(int, sets);
        SelectionScenario scenario;
        frmDocument& document = scenario.document;
        // A child of the main window that lives on the stack. Declared after the scenario, it is
        // destroyed first and leaves its parent's child list; the other order would have the
        // parent delete it.
        QWidget window(scenario.shell.main.get(), Qt::Tool);
        window.resize(200, 120);
        window.move(140, 90);
        window.show();
        const QPoint place = window.pos();
        const auto frozen = [&document] { return !document.MenuItemEnabled("mnuViewRTPan"); };
        QVERIFY(!frozen());

        int backUpCount = 0, setCount = 0;
        bool frozenWhileSetting = false, hiddenWhileSetting = false;
        const auto backUp = [&] { ++backUpCount; };
        const auto set = [&] {
            // Counted before the throw, so the error row still sees one call. The two flags are
            // taken in here because the window is back and the freeze over once the cycle returns.
            ++setCount;
            frozenWhileSetting = frozen();
            hiddenWhileSetting = !window.isVisible();
            if (way == "error") throw std::runtime_error("setter failed");
        };
        // Starts as true, so the rows that expect false also show that the call was made.
        bool result = true;
        const SelectionKinds elements{.lElement = true};
        if (way == "refused") {
            scenario.WhileWaiting([&] {
                // With another input waiting the cycle has to give up before the back-up and the
                // setter, hence 0 and 0 in this row.
                result = quarnel::shell::ChangeSelected(document, window, elements, backUp, set);
                scenario.view.Cancel();
            });
            float x = 0, y = 0;
            scenario.view.GetPoint(x, y, "Точка:");
        } else {
            scenario.WhileWaiting([&] {
                if (way == "esc")
                    QTest::keyClick(&scenario.view, Qt::Key_Escape);
                else
                    scenario.PickElementAt(2, 3);
            });
            result = quarnel::shell::ChangeSelected(document, window, elements, backUp, set);
        }
        QCOMPARE(result, changed);
        QCOMPARE(backUpCount, backUps);
        QCOMPARE(setCount, sets);
        if (sets > 0) {
            QVERIFY(frozenWhileSetting);
            QVERIFY(hiddenWhileSetting);
        }
        // After a successful change the cycle clears the selection, so the element picked for it
        // is no longer selected.
        if (way == "pick") QCOMPARE(Rows(document.Frame->SelElements), 0); // cleared
        if (way == "error") QCOMPARE(scenario.shell.prompter.errors.size(), std::size_t(1));
        if (way != "refused") QVERIFY(!frozen());
        QVERIFY(window.isVisible());
        QCOMPARE(window.pos(), place);
    }

    void anEditThroughTheCycleMakesClosingAsk() {
        SelectionScenario scenario;
        frmDocument& document = scenario.document;
        // Building the scenario leaves the document counted as saved, so the later change of this
        // state comes from the cycle.
        QVERIFY(document.Saved());
        QWidget window(scenario.shell.main.get(), Qt::Tool);
        window.show();
        // Selected in advance, so the cycle has its element and no input waits; that is why no
        // step is queued here.
        document.Frame->QuickSelect("1", 1);
        QVERIFY(quarnel::shell::ChangeSelected(
            document, window, SelectionKinds{.lElement = true}, [&] { document.BackUp(7); },
            [&] { document.Frame->SwapEnds(); }));
        QVERIFY(!document.Saved());
        // Cancel to the save question keeps the document.
        QVERIFY(!document.MayLeaveDocument());
        QCOMPARE(scenario.shell.prompter.questions.size(), std::size_t(1));
    }
};

// Returns the result of qExec, which is 0 when all tests pass; the arguments are the usual Qt Test
// options.
int RunSelectionTests(int argc, char** argv) {
    SelectionTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_Selection.moc"
