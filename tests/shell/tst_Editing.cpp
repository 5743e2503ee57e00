// The Edit menu's commands on a real document window: DELETE, the route of
// the transformations, OFFSET, MATCHPROP and the copying and pasting of
// elements, with recording layers in place of the drawing layers and the
// construction layer.

#include "support/PortalFrame.h"
#include "drawing/clsLayer.h"
#include "mesher/clsMesher.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "shell/frmOutput.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "support/ScriptedPrompter.h"
#include "view/clsView.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <memory>

using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;

namespace {

quarnel::testing::ScriptedPrompter layerPrompter;

// A layer of the program's kind with a given number of selected objects,
// drawn nowhere, that records the edits.
template <class Layer> class RecordingLayer : public Layer {
public:
    template <class... Args>
    RecordingLayer(QStringList& calls, QString name, Args&... args)
        : Layer(args...), calls_(calls), name_(name) {}
    void Viewer(quarnel::view::clsView&) override {}
    void Extents(float&, float&, float&, float&) const override {}
    std::int32_t SelCount() const override { return selected; }
    void BackUp() override { calls_ << name_ + " BackUp"; }
    void Undo() override {}
    void Redo() override {}
    void Remove() override { calls_ << name_ + " Remove"; }
    void Transform(bool, float, float, float, float, float, float) override {
        calls_ << name_ + " Transform";
    }
    void Offset(float distance, float x, float y, bool) override {
        calls_ << name_ + QString(" Offset %1 at %2;%3").arg(distance).arg(x).arg(y);
    }
    int selected = 0;

protected:
    void Record(const QString& call) { calls_ << name_ + " " + call; }

private:
    QStringList& calls_;
    QString name_;
};

struct RecordingDrawingLayer final : RecordingLayer<quarnel::drawing::clsLayer> {
    using RecordingLayer::RecordingLayer;
    void SelectAll() override {}
    void DeSelectAll() override {
        selected = 0;
        Record("DeSelectAll");
    }
};

struct RecordingMesher final : RecordingLayer<quarnel::mesher::clsMesher> {
    RecordingMesher(QStringList& calls, QString name)
        : RecordingLayer(calls, std::move(name), layerPrompter) {}
    void SelectAll(bool select) override {
        if (!select) selected = 0;
        Record(QString("SelectAll(%1)").arg(select));
    }
};

// A portal (joints 1 (0,0), 2 (0,3), 3 (4,3), 4 (4,0); elements 1-2, 2-3,
// 3-4) with two recording drawing layers, the first current, and a
// recording construction layer; the transformations and the match dialog
// record their calls.
struct EditingScenario {
    QStringList calls;
    ShellFixture shell{Services()};
    frmDocument& document = shell.main->Document();
    quarnel::view::clsView& view = document.View();
    RecordingDrawingLayer* current = nullptr;
    RecordingDrawingLayer* other = nullptr;
    RecordingMesher* mesher = nullptr;
    int copies = 0;

    EditingScenario() {
        document.NewDocument(1);
        document.Layers.clear();
        document.Layers.push_back(std::make_unique<RecordingDrawingLayer>(calls, "current"));
        document.Layers.push_back(std::make_unique<RecordingDrawingLayer>(calls, "other"));
        current = static_cast<RecordingDrawingLayer*>(document.Layers[0].get());
        other = static_cast<RecordingDrawingLayer*>(document.Layers[1].get());
        document.Layer = current;
        auto layer = std::make_unique<RecordingMesher>(calls, "mesher");
        mesher = layer.get();
        document.Mesher = std::move(layer);
        quarnel::testing::AddPortal(Frame());
        document.Command("ZOOM LIMITS");
        Frame().Changed.Subscribe([this] { ++copies; });
        document.SetSaved(true);
        calls.clear();
    }

    ShellServices Services() {
        ShellServices services;
        services.transform = [this](frmDocument&, const std::string& word) {
            calls << QString::fromStdString("transform " + word);
        };
        services.matchProperties = [this](frmDocument& doc, std::int32_t source) {
            calls << QString("match %1 onto %2")
                         .arg(source)
                         .arg(Rows(doc.Frame->SelectedElements()));
        };
        return services;
    }

