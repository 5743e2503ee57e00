// The inspector's RC and steel design pages in a real document window,
// under a Bulgarian locale (decimal comma): the pages filled from design
// data set by hand, the factor tables cut to the model's combinations, the
// grade and class lists, the load buttons that keep their state, the end
// choice of the bolt holes, the holes drawn into the section picture, the
// saves (one UNDO, the stage kept) and the saves refused before anything is
// written; and a pick in a design stage while the design values are drawn.
#include "I200.h"
#include "design/model/ElementDesignData.h"
#include "design/model/windows/DesignPageWidgets.h"
#include "design/model/windows/DesignStageCommands.h"
#include "dialogs/FlexGrid.h"
#include "dialogs/frmElement.h"
#include "model/ModelFingerprint.h"
#include "model/clsFrame.h"
#include "platform/NumberLocale.h"
#include "sections/SectionEngine.h"
#include "sections/clsSection.h"
#include "sections/windows/SectionPictures.h"
#include "shell/ShellFixture.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "support/BulgarianLocaleFolder.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <sstream>

using quarnel::design::ElementHoles;
using quarnel::dialogs::FlexGrid;
using quarnel::dialogs::frmElement;
using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;

namespace {

template <class T> T* Control(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
}

bool Shown(QWidget& window, const char* name) {
    return Control<QWidget>(window, name)->isVisible();
}

QString Text(QWidget& window, const char* name) {
    return Control<QLineEdit>(window, name)->text();
}

void SetText(QWidget& window, const char* name, const QString& text) {
    Control<QLineEdit>(window, name)->setText(text);
}

void Press(frmElement& dialog, const char* key) {
    Control<QAction>(dialog, key)->trigger();
}

bool Checked(QWidget& window, const char* name) {
    return Control<QAbstractButton>(window, name)->isChecked();
}

// The factor grid of the page shown: the dialog's table.
FlexGrid& Factors(frmElement& dialog) {
    return *dialog.Table();
}

// A design material row: its name, a steel grade's product form and
// largest thickness.
DesignMaterialRecord Named(const char* name, const char* form = "", float thickness = 0) {
    DesignMaterialRecord row;
    row.Name = name;
    row.Fabr = form;
    row.EpsU = thickness;
    return row;
}

// Joints 1 (0, 0), 2 (4, 0), 3 (4, 3), 4 (0, 3). Element 1 (1-2) on the
// regular section R2 (30 × 50 cm), elements 2 (2-3) and 3 (3-4) on the
// library section I 200. The model has `combinations` combinations;
// elements 1 and 2 carry factors for five.
struct Model {
    ShellFixture shell{Services()};
    frmDocument& document = shell.main->Document();

    static quarnel::shell::ShellServices Services() {
        quarnel::shell::ShellServices services;
        frmElement::Install(services);
        quarnel::design::InstallDesignStages(services);
        return services;
    }

    explicit Model(int combinations) {
        shell.main->show();
        document.NewDocument(1);
        clsFrame& f = Frame();
        f.SetJoint(0, 0, 0);
        f.SetJoint(0, 4, 0);
        f.SetJoint(0, 4, 3);
        f.SetJoint(0, 0, 3);
        f.AddTsection(0.3f, 0.5f, 0, 0, 0, 0, 0);
        SteelSectionTable& library = f.SSections();
        library.Add();
        library.Row() = design_test::I200();
        library.Row().ID = library.MaxID;
        const int32_t steel = *f.Count(pkTSections) + 1;
        f.SetElement(0, 1, 2, 3, 1, 2, 0, 0);
        f.SetElement(0, 2, 3, 3, 1, steel, 0, 0);
        f.SetElement(0, 3, 4, 3, 1, steel, 0, 0);
        f.ComboMatrix.assign(2, std::vector<float>(std::size_t(combinations) + 1, 1.f));
        // Concrete classes and reinforcement kinds of the RC stage.
        f.ConcreteTypes = {{}, Named("B20"), Named("B25"), Named("B30")};
        f.SteelTypes = {{}, Named("AI"), Named("AII"), Named("AIII")};
        for (int32_t e = 1; e <= 3; ++e)
            f.ElementTable[std::size_t(e)].GAMA.assign(6, {});
        document.Command("ZOOM LIMITS");
    }

