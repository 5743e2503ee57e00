// The element and joint inspector in a real document window: right clicks
// at the pixels of joints and elements, the pages' controls, saves with one
// UNDO, refused saves that change nothing, the steps with their wrap-around,
// the results of a solved beam (the listing fixture of the results tests)
// and the section pictures. Lengths are worked by hand from the joints.
#include "dialogs/FlexGrid.h"
#include "dialogs/frmElement.h"
#include "files/ResultQueries.h"
#include "model/clsFrame.h"
#include "model/ModelFingerprint.h"
#include "sections/SectionEngine.h"
#include "sections/windows/SectionPictures.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "shell/ShellFixture.h"
#include "shell/SolvedBeam.h"
#include "view/clsView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

using quarnel::dialogs::FlexGrid;
using quarnel::dialogs::frmElement;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;
using quarnel::testing::SolvedBeam;

namespace {

// Services through which the document reaches the inspector. They are handed to the shell when it
// is built, so Install has to run first.
ShellServices Inspector() {
    ShellServices services;
    frmElement::Install(services);
    return services;
}

// Finds a child by object name, be it a widget or an action. qFatal ends the whole test program,
// so callers can use the result without a null check.
template <class T> T* Control(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
}

// Returns null if the main window has no inspector. A hidden one is found as well, and so tests
// check isVisible() separately.
frmElement* Dialog(ShellFixture& shell) {
    return shell.main->findChild<frmElement*>("frmElement");
}

// Takes model coordinates and turns them into a pixel with the view's present zoom, so the scene
// must have been zoomed to its limits before.
void RightClick(frmDocument& document, float x, float y) {
    QTest::mouseClick(&document.View(), Qt::RightButton, {}, document.View().WindowPixel(x, y));
}

void Press(frmElement& dialog, const char* key) {
    Control<QAction>(dialog, key)->trigger();
}

QString Text(frmElement& dialog, const char* box) {
    return Control<QLineEdit>(dialog, box)->text();
}

// Pixels of the picture darker than mid grey.
int DarkPixels(const QImage& picture) {
    // The tests compare this count with loose limits such as 100 or 200, because the exact number
    // depends on how lines and text are drawn.
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) ++dark;
    return dark;
}

// Joints 1 (0, 0) fixed, 2 (4, 0), 3 (4, 3); elements 1 (1-2), 2 (2-3).
struct Frame {
    // Declared before document, which refers into this shell's main window and is initialised
    // after it.
    ShellFixture shell{Inspector()};
    frmDocument& document = shell.main->Document();

    Frame() {
        shell.main->show();
        document.NewDocument(1);
        clsFrame& f = Model();
        f.SetJoint(0, 0, 0);
        f.SetJoint(0, 4, 0);
        f.SetJoint(0, 4, 3);
        // The second argument 2 means joints. Joint 1 is selected so that the springs value 7 goes
        // to it alone; the inspector later shows it as support entry 7, "All".
        f.QuickSelect("1", 2);
        f.SetProperty(pkSprings, 7, true);
        // Number 0 appends an element, while an existing number, as used in later tests, rewrites
        // that element. The next two arguments are its joints and the sixth is the running section
        // number.
        f.SetElement(0, 1, 2, 3, 1, 1, 0, 0);
        f.SetElement(0, 2, 3, 3, 1, 1, 0, 0);
        document.Command("ZOOM LIMITS");
    }
    clsFrame& Model() const { return *document.Frame; }
    float Length(int32_t element) const { return Model().ElementTable[element].Length; }
};

} // namespace

