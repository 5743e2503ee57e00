// NUM and DIVIDE on a real document window. The positions of the new
// joints are the thirds of the elements, worked out by hand.

#include "support/PortalFrame.h"
#include "mesher/windows/frmOptMesh.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "ShellFixture.h"
#include "view/clsView.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>

using quarnel::mesher::frmOptMesh;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;

namespace {

using Points = QList<QPointF>;

// A portal: joints 1 (0,0), 2 (0,3), 3 (4,3), 4 (4,0); elements 1-2, 2-3,
// 3-4. The model's undo copies are counted.
struct Scenario {
    ShellFixture shell;
    frmDocument& document = shell.main->Document();
    quarnel::view::clsView& view = document.View();
    int copies = 0;

    explicit Scenario(ShellServices services = {}) : shell(std::move(services)) {
        shell.main->show();
        document.NewDocument(1);
        quarnel::testing::AddPortal(Frame());
        Frame().DeSelectAll();
        document.Command("ZOOM LIMITS");
        Frame().Changed.Subscribe([this] { ++copies; });
    }

    clsFrame& Frame() const { return *document.Frame; }
    // The joints, in table order, rounded to the micrometre.
    Points Joints() const {
        Points points;
        for (int j = 1; j <= Frame().JointCount(); ++j) {
            const JointRecord& p = Frame().JointTable[std::size_t(j)];
            points << QPointF(std::round(p.X * 1e6) / 1e6, std::round(p.Y * 1e6) / 1e6);
        }
        return points;
    }
    // The elements as pairs of end points.
    QList<QLineF> Elements() const {
        QList<QLineF> lines;
        const Points joints = Joints();
        for (int i = 1; i <= Frame().ElementCount(); ++i) {
            const ElementRecord& e = Frame().ElementTable[std::size_t(i)];
            lines << QLineF(joints[e.End1 - 1], joints[e.End2 - 1]);
        }
        return lines;
    }
    std::string LastPreset() const { return shell.prompter.inputBoxes.back().preset; }
};

} // namespace

class MeshToolTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Elements 1 (0,0)-(0,3) and 2 (0,3)-(4,3) in three: their thirds
    // (0,1), (0,2) and (4/3,3), (8/3,3) become joints; element 3 stays.
    void divideInThreePartsAddsTheThirds() {
        Scenario scenario;
        scenario.Frame().QuickSelect("1,2", 1);
        scenario.shell.prompter.inputs = {std::string("3")};
        scenario.shell.Type("DIVIDE");
        QCOMPARE(scenario.shell.prompter.asked.back(),
                 std::string("Брой части на които да се разделят маркираните елементи:"));
        QCOMPARE(scenario.shell.prompter.inputBoxes.back().title, std::string("Divide"));
        QCOMPARE(scenario.LastPreset(), std::string("2"));
        Points added = scenario.Joints().mid(4);
        std::sort(added.begin(), added.end(),
                  [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
        const double third = std::round(4.0 / 3 * 1e6) / 1e6, twoThirds = std::round(8.0 / 3 * 1e6) / 1e6;
        QCOMPARE(added, (Points{{0, 1}, {0, 2}, {third, 3}, {twoThirds, 3}}));
        QCOMPARE(scenario.Frame().ElementCount(), 1 + 2 * 3);
        // The pieces: three of 1 m up the column, three of 4/3 m along the
        // beam, and the other column whole.
        QList<double> lengths;
        for (const QLineF& piece : scenario.Elements())
            lengths << std::round(piece.length() * 1e5) / 1e5;
        std::sort(lengths.begin(), lengths.end());
        QCOMPARE(lengths, (QList<double>{1, 1, 1, 1.33333, 1.33333, 1.33333, 3}));
        QCOMPARE(scenario.copies, 1);
        // The next DIVIDE proposes the count given.
        scenario.Frame().QuickSelect("3", 1);
        scenario.shell.prompter.inputs = {std::nullopt};
        scenario.shell.Type("DIVIDE");
        QCOMPARE(scenario.LastPreset(), std::string("3"));
    }

    // Answers that give no count of 2 or more take the copy and split
    // nothing; the next DIVIDE proposes what the answer left, 2 for 0.
    void answersBelowTwoSplitNothing_data() {
        QTest::addColumn<QString>("answer"); // "cancel": the box cancelled
        QTest::addColumn<QString>("next");
        QTest::newRow("empty") << "" << "2";
        QTest::newRow("cancelled") << "cancel" << "2";
        QTest::newRow("one") << "1" << "1";
        QTest::newRow("1,4 rounds to 1") << "1,4" << "1";
        QTest::newRow("no number") << "x" << "2";
    }
    void answersBelowTwoSplitNothing() {
        QFETCH(QString, answer);
        QFETCH(QString, next);
        Scenario scenario;
        scenario.Frame().QuickSelect("2", 1);
        const Points joints = scenario.Joints();
        if (answer == "cancel")
            scenario.shell.prompter.inputs = {std::nullopt};
        else
            scenario.shell.prompter.inputs = {answer.toStdString()};
        scenario.shell.Type("DIVIDE");
        QCOMPARE(scenario.copies, 1);
        QCOMPARE(scenario.Joints(), joints);
        QCOMPARE(scenario.Frame().ElementCount(), 3);
        scenario.Frame().QuickSelect("2", 1);
        scenario.shell.prompter.inputs = {std::string("")};
        scenario.shell.Type("DIVIDE");
        QCOMPARE(QString::fromStdString(scenario.LastPreset()), next);
    }

    // A count that is no Long is reported and changes nothing.
    void anOverlargeCountIsRefused() {
        Scenario scenario;
        scenario.Frame().QuickSelect("2", 1);
        scenario.shell.prompter.inputs = {std::string("1e12")};
        scenario.shell.Type("DIVIDE");
        QCOMPARE(scenario.copies, 0);
        QCOMPARE(scenario.Frame().ElementCount(), 3);
        QVERIFY(scenario.shell.Messages().filter("6: Overflow").size() == 1);
        QVERIFY(scenario.document.MenuItemEnabled("mnuModifyDivide"));
    }

    void withNothingSelectedItAsksForElements() {
        Scenario scenario;
        bool jointsPickable = true;
        scenario.shell.TypeWhileWaiting("DIVIDE", {[&] {
                                            jointsPickable = scenario.Frame().FilterJoints;
                                            QTest::keyClick(&scenario.view, Qt::Key_Escape);
                                        }});
        QVERIFY(!jointsPickable);
        QVERIFY(scenario.shell.Messages().contains("Отказ от маркираното"));
        QVERIFY(scenario.shell.prompter.asked.empty());
        QCOMPARE(scenario.copies, 0);
        QCOMPARE(scenario.Frame().ElementCount(), 3);
        QVERIFY(scenario.Frame().FilterJoints);
        QVERIFY(scenario.document.MenuItemEnabled("mnuModifyDivide"));
        QVERIFY(scenario.document.MenuItemEnabled("mnuEditUndo"));
        // Picked inside the input: the count is asked.
        scenario.shell.prompter.inputs = {std::string("2")};
        scenario.shell.TypeWhileWaiting("DIVIDE", {[&] {
                                            scenario.Frame().QuickSelect("3", 1);
                                            QTest::keyClick(&scenario.view, Qt::Key_Return);
                                        }});
        QCOMPARE(scenario.Frame().ElementCount(), 4);
        QCOMPARE(scenario.Joints().back(), QPointF(4, 1.5));
    }

    void undoRestoresTheElementsAndJoints() {
        Scenario scenario;
        const Points joints = scenario.Joints();
        const QList<QLineF> elements = scenario.Elements();
        scenario.Frame().QuickSelect("1-3", 1);
        scenario.shell.prompter.inputs = {std::string("4")};
        scenario.shell.Type("DIVIDE");
        QCOMPARE(scenario.Frame().ElementCount(), 12);
        scenario.shell.Type("UNDO");
        QCOMPARE(scenario.Joints(), joints);
        QCOMPARE(scenario.Elements(), elements);
    }

    // The open tool windows close; the dialog over the document's model is
    // modal, owned by the main window, with the profile of the portal.
    void numShowsTheRenumberingDialog() {
        ShellServices services;
        quarnel::mesher::InstallOptimalNumbering(services);
        Scenario scenario(std::move(services));
        QWidget tool(scenario.shell.main.get(), Qt::Tool);
        tool.setProperty("Tag", "Tool");
        tool.show();
        bool shown = false;
        QTimer::singleShot(0, scenario.shell.main.get(), [&] {
            auto* dialog = qobject_cast<frmOptMesh*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            shown = true;
            QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(scenario.shell.main.get()));
            QVERIFY(!tool.isVisible());
            // Joints 1-2, 2-3, 3-4 in a row: each reaches the next.
            QCOMPARE(dialog->OldProfile(), (std::vector<std::int32_t>{0, 2, 2, 2, 1}));
            dialog->cmdStart_Click();
            dialog->reject();
        });
        scenario.document.SetSaved(true);
        scenario.shell.Type("NUM");
        QVERIFY(shown);
        // The renumbering changed the document, though it took no undo copy.
        QVERIFY(!scenario.document.Saved());
    }

    void numRecordsOnTheDocument() {
        std::vector<frmDocument*> opened;
        ShellServices services;
        services.optimalNumbering = [&](frmDocument& document) { opened.push_back(&document); };
        Scenario scenario(std::move(services));
        scenario.shell.Type("NUM");
        QCOMPARE(opened, std::vector<frmDocument*>{&scenario.document});
    }

    // In the post-processor both items are disabled.
    void disabledItemsDoNothingAndSayNothing() {
        std::vector<frmDocument*> opened;
        ShellServices services;
        services.optimalNumbering = [&](frmDocument& document) { opened.push_back(&document); };
        Scenario scenario(std::move(services));
        scenario.Frame().QuickSelect("1", 1);
        scenario.Frame().SetJob(1);
        QVERIFY(!scenario.document.MenuItemEnabled("mnuModifyDivide"));
        QVERIFY(!scenario.document.MenuItemEnabled("mnuMeshOptimize"));
        const QStringList before = scenario.shell.Messages();
        scenario.shell.prompter.inputs = {std::string("3")};
        scenario.shell.Type("DIVIDE");
        scenario.shell.Type("NUM");
        QVERIFY(opened.empty());
        QVERIFY(scenario.shell.prompter.asked.empty());
        QCOMPARE(scenario.Frame().ElementCount(), 3);
        QCOMPARE(scenario.copies, 0);
        // Only the echoes of the typed lines.
        QCOMPARE(scenario.shell.Messages().mid(before.size()),
                 (QStringList{QString::fromUtf8("Команда: DIVIDE"), QString::fromUtf8("Команда: NUM")}));
    }
};

QTEST_MAIN(MeshToolTests)
#include "tst_MeshTools.moc"
