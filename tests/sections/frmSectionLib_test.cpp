// The section library window on small pages of our own and on the shipped
// library: picks, the keys, links, saving into the section list and the
// batch export of a table into a recording CAD program.
#include "support/TestPaths.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "model/CadProcedure.h"
#include "model/Global.h"
#include "sections/windows/SectionImage.h"
#include "sections/windows/SectionReceiver.h"
#include "sections/windows/frmSectionLib.h"
#include "support/RecordingCad.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

using namespace quarnel;
using quarnel::sections::frmSectionLib;

namespace {

// Stands in for the section list. Updates are stored as row copies, so a test can read them after
// the window has changed its section, and a new caption line is added so that the window's own
// list grows with a save.
class ListReceiver : public sections::SectionReceiver {
public:
    std::vector<SectionRecord> updates;
    std::vector<bool> enabled;
    // One section exists before the window opens, so the first saved one is numbered 1 + 1 = 2, as
    // in "2 - Балка 1".
    std::vector<std::string> lines{"1 - IPE 200"};
    void Update(clsSection& section) override {
        updates.push_back(section.Row());
        lines.push_back(std::to_string(lines.size() + 1) + " - " + section.Caption());
    }
    void SetListEnabled(bool on) override { enabled.push_back(on); }
    QPoint ListPosition() const override { return {0, 0}; }
    std::vector<std::string> SectionLines() const override { return lines; }
};

// A failed QVERIFY returns from this helper alone. The test is marked as failed but its body runs
// on, so expect follow-up failures when a page cannot be written.
void WriteFile(const QString& file, const char* text) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
}

// A table page: the title, the table's class, the column names after the
// caption column, and the section rows (caption first).
void WritePage(const QString& file, const QString& title, const QString& shape,
               const QStringList& columns, const QList<QStringList>& rows, bool withSel = true) {
    // Title and captions are escaped, column names and the other cells are not, so markup
    // characters belong in a caption or a title only.
    QString html = "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" +
                   title.toHtmlEscaped() + "</title></head><body>";
    if (withSel) html += "<p>Picked: <span id=\"sel\">0</span></p>";
    // Two header rows come first, and the body starts with a units row that has no id. The section
    // rows follow it, which is why a page's row count is one more than its sections.
    html += "<table id=\"data\" class=\"" + shape + "\"><thead><tr><th>Section</th></tr><tr><th>Name</th>";
    for (const QString& c : columns) html += "<th>" + c + "</th>";
    html += "</tr></thead><tbody><tr><td>units</td></tr>";
    for (int i = 0; i < rows.size(); ++i) {
        const QString id = QString::number(i + 1);
        // The id counts from 1 and the caption links to it: the first section has id "1" and link
        // "#1", the same link that Pick follows.
        html += "<tr id=\"" + id + "\"><td><a href=\"#" + id + "\">" + rows[i][0].toHtmlEscaped() + "</a></td>";
        for (int j = 1; j < rows[i].size(); ++j) html += "<td>" + rows[i][j] + "</td>";
        html += "</tr>";
    }
    html += "</tbody></table></body></html>\n";
    WriteFile(file, html.toUtf8().constData());
}

// The window on a library of small pages, with the section list, the
// prompter, the message list and the desktop recorded.
struct Library {
    // The order of the members matters. The two folders are built from dir, scope needs sink, and
    // window comes last so that it is destroyed first, while the receiver, prompter and recorders
    // it was given still exist.
    QTemporaryDir dir;
    QString folder = dir.filePath("Sections");
    QString exportFolder = dir.filePath("export");
    ListReceiver receiver;
    testing::ScriptedPrompter prompter;
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scope{sink};
    std::vector<std::string> folders;
    std::vector<QUrl> links;
    std::unique_ptr<frmSectionLib> window;

