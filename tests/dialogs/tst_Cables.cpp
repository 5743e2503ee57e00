// Prestressing cables on a real document window: the cable-data window and
// the four items of the prestressing menu over hand-made drawing layers and
// a two-bay beam. The loads expected of a cable are worked by hand: a
// straight cable without friction keeps its jacking force P along its
// length, so it pushes only at its anchors, P into the cable, and at an
// eccentricity e from the axis each anchor adds the moment P·e.

#include "dialogs/frmCables.h"
#include "shell/ToolWindowPlace.h"

#include <QPointer>
#include "drawing/clsLayer.h"
#include "model/clsFrame.h"
#include "shell/CableCommands.h"
#include "shell/DocumentCommands.h"
#include "shell/frmDocument.h"
#include "shell/ShellFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using quarnel::dialogs::frmCables;
using quarnel::drawing::clsLayer;
using quarnel::drawing::PolyRecord;
using quarnel::shell::CableCommands;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;

namespace {

// Fills just the hook behind mnuCableData, so the item opens frmCables on the document it was
// triggered in. ShellServices passed without this hook leave the item disabled, which
// withoutTheWindowTheDataItemStaysDisabled checks.
ShellServices WithCableData() {
    ShellServices services;
    services.cableData = [](frmDocument& document) { frmCables::Show(document); };
    return services;
}

// A concentrated load as the model keeps it: element, case, direction,
// value, position from end 1.
using PointLoad = std::tuple<int, int, int, float, float>;

// A plane frame beam of two 10 m bays on the x axis (elements 1 and 2)
// under drawing layers of the given names; the window's messages are read
// from the command window.
struct Scenario {
    // Must stay declared before document: members are initialised in declaration order, and
    // document is a reference to what this shell's main window returns.
    ShellFixture shell;
    frmDocument& document;

    explicit Scenario(const std::vector<std::string>& layerNames,
                      ShellServices services = WithCableData())
        : shell(std::move(services)), document(shell.main->Document()) {
        shell.main->show();
        document.NewDocument(1);
        clsFrame& frame = Frame();
        // Number 0 appends a joint, so the three calls make joints 1, 2 and 3 at x = 0, 10 and 20.
        for (const float x : {0.f, 10.f, 20.f})
            frame.SetJoint(0, x, 0);
        // Element 1 runs from joint 1 to 2 and element 2 from joint 2 to 3, so the position of a
        // load on either goes from 0 to 10. AnchorLoads counts on this direction.
        for (const int end : {1, 2}) {
            int32_t element = 0;
            frame.AddElement(element, end, end + 1, 0, 0, 0, 0, false);
        }
        // Tests start with no element selected; the "no elements" row of cablesToElements depends
        // on it, because it selects nothing itself.
        frame.DeSelectAll();
        std::vector<std::unique_ptr<quarnel::shell::DrawingLayer>> layers;
        for (const std::string& name : layerNames) {
            auto layer = std::make_unique<clsLayer>();
            layer->Name = name;
            layers.push_back(std::move(layer));
        }
        // The document takes ownership of the layers here, so from now on they are reached through
        // document.Layers, as Layer() does.
        document.TakeLayers(std::move(layers));
        document.SetViewers();
        document.Command("ZOOM LIMITS");
    }

    clsFrame& Frame() const { return *document.Frame; }
    // Index i counts from 0 in the order of layerNames. The cast to a reference throws
    // std::bad_cast if the document holds another kind of layer at that place.
    clsLayer& Layer(std::size_t i) const { return dynamic_cast<clsLayer&>(*document.Layers[i]); }

    // A polyline (or, with `polygon`, a polygon) of layer i through the
    // points, selected when asked.
    void Draw(std::size_t i, const std::vector<std::pair<float, float>>& points, bool selected,
              bool polygon = false) const {
        // Polygons and polylines are separate collections with separate selections, so selecting
        // one kind leaves the other as it is. The points must not be empty, since the first one
        // starts the object.
        quarnel::drawing::clsPoly& objects = polygon ? Layer(i).Polygons : Layer(i).Polylines;
        objects.Add("", points.front().first, points.front().second);
        for (std::size_t p = 1; p < points.size(); ++p)
            objects.AddPoint(points[p].first, points[p].second);
        // This selects the whole collection and not just the new object. A test that wants one
        // polyline selected and another not must therefore draw the selected one first.
        if (selected) objects.SelectAll();
    }
    // A selected cable of layer i along y = e under the beam, jacked with P0
    // at x = 0 only, without friction, loading elements 1 and 2.
    void EccentricCable(std::size_t i, float p0, float e) const {
        Draw(i, {{0, e}, {10, e}, {20, e}}, true);
        // SetCables works on the selected polylines and drops their selection, hence the second
        // SelectAll before the elements are given. The last call leaves the collection unselected,
        // so a test that wants the cable selected does it itself.
        Layer(i).SetCables(p0, 0, 0, 0);
        Layer(i).Polylines.SelectAll();
        Layer(i).Polylines.SetCableElements("1,2");
        Layer(i).Polylines.DeSelectAll();
    }