    clsFrame& Frame() const { return *document.Frame; }
    QStringList Elements() const {
        QStringList elements;
        for (int i = 1; i <= Frame().ElementCount(); ++i) {
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            const auto& e = Frame().ElementTable[std::size_t(i)];
            std::int32_t s = 0, u = 0;
            Frame().GetJoint(e.End1, x1, y1, s, u);
            Frame().GetJoint(e.End2, x2, y2, s, u);
            elements << QString("%1;%2-%3;%4").arg(x1).arg(y1).arg(x2).arg(y2);
        }
        return elements;
    }
    void Menu(const char* item) { document.MenuItem(item)->trigger(); }
    QStringList Messages() const { return shell.Messages(); }
};

} // namespace

class EditingTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Nothing selected: DELETE asks for objects; ESC cancels it without an
    // undo copy. With a selection it deletes from every layer, the
    // construction layer and the model under one copy.
    void deleteAsksForObjectsAndDeletesFromEveryLayer() {
        EditingScenario scenario;
        scenario.shell.TypeWhileWaiting("DELETE",
                                        {[&] { QTest::keyClick(&scenario.view, Qt::Key_Escape); }});
        QVERIFY(scenario.Messages().contains("Маркирайте обекти:"));
        QVERIFY(scenario.Messages().contains("Отказ от маркираното"));
        QCOMPARE(scenario.copies, 0);
        QVERIFY(scenario.document.Saved());

        scenario.Frame().QuickSelect("2", 1);
        scenario.shell.Type("DELETE");
        QCOMPARE(scenario.copies, 1);
        QCOMPARE(scenario.Elements(), (QStringList{"0;0-0;3", "4;3-4;0"}));
        QCOMPARE(scenario.calls, (QStringList{"current BackUp", "other BackUp", "mesher BackUp",
                                              "mesher Remove", "mesher SelectAll(0)",
                                              "current Remove", "other Remove"}));
        scenario.shell.Type("UNDO");
        QCOMPARE(scenario.Frame().ElementCount(), 3);
    }

    // The transformations take joints, layer objects and construction
    // elements: with only elements selected MOVE asks for objects anew.
    // With joints selected it hands the word to the dialog's run.
    void moveTakesJointsNotElements() {
        EditingScenario scenario;
        scenario.Frame().QuickSelect("1", 1);
        scenario.shell.TypeWhileWaiting("MOVE",
                                        {[&] { QTest::keyClick(&scenario.view, Qt::Key_Escape); }});
        QVERIFY(scenario.Messages().contains("Маркирайте обекти:"));
        QVERIFY(!scenario.calls.contains("transform MOVE"));
        scenario.Frame().QuickSelect("1", 2);
        scenario.shell.Type("MIRROR");
        QCOMPARE(scenario.calls, QStringList{"transform MIRROR"});
        QVERIFY(scenario.document.MenuItemEnabled("mnuEditMove"));
    }

    // Copy the two selected elements, paste them shifted by "2;3": two new
    // elements, their joints shifted; "2 3" is refused; the answers' parts
    // are read with a decimal comma.
    void copyAndPasteElements() {
        EditingScenario scenario;
        // An empty buffer adds nothing.
        scenario.shell.prompter.inputs = {std::string("1;1")};
        scenario.Menu("mnuEditPaste");
        QCOMPARE(scenario.Frame().ElementCount(), 3);

        scenario.Frame().QuickSelect("1,2", 1);
        scenario.Menu("mnuEditCopy");
        QVERIFY(scenario.Messages().contains("Маркираните елементи копирани в буфер."));
        QCOMPARE(Rows(scenario.Frame().SelectedElements()), 0);

        scenario.shell.prompter.inputs = {std::string("2 3")};
        scenario.Menu("mnuEditPaste");
        QVERIFY(scenario.Messages().contains("Некоректен вход '2 3' въведете двойка числа 'DX;DY'."));
        QCOMPARE(scenario.Frame().ElementCount(), 3);
        QVERIFY(scenario.document.Saved());

        scenario.shell.prompter.inputs = {std::string("2;3,5")};
        scenario.Menu("mnuEditPaste");
        QCOMPARE(scenario.Elements(), (QStringList{"0;0-0;3", "0;3-4;3", "4;3-4;0",
                                                   "2;3.5-2;6.5", "2;6.5-6;6.5"}));
        QVERIFY(scenario.Messages().contains("Елементите от буфер са вмъкнати в модела."));
        // Under one undo copy of the model, which UNDO swaps back.
        QCOMPARE(scenario.copies, 1);
        QCOMPARE(scenario.Frame().UndoKind(), int(ekEverything));
        QVERIFY(!scenario.document.Saved());
    }

    // One element selected is the source at once; two are cleared and the
    // source is asked. The targets are asked next, and the dialog opens
    // under an undo copy of the elements.
    void matchPropertiesFindsItsSource() {
        EditingScenario scenario;
        scenario.Frame().QuickSelect("2", 1);
        scenario.shell.TypeWhileWaiting("MATCHPROP", {[&] {
                                            scenario.Frame().QuickSelect("1,3", 1);
                                            QTest::keyClick(&scenario.view, Qt::Key_Return);
                                        }});
        QVERIFY(scenario.Messages().contains("Маркиран е елемент 2"));
        QVERIFY(!scenario.Messages().contains("Маркирайте изходния елемент."));
        QCOMPARE(scenario.calls.filter("match"), QStringList{"match 2 onto 2"});
        QVERIFY(!scenario.view.SelectPoint);

        EditingScenario two;
        two.Frame().QuickSelect("1,2", 1);
        two.shell.TypeWhileWaiting("MATCHPROP", {[&] {
                                       QCOMPARE(Rows(two.Frame().SelectedElements()), 0);
                                       QVERIFY(two.view.SelectPoint);
                                       QTest::keyClick(&two.view, Qt::Key_Escape);
                                   }});
        QVERIFY(two.Messages().contains("Маркирайте изходния елемент."));
        QVERIFY(two.calls.filter("match").isEmpty());
        QVERIFY(!two.view.SelectPoint);
        QVERIFY(two.document.MenuItemEnabled("mnuEditMatch"));
    }

    // OFFSET answered 0,5 offsets the current layer's selection by 0.5
    // toward the picked point, and the construction layer's; the other
    // layer keeps its selection.
    void offsetTheCurrentLayer() {
        EditingScenario scenario;
        scenario.current->selected = 1;
        scenario.other->selected = 1;
        scenario.mesher->selected = 1;
        // The opening DESELECTALL clears them: select again inside the input.
        scenario.shell.prompter.inputs = {std::string("0,5")};
        scenario.shell.TypeWhileWaiting("OFFSET", {[&] {
                                            scenario.current->selected = 1;
                                            scenario.other->selected = 1;
                                            scenario.mesher->selected = 1;
                                            QTest::keyClick(&scenario.view, Qt::Key_Return);
                                        },
                                        [&] { scenario.shell.Type("1;2"); }});
        QVERIFY(scenario.calls.contains("current Offset 0.5 at 1;2"));
        QVERIFY(scenario.calls.contains("mesher Offset 0.5 at 1;2"));
        QVERIFY(!scenario.calls.filter("other Offset").size());
        QCOMPARE(scenario.other->selected, 1);
        QCOMPARE(scenario.current->selected, 0);
        QVERIFY(!scenario.document.Saved());
        QVERIFY(!scenario.view.SelectPoint);
    }

    // Del, Ctrl+C and Ctrl+V typed in the command line edit the line and
    // leave the model alone.
    void editingKeysBelongToTheCommandLine() {
        EditingScenario scenario;
        scenario.shell.main->show();
        scenario.Frame().QuickSelect("1", 1);
        QLineEdit* line = scenario.shell.main->Output().CommandLine()->lineEdit();
        line->setFocus();
        line->setText("ZOOM");
        line->selectAll();
        QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Home);
        QTest::keyClick(line, Qt::Key_Delete);
        QCOMPARE(line->text(), QString("OOM"));
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line->text(), QString("ZOOMOOM"));
        QCOMPARE(scenario.Frame().ElementCount(), 3);
        QCOMPARE(Rows(scenario.Frame().SelectedElements()), 1);
        QCOMPARE(scenario.copies, 0);
    }
};

int RunEditingTests(int argc, char** argv) {
    EditingTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_Editing.moc"
