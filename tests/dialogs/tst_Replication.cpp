// The replication dialog and the transformations of the selection, run
// through the command line of a real document window with typed points. The
// expected coordinates are worked by hand from the closed forms of a
// rotation, a translation, a reflection and a scaling.

#include "dialogs/frmReplicate.h"
#include "dialogs/Replication.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "shell/ShellFixture.h"
#include "view/clsView.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using quarnel::dialogs::Distribution;
using quarnel::dialogs::frmReplicate;
using quarnel::dialogs::Operation;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;

namespace {

ShellServices Replication() {
    ShellServices services;
    services.replicate = [](frmDocument& document) { frmReplicate::ShowModal(document); };
    services.transform = [](frmDocument& document, const std::string& word) {
        frmReplicate::Transform(document, word);
    };
    return services;
}

using Steps = std::vector<std::function<void()>>;

// Runs the steps one after another, each once the event loop runs again
// (inside the dialog or the view input the step before has opened); ESC
// ends a view input should the steps not do so.
void RunNextStep(quarnel::view::clsView& view, const std::shared_ptr<Steps>& rest) {
    if (rest->empty()) return;
    const std::function<void()> step = rest->front();
    rest->erase(rest->begin());
    // The next step is due first: a step that opens an input returns only
    // once the input has ended.
    QTimer::singleShot(0, &view, [&view, rest] { RunNextStep(view, rest); });
    step();
}

void RunSteps(quarnel::view::clsView& view, Steps steps) {
    auto rest = std::make_shared<Steps>(std::move(steps));
    QTimer::singleShot(0, &view, [&view, rest] { RunNextStep(view, rest); });
    QTimer::singleShot(5000, &view, [&view] { view.Cancel(); });
}

// A plane frame with the given joints, all selected.
struct Scenario {
    quarnel::testing::ShellFixture shell{Replication()};
    frmDocument& document = shell.main->Document();
    quarnel::view::clsView& view = document.View();

    explicit Scenario(std::initializer_list<std::pair<float, float>> joints) {
        shell.main->show();
        document.NewDocument(1);
        for (const auto& [x, y] : joints)
            Frame().SetJoint(0, x, y);
        document.Command("ZOOM LIMITS");
        SelectJoints();
    }

    clsFrame& Frame() const { return *document.Frame; }
    void SelectJoints() const {
        Frame().QuickSelect("1-" + std::to_string(Frame().JointCount()), 2);
    }

    // The joints as "x;y" with three decimals, in their order.
    QStringList Joints() const {
        QStringList joints;
        for (int j = 1; j <= Frame().JointCount(); ++j) {
            float x = 0, y = 0;
            std::int32_t support = 0, use = 0;
            Frame().GetJoint(j, x, y, support, use);
            const auto text = [](float v) {
                return QString::number(std::abs(v) < 5e-4f ? 0.f : v, 'f', 3);
            };
            joints << text(x) + ";" + text(y);
        }
        return joints;
    }
    int SelectedJoints() const { return Rows(Frame().SelectedJoints()); }

    frmReplicate* Dialog() const { return shell.main->findChild<frmReplicate*>(); }
    template <class Widget> Widget* Control(const char* name) const {
        return Dialog()->findChild<Widget*>(name);
    }

    // REPLICATE: the operation button, the copies typed, the distribution
    // button, then the points typed one by one ("" presses ESC).
    void Replicate(const char* operation, const QString& copies, const char* distribution,
                   const QStringList& points) {
        Steps steps{[=, this] {
            Control<QToolButton>(operation)->click();
            QLineEdit* box = Control<QLineEdit>("txtCopies");
            if (box->isEnabled()) box->setText(copies);
            Control<QToolButton>(distribution)->click();
        }};
        AddPoints(steps, points);
        RunSteps(view, std::move(steps));
        shell.Type("REPLICATE");
    }

    // A typed line that asks points, then the points.
    void TypeWithPoints(const QString& line, const QStringList& points) {
        Steps steps;
        AddPoints(steps, points);
        RunSteps(view, std::move(steps));
        shell.Type(line);
    }

private:
    void AddPoints(Steps& steps, const QStringList& points) {
        for (const QString& point : points)
            steps.push_back([this, point] {
                if (point.isEmpty())
                    QTest::keyClick(&view, Qt::Key_Escape);
                else
                    shell.Type(point);
            });
    }
};

} // namespace

class ReplicationTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The map of one step applied to a point, against the closed forms.
    void theStepMapOfEachOperation_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QPointF>("base");
        QTest::addColumn<QPointF>("next");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("expected");
        // A quarter turn about (1, 1) (next point straight up) in 2 steps is
        // 45 degrees: (3, 1) is at radius 2, so it goes to
        // (1 + 2 cos 45, 1 + 2 sin 45) = (2.4142, 2.4142).
        QTest::newRow("rotate") << int(Operation::Rotate) << int(Distribution::Unit) << 2
                                << QPointF(1, 1) << QPointF(1, 5) << QPointF(3, 1)
                                << QPointF(1 + std::sqrt(2.), 1 + std::sqrt(2.));
        // Moving over (6, 3) in 3 steps of the whole run: (2, 1) per step.
        QTest::newRow("move total") << int(Operation::Move) << int(Distribution::Total) << 3
                                    << QPointF(1, 1) << QPointF(7, 4) << QPointF(0, 0)
                                    << QPointF(2, 1);
        QTest::newRow("move unit") << int(Operation::Move) << int(Distribution::Unit) << 3
                                   << QPointF(1, 1) << QPointF(7, 4) << QPointF(0, 0)
                                   << QPointF(6, 3);
        // Across the line x = 2 (through (2, 0) and (2, 1)): (5, 7) -> (-1, 7).
        QTest::newRow("mirror") << int(Operation::Mirror) << int(Distribution::Unit) << 1
                                << QPointF(2, 0) << QPointF(2, 1) << QPointF(5, 7)
                                << QPointF(-1, 7);
        // About (1, 1) by the distance 5 of (4, 5): (2, 3) -> (1 + 5, 1 + 10).
        QTest::newRow("scale") << int(Operation::Scale) << int(Distribution::Unit) << 1
                               << QPointF(1, 1) << QPointF(4, 5) << QPointF(2, 3)
                               << QPointF(6, 11);
    }
    void theStepMapOfEachOperation() {
        QFETCH(int, operation);
        QFETCH(int, distribution);
        QFETCH(int, steps);
        QFETCH(QPointF, base);
        QFETCH(QPointF, next);
        QFETCH(QPointF, point);
        QFETCH(QPointF, expected);
        const auto step = quarnel::dialogs::StepOf(
            Operation(operation), Distribution(distribution), steps, true, float(base.x()),
            float(base.y()), float(next.x()), float(next.y()));
        QVERIFY(step.has_value());
        const double x = step->c * point.x() + step->s1 * step->s * point.y() + step->x0;
        const double y = step->s * point.x() + step->s2 * step->c * point.y() + step->y0;
        QVERIFY2(std::abs(x - expected.x()) < 1e-5 && std::abs(y - expected.y()) < 1e-5,
                 qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        QVERIFY(step->Copy);
    }

    void aScaleByZeroHasNoMap() {
        QVERIFY(!quarnel::dialogs::StepOf(Operation::Scale, Distribution::Unit, 1, true, 2, 3, 2,
                                          3));
    }

    // Rotating (5, 0) about the origin with 4 copies, the next point at 90
    // degrees: copies at 22.5, 45, 67.5 and 90 degrees on the radius 5,
    // (5 cos 22.5, 5 sin 22.5) = (4.619, 1.913), (3.536, 3.536), (1.913,
    // 4.619), (0, 5); the unit and the total buttons alike. One UNDO takes
    // the whole run back.
    void fourCopiesRotatedAQuarterTurn_data() {
        QTest::addColumn<QString>("distribution");
        QTest::newRow("unit") << "optUnit";
        QTest::newRow("total") << "optTotal";
    }
    void fourCopiesRotatedAQuarterTurn() {
        QFETCH(QString, distribution);
        Scenario scenario{{5, 0}};
        scenario.Replicate("optRotate", "4", qPrintable(distribution), {"0;0", "0;3"});
        QVERIFY(!scenario.view.InputWaiting());
        QCOMPARE(scenario.Joints(), (QStringList{"5.000;0.000", "4.619;1.913", "3.536;3.536",
                                                 "1.913;4.619", "0.000;5.000"}));
        QCOMPARE(scenario.SelectedJoints(), 0);
        QVERIFY(scenario.Dialog() == nullptr);
        scenario.shell.Type("UNDO");
        QCOMPARE(scenario.Joints(), QStringList{"5.000;0.000"});
    }

    // Three copies of (0, 1) over the whole run (6, 0): at 2, 4 and 6 in x.
    void threeCopiesOverTheWholeRun() {
        Scenario scenario{{0, 1}};
        scenario.Replicate("optMove", "3", "optTotal", {"0;0", "6;0"});
        QCOMPARE(scenario.Joints(),
                 (QStringList{"0.000;1.000", "2.000;1.000", "4.000;1.000", "6.000;1.000"}));
    }

    // Mirrored across the line through (0, 0) and (1, 1), (3, 1) has its
    // copy at (1, 3); scaled about (1, 1) by the picked distance 2, (2, 3)
    // has its copy at (1 + 2 * 1, 1 + 2 * 2) = (3, 5). One copy each,
    // whatever the copies box held before.
    void oneMirroredAndOneScaledCopy() {
        Scenario mirror{{3, 1}};
        mirror.Replicate("optMirror", "3", "optUnit", {"0;0", "1;1"});
        QCOMPARE(mirror.Joints(), (QStringList{"3.000;1.000", "1.000;3.000"}));
        Scenario scale{{2, 3}};
        scale.Replicate("optScale", "3", "optUnit", {"1;1", "3;1"});
        QCOMPARE(scale.Joints(), (QStringList{"2.000;3.000", "3.000;5.000"}));
    }

    // The copies box of a move of (0, 0) over (1, 0): 0 and a text that is
    // no number move the joint once; a negative number makes one copy;
    // halves round to even: 2.5 makes 2 copies, 3.5 makes 4.
    void theCopiesAsTyped_data() {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QStringList>("joints");
        QTest::newRow("0") << "0" << QStringList{"1.000;0.000"};
        QTest::newRow("-3") << "-3" << QStringList{"0.000;0.000", "1.000;0.000"};
        QTest::newRow("abc") << "abc" << QStringList{"1.000;0.000"};
        QTest::newRow("2.5") << "2.5"
                             << QStringList{"0.000;0.000", "1.000;0.000", "2.000;0.000"};
        QTest::newRow("3.5") << "3.5"
                             << QStringList{"0.000;0.000", "1.000;0.000", "2.000;0.000",
                                            "3.000;0.000", "4.000;0.000"};
    }
    void theCopiesAsTyped() {
        QFETCH(QString, copies);
        QFETCH(QStringList, joints);
        Scenario scenario{{0, 0}};
        scenario.Replicate("optMove", copies, "optUnit", {"0;0", "1;0"});
        QCOMPARE(scenario.Joints(), joints);
    }

    // One by one with 3 copies: the first copy goes by the vector to the
    // first next point; ESC at the second keeps it and deselects everything.
    void oneByOneCancelledAtTheSecondPoint() {
        Scenario scenario{{0, 0}};
        scenario.Replicate("optMove", "3", "optOneByOne", {"0;0", "2;1", ""});
        QVERIFY(!scenario.view.InputWaiting());
        QCOMPARE(scenario.Joints(), (QStringList{"0.000;0.000", "2.000;1.000"}));
        QCOMPARE(scenario.SelectedJoints(), 0);
    }

    // One by one, each pass starts from the pick before: copies at (1, 0),
    // then (1, 0) + (3, 2) - (1, 0) = (3, 2).
    void oneByOneFromPickToPick() {
        Scenario scenario{{0, 0}};
        scenario.Replicate("optMove", "2", "optOneByOne", {"0;0", "1;0", "3;2"});
        QCOMPARE(scenario.Joints(), (QStringList{"0.000;0.000", "1.000;0.000", "3.000;2.000"}));
    }

    // A scale whose second point is the centre changes nothing and keeps
    // the selection; a MOVE afterwards moves the joint, without a copy.
    void aScaleByZeroThenAMove() {
        Scenario scenario{{2, 3}};
        scenario.Replicate("optScale", "1", "optUnit", {"1;1", "1;1"});
        QCOMPARE(scenario.Joints(), QStringList{"2.000;3.000"});
        QCOMPARE(scenario.SelectedJoints(), 1);
        scenario.TypeWithPoints("MOVE", {"0;0", "1;2"});
        QCOMPARE(scenario.Joints(), QStringList{"3.000;5.000"});
    }

    // MOVE after the dialog was left (ESC) with 5 copies: no dialog shows
    // and the joint moves once.
    void aMoveAfterTheDialogWasLeftWithFiveCopies() {
        Scenario scenario{{0, 0}};
        RunSteps(scenario.view, {[&] {
                     scenario.Control<QLineEdit>("txtCopies")->setText("5");
                     QTest::keyClick(scenario.Dialog(), Qt::Key_Escape);
                 }});
        scenario.shell.Type("REPLICATE");
        QCOMPARE(scenario.Joints(), QStringList{"0.000;0.000"});
        bool dialogShown = true;
        RunSteps(scenario.view, {[&] {
                                     frmReplicate* dialog = scenario.Dialog();
                                     dialogShown = dialog != nullptr && dialog->isVisible();
                                     scenario.shell.Type("0;0");
                                 },
                                 [&] { scenario.shell.Type("4;1"); }});
        scenario.shell.Type("MOVE");
        QVERIFY(!dialogShown);
        QCOMPARE(scenario.Joints(), QStringList{"4.000;1.000"});
        // ROTATE about (0, 0) by the direction of (0, 2): a quarter turn.
        scenario.SelectJoints();
        scenario.TypeWithPoints("ROTATE", {"0;0", "0;2"});
        QCOMPARE(scenario.Joints(), QStringList{"-1.000;4.000"});
    }

    // The dialog itself: mirror and scale allow one copy only; more than one
    // copy enables the total and one-by-one buttons.
    void theCopiesBoxFollowsTheOperation() {
        Scenario scenario{{0, 0}};
        frmReplicate dialog(scenario.document);
        auto* copies = dialog.findChild<QLineEdit*>("txtCopies");
        auto* total = dialog.findChild<QToolButton*>("optTotal");
        auto* oneByOne = dialog.findChild<QToolButton*>("optOneByOne");
        QVERIFY(!total->isEnabled() && !oneByOne->isEnabled());
        copies->setText("3");
        QVERIFY(total->isEnabled() && oneByOne->isEnabled());
        for (const char* single : {"optMirror", "optScale"}) {
            dialog.findChild<QToolButton*>("optMove")->click();
            copies->setText("3");
            dialog.findChild<QToolButton*>(single)->click();
            QCOMPARE(copies->text(), QString("1"));
            QVERIFY(!copies->isEnabled());
            QVERIFY(!total->isEnabled() && !oneByOne->isEnabled());
        }
        dialog.findChild<QToolButton*>("optRotate")->click();
        QVERIFY(copies->isEnabled());
        // Every button shows its picture; the operations have their tips.
        for (QToolButton* button : dialog.findChildren<QToolButton*>())
            QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        QCOMPARE(dialog.findChild<QToolButton*>("optRotate")->toolTip(), QString("Ротация"));
        QCOMPARE(dialog.windowTitle(), QString("Размножаване"));
    }

    // Enter on the shown dialog runs the unit step with copies; ESC closes
    // it with nothing changed and no undo copy.
    void enterRunsTheUnitStepAndEscapeCloses() {
        Scenario scenario{{0, 0}};
        int copiesTaken = 0;
        scenario.Frame().Changed.Subscribe([&] { ++copiesTaken; });
        {
            frmReplicate dialog(scenario.document);
            dialog.show();
            QVERIFY(dialog.CopyFlag());
            dialog.findChild<QLineEdit*>("txtCopies")->setText("2");
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
            QVERIFY(!dialog.CopyFlag());
        }
        QCOMPARE(scenario.Joints(), QStringList{"0.000;0.000"});
        QCOMPARE(copiesTaken, 0);

        frmReplicate dialog(scenario.document);
        dialog.show();
        dialog.findChild<QLineEdit*>("txtCopies")->setText("2");
        RunSteps(scenario.view, {[&] { scenario.shell.Type("0;0"); },
                                 [&] { scenario.shell.Type("0;1"); }});
        QTest::keyClick(dialog.findChild<QLineEdit*>("txtCopies"), Qt::Key_Return);
        QVERIFY(scenario.shell.Messages().contains("Транслация начало: "));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(scenario.Joints(), (QStringList{"0.000;0.000", "0.000;1.000", "0.000;2.000"}));
        QCOMPARE(copiesTaken, 1);
        QVERIFY(!dialog.CopyFlag());
    }
};

QTEST_MAIN(ReplicationTests)
#include "tst_Replication.moc"
