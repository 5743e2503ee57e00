// LOAD and COMB through the command line of a real main window, and the
// point-load and temperature-load windows they open: the option question,
// the case list, the three commands on a selection made beforehand (the pick
// cycle takes it as it is) and what they put into the model; a cantilever
// loaded through the point-load window and solved by kif.
#include "support/PortalFrame.h"
#include "dialogs/LoadDialogs.h"
#include "dialogs/TableDialogs.h"
#include "dialogs/frmCombos.h"
#include "dialogs/frmLoadLine.h"
#include "dialogs/frmLoadPlate.h"
#include "dialogs/frmLoadPoint.h"
#include "dialogs/frmLoadTemp.h"
#include "model/clsFrame.h"
#include "LoadWindowSteps.h"
#include "shell/ShellFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <string>
#include <vector>

using namespace quarnel;
using quarnel::testing::Listed;
using quarnel::testing::Press;
using quarnel::testing::Type;
using quarnel::dialogs::frmLoadPoint;
using quarnel::dialogs::frmLoadTemp;
using Cases = std::vector<std::string>;

namespace {

shell::ShellServices LoadWindows() {
    shell::ShellServices services;
    dialogs::InstallTableDialogs(services);
    dialogs::InstallLoadDialogs(services);
    return services;
}

// A portal (joints 1 (0,0), 2 (0,3), 3 (4,3), 4 (4,0); elements 1-2, 2-3,
// 3-4) in a new document of the kind with the cases given, element 2
// selected; it counts the model's undo copies.
struct Scenario {
    testing::ShellFixture shell{LoadWindows()};
    shell::frmDocument& document = shell.main->Document();
    int copies = 0;

