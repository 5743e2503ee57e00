// The calculation report through the document window and the report dialog:
// a portal frame's report made with the window's own pictures, shown in the
// preview and printed into a PDF file; the dialog "Генератор записка" over a
// report folder made here and a list of printers given here (the paper
// test, the template and page lists, the numbers, the date, print mode);
// the report menu and PRINT.
#include "files/HtmlReport.h"
#include "files/PrintSettings.h"
#include "files/ResultModels.h"
#include "files/windows/frmPreview.h"
#include "files/windows/frmReportOptions.h"
#include "model/clsFrame.h"
#include "platform/ApiIEPageSetup.h"
#include "platform/ApiShell.h"
#include "platform/CodePage.h"
#include "platform/ProgramFolder.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "PdfDialogs.h"
#include "PdfReading.h"
#include "ShellFixture.h"
#include "ShellTests.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDate>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>

using quarnel::files::frmReportOptions;
using quarnel::files::PrintSettings;
using quarnel::files::ReportRequest;
using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;

namespace {

namespace fs = std::filesystem;

constexpr int32_t kFixed = 7; // built-in support row

// A Windows-1251 template of the title and page blocks given (each its
// title, or empty for a block without one).
std::string TemplateText(const std::string& title, const std::vector<std::string>& pages) {
    // The text is put together as UTF-8 and converted once at the end, so the markup and the
    // Cyrillic titles go through the same conversion and the bytes match the encoding named in the
    // XML declaration.
    std::string text = "<?xml version='1.0' encoding='windows-1251'?>\r\n<REPORT>\r\n";
    if (!title.empty()) text += "<TITLE>\r\n" + title + "\r\n</TITLE>\r\n";
    // A block's number is its place in the list counted from 1, also when its title is empty. The
    // numbers matter to the callers: the picture files of a report are expected under them, IMAGE1
    // for pages[0] and IMAGE3 for pages[2].
    for (std::size_t i = 0; i < pages.size(); ++i) {
        text += "<IMAGE>\r\n " + std::to_string(i + 1) + " \r\n";
        if (!pages[i].empty()) text += "<TITLE>\r\n" + pages[i] + "\r\n</TITLE>\r\n";
        text += "<JOINTS>\r\n 2 \r\n</JOINTS>\r\n</IMAGE>\r\n";
    }
    return quarnel::platform::EncodeText(text + "</REPORT>\r\n",
                                         quarnel::platform::CodePage::Windows1251);
}

// Binary mode keeps the CRLF pairs and the Windows-1251 bytes exactly as given; text mode on
// Windows would turn every LF into CRLF again. The stream is a temporary, so the file is closed by
// the time the function returns and a dialog may read it at once.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Printers given by the test: an A4 office printer and a Letter one.
class GivenPrinters final : public quarnel::files::PrinterCatalogue {
public:
    // The order counts: the tests pick a printer by its row in the combo box, row 1 for "Letter
    // US", and the PDF file entry follows these names as row 2.
    std::vector<std::string> Names() const override { return {"Офис A4", "Letter US"}; }
    std::string DefaultName() const override { return "Офис A4"; }
    // Every name but "Letter US" gets A4, and the orientation is 1 for both printers, which the
    // dialog's label shows as "_Portrait".
    void Paper(const std::string& name, int32_t& paper, int32_t& orientation) const override {
        paper = name == "Letter US" ? PrintSettings::Letter : PrintSettings::A4;
        orientation = 1;
    }
};

// Records the programs it is asked to start.
class RecordingLauncher final : public quarnel::platform::AppLauncher {
public:
    // The start is recorded before the answer is given, so an attempt that is refused with
    // startable = false still appears in the list.
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
        return startable;
    }
    // Answers that nothing was opened and leaves the callback uncalled.
    bool OpenWithDesktop(const std::string&, std::function<void()>) override { return false; }

    // Program and arguments are kept apart, with the arguments as a list. Joined into one string,
    // a path with a blank could not be told from two arguments.
    std::vector<std::pair<std::string, std::vector<std::string>>> starts;
    bool startable = true;
};

// A saved portal frame (6 m by 3 m, fixed feet, a load on the beam) in a
// folder of its own, with a report folder beside it.
struct PortalScenario {
    QTemporaryDir folder;
    ShellFixture shell;
    frmDocument& document = shell.main->Document();
    std::string file;
    std::string templates;
    std::vector<ReportRequest> requests;
    const PrintSettings keptSettings = quarnel::files::ProgramPrintSettings();

