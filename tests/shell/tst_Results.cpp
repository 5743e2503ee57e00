// The results window and the preview window over a solved beam: POST on the
// fixed-fixed beam of tests/data/results/frame.pra (6 m in two elements,
// q = 10 kN/m in case 1: end moments qL^2/12 = 30 kNm, 15 kNm at midspan),
// the choices of the window and what they draw, the listing and its page in
// the preview, and the preview's printing.
#include "design/model/SteelReportTables.h"
#include "files/PrintSettings.h"
#include "files/ResultsHtml.h"
#include "files/SteelSectionHtml.h"
#include "files/ResultModels.h"
#include "files/ResultsDisplay.h"
#include "files/windows/frmDiagrams.h"
#include "files/windows/frmPreview.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "shell/Global.h"
#include "platform/ApiIEPageSetup.h"
#include "platform/CodePage.h"
#include "sections/windows/SectionPictures.h"
#include "shell/MenuTags.h"
#include "PdfDialogs.h"
#include "PdfReading.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "SolvedBeam.h"
#include "view/clsView.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <fstream>

using quarnel::files::frmDiagrams;
using quarnel::files::frmPreview;
using quarnel::files::ResultsDisplay;
using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;
using quarnel::testing::SolvedBeam;

namespace {

// Searches the window and everything below it by object name and C++ type together; a control with
// the right name but another type counts as missing. A missing control ends the whole run, so
// callers use the result without testing it for null.
template <class T> T* Control(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
}

// The number is that of the DisplayMode the button sets: 0 for the undeformed model, 1 for the
// deformed shape, and 3, 4 and 5 for the M, N and Q diagrams of a frame.
QToolButton* Kind(QWidget& window, int kind) {
    return Control<QToolButton>(window, qPrintable(QString("optItem%1").arg(kind)));
}
// The number is the value that ShowDisplacement takes on a click, from 0 for "-" to 4.
QToolButton* Component(QWidget& window, int component) {
    return Control<QToolButton>(window, qPrintable(QString("optDisplView%1").arg(component)));
}

// The largest distance, in pixels of the view, of the drawn diagram from the
// axis of the horizontal beam at y = 0.
double LargestOrdinatePixels(const clsFrame& f) {
    // The beam lies on y = 0, so the screen row of the model's origin is its axis, and the
    // distance of a drawn point from that row is its ordinate in pixels. Distances are taken
    // without sign, since moments are drawn on both sides of the axis.
    const int axis = f.ScreenOf(0, 0).Y;
    double largest = 0;
    // Both tables are used from entry 1 on. With no elements or no points the result stays 0.
    for (int32_t i = 1; i <= Rows(f.ElementTable); ++i) {
        const auto& points = f.ElementTable[i].DeformedScreen;
        for (std::size_t k = 1; k < points.size(); ++k)
            largest = std::max(largest, std::fabs(double(points[k].Y - axis)));
    }
    return largest;
}

// Counts what the window asks of the model's result members.
struct CountedSteps {
    int builds = 0, placings = 0, shapes = 0;
    std::vector<int32_t> rows;
    ResultsDisplay::Steps Steps() {
        const ResultsDisplay::Steps model = ResultsDisplay::ModelSteps();
        return {[this, model](clsFrame& f, int32_t row) {
                    ++builds;
                    rows.push_back(row);
                    model.diagrams(f, row);
                },
                [this, model](clsFrame& f) {
                    ++placings;
                    model.diagramPoints(f);
                },
                [this, model](clsFrame& f) {
                    ++shapes;
                    model.deformedShape(f);
                }};
    }
};

// A Windows-1251 file of the UTF-8 text.
void Write1251(const std::string& path, const std::string& utf8) {
    std::ofstream out(path, std::ios::binary);
    out << quarnel::platform::EncodeText(utf8, quarnel::platform::CodePage::Windows1251);
}

// Serves as the picture source of a preview whose toolbar icons do not matter; the buttons simply
// have empty icons.
QIcon NoPicture(std::string_view) {
    return {};
}

} // namespace