    // The small pages are written in either case. A folder passed in merely replaces the one the
    // window reads, while exports still go to the temporary directory.
    explicit Library(const QString& libraryFolder = {}) {
        QDir().mkpath(folder);
        // The home page carries a table "data", a row 1 and a "sel" of 1 on purpose: a pick on it
        // would have all it needs, so just its being an index page can stop the pick.
        WriteFile(folder + "/SEC_LIB.html",
                  "<html><head><title>SEC_LIB home</title></head><body><a href=\"I.html\">I</a>"
                       "<table id=\"data\" class=\"I\"><thead><tr/><tr><th>Name</th><th>h</th></tr></thead>"
                       "<tbody><tr/><tr id=\"1\"><td>x</td><td>100</td></tr></tbody></table>"
                  "<span id=\"sel\">1</span></body></html>");
        WritePage(folder + "/I.html", "I page", "I", {"h", "b", "s", "t", "r"},
                  {{"IPE 200", "200", "100", "5.6", "8.5", "12"}, {"IPE 300", "300", "150", "7.1", "10.7", "15"}});
        WritePage(folder + "/L.html", "L page", "L", {"b", "t", "r1", "r2"}, {{"L 50x5", "50", "5", "7", "3.5"}});
        WritePage(folder + "/B.html", "B page", "B", {"b", "t"}, {{"SHS 100x5", "100", "5"}});
        WritePage(folder + "/R.html", "R page", "R", {"h", "b"}, {{"FL 100x10", "10", "100"}});
        WritePage(folder + "/T.html", "T page", "T", {"h", "b", "s", "t"}, {{"T 100", "100", "100", "11", "11"}});
        WritePage(folder + "/X.html", "X page", "X", {"h"}, {{"X 1", "100"}});
        WritePage(folder + "/P.html", "P page", "P", {"d", "t"},
                  {{"CHS 48.3x3.2", "48.3", "3.2"}, {"CHS 60.3x3.2", "60.3", "3.2"}});
        // Has the table and its row but no "sel" element, so a pick cannot tell which row is
        // meant.
        WritePage(folder + "/NoSel.html", "No sel", "I", {"h"}, {{"I 1", "100"}}, false);
        // The title and both captions contain slashes or dots that would leave the export folder,
        // or add levels to it, if they were used unchanged as file names.
        WritePage(folder + "/Odd.html", "../up/..", "O", {"d"}, {{"A/B", "20"}, {"..", "30"}});
        // The reverse of NoSel.html: "sel" is there, but the table has another id than "data".
        WriteFile(folder + "/NoTable.html",
                  "<html><head><title>Bare</title></head><body><span id=\"sel\">1</span>"
                       "<table id=\"other\" class=\"I\"></table></body></html>");
        // Both callbacks note their argument and return true, so the window carries on as if the
        // desktop had opened the folder or link, and nothing opens during a test run.
        sections::SectionLibraryPlaces places{
            (libraryFolder.isEmpty() ? folder : libraryFolder).toStdString(), exportFolder.toStdString(),
            [this](const std::string& f) {
                folders.push_back(f);
                return true;
            },
            [this](const QUrl& link) {
                links.push_back(link);
                return true;
            }};
        window = std::make_unique<frmSectionLib>(receiver, prompter, places);
        // 5 stands for the last identifier in use: a section picked in this window gets 5 + 1 = 6,
        // which the tests check.
        window->Init(5);
    }

    void Go(const QString& link) { window->FollowLink(QUrl(link)); }
    // Takes a user's path: home, the table page, then the row's link. The row is the id in the
    // page, counted from 1, and it need not exist; a missing one is how the error report is
    // tested.
    void Pick(const QString& page, int row) {
        Go("SEC_LIB.html");
        Go(page);
        Go("#" + QString::number(row));
    }
    // Actions are found by object name. An unknown key gives null and the calling test would crash
    // on it, so renaming an action means changing the tests too.
    QAction* Action(const char* key) { return window->findChild<QAction*>(key); }
    QString Text(const char* name) { return window->findChild<QLabel*>(name)->text(); }
    QLineEdit* Caption() { return window->findChild<QLineEdit*>("txtCaption"); }
    // Sends just the release of the key, with Ctrl held, to the window or to a child given in its
    // place. The commands must therefore react to the release and also when a child has the focus.
    void Key(Qt::Key key, QWidget* on = nullptr) {
        QTest::keyRelease(on ? on : window.get(), key, Qt::ControlModifier);
    }
    bool Listed(const std::string& text) const { return sink.Listed(text); }
};