    // The services are moved into the shell before the body runs; a launcher among them must
    // outlive the scenario, since only its pointer is held.
    explicit PortalScenario(quarnel::shell::ShellServices services = {})
        : shell(std::move(services)) {
        shell.main->show();
        document.NewDocument(1);
        clsFrame& f = *document.Frame;
        files_test::AddPortal(f, kFixed);
        files_test::SetCasesAndCombos(f, {"Постоянен товар"}, {});
        f.SelectAll();
        f.SetDLoad(1, 2, 10, 10, 0, 0, true, false);
        f.DeSelectAll();
        f.Obect = "Склад";
        file = folder.filePath("portal.dra").toStdString();
        // The answer to the file question has to be waiting before SAVEAS runs. From then on the
        // document has a file name, which ReportGenerate needs: without one it refuses the report.
        shell.prompter.fileNames = {file};
        document.Command("SAVEAS");
        // The blank in the folder's name lets the composer test see whether a template path
        // reaches the launcher as one argument or is split in two.
        templates = folder.filePath("my templates").toStdString();
        fs::create_directories(templates);
    }
    // Runs also when a failed check leaves the test early, so changed printer settings do not
    // reach the next test.
    ~PortalScenario() { quarnel::files::ProgramPrintSettings() = keptSettings; }

    std::string Template(const std::string& name) const { return templates + "/" + name; }

    // The dialog of the mode over the report folder and the given printers;
    // the reports it asks for are recorded.
    std::unique_ptr<frmReportOptions> Dialog(bool printMode,
                                             RecordingLauncher* launcher = nullptr) {
        // The lists are filled while the dialog is being constructed, so a test must write its
        // templates and set the print settings before it calls this. The lambda holds a pointer to
        // the scenario, which therefore has to outlive the dialog; the tests get this by declaring
        // the dialog after the scenario.
        frmReportOptions::Services services;
        services.prompter = &shell.prompter;
        services.launcher = launcher;
        services.templateFolder = templates;
        services.programReportFolder = quarnel::platform::ProgramFolder() + "/report";
        // The dialog takes ownership of the printer list, while prompter and launcher are passed
        // as plain pointers and stay with their owners.
        services.printers = std::make_unique<GivenPrinters>();
        services.generate = [this](const ReportRequest& request) { requests.push_back(request); };
        return std::make_unique<frmReportOptions>(printMode, *document.Frame, std::move(services),
                                                  shell.main.get());
    }
};