    // Goes through the menu action, as a user would, and names the item if it is missing or
    // disabled. A failed check returns from this helper, not from the test that called it.
    void Trigger(const char* item) const {
        QAction* action = document.MenuItem(item);
        QVERIFY2(action != nullptr && action->isEnabled(), item);
        action->trigger();
    }

    // Walks the elements and follows their load indices into CLoadTable, keeping the loads of one
    // case. Elements and their load lists are counted from 1, so slot 0 is skipped.
    std::vector<PointLoad> Loads(int loadCase) const {
        std::vector<PointLoad> loads;
        const clsFrame& frame = Frame();
        for (int e = 1; e <= frame.ElementCount(); ++e)
            for (std::size_t k = 1; k < frame.ElementTable[e].PointLoads.size(); ++k) {
                const LoadRecord& load =
                    frame.CLoadTable[static_cast<std::size_t>(frame.ElementTable[e].PointLoads[k])];
                if (load.LoadCase == loadCase)
                    loads.emplace_back(e, load.LoadCase, load.LoadType, load.Q1, load.A);
            }
        // Sorting by element, case, direction, value and position makes the comparison independent
        // of the order in which the loads were generated. AnchorLoads has to list its rows in this
        // same order.
        std::sort(loads.begin(), loads.end());
        return loads;
    }
    // The loads of a cable with P0 at eccentricity e on the beam, by hand:
    // P at the left anchor (element 1, a = 0) with the moment P·e about the
    // axis (clockwise positive: -P·e for a cable below), -P and +P·e at the
    // right anchor (element 2, a = 10); the inner vertex carries nothing.
    static std::vector<PointLoad> AnchorLoads(int loadCase, float p, float e) {
        // For p = 100 and e = -0.5 the rows are force 100 and moment -50 on element 1 at 0, then
        // force -100 and moment 50 on element 2 at 10. The tuples are compared exactly, so choose
        // values such as 0.5 or 0.25 whose products have no rounding error.
        return {{1, loadCase, 1, p, 0.f},
                {1, loadCase, 3, p * e, 0.f},
                {2, loadCase, 1, -p, 10.f},
                {2, loadCase, 3, -p * e, 10.f}};
    }

    // Slot 0 of the case list is not counted, so this number is also the index of the last case,
    // and a newly added case gets CaseCount() + 1.
    int CaseCount() const { return Rows(Frame().GetCases()); }
    QStringList Messages() const { return shell.Messages(); }
};

// Returns null while there is no such window under the main window; boxesSelectTheirTextOnFocus
// uses this to see that Cancel removed it.
frmCables* CableWindow(const Scenario& s) {
    return s.shell.main->findChild<frmCables*>("frmCables");
}

// Expects four values in the order P0, PN, mu, k, as text, so that the window's own number reading
// is tested too. The window must already have been opened with mnuCableData.
void Apply(const Scenario& s, const QStringList& values) {
    frmCables* window = CableWindow(s);
    QVERIFY(window != nullptr && window->isVisible());
    const char* boxes[] = {"txtP0", "txtPN", "txtMu", "txtK"};
    for (int i = 0; i < 4; ++i)
        window->findChild<QLineEdit*>(boxes[i])->setText(values[i]);
    window->findChild<QPushButton*>("cmdOK")->click();
}

int Selected(const clsLayer& layer) {
    return layer.SelCount();
}

} // namespace