    explicit Scenario(int kind = 1, const Cases& cases = {"", "G", "Q"}) {
        document.NewDocument(kind);
        clsFrame& frame = Frame();
        quarnel::testing::AddPortal(frame);
        frame.SetCases(cases);
        frame.QuickSelect("2", 1);
        frame.Changed.Subscribe([this] { ++copies; });
    }
    clsFrame& Frame() const { return *document.Frame; }
    template <class Window> Window* Open() const {
        return shell.main->findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The point (temperature: false) loads of element 2 as
    // "case/direction value a" ("case tinf tsup").
    QStringList LoadsOf2(bool point = true) const {
        const clsFrame& frame = Frame();
        const ElementRecord& element = frame.ElementTable[2];
        const LongList& rows = point ? element.PointLoads : element.TempLoads;
        QStringList loads;
        for (std::size_t k = 1; k < rows.size(); ++k) {
            const LoadRecord& load = (point ? frame.CLoadTable : frame.TLoadTable)[rows[k]];
            loads << (point ? QString("%1/%2 %3 %4")
                                  .arg(load.LoadCase)
                                  .arg(load.LoadType)
                                  .arg(double(load.Q1))
                                  .arg(double(load.A))
                            : QString("%1 %2 %3")
                                  .arg(load.LoadCase)
                                  .arg(double(load.Q1))
                                  .arg(double(load.Q2)));
        }
        return loads;
    }
    bool CommandsUsable() const { return document.MenuItemEnabled("mnuDrawJoints"); }
};




} // namespace

class LoadCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pointLoadsThroughTheCommandLine() {
        Scenario s;
        s.shell.Type("LP");
        frmLoadPoint* window = s.Open<frmLoadPoint>();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString("Точкови товари"));
        QCOMPARE(window->property("Tag").toString(), QString("Tool"));
        QVERIFY(s.Frame().LoadPointOn);
        QCOMPARE(int(s.Frame().ElementLabels), 0);
        QCOMPARE(window->findChild<QLabel*>("lblValue")->text(), QString("Fx ="));
        window->findChild<QToolButton*>("optDirFra2")->click();
        QCOMPARE(window->findChild<QLabel*>("lblValue")->text(), QString("Fy ="));
        Type(*window, "txtValue", "10");
        Type(*window, "txtA", "2");
        Press(*window, 1);
        QCOMPARE(s.LoadsOf2(), QStringList{"1/2 10 2"});
        QVERIFY(s.shell.Messages().contains("Товарът добавен към маркираните елементи."));
        QCOMPARE(s.copies, 1);
        QCOMPARE(s.Frame().UndoKind(), 1);
        QCOMPARE(Rows(s.Frame().SelElements), 0);
        // The same Add again gives a second load.
        s.Frame().QuickSelect("2", 1);
        Press(*window, 1);
        QCOMPARE(s.LoadsOf2(), (QStringList{"1/2 10 2", "1/2 10 2"}));
        // A zero value is refused at once, the commands usable.
        Type(*window, "txtValue", "0");
        s.Frame().QuickSelect("2", 1);
        Press(*window, 1);
        QVERIFY(s.shell.Messages().endsWith("Стоп!Товарът е нулев."));
        QCOMPARE(s.copies, 2);
        QVERIFY(s.CommandsUsable());
        QCOMPARE(Rows(s.Frame().SelElements), 1);
    }

    // Replace with 0 and Delete (whatever the value box holds) remove the
    // chosen case and direction only; "2,5" reads as 2.5.
    void replaceAndDeleteOfPointLoads() {
        Scenario s;
        clsFrame& frame = s.Frame();
        frame.SetCLoad(1, 1, 4, 1, false, false);
        frame.SetCLoad(1, 2, 5, 1, false, false);
        frame.SetCLoad(2, 2, 6, 1, false, false);
        auto* window = frmLoadPoint::Show(s.document);
        window->findChild<QToolButton*>("optDirFra2")->click();
        Type(*window, "txtValue", "0");
        Press(*window, 3);
        QCOMPARE(s.LoadsOf2(), (QStringList{"1/1 4 1", "2/2 6 1"}));
        QVERIFY(s.shell.Messages().contains("Товарът приложен върху маркираните елементи."));
        frame.QuickSelect("2", 1);
        window->findChild<QToolButton*>("optDirFra1")->click();
        Type(*window, "txtValue", "7");
        Press(*window, 2);
        QCOMPARE(s.LoadsOf2(), QStringList{"2/2 6 1"});
        QVERIFY(s.shell.Messages().contains("Товарът изтрит от маркираните елементи."));
        frame.QuickSelect("2", 1);
        Type(*window, "txtValue", "2,5");
        Press(*window, 1);
        QCOMPARE(s.LoadsOf2(), (QStringList{"2/2 6 1", "1/1 2.5 0"}));
        window->close();
    }

    // A building frame lists from its fourth case, which the view shows and
    // the load goes to; a case's factor after the TAB is not shown.
    void caseListsOfThePointWindow() {
        Scenario building(3, {"", "E", "W", "T", "Вертикален товар"});
        auto* window = frmLoadPoint::Show(building.document);
        QCOMPARE(Listed(*window), QStringList{"Вертикален товар"});
        QCOMPARE(building.Frame().VisibleCase, 4);
        Type(*window, "txtValue", "3");
        Press(*window, 1);
        QCOMPARE(building.LoadsOf2(), QStringList{"4/1 3 0"});
        window->close();
        Scenario frame(1, {"", "Q\t1.1"});
        window = frmLoadPoint::Show(frame.document);
        QCOMPARE(Listed(*window), QStringList{"Q"});
        window->close();
    }

    void temperatureLoads() {
        Scenario s;
        s.document.Command("LOAD TEMP");
        frmLoadTemp* window = s.Open<frmLoadTemp>();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString("Температурни товари"));
        Type(*window, "txtTsup", "20");
        Press(*window, 1);
        QCOMPARE(s.LoadsOf2(false), QStringList{"1 0 20"});
        // Both zero: refused, the commands usable.
        s.Frame().QuickSelect("2", 1);
        Type(*window, "txtTsup", "0");
        Press(*window, 1);
        QVERIFY(s.shell.Messages().endsWith("Стоп!Товарът е нулев."));
        QVERIFY(s.CommandsUsable());
        QCOMPARE(s.copies, 1);
        // Replace with both zero removes the case's temperature loads.
        Press(*window, 3);
        QVERIFY(s.LoadsOf2(false).isEmpty());
        QVERIFY(s.shell.Messages().contains("Товарът приложен на маркираните елементи."));
    }

    // LOAD asks for its option until one matches or the answer is empty.
    void theOptionQuestion_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("opens");
        QTest::newRow("asked, lower case") << "LOAD" << QStringList{"po"} << 1 << true;
        QTest::newRow("no option, then Cancel") << "LOAD X" << QStringList{} << 1 << false;
        QTest::newRow("two blanks") << "LOAD  PO" << QStringList{"PO"} << 1 << true;
        QTest::newRow("asked twice") << "LOAD" << QStringList{"Z", "POINT"} << 2 << true;
    }
    void theOptionQuestion() {
        QFETCH(QString, line);
        QFETCH(QStringList, answers);
        QFETCH(int, questions);
        QFETCH(bool, opens);
        Scenario s;
        for (const QString& answer : answers)
            s.shell.prompter.inputs.push_back(answer.toStdString());
        s.document.Command(line.toStdString());
        QCOMPARE(int(s.shell.prompter.asked.size()), questions);
        QCOMPARE(s.shell.prompter.asked.front(),
                 std::string("Въведете тип натоварване\r\n [PRe | Joint | POint | Line | Area | "
                             "Temp ]: "));
        QCOMPARE(s.Open<frmLoadPoint>() != nullptr, opens);
        if (opens)
            QVERIFY(s.shell.Messages().contains(
                "Комманда LOAD: Въведете опция [PRe | Joint | POint | Line | Area | Temp ]: " +
                answers.back().toUpper()));
    }

    void loadPointInThePostProcessorDoesNothing() {
        Scenario s;
        s.Frame().SetJob(1);
        s.document.Command("LOAD POINT");
        QVERIFY(s.shell.prompter.asked.empty());
        QVERIFY(s.Open<frmLoadPoint>() == nullptr);
    }

    void loadAreaInAPlaneFrameOpensTheModelMode() {
        Scenario s;
        s.document.Command("LOAD AREA");
        auto* window = s.Open<dialogs::frmLoadPlate>();
        QVERIFY(window != nullptr);
        QVERIFY(!window->Mesher());
        QCOMPARE(int(s.Frame().ElementLabels), 6);
        QVERIFY(s.Frame().LoadPlateOn);
        QVERIFY(!s.Frame().LoadDistributedOn);
    }

    // LOAD PRE shows the construction layer's loads and opens the area-load
    // window on the layer's elements.
    void preliminaryLoadsOpenTheLayerMode() {
        Scenario s(2);
        s.document.Mesher->AddColumn(1, 1, 1, 0);
        s.document.Mesher->SetDrawLabels(true);
        s.document.Command("LOAD PRE");
        auto* window = s.Open<dialogs::frmLoadPlate>();
        QVERIFY(window != nullptr);
        QVERIFY(window->Mesher());
        QVERIFY(s.document.Mesher->DrawQ());
        QVERIFY(!s.document.Mesher->DrawLabels());
        QVERIFY(!s.document.Mesher->DrawSections());
    }

    // COMB closes the open tool windows before the combination table shows.
    void combClosesTheToolWindows() {
        Scenario s;
        s.document.Command("LOAD LINE");
        QPointer<QWidget> line = s.Open<dialogs::frmLoadLine>();
        QVERIFY(line);
        s.document.Command("COMB");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!line || !line->isVisible());
        QVERIFY(s.Open<dialogs::frmCombos>() != nullptr);
    }

    // A cantilever of L = 2 m fixed at joint 1 (support kind 7 through the
    // model), P = 10 kN down at the free end put on through the window at
    // A = L, saved, solved by kif and read back. Beam theory: the fixed-end
    // moment P·L = 20 kNm, the reaction P = 10 kN, the tip deflection
    // P·L³/(3·E·I).
    void cantileverSolvedByKif() {
        const testing::RunFolder run;
        testing::ShellFixture shell{LoadWindows()};
        shell::frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        clsFrame& frame = *document.Frame;
        // The template's arbitrary section made I = 1e-5 m⁴, its shear and
        // axial deformation negligible.
        QVERIFY(Rows(frame.SectionTable) >= 1);
        frame.SectionTable[1].I = 1e-5f;
        frame.SectionTable[1].A = 100;
        frame.SectionTable[1].Aq = 9999;
        const double p = 10, l = 2, inertia = 1e-5, e = frame.MaterialTable[1].E;
        frame.SetJoint(0, 0, 0);
        frame.SetJoint(0, float(l), 0);
        const std::int32_t arbitrary = Rows(frame.TSectionTable) + frame.SSections().Count() + 1;
        frame.SetElement(0, 1, 2, 3, 1, arbitrary, 0, 0);
        frame.QuickSelect("1", 2);
        frame.SetProperty(9, 7, true);
        frame.DeSelectAll();

        frame.QuickSelect("1", 1);
        document.Command("LOAD POINT");
        auto* window = shell.main->findChild<frmLoadPoint*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(window != nullptr);
        window->findChild<QToolButton*>("optDirFra2")->click();
        Type(*window, "txtValue", "-10");
        Type(*window, "txtA", "2");
        Press(*window, 1);
        QCOMPARE(Rows(frame.CLoadTable), 1);

        testing::SolveWithKif(shell, run, "cantilever.dra");

        const double moment = p * l, tip = p * l * l * l / (3 * e * inertia);
        QVERIFY(std::fabs(std::fabs(frame.ElementTable[1].EndM[1][0]) - moment) < 2e-3);
        QVERIFY(std::fabs(frame.ElementTable[1].EndM[1][1]) < 2e-3);
        QCOMPARE(Rows(frame.Reactions), 1);
        QVERIFY(std::fabs(std::fabs(frame.Reactions[1].Values[1][1]) - p) < 2e-3);
        QVERIFY(std::fabs(std::fabs(frame.Reactions[1].Values[1][2]) - moment) < 2e-3);
        const double deflection = frame.JointTable[2].Displacements[1][1];
        QVERIFY2(std::fabs(std::fabs(deflection) - tip) < 1e-6 + 1e-5 * tip,
                 qPrintable(QString::number(deflection)));
    }
};

QTEST_MAIN(LoadCommandsTest)
#include "tst_LoadCommands.moc"