// A CAD program that records what it is asked, installed for one test.
struct RecordedCad {
    // Replaces the global CadConnect for its lifetime. The tests declare it before the Library, so
    // the real connector comes back after the window is gone.
    testing::CadRecord record;
    // Initialised before the constructor's body runs, so it holds the connector from before the
    // replacement.
    platform::CadConnector saved = CadConnect;
    std::vector<std::string> connected;
    RecordedCad() {
        CadConnect = [this](const std::string& name) -> std::unique_ptr<platform::CadApplication> {
            connected.push_back(name);
            // A connection makes a new program object, but all of them write to the one record,
            // which outlives them and can still be read after Quit.
            return std::make_unique<testing::RecordingCad>(record);
        };
    }
    ~RecordedCad() { CadConnect = saved; }
    // Compares the whole text of a call, so "Circle" does not count a call that merely contains
    // the word.
    int Count(const std::string& call) const {
        return static_cast<int>(std::ranges::count(record.calls, call));
    }
    std::vector<std::string> Saves() const {
        std::vector<std::string> saves;
        for (const std::string& c : record.calls)
            if (c.starts_with("SaveAs ")) saves.push_back(c.substr(7));
        return saves;
    }
};

// True at the first pixel that is not plain white. A label without a picture gives an image of
// height 0 and so false, which makes this a check that a picture exists as well.
bool HasInk(const QLabel* picture) {
    const QImage image = picture->pixmap().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) return true;
    return false;
}

} // namespace