    clsFrame& Frame() const { return *document.Frame; }
    ElementRecord& E(int32_t i) const { return Frame().ElementTable[std::size_t(i)]; }
    frmElement* Dialog() const { return shell.main->findChild<frmElement*>("frmElement"); }
    clsSection& Sections() const {
        return dynamic_cast<clsSection&>(Frame().SSections());
    }

    // Element 1's RC data: B25, AIII bars, AI stirrups, covers 0.035 and
    // 0.04, c 0.25, four legs, symmetric, lengths 4, 2.8, 4; factor k of
    // combination i is k / 10 + i / 100 + 0.5 (Rb of combination 1: 0.61).
    void SetRcData() {
        std::vector<WorkingFactors> gama(6, WorkingFactors{});
        for (int i = 1; i <= 5; ++i)
            for (int k = 1; k <= 4; ++k)
                gama[std::size_t(i)][std::size_t(k)] = 0.5f + k / 10.f + i / 100.f;
        quarnel::design::SetDesignElement(Frame(), 1, 2, 3, 1, 0.035f, 0.04f, -1, 0.25f, 4, 0,
                                          4, 2.8f, 4, gama);
    }

    // The steel grades of the steel stage and element e's steel data: grade
    // 2, lengths 3, 2.1, 3, 1.5, load on the lower flange (1) at the
    // quarter points (2), gamma c 0.9 + i / 100, holes at the first end
    // web 2 × 17.5 @ 60, flanges 2 × 17.5 @ 55, at the second end web
    // 3 × 20 @ 50, flanges 4 × 18 @ 45.
    void SetSteelData(int32_t e, uint8_t loadPos = 1, int32_t loadType = 2) {
        Frame().SteelTypes = {{}, Named("S235", "лист", 16), Named("S275", "профил", 40)};
        std::vector<float> gama(6, 0.f);
        for (int i = 1; i <= 5; ++i)
            gama[std::size_t(i)] = 0.9f + i / 100.f;
        const ElementHoles holes{0, 2, 17.5f, 60, 2, 17.5f, 55, 3, 20, 50, 4, 18, 45};
        quarnel::design::SetSteelElement(Frame(), e, 2, 3, 2.1f, 3, 1.5f, 0, 0, gama, holes);
        E(e).LoadPos = loadPos;
        E(e).LoadType = loadType;
    }

    void Pick(int32_t element) { Frame().Click.Raise(2, 0, element); }

    // The design data of an element as one text.
    std::string Design(int32_t e) const {
        std::ostringstream o;
        o << model_test::Fingerprint(Frame());
        for (const HoleRow& h : E(e).Holes)
            o << ";" << h.Count << "," << h.Diameter << "," << h.Spacing;
        return o.str();
    }
};

} // namespace