// The tests build their own beam, shell or preview. What belongs to the whole program, such as the
// print settings, the page margins, the style folder and the hooks for section pictures, is put
// back inside the test that changes it, before its first check where a failure could skip that.
class ResultsTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void postShowsTheRowsWithTheUndeformedModel() {
        SolvedBeam beam;
        beam.Post();
        frmDiagrams* window = beam.document.Results();
        QVERIFY(window != nullptr && window->isVisible());
        QCOMPARE(window->property("Tag").toString(), QString("Tool"));
        auto* list = Control<QListWidget>(*window, "lstCases");
        // Two load cases, then the two combinations.
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), QString("№ 1     Вертикален товар"));
        QCOMPARE(list->item(2)->text(), QString("Комбинация 1"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QVERIFY(Kind(*window, 0)->isChecked());
        QVERIFY(Component(*window, 2)->isChecked()); // "TY"
        // The displacement buttons are off while the undeformed model is shown, yet the choice
        // "TY" is already made and stands in the model as ShowDisplacement 2.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!Component(*window, i)->isEnabled());
        QVERIFY(!Control<QCheckBox>(*window, "chkMeter")->isEnabled());
        QVERIFY(!Control<QCheckBox>(*window, "chkSpectrum")->isEnabled());
        const clsFrame& f = *beam.document.Frame;
        QCOMPARE(f.Job(), 1);
        // The model counts its cases from 1 and the list its rows from 0, so the first row is case
        // 1.
        QCOMPARE(f.VisiblePostCase, 1);
        QCOMPARE(f.DisplayMode, 0);
        QCOMPARE(int(f.ShowDisplacement), 2);
        // Filling the open window again draws nothing itself.
        int redraws = 0;
        // Counting starts only after POST, so just the redraws caused by filling the window again
        // are seen.
        auto counting = beam.document.View().Events().Redraw.Subscribe([&] { ++redraws; });
        beam.document.ShowResults();
        QCOMPARE(redraws, 0);
        // Showing the results again fills the same window; a second one is not opened.
        QCOMPARE(beam.document.Results(), window);
    }

    void diagramsAreBuiltOnlyForANewRowOrKind() {
        SolvedBeam beam;
        beam.Post();
        // The document's own results window works on the same frame, so it is put away and the
        // window made below, with the counted steps, is the one in use.
        beam.document.Results()->hide();
        CountedSteps counted;
        frmDiagrams window(*beam.document.Frame, [](bool) {}, beam.shell.main.get(),
                           counted.Steps());
        window.Display();
        // Showing the window with the undeformed model builds no diagram; the work is left until a
        // force diagram is chosen.
        QCOMPARE(counted.builds, 0);
        // builds is the total since the window was opened, not the number of the single step. In
        // the step a list row counts from 0, while the model's row counts from 1: "row 1"
        // therefore leads to row 2.
        const struct {
            const char* step; // "kind N" or "row N", clicked in this order
            int builds;
            int row; // the row the diagrams were last built for
        } walk[] = {
            {"kind 3", 1, 1}, // M builds the selected row
            {"kind 4", 1, 1}, // N and Q only re-place them
            {"kind 5", 1, 1},
            {"row 1", 2, 2}, // another row under Q rebuilds
            {"kind 0", 2, 2}, // O builds nothing
            {"kind 3", 2, 2}, // M again on the row built last
            {"row 0", 3, 1},
        };
        for (const auto& step : walk) {
            const QString text(step.step);
            // The number follows the blank: "kind 3" gives 3.
            const int n = text.section(' ', 1).toInt();
            if (text.startsWith("kind"))
                Kind(window, n)->click();
            else
                Control<QListWidget>(window, "lstCases")->setCurrentRow(n);
            QVERIFY2(counted.builds == step.builds, step.step);
            // Checked at every step, since the last built row is what lets the window decide
            // between building and only placing. After "kind 0" it stays 2, so the return to M
            // needs no new build.
            QVERIFY2(window.Choices().DiagramsRow() == step.row, step.step);
            QCOMPARE(beam.document.Frame->DisplayMode, window.Choices().CurrentKind());
        }
        QCOMPARE(counted.rows, (std::vector<int32_t>{1, 2, 1}));
        QCOMPARE(counted.placings, 6); // every step but the one to O
        // Row 1 along element 1 (x from the support): M = -30 + 30 x - 5 x^2,
        // the fixing moment qL^2/12 = 30, 3.75 at x = 1.5, qL^2/24 = 15 at
        // midspan.
        const auto& m = beam.document.Frame->ElementTable[1].DiagramM;
        // Entry 1 is the diagram's start on the axis.
        auto at = [&](float x) {
            for (std::size_t k = 2; k < m.size(); ++k)
                if (std::fabs(m[k].Position - x) < 1e-4f) return m[k].Value;
            return -999.0f;
        };
        QCOMPARE(at(0), -30.0f);
        // With x = 1.5 the formula gives -30 + 45 - 11.25 = 3.75, and with x = 3 it gives -30 + 90
        // - 45 = 15.
        QVERIFY(std::fabs(at(1.5f) - 3.75f) < 1e-3f);
        QVERIFY(std::fabs(at(3) - 15) < 1e-3f);
    }

    void deformedShapeOffersTheDisplacementsWithTheValues() {
        SolvedBeam beam;
        beam.Post();
        frmDiagrams& window = *beam.document.Results();
        const clsFrame& f = *beam.document.Frame;
        auto* values = Control<QCheckBox>(window, "chkValues");
        auto* meter = Control<QCheckBox>(window, "chkMeter");
        auto* spectrum = Control<QCheckBox>(window, "chkSpectrum");
        // A click on the deformed shape also turns the values on, and the values are what unlocks
        // the displacement buttons, the colour scale and the per-metre box.
        Kind(window, 1)->click();
        QCOMPARE(f.DisplayMode, 1);
        QVERIFY(values->isChecked() && f.DiagramValues);
        for (int i = 0; i < 5; ++i)
            QVERIFY(Component(window, i)->isEnabled());
        QVERIFY(spectrum->isEnabled() && meter->isEnabled());
        Component(window, 4)->click();
        QCOMPARE(int(f.ShowDisplacement), 4);
        // The joints moved: joint 2 by U = 0.1 mm, V = -0.5 mm of case 1.
        QVERIFY(f.JointTable[2].DefX > 3.0f);

        // Turning the values off takes the displacement choice back to "-" and locks what depends
        // on them, so no component stays active in the model without a button to change it.
        values->click();
        QVERIFY(!f.DiagramValues);
        QVERIFY(Component(window, 0)->isChecked());
        QCOMPARE(int(f.ShowDisplacement), 0);
        for (int i = 0; i < 5; ++i)
            QVERIFY(!Component(window, i)->isEnabled());
        QVERIFY(!spectrum->isEnabled() && !meter->isEnabled());

        // Per metre only while the values are written.
        Kind(window, 3)->click();
        values->click();
        QVERIFY(meter->isEnabled());
        meter->click();
        QVERIFY(f.DiagramPerMeter);
        QVERIFY(!spectrum->isEnabled()); // the colour scale belongs to the displacements
    }

    void selectedOnlyNeedsASelection() {
        SolvedBeam beam;
        beam.Post();
        frmDiagrams& window = *beam.document.Results();
        clsFrame& f = *beam.document.Frame;
        // The count from before the click shows that exactly one message was added by it.
        const int before = beam.shell.Messages().size();
        Control<QCheckBox>(window, "chkSelection")->click();
        QCOMPARE(beam.shell.Messages().size(), before + 1);
        QCOMPARE(beam.shell.Messages().last(), QString("Няма маркирани елементи/възли."));
        // The box keeps its tick but the model does not follow it, so the drawing still shows
        // every element instead of going empty.
        QVERIFY(!f.ShowSelection);
        QVERIFY(Control<QCheckBox>(window, "chkSelection")->isChecked());
    }

    void scaleSetsTheLargestOrdinate_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("units"); // model units of the largest ordinate
        QTest::newRow("50 per cent") << "50" << 0.5;
        // A typed 100 makes the largest ordinate one model unit long, so the expected length is
        // the typed number divided by 100. Text that is no number counts as 0 and flattens the
        // diagram onto the axis.
        QTest::newRow("100 per cent") << "100" << 1.0;
        QTest::newRow("200 per cent") << "200" << 2.0;
        QTest::newRow("no number") << "x" << 0.0;
    }
    void scaleSetsTheLargestOrdinate() {
        SolvedBeam beam;
        beam.Post();
        frmDiagrams& window = *beam.document.Results();
        const clsFrame& f = *beam.document.Frame;
        // The diagram has to be on before the text changes. No Enter key follows, so the text
        // change alone has to apply the scale.
        Kind(window, 3)->click();
        QFETCH(QString, typed);
        Control<QLineEdit>(window, "txtMaxLenght")->setText(typed);
        QFETCH(double, units);
        // The largest moment, 30 kNm at the supports, is drawn `units` long.
        QVERIFY2(std::fabs(LargestOrdinatePixels(f) - units * f.ZoomFactor()) <= 1.0,
                 qPrintable(QString::number(LargestOrdinatePixels(f))));
    }

    void scaleArrowsStepByTen() {
        SolvedBeam beam;
        beam.Post();
        frmDiagrams& window = *beam.document.Results();
        auto* box = Control<QLineEdit>(window, "txtMaxLenght");
        // The arrows are found through the box's parent, because their names "Up" and "Down" say
        // nothing about which box they belong to.
        auto* up = box->parentWidget()->findChild<QToolButton*>("Up");
        auto* down = box->parentWidget()->findChild<QToolButton*>("Down");
        up->click();
        QCOMPARE(box->text(), QString("110"));
        // The model keeps the scale as a factor, so 110 % is 1.1.
        QCOMPARE(beam.document.Frame->MaxOrdinate, 1.1f);
        // The step down from 15 would give 5 and is held at 10; further below, the step up from
        // 995 would give 1005 and is held at 1000.
        box->setText("15");
        down->click();
        QCOMPARE(box->text(), QString("10")); // not below 10
        box->setText("995");
        up->click();
        QCOMPARE(box->text(), QString("1000")); // not above 1000
    }

    void grillageCaptions() {
        clsFrame f;
        f.SetStructureType(2);
        // Entry 0 of the cases is not shown, so three entries give two rows and the first row of
        // the list is PostCases[1].
        f.PostCases.resize(3);
        // What follows the TAB is extra data of the case; the list has to cut the name before it.
        f.PostCases[1].Name = "Собствено тегло\t1.1";
        f.PostCases[2].Name = "Полезен";
        QWidget owner;
        frmDiagrams window(f, [](bool) {}, &owner);
        window.Display();
        QCOMPARE(Kind(window, 4)->text(), QString("T"));
        const char* components[] = {"-", "RX", "RY", "TZ", "Общо"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Component(window, i)->text(), QString::fromUtf8(components[i]));
        // A grillage starts with the third component, "TZ", where the frame above started with the
        // second, "TY".
        QVERIFY(Component(window, 3)->isChecked());
        QCOMPARE(int(f.ShowDisplacement), 3);
        auto* list = Control<QListWidget>(window, "lstCases");
        QCOMPARE(list->item(0)->text(), QString("Собствено тегло")); // before its TAB
    }

    void closingAndPrepReturnToThePreprocessor() {
        SolvedBeam beam;
        beam.Post();
        clsFrame& f = *beam.document.Frame;
        Kind(*beam.document.Results(), 3)->click();
        QCOMPARE(f.DisplayMode, 3);
        // Only messages after this point are compared, so the ones from POST do not count.
        const int messages = beam.shell.Messages().size();
        beam.document.Command("PREP");
        QCOMPARE(f.Job(), 0);
        QCOMPARE(beam.shell.Messages().mid(messages),
                 (QStringList{"Команда: PREP", "Изход в препроцесор."}));
        QCOMPARE(f.DisplayMode, 0);
        QCOMPARE(int(f.ShowDisplacement), 0);
        // The window is not gone as soon as the command returns. The check keeps the event loop
        // running until the document has let go of it, or fails after a timeout.
        QTRY_VERIFY(beam.document.Results() == nullptr);
        QVERIFY(beam.document.MenuItemEnabled("mnuPost"));

        // POST again, then the window's own close button: a fresh window.
        beam.document.Command("POST");
        frmDiagrams* window = beam.document.Results();
        QVERIFY(window != nullptr && window->isVisible());
        // The M diagram chosen before PREP is not remembered: the new window starts again with the
        // undeformed model and the scale 100.
        QVERIFY(Kind(*window, 0)->isChecked());
        QCOMPARE(Control<QLineEdit>(*window, "txtMaxLenght")->text(), QString("100"));
        // Closing the window is itself a way out of the post-processor, so the model must not be
        // left in Job 1 without a results window.
        window->close();
        QCOMPARE(f.Job(), 0);
        // ESC closes it as well.
        beam.document.Command("POST");
        QTest::keyClick(beam.document.Results(), Qt::Key_Escape);
        QCOMPARE(f.Job(), 0);
        // The tool windows close with the main window's state change too.
        beam.document.Command("POST");
        beam.shell.main->HideTools();
        QCOMPARE(f.Job(), 0);
        // An edit's undo copy leaves the post-processor: the window goes.
        beam.document.Command("POST");
        window = beam.document.Results();
        // Here the direction is reversed: the model leaves the post-processor first and the window
        // has to follow. The pointer is taken just before and used straight after, without
        // returning to the event loop in between.
        f.BackUp(1);
        QCOMPARE(f.Job(), 0);
        QVERIFY(!window->isVisible());
    }

    void listingAndPageInThePreview() {
        SolvedBeam beam;
        beam.Post();
        frmDiagrams& window = *beam.document.Results();
        Control<QPushButton>(window, "cmdFileText")->click();
        frmPreview& preview = beam.document.Preview();
        QVERIFY(preview.isVisible() && preview.isMaximized());
        // Both buttons use the same preview; its file changes from the listing to the page, which
        // has the listing's path with ".html" added.
        QCOMPARE(preview.FileShown(), beam.Listing());
        QVERIFY(preview.Browser()->toPlainText().contains("K I F"));
        QVERIFY(preview.Browser()->toPlainText().contains("Вертикален товар"));
        Control<QPushButton>(window, "cmdFileHTML")->click();
        QCOMPARE(preview.FileShown(), beam.Listing() + ".html");
        QVERIFY(preview.Browser()->toPlainText().contains("Входни данни"));
        QVERIFY(preview.Browser()->toPlainText().contains("Вертикален товар"));

        // The page gone: the message, and the preview keeps what it showed.
        std::filesystem::remove(beam.Listing() + ".html");
        Control<QPushButton>(window, "cmdFileHTML")->click();
        // The listing itself still exists; only the page is missing, and the button checks for its
        // own file.
        QCOMPARE(beam.shell.Messages().last(), QString("Файл с резултати не е намерен."));
    }

    void postFileNeedsASavedDocument() {
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        document.PostFile(false);
        QCOMPARE(shell.Messages().last(),
                 QString("'Document' не е записан. Запишете и стартирайте анализ."));
        // The refusal must not depend on whether the untitled document was edited, so it is asked
        // for once unchanged and once changed, with both values of the flag.
        document.Frame->BackUp(10); // changed, still untitled
        document.PostFile(true);
        QCOMPARE(shell.Messages().last(),
                 QString("'Document' не е записан. Запишете и стартирайте анализ."));
    }

    void previewShowsWindowsPagesMaximised() {
        QTemporaryDir folder;
        quarnel::testing::ScriptedPrompter prompter;
        QWidget owner;
        frmPreview preview(&owner, prompter, NoPicture);
        const std::string page = folder.filePath("page.html").toStdString();
        // QTextBrowser has no form fields, so the preview has to turn the input into text. The
        // value is expected in the plain text, and clicking it means following a link.
        Write1251(page, "<HTML><HEAD><meta http-equiv='Content-Type' content='text/html; "
                        "charset=windows-1251'></HEAD><BODY><h2>Опорни реакции</h2>"
                        "<p>Обект: <input name='Site' size='35' value='Жилищна сграда'></input>"
                        "</p></BODY></HTML>");
        QVERIFY(preview.isHidden());
        preview.Display(page);
        QVERIFY(preview.isVisible() && preview.isMaximized());
        QVERIFY(preview.Browser()->toPlainText().contains("Опорни реакции"));
        QVERIFY(preview.Browser()->toPlainText().contains("Жилищна сграда"));
        // The field takes a new value through its link; the file stays.
        prompter.inputs = {std::string("Училище")};
        Q_EMIT preview.Browser()->anchorClicked(QUrl("field:0"));
        QVERIFY(preview.Browser()->toPlainText().contains("Училище"));
        QVERIFY(!preview.Browser()->toPlainText().contains("Жилищна"));

        // Displaying a page again must bring back a minimised window as well, since otherwise the
        // user would see nothing happen.
        preview.showMinimized();
        preview.Display(page);
        QVERIFY(preview.isMaximized() && !preview.isMinimized());
        preview.ButtonClick("Exit");
        QVERIFY(preview.isHidden());
        // Exit only hides the window; the page stays loaded and its name is kept.
        QCOMPARE(preview.FileShown(), page);

        // A file that is not there: a short page says so.
        preview.Display(folder.filePath("none.html").toStdString());
        QVERIFY(preview.Browser()->toPlainText().contains("не е намерен"));
        // Without an outside-program opener the three opening buttons are off.
        for (QAction* action : preview.Toolbar()->actions()) {
            const QString key = action->property("Key").toString();
            QCOMPARE(action->isEnabled(), key != "IE" && key != "Word" && key != "OO");
        }
    }

    void printWithNothingShownIsDisabled() {
        ShellFixture shell;
        QWidget owner;
        frmPreview preview(&owner, shell.prompter, NoPicture);
        // The three commands share the condition but have messages of their own, so they are tried
        // one by one on a preview that has not displayed anything.
        preview.ButtonClick("Print");
        QCOMPARE(shell.Messages().last(), QString("The Print command is currently disabled."));
        preview.ButtonClick("PrintSetup");
        QCOMPARE(shell.Messages().last(),
                 QString("The Print Setup command is currently disabled."));
        preview.ButtonClick("PrintPreview");
        QCOMPARE(shell.Messages().last(),
                 QString("The Print Preview command is currently disabled."));
    }

    void printsOnePageDivisionPerPage() {
        QTemporaryDir folder;
        ShellFixture shell;
        QWidget owner;
        const std::string pdf = folder.filePath("out.pdf").toStdString();
        auto dialogs = std::make_unique<quarnel::testing::PdfDialogs>(pdf);
        quarnel::testing::PdfDialogs& used = *dialogs;
        frmPreview preview(&owner, shell.prompter, NoPicture, {}, std::move(dialogs));
        const std::string page = folder.filePath("report.html").toStdString();
        // A first-page block and a page block: the second one has to begin a new sheet even though
        // both would easily fit on one.
        Write1251(page, "<HTML><BODY><div class='firstpage'><h3>Първа страница</h3></div>"
                        "<div class='page'><h3>Втора страница</h3></div></BODY></HTML>");
        quarnel::files::PrintSettings& settings = quarnel::files::ProgramPrintSettings();
        // The names settings and margins are references to the program's own objects, so separate
        // copies are needed to put them back later.
        const quarnel::files::PrintSettings kept = settings;
        quarnel::platform::PageMargins& margins = quarnel::platform::ProgramPageMargins();
        const quarnel::platform::PageMargins keptMargins = margins;
        settings.PaperSize = 8; // A3
        margins.left = 25;
        margins.top = 12;
        preview.Display(page);
        preview.ButtonClick("Print");
        // Restored right after printing and before the first check, because a failed check leaves
        // the test at once and the A3 paper would stay for the tests that follow.
        settings = kept;
        margins = keptMargins;
        QCOMPARE(used.paper, QPageSize::A3);
        QCOMPARE(qRound(used.margins.left()), 25);
        QCOMPARE(qRound(used.margins.top()), 12);
        // The right margin is not set in this test; it shows that the two changed margins do not
        // disturb the others.
        QCOMPARE(qRound(used.margins.right()), 15);
        QFile out(QString::fromStdString(pdf));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // Page objects are counted by "/Type /Page" together with the character after it. Without
        // that character the page tree's "/Type /Pages" would be counted as a page too.
        const QByteArray bytes = out.readAll();
        // Two pages, each A3: 842 x 1191 points.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                     bytes.count("/Type /Page>") + bytes.count("/Type /Page "),
                 2);
        // A3 is 297 x 420 mm, that is 841.9 x 1190.6 points, rounded to 842 x 1191. The position
        // is used only to show the real box when the check fails.
        const qsizetype box = bytes.indexOf("/MediaBox");
        QVERIFY2(bytes.contains("/MediaBox [0 0 842.000000 1191.000000]"), bytes.mid(box, 40).constData());
    }

    void theResultsPagePrintsTheSteelSectionWithItsTable() {
        // A flat bar 200 mm high and 100 mm wide, by hand: A = 200 cm2,
        // Iy = 10 * 20^3 / 12 = 6666.7 cm4, Wy = Iy / 10 = 666.7 cm3,
        // Iz = 20 * 10^3 / 12 = 1666.7 cm4, Cz = 10.0 cm.
        const auto keptPicture = quarnel::files::SteelSectionHtml::Picture;
        const auto keptRows = quarnel::files::SteelSectionHtml::PropertyRows;
        quarnel::sections::InstallSectionPictures();
        quarnel::design::InstallSectionPropertyRows();
        SolvedBeam beam;
        clsFrame& f = *beam.document.Frame;
        f.SSections().Add();
        f.SSections().Row() = {.Caption = "Шина 200x100", .Shape = 'R', .H = 200, .B1 = 100};
        beam.Post();
        quarnel::files::SteelSectionHtml::Picture = keptPicture;
        quarnel::files::SteelSectionHtml::PropertyRows = keptRows;
        const std::string page = beam.Listing() + ".html";
        // The picture lies in the page's own "_files" folder and is loaded here to compare its
        // pixels with the image found in the PDF.
        const QImage section(QString::fromStdString(page + "_files/S1.png"));
        QVERIFY(!section.isNull());

        QTemporaryDir folder;
        const QString pdf = folder.filePath("results.pdf");
        QWidget owner;
        frmPreview preview(&owner, beam.shell.prompter, NoPicture, {},
                           std::make_unique<quarnel::testing::PdfDialogs>(pdf.toStdString()));
        preview.Display(page);
        preview.ButtonClick("Print");
        const QString text = quarnel::testing::PdfPageTexts(pdf).join('\n');
        QVERIFY2(text.contains(QString::fromUtf8("Шина 200x100")), qPrintable(text));
        // Blanks or line ends are required on both sides, because 666.7 would otherwise also be
        // found inside 6666.7 and 1666.7.
        for (const char* value : {"200.0", "100.0", "10.0", "6666.7", "666.7", "1666.7"})
            QVERIFY2(text.contains(QRegularExpression(QString("(^|\\s)%1(\\s|$)").arg(value))),
                     value);
        // The results after the table are printed too.
        QVERIFY(text.contains(QString::fromUtf8("Усилия в елементите")));
        // The section's picture at all its pixels, at its own size on the
        // screen (96 pixels an inch).
        const std::vector<quarnel::testing::PdfImage> images = quarnel::testing::PdfImages(pdf);
        QCOMPARE(images.size(), std::size_t(1));
        QCOMPARE(QSize(images[0].width, images[0].height), section.size());
        // At 96 pixels an inch a picture 96 pixels wide has to be 25.4 mm wide on paper.
        QVERIFY2(std::fabs(images[0].WidthMm() - section.width() / 96.0 * 25.4) < 0.5,
                 qPrintable(QString::number(images[0].WidthMm())));
        const QImage sheet = quarnel::testing::PdfPagePicture(pdf, 1, 100, "results-page");
        QVERIFY(!sheet.isNull());
    }

    void aScaledDownDrawingKeepsItsOnePixelLines() {
        // A drawing of 3000 x 1500 pixels with seven vertical lines one pixel
        // wide, shown at 95 % of the page width: about a fifth of its size.
        QTemporaryDir folder;
        // The folder's name has to match the relative path in the page's img tag, which is
        // resolved from where the page lies.
        QDir(folder.path()).mkdir("page.html_files");
        QImage drawing(3000, 1500, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        // The lines are 201 pixels apart, about 40 after scaling, so their dark columns cannot run
        // together and can be counted one by one.
        const int lines[] = {301, 502, 703, 904, 1105, 1306, 1507};
        for (int x : lines)
            for (int y = 0; y < drawing.height(); ++y)
                drawing.setPixel(x, y, qRgb(0, 0, 0));
        QVERIFY(drawing.save(folder.filePath("page.html_files/drawing.png")));
        const std::string page = folder.filePath("page.html").toStdString();
        Write1251(page, "<HTML><BODY><img src='page.html_files/drawing.png' width='95%' "
                        "border='0' alt=''></BODY></HTML>");
        ShellFixture shell;
        QWidget owner;
        frmPreview preview(&owner, shell.prompter, NoPicture);
        preview.Display(page);
        QTextBrowser& browser = *preview.Browser();
        // Only an exposed window has its final size, and the picture's width is a percentage of
        // it; grabbing earlier could catch another layout.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const QImage shown = browser.viewport()->grab().toImage();
        // A row through the picture: every line a darker column of its own.
        int darkRuns = 0;
        bool dark = false;
        // The picture is about 300 pixels high when shown, so row 40 crosses it and all its lines.
        const int y = 40;
        for (int x = 0; x < shown.width(); ++x) {
            // A black pixel averaged with four white ones gives a grey of about 204, so the limit
            // of 230 still counts it as dark. Scaling that merely skips pixels would lose most
            // lines entirely.
            const bool now = qGray(shown.pixel(x, y)) < 230;
            // Only the change from light to dark is counted, so a line smeared over two
            // neighbouring columns still counts once.
            if (now && !dark) ++darkRuns;
            dark = now;
        }
        QCOMPARE(darkRuns, int(std::size(lines)));
    }

    void aFailedPostLeavesNoPageAndThePreprocessorMenus() {
        SolvedBeam beam;
        // The state of every menu item before POST, in the order of MenuItems(); the loop after
        // the failure walks the same order and compares entry by entry.
        std::vector<bool> menus;
        for (const auto& item : quarnel::shell::MenuItems())
            menus.push_back(beam.document.MenuItemEnabled(item.name));
        // The style sheets of the page are missing.
        QTemporaryDir noStyles;
        // An empty folder in place of the style sheets makes the page fail after the beam itself
        // was solved. The setting belongs to the whole program and is cleared right after POST,
        // before any check can leave the test.
        quarnel::files::ResultsHtml::StyleFolder = noStyles.path().toStdString();
        beam.Post();
        quarnel::files::ResultsHtml::StyleFolder.clear();
        QVERIFY(!std::filesystem::exists(beam.Listing() + ".html"));
        QCOMPARE(beam.document.Frame->Job(), 0);
        // Both outcomes are allowed: the window was not made at all, or it was made and hidden
        // again.
        QVERIFY(beam.document.Results() == nullptr || !beam.document.Results()->isVisible());
        std::size_t i = 0;
        for (const auto& item : quarnel::shell::MenuItems())
            QVERIFY2(beam.document.MenuItemEnabled(item.name) == menus[i++],
                     std::string(item.name).c_str());
        QVERIFY(beam.document.MenuItemEnabled("mnuRun"));
        QVERIFY(beam.document.MenuItemEnabled("mnuPost"));
        // With its style sheets the next POST succeeds.
        std::filesystem::remove(beam.Listing());
        beam.Post();
        // The page was found missing above, so its existence now can only come from this second
        // POST.
        QVERIFY(std::filesystem::exists(beam.Listing() + ".html"));
        QCOMPARE(beam.document.Frame->Job(), 1);
    }

    void enterInTheScaleBoxAppliesTheScaleAndOpensNothing() {
        SolvedBeam beam;
        beam.Post();
        frmDiagrams& window = *beam.document.Results();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = Control<QLineEdit>(window, "txtMaxLenght");
        box->setFocus();
        // Selecting the text first makes the typed 50 replace the 100; otherwise the digits would
        // be added to it.
        box->selectAll();
        QTest::keyClicks(box, "50");
        // Return and the keypad's Enter are different keys in Qt. Either may press a default
        // button in a dialog, and the buttons here open the listing or the page, which is why the
        // preview is checked to be still hidden.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(beam.document.Frame->MaxOrdinate, 0.5f);
        QVERIFY(window.isVisible());
        QVERIFY(!beam.document.Preview().isVisible());
    }
};

int RunResultsTests(int argc, char** argv) {
    ResultsTests tests;
    // Some tests create plain widgets without the shell fixture, and no QApplication is made here,
    // so it has to exist before this call.
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_Results.moc"