// The tests build their own windows, but they share the section functions installed at the start
// and the global number format. A test that changes the format has to put it back.
class tst_Inspector : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, so the section engine and the pictures are
    // in place when the first inspector opens.
    void initTestCase() {
        quarnel::sections::InstallSectionEngine();
        quarnel::sections::InstallSectionPictures();
    }

    void aRightClickOnAJointShowsItAndSaveMovesIt() {
        Frame scene;
        RightClick(scene.document, 0, 0);
        frmElement* dialog = Dialog(scene.shell);
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        // The inspector is modal while shown; whileShownNoPickReachesTheView tests what this means
        // for clicks on the view.
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(dialog->windowTitle(), QString("Свойства"));
        QVERIFY(Control<QFrame>(*dialog, "picJoint")->isVisible());
        QVERIFY(!Control<QFrame>(*dialog, "picElement")->isVisible());
        QVERIFY(!Control<QLabel>(*dialog, "PicShow")->isVisible());
        QCOMPARE(Text(*dialog, "txtJoint"), QString("1"));
        QCOMPARE(Text(*dialog, "txtX"), QString("0"));
        QCOMPARE(Text(*dialog, "txtElements"), QString("1"));
        auto* supports = Control<QComboBox>(*dialog, "cmbSupport");
        QCOMPARE(supports->currentIndex(), 7);
        QCOMPARE(supports->currentText(), QString("All"));
        QVERIFY(Control<QAction>(*dialog, "Save")->isEnabled());

        // Prev on joint 1 shows the last joint.
        Press(*dialog, "Prev");
        // Stepping back from 1 goes round to 3, the highest joint number, and the dialog stays
        // open with the new joint's values.
        QVERIFY(dialog->isVisible());
        QCOMPARE(Text(*dialog, "txtJoint"), QString("3"));
        QCOMPARE(Text(*dialog, "txtY"), QString("3"));

        // Joint 3 to (0, 3): element 2 from (4, 0) to (0, 3) is 5 long.
        const std::string before = model_test::Fingerprint(scene.Model());
        Control<QLineEdit>(*dialog, "txtX")->setText("0");
        Press(*dialog, "Save");
        QVERIFY(!dialog->isVisible());
        QCOMPARE(scene.Model().JointTable[3].X, 0.0f);
        // The length follows the moved joint: √(4² + 3²) = 5. Element 1 does not touch joint 3 and
        // keeps its 4.
        QCOMPARE(scene.Length(2), 5.0f);
        QCOMPARE(scene.Length(1), 4.0f);
        QVERIFY(!scene.document.Saved());
        scene.document.Command("UNDO");
        QCOMPARE(model_test::Fingerprint(scene.Model()), before);
        QCOMPARE(scene.Length(2), 3.0f);
    }

    void whileShownNoPickReachesTheView() {
        Frame scene;
        RightClick(scene.document, 0, 0);
        frmElement* dialog = Dialog(scene.shell);
        QVERIFY(dialog->isVisible());
        // Through the window system, as the user's click comes.
        quarnel::view::clsView& view = scene.document.View();
        // The click is given to the native window, so Qt applies the blocking of the modal dialog.
        // A click sent straight to the view widget, as RightClick does, would not go through it.
        QWindow* window = view.window()->windowHandle();
        // The middle of element 1, converted to coordinates of the top-level window because the
        // click is addressed to that window and not to the view.
        const QPoint at = view.mapTo(view.window(), view.WindowPixel(2, 0));
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QCOMPARE(Rows(scene.Model().SelElements), 0);
        // The close box only hides; the next pick shows it again.
        dialog->close();
        QVERIFY(!dialog->isVisible());
        // Closing hides the dialog and keeps the object, so the same pointer is valid for the next
        // pick.
        QCOMPARE(Dialog(scene.shell), dialog);
        // The same pixel as before now selects one element, which proves that the first click hit
        // nothing because of the dialog and not because it missed.
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QCOMPARE(Rows(scene.Model().SelElements), 1);
        QVERIFY2(!dialog->isVisible(), "a left click selects, shows nothing");
        RightClick(scene.document, 4, 3);
        QVERIFY(dialog->isVisible());
        QCOMPARE(Text(*dialog, "txtJoint"), QString("3"));
    }

    void theElementPageRefusesWhatItCannotSave() {
        Frame scene;
        clsFrame& f = scene.Model();
        f.AddTsection(0.3f, 0.5f, 0, 0, 0, 0, 0);
        f.SetElement(1, 1, 2, 3, 1, 2, 0, 0); // regular section 2: 30 × 50 cm
        RightClick(scene.document, 2, 0);
        frmElement* dialog = Dialog(scene.shell);
        QVERIFY(dialog->isVisible());
        QVERIFY(Control<QFrame>(*dialog, "picElement")->isVisible());
        QVERIFY(Control<QLabel>(*dialog, "PicShow")->isVisible());
        QCOMPARE(Text(*dialog, "txtElement"), QString("1"));
        QCOMPARE(Text(*dialog, "txtLenght"), QString("4.000"));
        auto* sections = Control<QComboBox>(*dialog, "cmbSection");
        // The list counts from 0 and the running section numbers from 1, so section 2 is entry 1.
        QCOMPARE(sections->currentIndex(), 1);
        QCOMPARE(sections->toolTip(), QString("Правилно сечение: b, h, bf, bh, bf', hf'"));
        QVERIFY2(DarkPixels(dialog->Picture()) > 200, "the solid section is drawn");
        QCOMPARE(Control<QComboBox>(*dialog, "cmbEndJoint")->count(), 3);
        // The length in the program's number format of the moment.
        Press(*dialog, "Exit");
        // The format is global to the program and is read when the dialog is shown, so the element
        // is opened again. It is set back below, because later tests would otherwise see "0.0".
        quarnel::Global::PrecisionFormat = "0.0";
        RightClick(scene.document, 2, 0);
        QCOMPARE(Text(*dialog, "txtLenght"), QString("4.0"));
        quarnel::Global::PrecisionFormat = "0.000";

        const std::string before = model_test::Fingerprint(f);
        // Equal joints: the message, the dialog stays, nothing written.
        Control<QComboBox>(*dialog, "cmbEndJoint")->setCurrentIndex(0);
        Press(*dialog, "Save");
        QVERIFY(dialog->isVisible());
        QVERIFY(scene.shell.Messages().contains("Стоп!!!Втори възел трябва да е различен от първи."));
        QCOMPARE(model_test::Fingerprint(f), before);
        // A new number with a bedding coefficient the locale cannot read.
        Control<QComboBox>(*dialog, "cmbEndJoint")->setCurrentIndex(1);
        Control<QLineEdit>(*dialog, "txtElement")->setText("2");
        Control<QLineEdit>(*dialog, "txtWinkler")->setText("12x");
        Press(*dialog, "Save");
        QVERIFY(dialog->isVisible());
        QVERIFY(scene.shell.Messages().contains("13: Type mismatch"));
        // The number box was changed too, yet nothing was written: a save that fails on one box
        // must leave the model untouched.
        QCOMPARE(model_test::Fingerprint(f), before);
    }

    void elementStepsAndTheSectionEntries() {
        Frame scene;
        clsFrame& f = scene.Model();
        SteelSectionTable& library = f.SSections();
        library.Add();
        library.Row().Caption = "IPE 200";
        library.Row().Shape = 'I';
        library.Row().H = 200;
        library.Row().S = 5.6;
        library.Row().B1 = library.Row().b2 = 100;
        library.Row().T1 = library.Row().T2 = 8.5;
        // The running numbers go on from one kind of section to the next: the regular section is
        // 1, the library profile 2 and the arbitrary section 3.
        f.SetElement(1, 1, 2, 3, 1, 2, 0, 0); // running 2: IPE 200
        f.SetElement(2, 2, 3, 3, 1, 3, 0, 0); // running 3: G1
        RightClick(scene.document, 4, 1.5f);
        frmElement* dialog = Dialog(scene.shell);
        QVERIFY(dialog->isVisible());
        auto* sections = Control<QComboBox>(*dialog, "cmbSection");
        QCOMPARE(sections->count(), 3);
        QCOMPARE(sections->currentIndex(), 2);
        QCOMPARE(sections->toolTip(), QString("Произволно сечение: I, A, Aq, b, h, yc"));
        // An arbitrary section has no shape to draw, so its picture holds a word. Some dark pixels
        // overall but none in the upper third show that it stands away from the top.
        const QImage arbitrary = dialog->Picture();
        QVERIFY(DarkPixels(arbitrary) > 10);
        QVERIFY2(DarkPixels(arbitrary.copy(0, 0, arbitrary.width(), arbitrary.height() / 3)) == 0,
                 "the word stands in the middle");

        // Next on the last element shows element 1, its library section.
        Press(*dialog, "Next");
        // From element 2, the last one, the step goes round to element 1, and the section list and
        // the picture have to follow.
        QVERIFY(dialog->isVisible());
        QCOMPARE(Text(*dialog, "txtElement"), QString("1"));
        QCOMPARE(sections->currentIndex(), 1);
        QCOMPARE(sections->currentText(), QString("IPE 200"));
        QCOMPARE(sections->toolTip(), QString("Стоманен профил"));
        QVERIFY2(DarkPixels(dialog->Picture()) > 100, "the I section is drawn");
        // Choosing another entry redraws.
        sections->setCurrentIndex(2);
        QCOMPARE(dialog->Contents().SectionKind, 2);
        Press(*dialog, "Exit");
        QVERIFY(!dialog->isVisible());
        // The list was left on another entry, kind 2, but the element still has its old section
        // type 1, since only Save writes to the model.
        QCOMPARE(f.ElementTable[1].SecType, uint8_t(1)); // Exit saves nothing
    }

    void resultsOfASolvedBeam() {
        SolvedBeam beam(Inspector());
        beam.shell.main->show();
        // Switches the document to the solved results, which the check of Job() confirms. In this
        // state a pick opens the results page and not the editing pages.
        beam.Post();
        clsFrame& f = *beam.document.Frame;
        QCOMPARE(f.Job(), 1);
        beam.document.Command("ZOOM LIMITS");
        // Looking through results must not alter the model, so the fingerprint is compared again
        // after the steps.
        const std::string before = model_test::Fingerprint(f);

        RightClick(beam.document, 1.5f, 0);
        frmElement* dialog = Dialog(beam.shell);
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QVERIFY(Control<QFrame>(*dialog, "PicPost")->isVisible());
        QVERIFY(!Control<QFrame>(*dialog, "picElement")->isVisible());
        QVERIFY(!Control<QLabel>(*dialog, "PicShow")->isVisible());
        QCOMPARE(Control<QLabel>(*dialog, "lblPost")->text(), QString(" Елемент 1"));
        // Results can be read but not edited, so there is nothing to save.
        QVERIFY(!Control<QAction>(*dialog, "Save")->isEnabled());
        quarnel::files::ResultGrid grid;
        quarnel::files::GetElementResults(f, 1, grid);
        const FlexGrid& table = *dialog->Table();
        // The table has one heading row more than the results, hence the + 1 here and in the row
        // index of the loop.
        QCOMPARE(table.Rows(), int(grid.Rows.size()) + 1);
        QCOMPARE(table.TextMatrix(0, 2), std::string("M"));
        for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
            std::string line;
            // A result row is one string with tabs between its values. Joining the table's cells
            // in the same way checks the number of columns as well as their contents.
            for (int c = 0; c < table.Cols(); ++c)
                line += (c ? "\t" : "") + table.TextMatrix(int(r) + 1, c);
            QCOMPARE(line, grid.Rows[r]);
        }
        // Case 1 at end 1 of element 1: qL²/12 = 10 · 6² / 12 = 30 kNm.
        QCOMPARE(table.TextMatrix(1, 2), std::string("-30.0"));

        Press(*dialog, "Next");
        QVERIFY(dialog->isVisible());
        QCOMPARE(Control<QLabel>(*dialog, "lblPost")->text(), QString(" Елемент 2"));
        Press(*dialog, "Prev");
        QCOMPARE(Control<QLabel>(*dialog, "lblPost")->text(), QString(" Елемент 1"));
        QCOMPARE(model_test::Fingerprint(f), before);
        QCOMPARE(f.Job(), 1);

        // Joint 2's displacements times 1000.
        dialog->hide();
        // Joint 2 lies at x = 3, the middle of the 6 m beam, so the pick must find the joint and
        // not one of the elements that meet there.
        RightClick(beam.document, 3, 0);
        QVERIFY(dialog->isVisible());
        QCOMPARE(Control<QLabel>(*dialog, "lblPost")->text(), QString(" Възел 2"));
        quarnel::files::GetJointResults(f, 2, grid);
        QCOMPARE(dialog->Table()->Rows(), int(grid.Rows.size()) + 1);
        // The table shows -0.50 for a displacement of -0.0005, after the factor of 1000.
        QCOMPARE(dialog->Table()->TextMatrix(1, 2), std::string("-0.50"));
        Press(*dialog, "Exit");

        // A left click shows nothing.
        QTest::mouseClick(&beam.document.View(), Qt::LeftButton, {},
                          beam.document.View().WindowPixel(6, 0));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.Job(), 1);
    }

    void theDocumentHandsOverItsModel() {
        Frame scene;
        RightClick(scene.document, 0, 0);
        frmElement* dialog = Dialog(scene.shell);
        QCOMPARE(dialog->Frame(), scene.document.Frame.get());
        dialog->hide();
        // A new document: the old model released, the new one handed over.
        scene.document.NewDocument(1);
        // The pointer is read from the document again, because the model shown before has been
        // replaced. The dialog has to follow although it is hidden.
        QCOMPARE(dialog->Frame(), scene.document.Frame.get());
        QVERIFY(scene.document.CloseDocument());
        // The dialog outlives the model it was showing, so after closing it must hold null and not
        // the address of a released model.
        QCOMPARE(dialog->Frame(), static_cast<clsFrame*>(nullptr));
    }
};

QTEST_MAIN(tst_Inspector)
#include "tst_Inspector.moc"