// A slot builds its own Library, and one that draws its own RecordedCad too, so neither picks nor
// recorded calls pass from one test to the next.
class FrmSectionLibTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheHomePage() {
        Library lib;
        QCOMPARE(lib.window->windowTitle(), QString("Библиотека стоманени сечения"));
        QVERIFY(lib.window->ShownPage().IsIndex());
        QCOMPARE(lib.Text("lblLib"), QString("Библиотека"));
        QVERIFY(!lib.Action("Save")->isEnabled());
        QVERIFY(!lib.Action("Draw")->isEnabled());
        QVERIFY(lib.window->findChild<QCheckBox*>("chkAll")->isChecked());
        QVERIFY(lib.window->findChild<QRadioButton*>("opt0deg")->isChecked());
        // A single entry: the window locks the section list when it opens and has not released it
        // yet.
        QCOMPARE(lib.receiver.enabled, std::vector<bool>{false});
        QCOMPARE(lib.window->findChild<QListWidget*>("lstSections")->item(0)->text(), QString("1 - IPE 200"));
        // The identifier is already set before a pick: one above the 5 given to Init.
        QCOMPARE(lib.window->PickedSection().ID(), 6);
        QVERIFY(HasInk(lib.window->findChild<QLabel*>("pcrDraw"))); // "ИЗБЕРЕТЕ СЕЧЕНИЕ"
        QVERIFY(lib.sink.errorBoxes.empty());
    }

    // The picture takes the room the window gives it, a third of its width
    // beside the browser, and is drawn again when the window grows; Home
    // leaves no name of a section picked before.
    void thePictureGrowsWithTheWindowAndHomeForgetsThePick() {
        Library lib;
        lib.window->show();
        // Layout sizes can be relied on only once the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(lib.window.get()));
        lib.Pick("I.html", 1);
        auto* picture = lib.window->findChild<QLabel*>("pcrDraw");
        const QSize editor = sections::SectionImage::EditorPicture().Image().size();
        for (const QSize window : {QSize(1000, 720), QSize(1300, 900)}) {
            lib.window->resize(window);
            // The resize reaches the label and its picture through the event loop, so the
            // comparison is repeated until it holds or times out.
            QTRY_COMPARE(picture->pixmap().size(), picture->contentsRect().size());
            // A quarter is a lower bound that leaves room for margins and the splitting of the
            // width: 250 of 1000 pixels, where a full third would be 333.
            QVERIFY(picture->width() >= window.width() / 4);
            QVERIFY(picture->pixmap().width() > editor.width());
            QVERIFY(picture->pixmap().height() > editor.height());
            QVERIFY(HasInk(picture));
        }
        lib.window->RunCommand("Home");
        QVERIFY(lib.Caption()->text().isEmpty());
        QVERIFY(HasInk(picture)); // "ИЗБЕРЕТЕ СЕЧЕНИЕ"
    }

    // Each shape's fields from a pick; A against the published areas of
    // EN 10365 (IPE 200: 28.48 cm²) and EN 10056-1 (L 50 × 5: 4.80 cm²), and
    // by hand: SHS 100 × 5 without corner radii 4 · 5 · 95 = 1900 mm²; a flat
    // 100 × 10 is 1000 mm².
    void picksGiveTheMappings() {
        // The numbers are in the order of the fields, lengths in mm and A in mm². The tolerance
        // covers published areas, which are rounded; those worked out by hand must match almost
        // exactly.
        struct Case {
            const char* page;
            int row;
            const char* caption;
            double H, S, B1, T1, b2, T2, ri, ro, A, tolerance;
        };
        // Shows how columns spread over fields. An I's b fills B1 and b2, and its t fills T1 and
        // T2. An L's b becomes H and B1, with r1 and r2 as ri and ro. A box's b goes to H, B1 and
        // b2. A flat's h of 10 is H.
        const Case cases[] = {
            {"I.html", 1, "IPE 200", 200, 5.6, 100, 8.5, 100, 8.5, 12, 0, 2848, 1},
            {"L.html", 1, "L 50x5", 50, 5, 50, 5, 0, 0, 7, 3.5, 480, 5},
            {"B.html", 1, "SHS 100x5", 100, 5, 100, 5, 100, 5, 0, 0, 1900, 1e-9},
            {"R.html", 1, "FL 100x10", 10, 0, 100, 0, 0, 0, 0, 0, 1000, 1e-9},
        };
        for (const Case& c : cases) {
            // A fresh window for a case, so that a value left from the shape before cannot make a
            // missing mapping pass.
            Library lib;
            lib.Pick(c.page, c.row);
            const clsSection& s = lib.window->PickedSection();
            QCOMPARE(lib.Caption()->text(), QString(c.caption));
            QCOMPARE(s.Caption(), std::string(c.caption));
            QCOMPARE(s.H(), c.H);
            QCOMPARE(s.S(), c.S);
            QCOMPARE(s.B1(), c.B1);
            QCOMPARE(s.T1(), c.T1);
            QCOMPARE(s.b2(), c.b2);
            QCOMPARE(s.T2(), c.T2);
            QCOMPARE(s.ri(), c.ri);
            QCOMPARE(s.ro(), c.ro);
            // By hand for the IPE 200: flanges 2 · 100 · 8.5 = 1700, web 183 · 5.6 = 1024.8, four
            // fillets (4 − π) · 12² = 123.6, together 2848.4, within 1 of 2848.
            QVERIFY2(std::abs(s.A() - c.A) <= c.tolerance, c.caption);
            QCOMPARE(lib.Text("lblLib"), lib.window->ShownPage().Title().c_str());
            QVERIFY(lib.Action("Save")->isEnabled());
            QVERIFY(lib.Action("Draw")->isEnabled());
            QVERIFY(HasInk(lib.window->findChild<QLabel*>("pcrDraw")));
            QVERIFY(lib.sink.errorBoxes.empty());
            QVERIFY(lib.prompter.notices.empty());
        }
    }

    // T 100 × 100 × 11 without fillets: 100 · 11 + 89 · 11 = 2079 mm².
    void aTeeAfterAnIKeepsNoneOfItsFlange() {
        Library lib;
        // The IPE 200 leaves B1 at 100 and T1 at 8.5. The second pick in the same window has to
        // set both back to 0, or the T would keep a flange it does not have.
        lib.Pick("I.html", 1);
        lib.Pick("T.html", 1);
        const clsSection& s = lib.window->PickedSection();
        QCOMPARE(s.Shape(), std::string("T"));
        QCOMPARE(s.B1(), 0.0);
        QCOMPARE(s.T1(), 0.0);
        QCOMPARE(s.A(), 2079.0);
    }

    void saveHandsOverTheTypedCaption() {
        Library lib;
        lib.Pick("I.html", 2);
        lib.Caption()->setText("Балка 1");
        // Sent to the caption box, where the focus is after typing, so the window has to see
        // Ctrl+S from there.
        lib.Key(Qt::Key_S, lib.Caption());
        QCOMPARE(lib.receiver.updates.size(), std::size_t(1));
        QCOMPARE(lib.receiver.updates[0].Caption, std::string("Балка 1"));
        QCOMPARE(lib.receiver.updates[0].ID, 6);
        QCOMPARE(lib.receiver.updates[0].H, 300.0);
        // The typed caption belongs to the section handed over; the page's own row must keep its
        // name for later picks.
        QCOMPARE(lib.window->ShownPage().FindRow("2")->cells.front(), std::string("IPE 300"));
        auto* list = lib.window->findChild<QListWidget*>("lstSections");
        QCOMPARE(list->count(), 2);
        // The text comes from the receiver's lines, which shows that the window reads its list
        // again after a save.
        QCOMPARE(list->item(1)->text(), QString("2 - Балка 1"));
        // The window stays; a second save adds a second section.
        lib.window->RunCommand("Save");
        QCOMPARE(lib.receiver.updates.size(), std::size_t(2));
    }

    void ctrlSBeforeAnyPickDoesNothing() {
        Library lib;
        // Tried twice, on the home page and then on a table page with no row picked, as Save is
        // disabled in both states.
        lib.Key(Qt::Key_S);
        lib.Go("I.html");
        lib.Key(Qt::Key_S);
        QVERIFY(lib.receiver.updates.empty());
        // Ctrl with another modifier is no command.
        lib.Pick("I.html", 1);
        // The modifiers have to be exactly Ctrl. The pick before this makes a save possible, so
        // the empty list is due to Shift alone.
        QTest::keyRelease(lib.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(lib.receiver.updates.empty());
    }

    void indexPagesAndPagesWithoutTheTableAreIgnored() {
        Library lib;
        lib.Go("#1"); // the home page has a table "data" and a row 1, but is an index page
        lib.Go("NoTable.html");
        lib.Go("#1");
        QVERIFY(!lib.Action("Save")->isEnabled());
        // An empty shape is the state before any pick, so neither link got as far as reading a
        // section. Both are passed over silently, unlike a table whose row cannot be found.
        QCOMPARE(lib.window->PickedSection().Shape(), std::string());
        QVERIFY(lib.sink.errorBoxes.empty());
        QVERIFY(lib.prompter.notices.empty());
    }

    void aPickWithoutTheSelectedRowIsReported() {
        Library lib;
        lib.Pick("NoSel.html", 1);
        QVERIFY(!lib.Action("Save")->isEnabled());
        QCOMPARE(lib.sink.errorBoxes.size(), std::size_t(1));
        lib.Pick("I.html", 9); // no row 9
        QCOMPARE(lib.sink.errorBoxes.size(), std::size_t(2));
        QCOMPARE(lib.window->PickedSection().Shape(), std::string("I"));
    }

    void anUnknownClassIsAnInvalidSection() {
        Library lib;
        lib.Pick("X.html", 1);
        // Reported as a notice through the prompter, not as an error box, and the pick still
        // counts: Save is enabled afterwards.
        QCOMPARE(lib.prompter.notices, std::vector<std::string>{"Невалидно сечение!"});
        QVERIFY(lib.Action("Save")->isEnabled());
    }

    void libraryLinksOpenHereAndOthersOutside() {
        Library lib;
        lib.Go("L.html");
        QCOMPARE(lib.window->ShownPage().Title(), std::string("L page"));
        lib.Go("https://example.org/x.html");
        // Resolved against the library folder, <dir>/Sections, this gives <dir>/outside.html. That
        // lies outside the library, so it goes to the link callback as a file URL and the shown
        // page stays.
        lib.Go("../outside.html");
        QCOMPARE(lib.links.size(), std::size_t(2));
        QCOMPARE(lib.links[0], QUrl("https://example.org/x.html"));
        QCOMPARE(lib.links[1], QUrl::fromLocalFile(lib.dir.filePath("outside.html")));
        QCOMPARE(lib.window->ShownPage().Title(), std::string("L page"));
    }

    void homeAndQuitKeysAndTheTurn() {
        Library lib;
        // Shown first, as otherwise the later check that Quit hides the window would pass without
        // it.
        lib.window->show();
        lib.Pick("I.html", 1);
        lib.window->findChild<QRadioButton*>("opt90deg")->click();
        QVERIFY(lib.window->PickedSection().Rotate());
        // The browser is where the focus usually lies, and it must not keep the key from the
        // window.
        lib.Key(Qt::Key_H, lib.window->findChild<QTextBrowser*>("brwLib"));
        QVERIFY(lib.window->ShownPage().IsIndex());
        QCOMPARE(lib.Text("lblLib"), QString("Библиотека"));
        QVERIFY(!lib.Action("Save")->isEnabled());
        lib.Key(Qt::Key_Q);
        QVERIFY(!lib.window->isVisible());
        // Locked on opening and released on closing, once each; without the second call the
        // section list would stay disabled.
        QCOMPARE(lib.receiver.enabled, (std::vector<bool>{false, true}));
    }

    // With "Всички": one drawing and one save per section row, the drawing
    // emptied after each, a status line per row, the picked row shown again,
    // the CAD program closed and the folder shown.
    void batchExportSavesEveryRow() {
        RecordedCad cad;
        Library lib;
        lib.Pick("I.html", 1);
        lib.window->RunCommand("Draw");
        // The folder is named after the page's title, the files in it after the captions.
        const QString folder = lib.exportFolder + "/I page";
        // One entry for two rows: the batch connects once and uses the same program to the end.
        QCOMPARE(cad.connected, std::vector<std::string>{"ZWCAD"});
        QCOMPARE(cad.Saves(), (std::vector<std::string>{(folder + "/IPE 200.dwg").toStdString(),
                                                        (folder + "/IPE 300.dwg").toStdString()}));
        QCOMPARE(cad.Count("Polyline"), 2);
        QCOMPARE(cad.Count("ModelSpace.Item(0).Delete"), 2);
        QCOMPARE(cad.record.calls.back(), std::string("Quit"));
        QVERIFY(lib.Listed("IPE 200..."));
        QVERIFY(lib.Listed("IPE 300..."));
        // The batch went on to IPE 300, so the caption and the height of 200 show that it returned
        // to the row picked before.
        QCOMPARE(lib.Caption()->text(), QString("IPE 200")); // the pick again
        QCOMPARE(lib.window->PickedSection().H(), 200.0);
        QCOMPARE(lib.folders, std::vector<std::string>{folder.toStdString()});
        QVERIFY(QDir(folder).exists());
        QVERIFY(lib.sink.errorBoxes.empty());
    }

    void batchOfTubesDeletesBothCircles() {
        RecordedCad cad;
        Library lib;
        lib.Pick("P.html", 1);
        lib.window->RunCommand("Draw");
        // A tube is an outer and an inner circle, so two rows give 2 · 2 = 4. Deletion takes
        // Item(0) again and again, as the remaining circle moves up to index 0.
        QCOMPARE(cad.Count("Circle"), 4);
        QCOMPARE(cad.Count("ModelSpace.Item(0).Delete"), 4);
    }

    void aFailingRowEndsTheBatchAndStillQuits() {
        RecordedCad cad;
        // The first save succeeds and the second raises error 70, so the batch stops in its last
        // row with the program still open.
        cad.record.failAtSave = 2;
        cad.record.failNumber = 70;
        Library lib;
        lib.Pick("I.html", 1);
        lib.window->RunCommand("Draw");
        QCOMPARE(cad.Saves().size(), std::size_t(1));
        QVERIFY(lib.Listed("IPE 200..."));
        // A row's status line is written after its save, so a failed row has none and the message
        // list names just the finished drawings.
        QVERIFY(!lib.Listed("IPE 300..."));
        QVERIFY(lib.Listed("70: The drawing cannot be saved"));
        QCOMPARE(cad.record.calls.back(), std::string("Quit"));
    }

    void anIndexPageConnectsDrawsNothingAndQuits() {
        RecordedCad cad;
        Library lib;
        lib.Pick("I.html", 1);
        // The earlier pick must not be drawn from the home page: Draw goes by the page shown. With
        // no rows there is no folder to show either, but the program still has to be closed.
        lib.Go("SEC_LIB.html");
        lib.window->RunCommand("Draw");
        QVERIFY(lib.Listed("Свързване с ZWCAD..."));
        QCOMPARE(cad.Count("Polyline"), 0);
        QVERIFY(cad.Saves().empty());
        QCOMPARE(cad.record.calls.back(), std::string("Quit"));
        QVERIFY(lib.folders.empty());
    }

    void exportNamesStayInsideTheFolder() {
        RecordedCad cad;
        Library lib;
        lib.Pick("Odd.html", 1);
        lib.window->RunCommand("Draw");
        const std::string root = lib.exportFolder.toStdString() + "/";
        QCOMPARE(cad.Saves().size(), std::size_t(2));
        for (const std::string& path : cad.Saves()) {
            QVERIFY2(path.starts_with(root), path.c_str());
            const std::string inside = path.substr(root.size());
            // One slash is left, between page and section, so those in the title "../up/.." and
            // the caption "A/B" have been replaced.
            QCOMPARE(std::ranges::count(inside, '/'), 1); // <page>/<section>.dwg
            QVERIFY2(inside.find("..") == std::string::npos && inside[0] != '.', path.c_str());
        }
        // Both rows share one page folder, and no stray folder was made beside it.
        QCOMPARE(QDir(lib.exportFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }

    void oneSectionIntoAutoCad() {
        RecordedCad cad;
        Library lib;
        lib.Pick("I.html", 2);
        lib.window->findChild<QCheckBox*>("chkAll")->setChecked(false);
        // The action names its program and draws at once, without Draw, which connects to ZWCAD in
        // the tests above.
        lib.window->findChild<QAction*>("ACAD")->trigger();
        QCOMPARE(cad.connected, std::vector<std::string>{"AutoCAD"});
        QCOMPARE(cad.Count("Polyline"), 1);
        QVERIFY(cad.Saves().empty());
        // A single section is left open for the user: not saved, not closed, and its window put in
        // place. Saving and quitting belong to the batch.
        QCOMPARE(cad.Count("Quit"), 0);
        QCOMPARE(cad.Count("PlaceMainWindow"), 1);
    }

    // Every row of the shipped library picks, draws and exports without a
    // message.
    void theShippedLibraryPicksAndDrawsEveryRow() {
        RecordedCad cad;
        Library lib(QString::fromStdString(quarnel::testing::ProgramDir()) + "/Sections");
        QVERIFY(lib.window->ShownPage().IsIndex());
        // The pattern drops names that start with SEC_LIB, the home pages, and keeps the table
        // pages.
        const QStringList pages = QDir(QString::fromStdString(quarnel::testing::ProgramDir()) + "/Sections")
                                      .entryList({"*.html"}, QDir::Files)
                                      .filter(QRegularExpression("^(?!SEC_LIB)"));
        QCOMPARE(pages.size(), 11);
        int rows = 0;
        for (const QString& file : pages) {
            lib.Go("SEC_LIB.html");
            lib.Go(file);
            const auto& page = lib.window->ShownPage();
            QVERIFY2(page.HasTable(), qPrintable(file));
            // Less one for the units row, which is among the page's rows but is no section.
            const int sections = static_cast<int>(page.Rows().size()) - 1;
            // Relies on the rows having the ids 1, 2, 3 and so on without gaps; a gap would show
            // up as an error box at the end.
            for (int k = 1; k <= sections; ++k) {
                lib.Go("#" + QString::number(k));
                QVERIFY2(lib.window->PickedSection().A() > 0, qPrintable(file));
                QVERIFY2(HasInk(lib.window->findChild<QLabel*>("pcrDraw")), qPrintable(file));
            }
            // The record runs on over all pages, so a page's own saves are the difference before
            // and after its batch.
            const int saves = static_cast<int>(cad.Saves().size());
            lib.window->RunCommand("Draw");
            QCOMPARE(static_cast<int>(cad.Saves().size()) - saves, sections);
            rows += sections;
        }
        // The total guards against rows that are silently not read, which the loop alone would not
        // notice. It and the 11 pages have to be changed along with the shipped library.
        QCOMPARE(rows, 190);
        QVERIFY(lib.sink.errorBoxes.empty());
        QVERIFY(lib.prompter.notices.empty());
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(FrmSectionLibTest)
#include "frmSectionLib_test.moc"
