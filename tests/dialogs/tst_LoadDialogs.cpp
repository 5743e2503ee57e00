// The load windows over a real document window: the case list and its first
// case, the values read and copied, the three commands through the pick
// cycle on a selection made beforehand (the cycle takes it as it is), and
// what each puts into the model or the construction layer.
#include "support/PortalFrame.h"
#include "dialogs/LoadAction.h"
#include "dialogs/LoadDialogs.h"
#include "dialogs/frmLoadJoint.h"
#include "dialogs/frmLoadLine.h"
#include "dialogs/frmLoadPlate.h"
#include "model/clsFrame.h"
#include "LoadWindowSteps.h"
#include "shell/ShellFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <string>
#include <vector>

using namespace quarnel;
using quarnel::testing::Listed;
using quarnel::testing::Press;
using quarnel::testing::Type;
using quarnel::dialogs::frmLoadJoint;
using quarnel::dialogs::frmLoadLine;
using quarnel::dialogs::frmLoadPlate;
using Cases = std::vector<std::string>;

namespace {

// The loads of the rows of a load table, as "case/direction q1 q2".
QStringList LoadsIn(const std::vector<LoadRecord>& table, const LongList& rows) {
    QStringList loads;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const LoadRecord& load = table[std::size_t(rows[k])];
        loads << QString("%1/%2 %3 %4")
                     .arg(load.LoadCase)
                     .arg(load.LoadType)
                     .arg(double(load.Q1))
                     .arg(double(load.Q2));
    }
    return loads;
}

// A portal (joints 1 (0,0), 2 (0,3), 3 (4,3), 4 (4,0); elements 1-2, 2-3,
// 3-4) in a new document of the kind (1 plane frame, 2 grillage, 3 frame of
// a building system) with the cases given; in a grillage also the plate
// area 1-2-3-4. It counts the model's undo copies. `cases` stands in for
// the load-case table of the "+" button: shown, it gives the model that
// list.
struct Scenario {
    Cases table;
    testing::ShellFixture shell{Services()};
    shell::frmDocument& document = shell.main->Document();
    int copies = 0;

    explicit Scenario(int kind, const Cases& cases) {
        document.NewDocument(kind);
        clsFrame& frame = Frame();
        quarnel::testing::AddPortal(frame);
        frame.SetCases(cases);
        if (kind == 2) {
            LongList corners{1, 2, 3, 4};
            frame.SetArea(0, corners, 0, SingleList(cases.size(), 0.f), false);
        }
        frame.Changed.Subscribe([this] { ++copies; });
    }
    shell::ShellServices Services() {
        shell::ShellServices services;
        dialogs::InstallLoadDialogs(services);
        services.loadCasesModal = [this](shell::frmDocument& document, QWidget&) {
            document.Frame->SetCases(table);
        };
        return services;
    }
    clsFrame& Frame() const { return *document.Frame; }

    // The distributed loads of an element or the loads of a joint.
    QStringList LoadsOf(bool joint, int object) const {
        const clsFrame& frame = Frame();
        return joint ? LoadsIn(frame.JLoadTable, frame.JointTable[std::size_t(object)].JLoads)
                     : LoadsIn(frame.DLoadTable, frame.ElementTable[std::size_t(object)].DistLoads);
    }
};



QString TextOf(QWidget& window, const char* name) {
    if (auto* label = window.findChild<QLabel*>(name)) return label->text();
    if (auto* edit = window.findChild<QLineEdit*>(name)) return edit->text();
    return "(none)";
}


const Cases FrameCases{"", "G", "Q"};
const Cases BuildingCases{"", "E", "W", "T", "Вертикален товар"};

} // namespace

class LoadDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theMessagesOfTheCommands() {
        const dialogs::LoadMessages points = dialogs::MessagesFor("елементи", "върху");
        QCOMPARE(points.added, std::string("Товарът добавен към маркираните елементи."));
        QCOMPARE(points.deleted, std::string("Товарът изтрит от маркираните елементи."));
        QCOMPARE(points.replaced, std::string("Товарът приложен върху маркираните елементи."));
        QCOMPARE(dialogs::MessagesFor("възли").replaced,
                 std::string("Товарът приложен на маркираните възли."));
    }

    // A building frame lists its cases from the fourth, whichever window;
    // its first entry is the case shown and the one the load goes to.
    void aBuildingFrameBeginsWithCaseFour_data() {
        QTest::addColumn<bool>("joint");
        QTest::newRow("distributed") << false;
        QTest::newRow("joint") << true;
    }
    void aBuildingFrameBeginsWithCaseFour() {
        QFETCH(bool, joint);
        Scenario s(3, BuildingCases);
        std::unique_ptr<QWidget> window;
        if (joint)
            window = std::make_unique<frmLoadJoint>(s.document);
        else
            window = std::make_unique<frmLoadLine>(s.document);
        QCOMPARE(Listed(*window), QStringList{"Вертикален товар"});
        QCOMPARE(s.Frame().VisibleCase, 4);
        s.Frame().QuickSelect("2", joint ? 2 : 1);
        Type(*window, joint ? "txtValue" : "txtValue1", "5");
        Press(*window, 1);
        QCOMPARE(s.LoadsOf(joint, 2), QStringList{joint ? "4/1 5 0" : "4/2 5 5"});
    }

    // A grillage case carries its factor after a TAB: the list shows the
    // name alone, the model keeps the text.
    void namesAreCutAtTheTab() {
        Scenario s(2, {"", "G\t1.1", "Q"});
        frmLoadLine window(s.document);
        QCOMPARE(Listed(window), (QStringList{"G", "Q"}));
        QCOMPARE(s.Frame().GetCases()[1], std::string("G\t1.1"));
        QCOMPARE(TextOf(window, "lblValue1"), QString("qz1 = "));
        QCOMPARE(window.Direction(), 3);
        QVERIFY(!window.findChild<QWidget*>("fraDirFrame")->isVisibleTo(&window));
        QVERIFY(window.findChild<QWidget*>("fraDirGrid")->isVisibleTo(&window));
        // Choosing the second entry shows case 2.
        window.findChild<QComboBox*>("cmbCase")->setCurrentIndex(1);
        QCOMPARE(s.Frame().VisibleCase, 2);
    }

    // What is typed into q1 goes into q2 as it is; both read "2,5" as 2.5.
    void q1IsCopiedIntoQ2() {
        Scenario s(1, FrameCases);
        frmLoadLine window(s.document);
        Type(window, "txtValue1", "2,5");
        QCOMPARE(TextOf(window, "txtValue2"), QString("2,5"));
        s.Frame().QuickSelect("1", 1);
        Press(window, 1);
        QCOMPARE(s.LoadsOf(false, 1), QStringList{"1/2 2.5 2.5"});
        QVERIFY(s.shell.Messages().contains("Товарът добавен към маркираните елементи."));
        QCOMPARE(s.copies, 1);
        QCOMPARE(s.Frame().UndoKind(), 1);
        QCOMPARE(Rows(s.Frame().SelElements), 0);
    }

    // Only a load that is zero at both ends is refused: the selection stays
    // for the corrected value, no undo copy is taken and the commands are
    // usable at once.
    void onlyAZeroLoadIsRefused() {
        Scenario s(1, FrameCases);
        frmLoadLine window(s.document);
        window.show();
        s.Frame().QuickSelect("1,3", 1);
        Type(window, "txtValue1", "0");
        Press(window, 1);
        QVERIFY(s.shell.Messages().contains("Стоп!Товарът е нулев."));
        QCOMPARE(s.copies, 0);
        QCOMPARE(Rows(s.Frame().SelElements), 2);
        QVERIFY(s.LoadsOf(false, 1).isEmpty());
        QVERIFY(window.isVisible());
        QVERIFY(s.document.MenuItemEnabled("mnuDrawJoints"));
        Type(window, "txtValue2", "5");
        Press(window, 1);
        QCOMPARE(s.LoadsOf(false, 1), QStringList{"1/2 0 5"});
        QCOMPARE(s.LoadsOf(false, 3), QStringList{"1/2 0 5"});
        QCOMPARE(s.copies, 1);
    }

    // Delete and Replace act on the chosen direction of the chosen case;
    // Replace with 0 removes, with its own message.
    void deleteAndReplaceKeepTheOtherDirection_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("Delete") << 2 << "7" << "Товарът изтрит от маркираните елементи.";
        QTest::newRow("Replace with 0") << 3 << "0" << "Товарът приложен на маркираните елементи.";
    }
    void deleteAndReplaceKeepTheOtherDirection() {
        QFETCH(int, command);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Scenario s(1, FrameCases);
        clsFrame& frame = s.Frame();
        frame.QuickSelect("2", 1);
        frame.SetDLoad(1, 1, 3, 3, 0, 0, false, false);
        frame.SetDLoad(1, 2, 4, 4, 0, 0, false, false);
        frame.SetDLoad(2, 1, 6, 6, 0, 0, false, false);
        frmLoadLine window(s.document);
        window.findChild<QToolButton*>("optDirFra1")->click();
        QCOMPARE(window.Direction(), 1);
        QCOMPARE(TextOf(window, "lblValue1"), QString("qx1 ="));
        QCOMPARE(TextOf(window, "lblValue2"), QString("qx2 ="));
        Type(window, "txtValue1", value);
        Press(window, command);
        QCOMPARE(s.LoadsOf(false, 2), (QStringList{"1/2 4 4", "2/1 6 6"}));
        QVERIFY(s.shell.Messages().contains(message));
    }

    void jointLoadsTakeTheChosenDirection() {
        Scenario s(1, FrameCases);
        frmLoadJoint window(s.document);
        QCOMPARE(TextOf(window, "lblValue"), QString("Fx ="));
        QCOMPARE(window.Direction(), 1);
        window.findChild<QToolButton*>("optDirFra3")->click();
        QCOMPARE(TextOf(window, "lblValue"), QString("Mz ="));
        s.Frame().QuickSelect("2,3", 2);
        Type(window, "txtValue", "-12,5");
        Press(window, 1);
        QCOMPARE(s.LoadsOf(true, 2), QStringList{"1/3 -12.5 0"});
        QCOMPARE(s.LoadsOf(true, 3), QStringList{"1/3 -12.5 0"});
        QVERIFY(s.shell.Messages().contains("Товарът добавен към маркираните възли."));
        QCOMPARE(s.Frame().UndoKind(), 1);
    }

    void grillageJointDirections() {
        Scenario s(2, FrameCases);
        frmLoadJoint window(s.document);
        QCOMPARE(TextOf(window, "lblValue"), QString("Mx = "));
        window.findChild<QToolButton*>("optDirZup3")->click();
        QCOMPARE(TextOf(window, "lblValue"), QString("Fz ="));
        QCOMPARE(window.Direction(), 3);
    }

    // On a plate area Add adds to the case's value, Replace sets it and
    // Delete sets 0, each under a copy of the whole document.
    void plateAreaValues() {
        Scenario s(2, FrameCases);
        clsFrame& frame = s.Frame();
        frame.AreaTable[1].Loads[2] = 3;
        // As LOAD AREA sets it: the plate display, where areas are picked.
        frame.ElementLabels = 6;
        frmLoadPlate window(s.document, false);
        QCOMPARE(window.windowTitle(), QString("Площни товари"));
        window.findChild<QComboBox*>("cmbCase")->setCurrentIndex(1);
        QCOMPARE(frame.VisibleCase, 2);
        const struct {
            int command;
            const char* value;
            float expected;
            const char* message;
        } steps[] = {
            {1, "2", 5, "Товарът добавен към маркираните обекти."},
            {3, "2", 2, "Товарът приложен на маркираните обекти."},
            {2, "2", 0, "Товарът изтрит от маркираните обекти."},
        };
        for (const auto& step : steps) {
            frame.SelectAllAreas();
            Type(window, "txtValue", step.value);
            Press(window, step.command);
            QCOMPARE(frame.AreaTable[1].Loads[2], step.expected);
            QCOMPARE(frame.AreaTable[1].Loads[1], 0.f);
            QVERIFY(s.shell.Messages().contains(step.message));
            QCOMPARE(frame.UndoKind(), 10);
            QCOMPARE(Rows(frame.SelAreas), 0);
        }
        s.document.Command("UNDO");
        QCOMPARE(frame.AreaTable[1].Loads[2], 2.f);
    }

    // In the construction-layer mode the load goes to the layer's objects
    // and the layer shows the case; closing switches its load labels off.
    void constructionLayerMode() {
        Scenario s(2, FrameCases);
        shell::ConstructionLayer& layer = *s.document.Mesher;
        layer.SetCases(s.Frame().GetCases());
        const std::int32_t column = layer.AddColumn(1, 1, 1, 0);
        layer.SetDrawQ(true);
        auto* window = frmLoadPlate::Show(s.document, true);
        QCOMPARE(window->windowTitle(), QString("Предварителни товари"));
        QCOMPARE(layer.VisibleCase(), 1);
        layer.SelectAll(true);
        Type(*window, "txtValue", "4");
        Press(*window, 1);
        QCOMPARE(layer.GetLoads(column).at(1), 4.f);
        QCOMPARE(layer.SelCount(), 0);
        QVERIFY(s.Frame().AreaTable[1].Loads[1] == 0);
        window->close();
        QVERIFY(!layer.DrawQ());
    }

    // "+" lists the cases the load-case table left and shows the first.
    void plusRefillsTheList() {
        Scenario s(1, FrameCases);
        s.table = {"", "Постоянен", "Полезен", "Сняг"};
        frmLoadLine window(s.document);
        window.findChild<QComboBox*>("cmbCase")->setCurrentIndex(1);
        QCOMPARE(s.Frame().VisibleCase, 2);
        window.findChild<QPushButton*>("cmdCases")->click();
        QCOMPARE(Listed(window), (QStringList{"Постоянен", "Полезен", "Сняг"}));
        QCOMPARE(s.Frame().VisibleCase, 1);
        QCOMPARE(window.ChosenCase(), 1);
    }

    // A uniform load given in the window on a fixed-fixed beam, saved, solved
    // by kif and read back: beam theory for a beam of span L under q gives
    // the end moments qL²/12 and the mid-span moment qL²/24, the end shears
    // qL/2.
    void fixedFixedBeamSolvedByKif() {
        const testing::RunFolder run;
        testing::ShellFixture shell{[] {
            shell::ShellServices services;
            dialogs::InstallLoadDialogs(services);
            return services;
        }()};
        shell::frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        clsFrame& frame = *document.Frame;
        // The template's frame: one load case, the material and an arbitrary
        // section, here of I = 1e-4 m⁴ with shear and axial deformation made
        // negligible.
        QCOMPARE(Rows(frame.CaseNames), 1);
        QVERIFY(Rows(frame.SectionTable) >= 1);
        frame.SectionTable[1].I = 1e-4f;
        frame.SectionTable[1].A = 100;
        frame.SectionTable[1].Aq = 9999;
        const double q = 10, l = 6;
        for (const float x : {0.f, 3.f, 6.f})
            frame.SetJoint(0, x, 0);
        const std::int32_t arbitrary = Rows(frame.TSectionTable) + frame.SSections().Count() + 1;
        frame.SetElement(0, 1, 2, 3, 1, arbitrary, 0, 0);
        frame.SetElement(0, 2, 3, 3, 1, arbitrary, 0, 0);
        // Both ends fixed: support kind 7 on the selected joints.
        frame.QuickSelect("1,3", 2);
        frame.SetProperty(9, 7, true);
        frame.DeSelectAll();

        frmLoadLine window(document);
        frame.QuickSelect("1-2", 1);
        Type(window, "txtValue1", "-10");
        Press(window, 1);
        QCOMPARE(LoadsIn(frame.DLoadTable, frame.ElementTable[1].DistLoads),
                 QStringList{"1/2 -10 -10"});

        testing::SolveWithKif(shell, run, "beam.dra");

        // Row 1 the case (the listing prints forces with three decimals).
        const double fixing = q * l * l / 12, middle = q * l * l / 24, shear = q * l / 2;
        QVERIFY(std::fabs(frame.ElementTable[1].EndM[1][0] - frame.ElementTable[2].EndM[1][1]) <
                1e-3);
        QVERIFY(std::fabs(std::fabs(frame.ElementTable[1].EndM[1][0]) - fixing) < 2e-3);
        QVERIFY(std::fabs(std::fabs(frame.ElementTable[2].EndM[1][1]) - fixing) < 2e-3);
        QVERIFY(std::fabs(std::fabs(frame.ElementTable[1].EndM[1][1]) - middle) < 2e-3);
        QVERIFY(std::fabs(std::fabs(frame.ElementTable[1].EndQ[1][0]) - shear) < 2e-3);
    }

    // With no case listed the commands are refused before any pick.
    void noCaseListedIsRefused() {
        Scenario s(3, {"", "E", "W", "T"});
        frmLoadLine window(s.document);
        QVERIFY(Listed(window).isEmpty());
        QCOMPARE(window.ChosenCase(), 0);
        s.Frame().QuickSelect("1", 1);
        Type(window, "txtValue1", "5");
        for (int command = 1; command <= 3; ++command) {
            Press(window, command);
            QVERIFY(s.shell.Messages().endsWith("Стоп!Няма избрано товарно състояние."));
        }
        QCOMPARE(s.copies, 0);
        QVERIFY(s.LoadsOf(false, 1).isEmpty());
        QCOMPARE(Rows(s.Frame().SelElements), 1);
    }
};

QTEST_MAIN(LoadDialogsTest)
#include "tst_LoadDialogs.moc"