// The slots share no objects: a test that needs a document builds its own Scenario, and the
// placement and case-name tests call plain functions without one.
class CablesTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Beside what it edits: right of it, else left, above, below, inside the
    // view; else the view's corner farthest from it; with nothing to keep
    // clear of, the view's top right corner.
    void aToolWindowOpensBesideWhatItEdits() {
        const QRect area(0, 0, 1000, 600);
        const QSize window(300, 200);
        struct Case {
            const char* what;
            QRect keep;
            QPoint expected;
        };
        // The expected points include a gap of 8. In the first case the thing ends at x = 200,
        // giving 208; its middle row is (250 + 299) / 2 = 274, and half the window height less is
        // 174. At the right, 800 - 8 - 300 = 492. Above the low thing, 450 - 8 - 200 = 242, and
        // below the high one, 160 + 8 = 168. Near the top, 9 - 100 is negative and becomes 0.
        const Case cases[] = {
            {"a short thing at the left: to its right", QRect(100, 250, 100, 50), QPoint(208, 174)},
            {"at the right: to its left", QRect(800, 250, 100, 50), QPoint(492, 174)},
            {"a long thing low down: above it", QRect(50, 450, 900, 60), QPoint(349, 242)},
            {"a long thing high up: below it", QRect(50, 100, 900, 60), QPoint(349, 168)},
            {"near the top, slid down into the view", QRect(100, 0, 100, 20), QPoint(208, 0)},
            {"everything: the corner farthest from its middle", QRect(0, 0, 1000, 590),
             QPoint(700, 400)},
            {"nothing", QRect(), QPoint(692, 8)},
        };
        for (const Case& c : cases) {
            const QPoint at = quarnel::shell::PlaceBeside(window, area, c.keep);
            QVERIFY2(at == c.expected, qPrintable(QString("%1: %2,%3").arg(c.what).arg(at.x()).arg(at.y())));
            // Besides the exact point, the whole window has to lie inside the view, which also
            // guards the cases where the place was clamped or a corner was taken.
            QVERIFY2(area.contains(QRect(at, window)), c.what);
        }
    }

    // The cable-data window leaves the selected polyline in sight.
    void theCableWindowLeavesTheCableInSight() {
        Scenario s({"Кабели"});
        s.Draw(0, {{0, -0.5f}, {10, -0.8f}, {20, -0.5f}}, true);
        s.document.View().Regen();
        s.Trigger("mnuCableData");
        frmCables* window = CableWindow(s);
        QVERIFY(window != nullptr && window->isVisible());
        const auto& view = s.document.View();
        // Two opposite corners of the cable's extent, x from 0 to 20 and y from -0.8 to -0.5, are
        // taken to screen coordinates, because frameGeometry() of a top-level window is given in
        // them. normalized() makes the result independent of which corner comes first.
        const QRect cable = QRect(view.mapToGlobal(view.WindowPixel(0, -0.5f)),
                                  view.mapToGlobal(view.WindowPixel(20, -0.8f)))
                                .normalized();
        // The frame geometry counts the title bar and borders too, so these may not cover the
        // cable either.
        const QRect shown = window->frameGeometry();
        QVERIFY2(!shown.intersects(cable),
                 qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(QRect(view.mapToGlobal(QPoint(0, 0)), view.size()).contains(shown));
        // It gives data to this document's polylines: a new document closes it.
        QPointer<frmCables> open = window;
        s.document.NewDocument(1);
        // The QPointer turns null if the window is deleted, so both deleting and hiding it count
        // as closed, and a dead pointer is not followed.
        QVERIFY(open.isNull() || !open->isVisible());
    }

    void dataWithNothingSelectedSaysSoAndMarksTheCollections() {
        Scenario s({"A", "B"});
        s.Draw(0, {{0, -1}, {20, -1}}, false);
        s.Trigger("mnuCableData");
        Apply(s, {"100", "0", "0", "0"});
        QCOMPARE(s.Messages().last(), QString("Няма маркирани полилинии."));
        // Both layers are checked, B being empty: the collections get their Cable and DrawQ marks
        // even though no polyline became a cable.
        for (std::size_t i = 0; i < 2; ++i) {
            QVERIFY(s.Layer(i).Polylines.Cable);
            QVERIFY(s.Layer(i).Polylines.DrawQ);
            QVERIFY(s.Layer(i).DrawQ());
            QCOMPARE(s.Layer(i).Polylines.CountCables(), 0);
        }
        // The window stays for the next polylines.
        QVERIFY(CableWindow(s)->isVisible());
    }

    void dataGoesToTheSelectedPolylinesOfEveryLayerOnly() {
        Scenario s({"A", "B"});
        s.Draw(0, {{0, -1}, {20, -1}}, true);
        s.Draw(0, {{0, 0}, {5, 0}, {5, 5}}, true, true); // a selected polygon
        // The selected polyline of B comes before the unselected one because Draw selects the
        // whole collection. Giving them two and three vertices lets the test tell them apart
        // later.
        s.Draw(1, {{0, -3}, {20, -3}}, true);
        s.Draw(1, {{0, -2}, {10, -1}, {20, -2}}, false); // not selected
        s.Trigger("mnuCableData");
        // Mixes decimal commas and points on purpose: "1,5" must be read as 1.5 and "2.5" as 2.5,
        // whatever the separator.
        Apply(s, {"1,5", "2.5", "0,2", "0.005"});
        QVERIFY(!s.Messages().contains("Няма маркирани полилинии."));
        const auto check = [](const PolyRecord& o) {
            QVERIFY(o.Cable);
            QCOMPARE(o.P0, 1.5f);
            QCOMPARE(o.PN, 2.5f);
            QCOMPARE(o.Mu, 0.2f);
            QCOMPARE(o.K, 0.005f);
        };
        // The polylines were deselected; the polygon is left as it was.
        QCOMPARE(s.Layer(0).Polylines.SelCount(), 0);
        QCOMPARE(s.Layer(1).Polylines.SelCount(), 0);
        QCOMPARE(s.Layer(0).Polygons.SelCount(), 1);
        // Deselected objects are found in Unselected(), whose slot 0 is a placeholder, so the
        // first real polyline is number 1.
        check(s.Layer(0).Polylines.Unselected()[1]);
        QCOMPARE(s.Layer(1).Polylines.CountCables(), 1);
        const auto& second = s.Layer(1).Polylines.Unselected();
        // The position of the cable in the list is not assumed, so it is searched for by its mark.
        // The count of 1 checked just before, with nothing selected, is what allows the result to
        // be used without comparing it to end(). Two vertices identify it as the polyline that was
        // selected.
        const auto cable = std::find_if(second.begin() + 1, second.end(),
                                        [](const PolyRecord& o) { return o.Cable; });
        QCOMPARE(cable->Vertices.size(), std::size_t{2});
        check(*cable);
        QVERIFY(!s.Layer(0).Polygons.Cable);
        // The polygon is still selected, so it is looked up among the selected objects and not in
        // Unselected().
        QVERIFY(!s.Layer(0).Polygons.SelectedObjects()[1].Cable);
        QVERIFY(!s.document.Saved());
    }

    void theSavedBlockHoldsTheCableHeaderInItsColumns() {
        Scenario s({"A"});
        s.Draw(0, {{0, -1}, {20, -1}}, true);
        s.Trigger("mnuCableData");
        Apply(s, {"1,5", "2", "0,2", "0.005"});
        // Applying the data has deselected the polyline, and mnuCableElements works on selected
        // cables, so it must be selected again.
        s.Layer(0).Polylines.SelectAll();
        // The second argument 1 means that the numbers are elements.
        s.Frame().QuickSelect("1,2", 1);
        s.Trigger("mnuCableElements");
        QTemporaryDir folder;
        const std::string file = folder.filePath("cable.dra").toStdString();
        QVERIFY(s.document.Files().FileSave(file));
        std::ifstream in(file);
        std::vector<std::string> lines;
        // Cutting at a carriage return lets the comparison hold for either line ending; a line
        // without one is kept whole.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.find('\r')));
        // Columns 1-5 the upper vertex index, 6-15 the weight, 16-25 P0,
        // 26-35 PN, 36-45 mu, 46-55 k, the element list from 56.
        const std::string header = "    1     0.000       1.5       2.0   0.20000   0.00500"
                                   "1,2";
        // The header is searched for in the whole file, so the test does not depend on what is
        // written before the polyline. The two vertices must follow it directly, x and y in ten
        // columns each.
        const auto at = std::find(lines.begin(), lines.end(), header);
        QVERIFY2(at != lines.end(), header.c_str());
        QCOMPARE(QString::fromStdString(*(at + 1)), QString("     0.000    -1.000"));
        QCOMPARE(QString::fromStdString(*(at + 2)), QString("    20.000    -1.000"));
    }

    void boxesSelectTheirTextOnFocus() {
        Scenario s({"A"});
        s.Trigger("mnuCableData");
        frmCables* window = CableWindow(s);
        // A box gets the keyboard focus only in an active window, so without this wait the focus
        // step below could fail by chance.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* box = window->findChild<QLineEdit*>("txtPN");
        box->setText("12,5");
        // Clears any selection left from setting the text, so that a selection seen afterwards
        // comes from the focus change.
        box->deselect();
        box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(box->selectedText(), QString("12,5"));
        window->findChild<QPushButton*>("cmdCancel")->click();
        // The window may be deleted only when the event loop runs again, so the check is repeated
        // until it can no longer be found.
        QTRY_VERIFY(CableWindow(s) == nullptr);
    }

    void withoutTheWindowTheDataItemStaysDisabled() {
        // Without the hook there is nothing for mnuCableData to open. Load generation does not use
        // the window, so its item stays enabled.
        Scenario s({"A"}, ShellServices{});
        QVERIFY(!s.document.MenuItem("mnuCableData")->isEnabled());
        QVERIFY(s.document.MenuItem("mnuCableLoad")->isEnabled());
    }

    void clearingUnmarksTheSelectedCablesOnly() {
        Scenario s({"A", "B"});
        s.EccentricCable(0, 100, -0.5f);
        s.EccentricCable(1, 100, -0.5f);
        s.Draw(0, {{0, -2}, {20, -2}}, false);
        // Selects both polylines of layer A, the cable and the plain one. The cable of B stays
        // unselected and must survive the clearing.
        s.Layer(0).Polylines.SelectAll();
        const int before = s.Messages().size();
        s.Trigger("mnuCableClear");
        QCOMPARE(s.Messages().size(), before); // clearing says nothing
        QCOMPARE(s.Layer(0).Polylines.CountCables(), 0);
        QVERIFY(s.Layer(0).Polylines.Cable); // the collection's mark stays
        QCOMPARE(s.Layer(1).Polylines.CountCables(), 1);
        QCOMPARE(Selected(s.Layer(0)), 0);
        // Layer A gives no loads any more.
        s.Trigger("mnuCableLoad");
        const int loadCase = s.document.PrestressCase;
        // PrestressCase is the number of the case generated last and serves directly as an index
        // into the case list.
        QCOMPARE(s.Frame().GetCases()[static_cast<std::size_t>(loadCase)], std::string("PS_B"));
        QCOMPARE(s.CaseCount(), loadCase); // no case for A
    }

    // The columns are the elements to select, whether the cable of A and the plain polyline of B
    // are selected, the last message expected, and the element list the cable should hold
    // afterwards.
    void cablesToElements_data() {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<bool>("cableSelected");
        QTest::addColumn<bool>("plainSelected");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("list");
        QTest::newRow("no elements") << "" << true << false
                                     << "Стоп!Първо маркирайте елементи." << "";
        // The elements are chosen as "2,1" but stored as "1,2": the list is in ascending order,
        // not in the order of picking.
        QTest::newRow("a cable") << "2,1" << true << false
                                 << "Маркираните кабели зададени на елементи." << "1,2";
        // A selected polyline that is no cable still brings the success message, though no list is
        // written to it or to the unselected cable of A.
        QTest::newRow("a polyline, no cable")
            << "2" << false << true << "Маркираните кабели зададени на елементи." << "";
        QTest::newRow("nothing drawn selected") << "2" << false << false
                                                << "Няма маркирани кабели." << "";
    }
    void cablesToElements() {
        QFETCH(QString, elements);
        QFETCH(bool, cableSelected);
        QFETCH(bool, plainSelected);
        QFETCH(QString, message);
        QFETCH(QString, list);
        Scenario s({"A", "B"});
        s.Draw(0, {{0, -1}, {20, -1}}, true);
        // SetCables needs the polyline selected and deselects it, so the cable is selected again
        // just for the rows that ask for it.
        s.Layer(0).SetCables(100, 0, 0, 0);
        if (cableSelected) s.Layer(0).Polylines.SelectAll();
        s.Draw(1, {{0, -2}, {20, -2}}, plainSelected);
        if (!elements.isEmpty()) s.Frame().QuickSelect(elements.toStdString(), 1);
        s.Trigger("mnuCableElements");
        QCOMPARE(s.Messages().last(), message);
        const auto& cables = s.Layer(0).Polylines;
        // In the "no elements" row the command stops early and the cable is still selected; in the
        // others it has moved to the unselected list. The cable is therefore taken from whichever
        // list holds it.
        const PolyRecord& cable =
            cables.SelCount() > 0 ? cables.SelectedObjects()[1] : cables.Unselected()[1];
        QCOMPARE(QString::fromStdString(cable.Elements), list);
        QVERIFY(s.Layer(1).Polylines.Unselected()[1].Elements.empty());
        // With elements given, both selections are cleared, even in the row where no drawn object
        // was selected.
        if (!elements.isEmpty()) {
            QCOMPARE(Selected(s.Layer(0)) + Selected(s.Layer(1)), 0);
            QCOMPARE(Rows(s.Frame().SelectedElements()), 0);
        }
    }

    void aStraightCableWithoutFrictionGivesItsAnchorForces() {
        Scenario s({"Кабели"});
        // A new document may already have cases, so the expected numbers are counted from here.
        const int cases = s.CaseCount();
        s.EccentricCable(0, 100, -0.5f);
        s.Trigger("mnuCableLoad");
        QCOMPARE(s.Messages().last(), QString("Край предварително напрягане!"));
        QCOMPARE(s.CaseCount(), cases + 1);
        QCOMPARE(s.document.PrestressCase, cases + 1);
        QCOMPARE(s.Frame().GetCases().back(), std::string("PS_Кабели"));
        QCOMPARE(s.Frame().VisibleCase, cases + 1);
        // P = 100 and e = -0.5 give ±100 along the axis and moments of -50 at the left and +50 at
        // the right end. The comparison covers the whole list, so an extra load at the inner
        // vertex would fail it.
        QCOMPARE(s.Loads(cases + 1), Scenario::AnchorLoads(cases + 1, 100, -0.5f));
        QCOMPARE(Rows(s.Frame().SelectedElements()), 0);
        QCOMPARE(Selected(s.Layer(0)), 0);
        QVERIFY(!s.document.Saved());
    }

    void aSecondGenerationReplacesTheLoadsOfTheSameCase() {
        Scenario s({"Кабели"});
        s.EccentricCable(0, 100, -0.5f);
        s.Trigger("mnuCableLoad");
        const int loadCase = s.document.PrestressCase;
        // The user gives the case a self-weight factor; the cable gets more force.
        std::vector<std::string> cases = s.Frame().GetCases();
        // The text after the tab is the factor and not part of the name. If the search compared
        // the whole entry, the second run would miss this case and add another.
        cases[static_cast<std::size_t>(loadCase)] = "PS_Кабели\t1.1";
        s.Frame().SetCases(cases);
        s.Layer(0).Polylines.SelectAll();
        s.Layer(0).SetCables(200, 0, 0, 0);
        s.Trigger("mnuCableLoad");
        QCOMPARE(s.document.PrestressCase, loadCase);
        QCOMPARE(s.CaseCount(), loadCase);
        // Force 200 gives moments of -100 and 100. Were the loads of the first run kept, the list
        // would hold more than these four.
        QCOMPARE(s.Loads(loadCase), Scenario::AnchorLoads(loadCase, 200, -0.5f));
    }

    void layersWhoseNamesBeginAlikeKeepTheirOwnCases() {
        // The longer name comes first on purpose: a search by beginning would find "PS_Слой 10"
        // for the layer "Слой 1" and put both cables into one case.
        Scenario s({"Слой 10", "Слой 1"});
        const int cases = s.CaseCount();
        s.EccentricCable(0, 100, -0.5f);
        // This cable lies above the axis, so its moments change sign: 300 · 0.25 = 75 at the left
        // anchor and -75 at the right.
        s.EccentricCable(1, 300, 0.25f);
        s.Trigger("mnuCableLoad");
        const std::vector<std::string> names = s.Frame().GetCases();
        QCOMPARE(Rows(names), cases + 2);
        QCOMPARE(names[static_cast<std::size_t>(cases + 1)], std::string("PS_Слой 10"));
        QCOMPARE(names[static_cast<std::size_t>(cases + 2)], std::string("PS_Слой 1"));
        QCOMPARE(s.document.PrestressCase, cases + 2); // the later layer's
        QCOMPARE(s.Loads(cases + 1), Scenario::AnchorLoads(cases + 1, 100, -0.5f));
        QCOMPARE(s.Loads(cases + 2), Scenario::AnchorLoads(cases + 2, 300, 0.25f));
        // Again: each layer finds its own case, none is added.
        s.Trigger("mnuCableLoad");
        QCOMPARE(s.CaseCount(), cases + 2);
        QCOMPARE(s.Loads(cases + 1), Scenario::AnchorLoads(cases + 1, 100, -0.5f));
        QCOMPARE(s.Loads(cases + 2), Scenario::AnchorLoads(cases + 2, 300, 0.25f));
    }

    void thePickFilterAndTheLabelsDoNotKeepTheOldLoads() {
        Scenario s({"Кабели"});
        // Case 1 must exist to hold the foreign load, and slot 0 of the list stays empty. When the
        // document already has cases, the prestressing case is added after them, so case 1 is
        // another one in either situation.
        if (s.CaseCount() == 0) s.Frame().SetCases({"", "G"});
        s.EccentricCable(0, 100, -0.5f);
        s.Trigger("mnuCableLoad");
        const int loadCase = s.document.PrestressCase;
        // A load of another case on element 1 stays.
        s.Frame().QuickSelect("1", 1);
        // Puts a load of case 1, direction 2 and value 7 at position 5 on the selected element,
        // which Loads(1) must later return unchanged.
        s.Frame().SetCLoad(1, 2, 7, 5, false, false);
        s.Frame().DeSelectAll();
        // With picking of elements switched off and labels on, the generation must still reach
        // elements 1 and 2 to remove the old loads; otherwise those of 100 would stay beside those
        // of 150.
        s.Frame().FilterElements = false;
        s.Frame().FilterJoints = true;
        s.Frame().ElementLabels = 6;
        s.Layer(0).Polylines.SelectAll();
        s.Layer(0).SetCables(150, 0, 0, 0);
        s.Trigger("mnuCableLoad");
        QCOMPARE(s.Loads(loadCase), Scenario::AnchorLoads(loadCase, 150, -0.5f));
        QCOMPARE(s.Loads(1), (std::vector<PointLoad>{{1, 1, 2, 7.f, 5.f}}));
        QVERIFY(!s.Frame().FilterElements); // the user's filter stays
    }

    void aHiddenOrLockedModelIsRefused() {
        // Two separate scenarios, one with the model hidden and one with it locked, show that
        // either state alone is enough to refuse.
        for (const bool hidden : {true, false}) {
            Scenario s({"Кабели"});
            const int cases = s.CaseCount();
            s.EccentricCable(0, 100, -0.5f);
            if (hidden)
                s.Frame().Visible = false;
            else
                s.Frame().Locked = true;
            s.Trigger("mnuCableLoad");
            QVERIFY(s.Messages().last().startsWith("Стоп!Моделът е скрит или заключен"));
            // The refusal comes before anything is created: the number of cases is unchanged and
            // PrestressCase is still 0, meaning none.
            QCOMPARE(s.CaseCount(), cases);
            QCOMPARE(s.document.PrestressCase, 0);
        }
    }

    void withoutCablesTheGenerationOnlyReports() {
        Scenario s({"A"});
        const int cases = s.CaseCount();
        s.Draw(0, {{0, -1}, {20, -1}}, false);
        // Selects an element just to show that the run clears the element selection even when it
        // finds no cable.
        s.Frame().QuickSelect("1", 1);
        s.Trigger("mnuCableLoad");
        QCOMPARE(s.Messages().last(), QString("Край предварително напрягане!"));
        QCOMPARE(s.CaseCount(), cases);
        QCOMPARE(Rows(s.Frame().SelectedElements()), 0);
        // Without a cable nothing in the document changes, so it must not be marked as unsaved by
        // the run.
        QVERIFY(s.document.Saved());
    }

    void aCaseBelongsToTheLayerWhoseNameItHoldsUpToTheTab() {
        // Slot 0 is empty, as in the model's list. "PS_Слой 2 " has a trailing space, which counts
        // as part of the name, and the last entry has no "PS_" in front.
        const std::vector<std::string> cases{"", "PS_Слой 10", "PS_Слой 1\t1.1", "PS_Слой 2 ",
                                             "Собствено тегло\t1.1"};
        // A result of 0 means that no case was found. "Слой 1" gives 2 because the text is
        // compared up to the tab, and "Слой" gives 0 because a mere beginning does not count.
        const std::vector<std::pair<std::string, int>> expected{
            {"Слой 1", 2}, {"Слой 10", 1}, {"Слой 2", 0}, {"Слой", 0}, {"Собствено тегло", 0}};
        for (const auto& [layer, found] : expected)
            QCOMPARE(CableCommands::PrestressCaseOf(layer, cases), found);
    }
};

QTEST_MAIN(CablesTests)
#include "tst_Cables.moc"