class tst_InspectorDesign : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        quarnel::sections::InstallSectionEngine();
        quarnel::sections::InstallSectionPictures();
        quarnel::design::InstallInspectorDesignPages();
    }

    void theRcPageShowsTheDesignDataOfTheElement() {
        Model model(3);
        model.SetRcData();
        model.Frame().SetJob(2);
        model.Pick(1);
        frmElement* dialog = model.Dialog();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QVERIFY(Shown(*dialog, "picDesign"));
        QVERIFY(!Shown(*dialog, "picSteel"));
        QVERIFY(!Shown(*dialog, "picElement"));
        QVERIFY(!Shown(*dialog, "chkHoles"));
        QVERIFY(Shown(*dialog, "PicShow"));
        QVERIFY(Control<QAction>(*dialog, "Save")->isEnabled());
        QCOMPARE(Control<QLabel>(*dialog, "picDesignHeader")->text(),
                 QString("  Елемент стоманобетон"));
        QCOMPARE(Text(*dialog, "txtDesignElement"), QString("1"));
        QVERIFY(Control<QLineEdit>(*dialog, "txtDesignElement")->isReadOnly());
        auto* concrete = Control<QComboBox>(*dialog, "cmbConcrete");
        QCOMPARE(concrete->count(), 3);
        QCOMPARE(concrete->currentText(), QString("B25"));
        QCOMPARE(concrete->toolTip(), QString("Клас на бетона"));
        QCOMPARE(Control<QComboBox>(*dialog, "cmbBars")->currentText(), QString("AIII"));
        QCOMPARE(Control<QComboBox>(*dialog, "cmbHoops")->currentText(), QString("AI"));
        QCOMPARE(Text(*dialog, "txta1"), QString("0,035"));
        QCOMPARE(Text(*dialog, "txta2"), QString("0,040"));
        QCOMPARE(Text(*dialog, "txtc"), QString("0,250"));
        QCOMPARE(Text(*dialog, "txtnw"), QString("4"));
        QCOMPARE(Text(*dialog, "txtCL"), QString("4,00"));
        QCOMPARE(Text(*dialog, "txtCLeffY"), QString("2,80"));
        QCOMPARE(Text(*dialog, "txtCLeffZ"), QString("4,00"));
        QVERIFY(Checked(*dialog, "chkSymmetry"));
        QVERIFY(!Checked(*dialog, "chkPlate"));
        // The "e" of the caption is the Latin letter.
        QCOMPARE(Control<QCheckBox>(*dialog, "chkSymmetry")->text(),
                 QString::fromUtf8("Сим\x65трично армиране"));

        // Three combinations of the five: a row each, no row to add.
        FlexGrid& grid = Factors(*dialog);
        QCOMPARE(grid.objectName(), QString("Table"));
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(grid.Cols(), 5);
        QCOMPARE(QString::fromStdString(grid.TextMatrix(0, 2)).trimmed(), QString("Rbt"));
        const char* expected[3][5] = {{"1", " 0.610", " 0.710", " 0.810", " 0.910"},
                                      {"2", " 0.620", " 0.720", " 0.820", " 0.920"},
                                      {"3", " 0.630", " 0.730", " 0.830", " 0.930"}};
        for (int i = 1; i <= 3; ++i)
            for (int k = 0; k <= 4; ++k)
                QCOMPARE(grid.TextMatrix(i, k), std::string(expected[i - 1][k]));

        // The table manager neither adds nor removes a row.
        grid.SetCurrent(3, 1);
        QTest::keyClick(&grid, Qt::Key_Down);
        QTest::keyClick(&grid, Qt::Key_Insert);
        QCOMPARE(grid.Rows(), 4);
        QTest::keyClick(&grid, Qt::Key_Backspace);
        QCOMPARE(grid.Rows(), 4);

        // Edited and saved: a factor array of the three combinations.
        const std::string before = model.Design(1);
        grid.SetTextMatrix(2, 3, "1,25");
        concrete->setCurrentIndex(2);
        SetText(*dialog, "txta1", "0,05");
        SetText(*dialog, "txtnw", "6");
        SetText(*dialog, "txtCLeffY", "3.5");
        Control<QCheckBox>(*dialog, "chkPlate")->setChecked(true);
        Press(*dialog, "Save");
        QVERIFY(!dialog->isVisible());
        const ElementRecord& e = model.E(1);
        QCOMPARE(model.Frame().Job(), 2);
        QCOMPARE(e.GAMA.size(), std::size_t(4));
        QCOMPARE(e.GAMA[2][3], 1.25f);
        QCOMPARE(e.GAMA[3][4], 0.93f);
        QCOMPARE(e.GAMA[1][1], 0.61f);
        QCOMPARE(e.Concrete, 3);
        QCOMPARE(e.Bars, 3);
        QCOMPARE(e.A1, 0.05f);
        QCOMPARE(e.a2, 0.04f);
        QCOMPARE(int(e.nw), 6);
        QCOMPARE(e.LeffY, 3.5f);
        QVERIFY(e.Plate != 0);
        QVERIFY(e.Symmetry != 0);
        QVERIFY(!model.document.Saved());
        model.document.Command("UNDO");
        QCOMPARE(model.Design(1), before);
        QCOMPARE(model.Frame().Job(), 2);
    }

    // The factor rows are the element's combinations, at most the model's;
    // the save writes an array of that many (index 0 only without any).
    void theFactorTableFollowsTheCombinations_data() {
        QTest::addColumn<int>("combinations");
        QTest::addColumn<int>("rows");
        QTest::newRow("three of five") << 3 << 3;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("seven, five held") << 7 << 5;
    }
    void theFactorTableFollowsTheCombinations() {
        QFETCH(int, combinations);
        QFETCH(int, rows);
        for (const int job : {2, 3}) {
            Model model(combinations);
            if (job == 2)
                model.SetRcData();
            else
                model.SetSteelData(2);
            model.Frame().SetJob(job);
            model.Pick(job == 2 ? 1 : 2);
            frmElement* dialog = model.Dialog();
            QVERIFY(dialog->isVisible());
            QCOMPARE(Factors(*dialog).Rows(), rows + 1);
            QCOMPARE(Factors(*dialog).objectName(), QString("Table"));
            Press(*dialog, "Save");
            QVERIFY(!dialog->isVisible());
            if (job == 2) {
                QCOMPARE(model.E(1).GAMA.size(), std::size_t(rows + 1));
                QCOMPARE(model.E(1).GAMA[0], WorkingFactors{});
            } else {
                // The steel factors of the rows shown are written back; the
                // element keeps its table and the factors past the rows.
                QCOMPARE(model.E(2).GAMA.size(), std::size_t(6));
                QCOMPARE(model.E(2).GAMA[5][0], 0.95f);
            }
        }
    }

    void theSteelPageShowsTheDesignDataOfTheElement() {
        Model model(3);
        model.SetSteelData(2);
        model.Frame().SetJob(3);
        model.Pick(2);
        frmElement* dialog = model.Dialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(Shown(*dialog, "picSteel"));
        QVERIFY(!Shown(*dialog, "picDesign"));
        QVERIFY(Shown(*dialog, "chkHoles"));
        QVERIFY(!Checked(*dialog, "chkHoles"));
        QCOMPARE(Control<QLabel>(*dialog, "picSteelHeader")->text(), QString("  Елемент стомана"));
        QCOMPARE(Text(*dialog, "txtSteelElement"), QString("2"));
        // A grade's item: from just after the first ";" to before the fourth.
        auto* grades = Control<QComboBox>(*dialog, "cmbSteel");
        QCOMPARE(grades->count(), 2);
        QCOMPARE(grades->itemText(0), QString(" S235; лист; 16"));
        QCOMPARE(grades->currentText(), QString(" S275; профил; 40"));
        QCOMPARE(grades->font().family(),
                 QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        QCOMPARE(Text(*dialog, "txtL"), QString("3,00"));
        QCOMPARE(Text(*dialog, "txtLeffY"), QString("2,10"));
        QCOMPARE(Text(*dialog, "txtLeffZ"), QString("3,00"));
        QCOMPARE(Text(*dialog, "txtLeffB"), QString("1,50"));
        QVERIFY(Checked(*dialog, "optLoadPos(1)"));
        QVERIFY(Checked(*dialog, "optLoadType(2)"));
        // No end chosen yet: the fields show the second joint's end.
        QVERIFY(!Checked(*dialog, "optEnd(0)") && !Checked(*dialog, "optEnd(1)"));
        QCOMPARE(Text(*dialog, "txtnws"), QString("3"));
        QCOMPARE(Text(*dialog, "txtdw"), QString("20"));
        QCOMPARE(Text(*dialog, "txtsw"), QString("50"));
        QCOMPARE(Text(*dialog, "txtnf"), QString("4"));
        QCOMPARE(Text(*dialog, "txtdf"), QString("18"));
        QCOMPARE(Text(*dialog, "txtsf"), QString("45"));
        FlexGrid& grid = Factors(*dialog);
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(grid.Cols(), 2);
        QCOMPARE(grid.TextMatrix(3, 0), std::string("3"));
        QCOMPARE(grid.TextMatrix(3, 1), std::string(" 0.930"));

        // The first end shown, edited, saved with the rest.
        Control<QRadioButton>(*dialog, "optEnd(0)")->click();
        QCOMPARE(Text(*dialog, "txtdw"), QString("17,5"));
        SetText(*dialog, "txtsw", "62,5");
        grades->setCurrentIndex(0);
        Control<QRadioButton>(*dialog, "optLoadType(4)")->click();
        Control<QRadioButton>(*dialog, "optLoadPos(2)")->click();
        SetText(*dialog, "txtLeffB", "2,25");
        grid.SetTextMatrix(1, 1, "0,8");
        const std::string before = model.Design(2);
        Press(*dialog, "Save");
        QVERIFY(!dialog->isVisible());
        const ElementRecord& e = model.E(2);
        QCOMPARE(model.Frame().Job(), 3);
        QCOMPARE(e.Steel, 1);
        QCOMPARE(e.LeffB, 2.25f);
        QCOMPARE(int(e.LoadType), 4);
        QCOMPARE(int(e.LoadPos), 2);
        QCOMPARE(e.GAMA[1][0], 0.8f);
        QCOMPARE(e.GAMA[4][0], 0.94f);
        QCOMPARE(e.Holes[0].Spacing, 62.5f); // web, first end
        QCOMPARE(e.Holes[0].Diameter, 17.5f);
        QCOMPARE(e.Holes[1].Count, 3); // web, second end
        QCOMPARE(e.Holes[3].Spacing, 45.f); // flanges, second end
        model.document.Command("UNDO");
        QCOMPARE(model.Design(2), before);
        QCOMPARE(model.Frame().Job(), 3);
    }

    // The first end chosen after the dialog is made: the fields are stored
    // into the second joint's end, whichever end is chosen.
    void theFirstEndChoiceStoresIntoTheSecondEnd_data() {
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("shown"); // dw of the end shown then
        QTest::newRow("Първи възел") << 0 << "17,5";
        QTest::newRow("Втори възел") << 1 << "22";
    }
    void theFirstEndChoiceStoresIntoTheSecondEnd() {
        QFETCH(int, end);
        QFETCH(QString, shown);
        Model model(3);
        model.SetSteelData(2);
        model.Frame().SetJob(3);
        model.Pick(2);
        frmElement* dialog = model.Dialog();
        SetText(*dialog, "txtdw", "22");
        SetText(*dialog, "txtnf", "2");
        Control<QRadioButton>(*dialog, QString("optEnd(%1)").arg(end).toUtf8())->click();
        QCOMPARE(Text(*dialog, "txtdw"), shown);
        Press(*dialog, "Save");
        const ElementRecord& e = model.E(2);
        QCOMPARE(e.Holes[1].Diameter, 22.f); // web, second end
        QCOMPARE(e.Holes[3].Count, 2);       // flanges, second end
        QCOMPARE(e.Holes[0].Diameter, 17.5f);
        QCOMPARE(e.Holes[2].Count, 2);
    }

    // Out of range in the model, the load buttons stay as they were; the
    // save writes the buttons' values.
    void loadValuesOutOfRangeLeaveTheButtons_data() {
        QTest::addColumn<int>("loadPos");
        QTest::addColumn<int>("loadType");
        QTest::newRow("none yet") << 0 << 0;
        QTest::newRow("past the ends") << 3 << 5;
        QTest::newRow("a byte's end, a negative type") << 255 << -1;
    }
    void loadValuesOutOfRangeLeaveTheButtons() {
        QFETCH(int, loadPos);
        QFETCH(int, loadType);
        Model model(3);
        model.SetSteelData(2, 1, 4);
        model.SetSteelData(3, uint8_t(loadPos), loadType);
        model.Frame().SetJob(3);
        // A new dialog: the upper flange and the distributed load.
        model.Pick(3);
        frmElement* dialog = model.Dialog();
        QVERIFY(Checked(*dialog, "optLoadPos(2)"));
        QVERIFY(Checked(*dialog, "optLoadType(3)"));
        Press(*dialog, "Exit");
        // Element 2 in range sets them; element 3 leaves them so.
        model.Pick(2);
        QVERIFY(Checked(*dialog, "optLoadPos(1)"));
        QVERIFY(Checked(*dialog, "optLoadType(4)"));
        Press(*dialog, "Next");
        QCOMPARE(Text(*dialog, "txtSteelElement"), QString("3"));
        QVERIFY(Checked(*dialog, "optLoadPos(1)"));
        QVERIFY(Checked(*dialog, "optLoadType(4)"));
        Press(*dialog, "Save");
        QCOMPARE(int(model.E(3).LoadPos), 1);
        QCOMPARE(model.E(3).LoadType, 4);
    }

    // A field the save cannot take: the message, the dialog stays open, no
    // undo copy, none of the design data written.
    void aSaveRefusedWritesNothing_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("300 stirrup legs") << 2 << "txtnw" << "300" << "6: Overflow";
        QTest::newRow("-1 stirrup legs") << 2 << "txtnw" << "-1" << "6: Overflow";
        QTest::newRow("a web diameter of letters") << 3 << "txtdw" << "abc" << "13: Type mismatch";
        QTest::newRow("a point for the comma") << 3 << "txtsf" << "45.5" << "13: Type mismatch";
        QTest::newRow("an empty count") << 3 << "txtnws" << "" << "13: Type mismatch";
    }
    void aSaveRefusedWritesNothing() {
        QFETCH(int, job);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Model model(3);
        if (job == 2)
            model.SetRcData();
        else
            model.SetSteelData(2);
        model.Frame().SetJob(job);
        const int32_t element = job == 2 ? 1 : 2;
        model.Pick(element);
        frmElement* dialog = model.Dialog();
        QVERIFY(dialog->isVisible());
        // Changes that a save would write.
        SetText(*dialog, job == 2 ? "txtCL" : "txtL", "9");
        Factors(*dialog).SetTextMatrix(1, 1, "0,5");
        SetText(*dialog, field.toUtf8(), text);
        const std::string before = model.Design(element);
        const bool saved = model.document.Saved();
        Press(*dialog, "Save");
        QVERIFY(dialog->isVisible());
        QVERIFY2(model.shell.Messages().last().startsWith(message),
                 qPrintable(model.shell.Messages().last()));
        QCOMPARE(model.Design(element), before);
        QCOMPARE(model.document.Saved(), saved);
        // Put right, the save goes through.
        SetText(*dialog, field.toUtf8(), "2");
        Press(*dialog, "Save");
        QVERIFY(!dialog->isVisible());
        QCOMPARE(job == 2 ? model.E(1).L : model.E(2).L, 9.f);
    }

    // An end choice with a field the locale cannot read: reported, the
    // fields still show the end they showed, and so do the buttons.
    void anUnreadableFieldStopsTheEndChoice() {
        Model model(3);
        model.SetSteelData(2);
        model.Frame().SetJob(3);
        model.Pick(2);
        frmElement* dialog = model.Dialog();
        Control<QRadioButton>(*dialog, "optEnd(1)")->click();
        SetText(*dialog, "txtsw", "5x");
        Control<QRadioButton>(*dialog, "optEnd(0)")->click();
        QVERIFY(model.shell.Messages().last().startsWith("13: Type mismatch"));
        QVERIFY(Checked(*dialog, "optEnd(1)"));
        QCOMPARE(Text(*dialog, "txtdw"), QString("20"));
        SetText(*dialog, "txtsw", "52");
        Control<QRadioButton>(*dialog, "optEnd(0)")->click();
        QVERIFY(Checked(*dialog, "optEnd(0)"));
        QCOMPARE(Text(*dialog, "txtsw"), QString("60"));
        // The buttons and the end keep their state to the next showing.
        Press(*dialog, "Exit");
        model.Pick(2);
        QVERIFY(Checked(*dialog, "optEnd(0)"));
        QCOMPARE(Text(*dialog, "txtdw"), QString("17,5"));
    }

    // "Чертай отвори" puts the holes of the fields on the section, which the
    // picture draws; every key in a hole field draws anew.
    void theHolesAreDrawnIntoTheSection() {
        Model model(3);
        model.SetSteelData(2);
        model.Frame().SetJob(3);
        model.Pick(2);
        frmElement* dialog = model.Dialog();
        clsSection& sections = model.Sections();
        QCOMPARE(sections.Holes().size(), std::size_t(1)); // slot 0 only
        const QImage plain = dialog->Picture();
        Control<QCheckBox>(*dialog, "chkHoles")->click();
        // Three web holes and four in each flange.
        QCOMPARE(sections.Holes().size(), std::size_t(1 + 3 + 2 * 4));
        QVERIFY(dialog->Picture() != plain);
        const QImage holes = dialog->Picture();
        // A hole field taking the focus has its whole text selected.
        auto* count = Control<QLineEdit>(*dialog, "txtnws");
        QTest::mouseClick(count, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_COMPARE(count->selectedText(), QString("3"));
        QTest::keyClicks(count, "1");
        QCOMPARE(sections.Holes().size(), std::size_t(1 + 1 + 2 * 4));
        QVERIFY(dialog->Picture() != holes);
        QTest::keyClick(count, Qt::Key_Backspace);
        QCOMPARE(sections.Holes().size(), std::size_t(1 + 0 + 2 * 4));
        // The box keeps its tick to the next showing; cleared, no holes.
        Press(*dialog, "Exit");
        model.Pick(2);
        QVERIFY(Checked(*dialog, "chkHoles"));
        QCOMPARE(sections.Holes().size(), std::size_t(1 + 3 + 2 * 4));
        Control<QCheckBox>(*dialog, "chkHoles")->click();
        QCOMPARE(sections.Holes().size(), std::size_t(1));
        QCOMPARE(dialog->Picture(), plain);
    }

    // The holes the steel page puts on the section belong to its element:
    // the picture of another page draws the section without them.
    void anotherPageDrawsTheSectionWithoutTheHoles_data() {
        QTest::addColumn<int>("job");
        QTest::newRow("the editing stage") << 0;
        QTest::newRow("the RC stage") << 2;
    }
    void anotherPageDrawsTheSectionWithoutTheHoles() {
        QFETCH(int, job);
        Model model(3);
        model.SetSteelData(2);
        model.SetSteelData(3);
        model.Frame().SetJob(job);
        model.Pick(3);
        frmElement* dialog = model.Dialog();
        QVERIFY(Shown(*dialog, "PicShow"));
        const QImage bare = dialog->Picture();
        Press(*dialog, "Exit");
        model.Frame().SetJob(3);
        model.Pick(2);
        Control<QCheckBox>(*dialog, "chkHoles")->click();
        QCOMPARE(model.Sections().Holes().size(), std::size_t(1 + 3 + 2 * 4));
        Press(*dialog, "Exit");
        model.Frame().SetJob(job);
        model.Pick(3);
        QCOMPARE(dialog->Picture(), bare);
        // Back on the steel page the element's own holes show again.
        Press(*dialog, "Exit");
        model.Frame().SetJob(3);
        model.Pick(3);
        QVERIFY(dialog->Picture() != bare);
    }

    // Only the section picture where no design page applies: Save disabled.
    void noDesignPageForTheOtherSection_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("element");
        QTest::addColumn<bool>("holes");
        QTest::newRow("a steel element in the RC stage") << 2 << 2 << false;
        QTest::newRow("an RC element in the steel stage") << 3 << 1 << true;
    }
    void noDesignPageForTheOtherSection() {
        QFETCH(int, job);
        QFETCH(int, element);
        QFETCH(bool, holes);
        Model model(3);
        model.Frame().SetJob(job);
        model.Pick(element);
        frmElement* dialog = model.Dialog();
        QVERIFY(dialog->isVisible());
        for (const char* page : {"picJoint", "picElement", "PicPost", "picDesign", "picSteel"})
            QVERIFY2(!Shown(*dialog, page), page);
        QVERIFY(Shown(*dialog, "PicShow"));
        QCOMPARE(Shown(*dialog, "chkHoles"), holes);
        QVERIFY(!Control<QAction>(*dialog, "Save")->isEnabled());
        const std::string before = model_test::Fingerprint(model.Frame());
        Press(*dialog, "Save");
        QCOMPARE(model_test::Fingerprint(model.Frame()), before);
    }

    // While the design values are drawn a pick is for the results page: in
    // the RC stage a joint opens it at its top (an untitled document without
    // a run has none, which it says); in the steel stage a joint does
    // nothing.
    void aJointPickWithTheDesignValuesDrawn_data() {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<bool>("page");
        QTest::newRow("RC") << "DESIGN" << true;
        QTest::newRow("steel") << "STEEL" << false;
    }
    void aJointPickWithTheDesignValuesDrawn() {
        QFETCH(QString, stage);
        QFETCH(bool, page);
        Model model(3);
        model.document.Command(stage.toStdString());
        model.Frame().AsLabels = 1;
        const int before = model.shell.Messages().size();
        model.Frame().Click.Raise(2, 1, 0);
        const QStringList said = model.shell.Messages().mid(before);
        const bool asked = said.contains("'Document' не е записан. Запишете и стартирайте анализ.") ||
                           said.contains("Файл с резултати от оразмеряване не е намерен.");
        QCOMPARE(asked, page);
        QVERIFY(model.Dialog() == nullptr || !model.Dialog()->isVisible());
        // Without the drawing a joint pick in a design stage shows nothing.
        model.Frame().AsLabels = 0;
        model.Frame().Click.Raise(2, 1, 0);
        QVERIFY(model.Dialog() == nullptr || !model.Dialog()->isVisible());
    }
};

// The Bulgarian locale is made before the application object takes the
// user's locale, as the program's own start does.
int main(int argc, char** argv) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnel_inspdesign_" + std::to_string(getpid()));
    if (!quarnel::testing::MakeBulgarianLocale(folder)) {
        qCritical("localedef could not make bg_BG.UTF-8");
        return 1;
    }
    QApplication application(argc, argv);
    quarnel::platform::KeepDecimalPoint();
    tst_InspectorDesign tests;
    const int result = QTest::qExec(&tests, argc, argv);
    std::filesystem::remove_all(folder);
    return result;
}

#include "tst_InspectorDesign.moc"