QStringList Texts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// A file that cannot be opened gives an empty array, so a missing page shows up as a failed search
// for its text in the calling test.
QByteArray Read(const std::string& path) {
    QFile in(QString::fromStdString(path));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots one after another on a single object, so the object holds no
// state: the slots build their own scenario or shell, and what they set up goes with it. The class
// stands in a .cpp file, which is why the moc output is included at the end.
class ReportTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the test by the "_data" ending and runs the test once for each
    // row.
    void aPortalReportIsShownAndPrintsWholeOnThreeA4Pages_data() {
        QTest::addColumn<QString>("imageType");
        QTest::newRow("bitmap pictures") << "Bitmap";
        QTest::newRow("vector pictures") << "Metafile";
    }

    void aPortalReportIsShownAndPrintsWholeOnThreeA4Pages() {
        QFETCH(QString, imageType);
        const bool bitmap = imageType == "Bitmap";
        PortalScenario portal;
        const std::string rpt = portal.Template("portal.rpt");
        WriteFile(rpt, TemplateText("Рамка", {"Номера на възлите", "Товари", "Без номера"}));
        ReportRequest request;
        request.RptFile = rpt;
        // The middle block is left out, yet the others keep their template numbers. That is why
        // IMAGE1 and IMAGE3 are expected below with a gap at IMAGE2, instead of a renumbered
        // IMAGE2.
        request.Pages = {true, false, true};
        request.sDate = "17.12.2026";
        request.ImageType = imageType.toStdString();
        portal.document.ReportGenerate(request);

        // The page is placed in a "report" folder next to the document and takes the document's
        // file name with ".r.html" added. Print mode uses ".p.html", so the two do not overwrite
        // each other.
        const std::string page = (fs::path(portal.file).parent_path() / "report" /
                                  "portal.dra.r.html").string();
        quarnel::files::frmPreview& preview = portal.document.Preview();
        QCOMPARE(preview.FileShown(), page);
        QVERIFY(preview.isVisible());
        const std::string media = page + "_files/";
        const std::string extension = bitmap ? ".png" : ".svg";
        QVERIFY(fs::is_regular_file(media + "IMAGE1" + extension));
        QVERIFY(!fs::exists(media + "IMAGE2" + extension));
        QVERIFY(fs::is_regular_file(media + "IMAGE3" + extension));
        QVERIFY(preview.Browser()->toPlainText().contains(QString::fromUtf8("Без номера")));
        // The report leaves the pre-processor and the view's text size.
        QCOMPARE(portal.document.Frame->Job(), 0);

        const QString pdf = portal.folder.filePath("report.pdf");
        auto dialogs = std::make_unique<quarnel::testing::PdfDialogs>(pdf.toStdString());
        // The reference is taken before the pointer is moved into the preview. Moving a unique_ptr
        // leaves the object where it is, so the paper and margins can still be read after
        // printing, as long as the preview lives.
        quarnel::testing::PdfDialogs& used = *dialogs;
        // The dialogs can only be handed over on construction, so the page is opened again in a
        // second preview instead of being printed from the document's own one.
        quarnel::files::frmPreview printing(portal.shell.main.get(), portal.shell.prompter,
                                            [](std::string_view) { return QIcon(); }, {},
                                            std::move(dialogs));
        // The page must be displayed first: Print with nothing shown is refused with a message and
        // no file is written.
        printing.Display(page);
        printing.ButtonClick("Print");
        // A4 portrait with the margins of its row: bottom 15, left 20, top
        // 15, right 15 mm; the front page and two pictures.
        QCOMPARE(used.paper, QPageSize::A4);
        // Rounding to whole millimetres lets the values pass through another unit on their way
        // without failing on a small fraction.
        QCOMPARE(qRound(used.margins.left()), 20);
        QCOMPARE(qRound(used.margins.top()), 15);
        QCOMPARE(qRound(used.margins.right()), 15);
        QCOMPARE(qRound(used.margins.bottom()), 15);

        // Read back by poppler: three A4 pages (595 x 842 points).
        const quarnel::testing::PdfInfo info = quarnel::testing::ReadPdfInfo(pdf);
        // 210 mm / 25.4 * 72 gives 595.3 points and 297 mm gives 841.9, so the rounded values are
        // 595 and 842.
        QCOMPARE(info.pages, 3);
        QCOMPARE(qRound(info.size.width()), 595);
        QCOMPARE(qRound(info.size.height()), 842);

        // Every page its header with the logo (48 x 48 pixels, drawn 18
        // pixels of the screen wide: 18 / 96 inch); the two picture pages
        // their picture, 95 % of the 175 mm between the margins wide, in the
        // proportions of its file and, for a bitmap, at all its pixels.
        const std::vector<quarnel::testing::PdfImage> images = quarnel::testing::PdfImages(pdf);
        // Three logos, one for each sheet, and the two pictures that were asked for.
        QCOMPARE(images.size(), std::size_t(5));
        // Qt reads an SVG into a QImage only through its SVG image plugin; without the plugin the
        // image is null in the vector run and the next check stops the test.
        const QImage picture1(QString::fromStdString(media + "IMAGE1" + extension));
        QVERIFY(!picture1.isNull());
        // The proportions of IMAGE1 serve for both picture pages, so the test relies on both
        // pictures being made in the same shape.
        const double aspect = double(picture1.height()) / picture1.width();
        // Maps a sheet to the number of its picture file. The 0 says that the front page has none,
        // so an image there that is not the logo fails the check further down.
        const int pictures[] = {0, 1, 3}; // on the report's pages 1, 2 and 3
        for (int p = 1; p <= 3; ++p) {
            std::vector<quarnel::testing::PdfImage> onPage;
            for (const auto& image : images)
                if (image.page == p) onPage.push_back(image);
            QCOMPARE(int(onPage.size()), p == 1 ? 1 : 2);
            int logos = 0;
            for (const auto& image : onPage) {
                const QString what = QString("page %1: %2 x %3 pixels, %4 x %5 mm")
                                         .arg(p).arg(image.width).arg(image.height)
                                         .arg(image.WidthMm()).arg(image.HeightMm());
                // The logo is recognised by its pixel size alone. Its width on paper is 18 / 96 *
                // 25.4 = 4.76 mm, and 4.46 to 5.06 mm is accepted.
                if (image.width == 48 && image.height == 48) {
                    ++logos;
                    QVERIFY2(std::fabs(image.WidthMm() - 18 / 96.0 * 25.4) < 0.3, qPrintable(what));
                    continue;
                }
                QVERIFY2(pictures[p - 1] != 0, qPrintable(what));
                // In the vector run the picture is found as an image too, but its pixel count is
                // not compared with the file, so only this lower bound applies to it.
                QVERIFY2(image.width > 100 && image.height > 100, qPrintable(what));
                if (bitmap) {
                    const QImage file(QString::fromStdString(
                        media + "IMAGE" + std::to_string(pictures[p - 1]) + ".png"));
                    QCOMPARE(QSize(image.width, image.height), file.size());
                }
                // The width between the margins is 210 - 20 - 15 = 175 mm, and 95 % of it is
                // 166.25 mm. A picture squeezed to fit the height of the sheet would come out
                // narrower and fail.
                QVERIFY2(std::fabs(image.WidthMm() - 0.95 * 175) < 1, qPrintable(what));
                QVERIFY2(std::fabs(image.HeightMm() - image.WidthMm() * aspect) < 1.5,
                         qPrintable(what));
            }
            // Together with the count of images on the sheet this also settles the rest: none on
            // the front page, exactly one picture on the others.
            QCOMPARE(logos, 1);
        }

        // Each page whole on its sheet: its header, title, footer and number
        // (the front page 1, the picture blocks 1 and 3 after it 2 and 4).
        const QStringList texts = quarnel::testing::PdfPageTexts(pdf);
        QCOMPARE(texts.size(), 3);
        const char* titles[] = {"Изчислителна записка", "Номера на възлите", "Без номера"};
        // A block's page number follows its place in the template, not the sheets printed: the
        // skipped second block would have been page 3, so the third sheet shows 4.
        const int numbers[] = {1, 2, 4};
        for (int p = 0; p < 3; ++p) {
            const QString& text = texts[p];
            QVERIFY2(text.contains(QString::fromUtf8(titles[p])), qPrintable(text));
            // Exactly one header on a sheet. Two would mean that a page division had not started a
            // new sheet, none that the header had slipped onto another one.
            QVERIFY2(text.count(QString::fromUtf8("Обект:")) == 1, qPrintable(text));
            QVERIFY2(text.count(QString::fromUtf8("Файл:")) == 1, qPrintable(text));
            // The word boundary after the number keeps 1 from being found in 12.
            QVERIFY2(text.contains(QRegularExpression(
                         QString::fromUtf8("Страница:\\s*%1\\b").arg(numbers[p]))),
                     qPrintable(text));
        }
        QVERIFY(texts[0].contains(QString::fromUtf8("Склад")));

        // Drawn, everything lies inside the margins and begins at them.
        const QString name = QString("report-") + (bitmap ? "bitmap" : "vector");
        for (int p = 1; p <= 3; ++p) {
            const int dpi = 100;
            const QImage sheet = quarnel::testing::PdfPagePicture(pdf, p, dpi, name);
            QVERIFY(!sheet.isNull());
            const QRectF ink = quarnel::testing::InkBoxMm(sheet, dpi);
            const QString box = QString("page %1: ink from %2, %3 to %4, %5 mm")
                                    .arg(p).arg(ink.left()).arg(ink.top()).arg(ink.right())
                                    .arg(ink.bottom());
            // On A4 the left margin is at 20 mm, the top one at 15, the right edge at 210 - 15 =
            // 195 and the lower one at 297 - 15 = 282. A pixel at 100 dpi is 0.254 mm, so the half
            // millimetre allowed outside the margins is about two pixels. Left and top also have
            // an upper bound, to catch contents that were shifted or shrunk.
            QVERIFY2(ink.left() > 19.5 && ink.left() < 21.5, qPrintable(box));
            QVERIFY2(ink.top() > 14.5 && ink.top() < 17, qPrintable(box));
            QVERIFY2(ink.right() < 195.5, qPrintable(box));
            QVERIFY2(ink.bottom() < 282.5, qPrintable(box));
        }
    }

    void letterPaperIsRefusedAndLabelledNonStandard() {
        PortalScenario portal;
        WriteFile(portal.Template("Default.rpt"), TemplateText("Обща", {"А"}));
        // With the settings back at their defaults the dialog takes the default printer, whatever
        // was chosen before. This has to follow the scenario, which has already kept the old
        // settings, and precede the dialog, which starts from them.
        quarnel::files::ProgramPrintSettings() = {};
        auto dialog = portal.Dialog(false);
        QCOMPARE(dialog->lblPage->text(), QString("A4_Portrait"));
        QCOMPARE(dialog->cmbPrinters->currentText(), QString::fromUtf8("Офис A4"));
        QCOMPARE(dialog->cmbPrinters->count(), 3); // the two printers and the PDF file
        // The choice takes effect at once: the label and the program's settings change on the
        // click, not first on OK.
        dialog->cmbPrinters_Click(1);
        QCOMPARE(dialog->lblPage->text(), QString::fromUtf8("Нестандартна_Portrait"));
        QCOMPARE(quarnel::files::ProgramPrintSettings().Printer, std::string("Letter US"));
        // On a refused paper three things hold together: no report is asked for, the notice is
        // given, and the dialog is not accepted, so the user can choose another printer.
        dialog->cmdOK_Click();
        QVERIFY(portal.requests.empty());
        QCOMPARE(portal.shell.prompter.notices.back(),
                 std::string("Трябва да изберете лист А3 или А4"));
        QVERIFY(dialog->result() != QDialog::Accepted);
        // The PDF file is always offered, on A4 still.
        dialog->cmbPrinters_Click(2);
        QVERIFY(!quarnel::files::ProgramPrintSettings().OutputFile.empty());
    }

    void theTemplateListsChooseTheSecondFileAndStayAligned() {
        // fileList and descriptions are parallel: entry i of both belongs to the same template,
        // and chosen is the row expected to be current in both lists at the start.
        struct Case {
            const char* name;
            std::vector<std::pair<std::string, std::string>> files; // name, bytes
            QStringList fileList, descriptions;
            int chosen;
        };
        // A template without any title. Its file name has to take the place of the description;
        // leaving the entry out would pair "Трети" with b.rpt.
        const std::string noTitle = quarnel::platform::EncodeText(
            "<REPORT>\r\n<IMAGE>\r\n 1 \r\n</IMAGE>\r\n</REPORT>\r\n",
            quarnel::platform::CodePage::Windows1251);
        // The expected order ignores case: by plain character codes "Default.rpt" would come
        // before "blank.rpt". A single template is chosen as row 0; with two or three files the
        // second one, row 1, is chosen.
        const Case cases[] = {
            {"one template", {{"само.rpt", TemplateText("Единствен", {"А"})}}, {"само.rpt"},
             {QString::fromUtf8("Единствен")}, 0},
            {"blank and Default",
             {{"Default.rpt", TemplateText("Обща", {"А"})},
              {"blank.rpt", TemplateText("Чертеж", {"Б"})}},
             {"blank.rpt", "Default.rpt"},
             {QString::fromUtf8("Чертеж"), QString::fromUtf8("Обща")},
             1},
            {"a template without description",
             {{"a.rpt", TemplateText("Първи", {"А"})},
              {"b.rpt", noTitle},
              {"c.rpt", TemplateText("Трети", {"В1", "В2"})}},
             {"a.rpt", "b.rpt", "c.rpt"},
             {QString::fromUtf8("Първи"), "b.rpt", QString::fromUtf8("Трети")},
             1},
        };
        for (const Case& c : cases) {
            // A new scenario for each case gives an empty template folder, so the files of one
            // case do not show up in the lists of the next.
            PortalScenario portal;
            for (const auto& [name, bytes] : c.files)
                WriteFile(portal.Template(name), bytes);
            auto dialog = portal.Dialog(false);
            QVERIFY2(Texts(*dialog->FileList) == c.fileList, c.name);
            QVERIFY2(Texts(*dialog->lstTemplate) == c.descriptions, c.name);
            QVERIFY2(dialog->FileList->currentRow() == c.chosen, c.name);
            QVERIFY2(dialog->lstTemplate->currentRow() == c.chosen, c.name);
        }

        // The third description starts the third file, with its two pages.
        PortalScenario portal;
        for (const Case& c : {cases[2]})
            for (const auto& [name, bytes] : c.files)
                WriteFile(portal.Template(name), bytes);
        auto dialog = portal.Dialog(false);
        // Only the list of descriptions is moved here; the file list and the page list have to
        // follow it, and the request must then name c.rpt.
        dialog->lstTemplate->setCurrentRow(2);
        QCOMPARE(dialog->FileList->currentRow(), 2);
        QCOMPARE(Texts(*dialog->lstPages), QStringList({"В1", "В2"}));
        dialog->cmdOK_Click();
        QCOMPARE(portal.requests.size(), std::size_t(1));
        QCOMPARE(portal.requests[0].RptFile, portal.Template("c.rpt"));
        // Pages come ticked from the start, so two pages give two true entries without any click.
        QCOMPARE(portal.requests[0].Pages, std::vector<bool>({true, true}));
        QVERIFY(portal.requests[0].FrontPage);
        QVERIFY(portal.requests[0].Title.empty());
    }

    // Today's date in the page headers is Bulgarian under any locale (the
    // tests run under the C locale unless the runner has another): day,
    // month and year in figures and the year's abbreviation "г.", no
    // English month name.
    void theDateIsBulgarianUnderAnyLocale() {
        PortalScenario portal;
        auto dialog = portal.Dialog(false);
        const QDate today = QDate::currentDate();
        // Month and year are padded to two figures but the day is not: 5 March 2027 is expected as
        // "5.03.27 г.".
        const QString expected = QString("%1.%2.%3 г.")
                                     .arg(today.day())
                                     .arg(today.month(), 2, 10, QChar('0'))
                                     .arg(today.year() % 100, 2, 10, QChar('0'));
        // Past midnight between the two readings the dialog has the day before.
        QVERIFY2(dialog->txtDate->text() == expected || QDate::currentDate() != today,
                 qPrintable(dialog->txtDate->text()));
        // The "г" is Cyrillic and lies outside this range, so only Latin letters, such as those of
        // an English month name, are caught.
        QVERIFY(!dialog->txtDate->text().contains(QRegularExpression("[A-Za-z]")));
    }

    void theStartButtonPassesPagesNumbersDateAndPictureKind() {
        // A case changes the dialog through set and judges the resulting request through holds, so
        // the loop below can treat all cases alike.
        struct Case {
            const char* name;
            std::function<void(frmReportOptions&)> set;
            std::function<bool(const ReportRequest&)> holds;
        };
        // In the request a Page of -1 stands for no page numbers, while 0 is a real first number;
        // the two cases keep them apart. An empty sDate likewise stands for no date. Unticking
        // every page is still a valid report, which then has its front page.
        const Case cases[] = {
            {"every page unticked",
             [](frmReportOptions& d) {
                 for (int i = 0; i < d.lstPages->count(); ++i)
                     d.lstPages->item(i)->setCheckState(Qt::Unchecked);
             },
             [](const ReportRequest& r) {
                 return r.Pages == std::vector<bool>({false, false, false}) && r.FrontPage;
             }},
            {"one page unticked",
             [](frmReportOptions& d) { d.lstPages->item(1)->setCheckState(Qt::Unchecked); },
             [](const ReportRequest& r) {
                 return r.Pages == std::vector<bool>({true, false, true});
             }},
            {"no page numbers", [](frmReportOptions& d) { d.chkPages->setChecked(false); },
             [](const ReportRequest& r) { return r.Page == -1; }},
            {"first page 0", [](frmReportOptions& d) { d.txtStartPage->setText("0"); },
             [](const ReportRequest& r) { return r.Page == 0; }},
            {"first page 1 by default", [](frmReportOptions&) {},
             [](const ReportRequest& r) {
                 return r.Page == 1 && r.ImageType == "Bitmap" && r.PageSize == "A4_Portrait" &&
                        !r.sDate.empty();
             }},
            {"no date", [](frmReportOptions& d) { d.chkDate->setChecked(false); },
             [](const ReportRequest& r) { return r.sDate.empty(); }},
            {"typed date", [](frmReportOptions& d) { d.txtDate->setText("01.02.2027"); },
             [](const ReportRequest& r) { return r.sDate == "01.02.2027"; }},
            {"vector pictures", [](frmReportOptions& d) { d.optMetafile->setChecked(true); },
             [](const ReportRequest& r) { return r.ImageType == "Metafile"; }},
        };
        for (const Case& c : cases) {
            PortalScenario portal;
            // The default case expects "A4_Portrait", which comes from the default printer; a
            // printer left in the settings could change it.
            quarnel::files::ProgramPrintSettings() = {};
            WriteFile(portal.Template("Default.rpt"), TemplateText("Обща", {"А", "Б", "В"}));
            auto dialog = portal.Dialog(false);
            QVERIFY2(dialog->txtDate->isEnabled(), c.name);
            c.set(*dialog);
            dialog->cmdOK_Click();
            QVERIFY2(portal.requests.size() == 1, c.name);
            QVERIFY2(c.holds(portal.requests[0]), c.name);
            QVERIFY2(dialog->result() == QDialog::Accepted, c.name);
        }
        // The boxes follow their ticks.
        PortalScenario portal;
        auto dialog = portal.Dialog(false);
        dialog->chkDate->setChecked(false);
        dialog->chkPages->setChecked(false);
        QVERIFY(!dialog->txtDate->isEnabled());
        QVERIFY(!dialog->txtStartPage->isEnabled());
        dialog->chkColor->setChecked(true);
        // The model's flag is cleared after the box was ticked, so a true value below can only
        // have been written by the OK click.
        portal.document.Frame->ShowColorScale = false;
        dialog->cmdOK_Click();
        QVERIFY(portal.document.Frame->ShowColorScale);
    }

    void printModeMakesOnePageFromBlankWithTheTypedTitle() {
        PortalScenario portal;
        quarnel::files::ProgramPrintSettings() = {};
        // The services are filled by hand because generate has to make the real page here, where
        // the scenario's own dialog only records the request. The scenario is captured by
        // reference and outlives the dialog, which is declared after it.
        frmReportOptions::Services services;
        services.prompter = &portal.shell.prompter;
        services.templateFolder = portal.templates;
        services.programReportFolder = quarnel::platform::ProgramFolder() + "/report";
        services.printers = std::make_unique<GivenPrinters>();
        services.generate = [&portal](const ReportRequest& request) {
            portal.document.ReportGenerate(request);
        };
        frmReportOptions dialog(true, *portal.document.Frame, std::move(services),
                                portal.shell.main.get());
        // The dialog itself is not shown, so isVisible would be false for all its parts.
        // isVisibleTo tells whether a part would appear once the dialog does.
        QVERIFY(!dialog.fraTemplate->isVisibleTo(&dialog));
        QVERIFY(dialog.fraCaption->isVisibleTo(&dialog));
        QVERIFY(!dialog.cmdShowTemplate->isVisibleTo(&dialog));
        // The angle brackets check the escaping: written raw into the page, "<А>" would be read as
        // a tag and vanish from the title.
        dialog.txtCaption->setText(QString::fromUtf8("Рамка по ос <А>"));
        dialog.cmdOK_Click();

        const std::string page = (fs::path(portal.file).parent_path() / "report" /
                                  "portal.dra.p.html").string();
        QCOMPARE(portal.document.Preview().FileShown(), page);
        // The page is stored in Windows-1251, so it has to be decoded before the Cyrillic literals
        // can be found in it.
        const std::string text = quarnel::platform::DecodeText(
            Read(page).toStdString(), quarnel::platform::CodePage::Windows1251);
        QVERIFY(text.find("<h3> Рамка по ос &lt;А&gt; </h3>") != std::string::npos);
        // One first-page block and no further page block mean a single sheet, with its title, page
        // number 1 and picture all on it.
        QVERIFY(text.find("<div class='firstpage'>") != std::string::npos);
        QVERIFY(text.find("<div class='page'>") == std::string::npos);
        QVERIFY(text.find("value='1'></input></td></tr>") != std::string::npos);
        QVERIFY(fs::is_regular_file(page + "_files/IMAGE1.png"));
        QVERIFY(!fs::exists(page + "_files/IMAGE2.png"));
    }

    void theComposerTakesATemplatePathWithABlankAsOneArgument() {
        PortalScenario portal;
        WriteFile(portal.Template("Default.rpt"), TemplateText("Обща", {"А"}));
        RecordingLauncher launcher;
        auto dialog = portal.Dialog(false, &launcher);
        dialog->cmdShowTemplate_Click();
        QCOMPARE(launcher.starts.size(), std::size_t(1));
        QCOMPARE(launcher.starts[0].first,
                 quarnel::platform::ProgramFolder() + "/report/report");
        // The list has one entry although the folder "my templates" has a blank in its name; a
        // command line split at blanks would give two.
        QCOMPARE(launcher.starts[0].second,
                 std::vector<std::string>({portal.Template("Default.rpt")}));
        // A composer that cannot be started says so.
        launcher.startable = false;
        dialog->cmdShowTemplate_Click();
        QVERIFY(portal.shell.prompter.notices.back().find("не е намерена") != std::string::npos);
    }

    void theReportMenuOnAnUntitledDocument() {
        RecordingLauncher launcher;
        quarnel::shell::ShellServices services;
        services.launcher = &launcher;
        ShellFixture shell(std::move(services));
        shell.main->show();
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        // A dialog that opened would be closed at once and noticed.
        bool opened = false;
        // A modal dialog would keep trigger() from returning. The timer still fires inside the
        // dialog's own event loop, so the dialog is rejected and the test fails on opened instead
        // of hanging.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&opened] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<frmReportOptions*>(window)) {
                    opened = true;
                    dialog->reject();
                }
        });
        watch.start(10);
        for (const char* item : {"mnuFilePrint", "mnuReportGenerate"}) {
            // The whole list is compared after the click, so the notice of the previous item has
            // to go first.
            shell.prompter.notices.clear();
            document.MenuItem(item)->trigger();
            QCOMPARE(shell.prompter.notices,
                     std::vector<std::string>({"Файлът с данни не е записан!"}));
        }
        QVERIFY(!opened);
        QVERIFY(document.MenuItem("mnuFilePrint")->shortcut() == QKeySequence("Ctrl+P"));

        // "Преглед" shows the preview's page of a missing file.
        document.MenuItem("mnuReportPreview")->trigger();
        QCOMPARE(document.Preview().FileShown(),
                 quarnel::files::HtmlReport::OutputFile("Document", true));
        QVERIFY(document.Preview().Browser()->toPlainText().contains(
            QString::fromUtf8("Файлът не е намерен")));

        // "Редактор шаблони" starts the composer without a template.
        document.MenuItem("mnuReportTemplate")->trigger();
        QCOMPARE(launcher.starts.size(), std::size_t(1));
        QVERIFY(launcher.starts[0].second.empty());
    }

    // Called without the menus (as the report dialog's "Старт" calls it), the
    // report of an untitled document is refused with the menus' message and
    // writes nothing into the working folder.
    void theReportOfAnUntitledDocumentIsRefusedWhereverItIsAskedFor() {
        PortalScenario portal;
        const std::string rpt = portal.Template("portal.rpt");
        WriteFile(rpt, TemplateText("Рамка", {"Номера на възлите", "Товари", "Без номера"}));
        frmDocument& document = portal.document;
        // A new document has no file name any more, although the scenario had saved its frame; the
        // template on disk remains usable, so only the missing name can be the reason for the
        // refusal.
        document.NewDocument(1);
        QTemporaryDir working;
        const fs::path before = fs::current_path();
        // The working folder is an empty one for the time of the call, so any file written with a
        // relative path would be seen there.
        fs::current_path(working.path().toStdString());
        portal.shell.prompter.notices.clear();
        ReportRequest request;
        request.RptFile = rpt;
        request.Pages = {true, false, true};
        document.ReportGenerate(request);
        // Put back before the first check, because a failed check returns from the test at once.
        // The program would otherwise be left standing in a folder that is deleted with the test.
        fs::current_path(before);
        QCOMPARE(portal.shell.prompter.notices,
                 std::vector<std::string>({"Файлът с данни не е записан!"}));
        QVERIFY(fs::is_empty(working.path().toStdString()));
        QVERIFY(!document.Preview().isVisible());
    }
};

int RunReportTests(int argc, char** argv) {
    ReportTests tests;
    // The result is 0 when all tests passed, otherwise the number of failures, so a runner can add
    // up several test classes.
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_Report.moc"
