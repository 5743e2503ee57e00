// The calculation report made from templates written here, with a window
// that records every picture asked of it: the numbering of the pictures and
// pages, the titles, the values of the template's tags with their limits,
// the result and reinforcement blocks, the failures, the fitting of the
// picture to the page, and a whole report compared byte for byte with a
// page written by hand from the report's layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "files/HtmlReport.h"
#include "files/PrintSettings.h"
#include "files/ResultModels.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "platform/ApiIEPageSetup.h"
#include "platform/CodePage.h"
#include "platform/ProgramFolder.h"
#include "support/BmpBuilder.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

using namespace quarnel;

namespace {

namespace fs = std::filesystem;
namespace qt = quarnel::testing;

constexpr int32_t kFixed = 7; // built-in support

// The model's display state when a picture was taken.
struct Picture {
    // The file and kind are kept as the report passed them, so a test can check both the numbering
    // of the names and the chosen format.
    std::string file, kind;
    int width = 0, height = 0;
    // Copied at the moment of the call, because the report goes on to change the model for the
    // next page and resets it afterwards.
    int32_t displayMode = 0, job = 0, visibleCase = 0, visiblePostCase = 0;
    uint8_t elementLabels = 0, jointLabels = 0;
    float maxOrdinate = 0, fontSize = 0;
};

// The document window of the report, recording; its pictures are small
// bitmap or SVG files.
class RecordingWindow final : public files::ReportWindow {
public:
    // Keeps a reference, so the frame must outlive the window; a test with another frame needs a
    // window of its own.
    explicit RecordingWindow(clsFrame& frame) : frame_(frame) {}

    bool ExportPicture(const std::string& file, const std::string& kind, int width, int height,
                       float) override {
        // The values go in by position and must follow the order of Picture's fields. The last
        // argument of the call is not recorded.
        pictures.push_back({file, kind, width, height, frame_.DisplayMode, frame_.Job(),
                            frame_.VisibleCase, frame_.VisiblePostCase, frame_.ElementLabels,
                            frame_.JointLabels, frame_.MaxOrdinate, fontSize});
        qt::BmpSpec bitmap;
        bitmap.width = bitmap.height = 2;
        bitmap.rows = {{0xFFFFFF, 0}, {0, 0xFFFFFF}};
        // Writes a real file, since the report goes on working with it: a bitmap is turned into a
        // PNG, so it has to be a readable image.
        std::ofstream(file, std::ios::binary)
            << (kind == "BITMAP" ? qt::MakeBmp(bitmap) : std::string("<svg/>"));
        return true;
    }
    // Counts every attempt, including the failed ones. Only a success moves the frame to job 1,
    // the stage in which results are shown, so a test can tell a reading from a mere request.
    bool ReadResults() override {
        ++resultReadings;
        if (!resultsReadable) return false;
        frame_.SetJob(1);
        return true;
    }
    // There is never design data here; the reinforcement test relies on this refusal.
    bool LoadDesignData() override { return false; }
    float FontSize() const override { return fontSize; }
    void SetFontSize(float size) override { fontSize = size; }
    // This size of 800 by 600 at 96 pixels per inch enters the numbers of the page fitting test
    // below.
    int WidthPixels() const override { return 800; }
    int HeightPixels() const override { return 600; }
    double PixelsPerInch() const override { return 96; }
    // Returns at once what the test has set; left unset, it stands for a cancelled dialog.
    std::string ChooseTemplate(const std::string& folder) override {
        dialogFolders.push_back(folder);
        return chosenTemplate;
    }
    void ProcessEvents() override {}
    void Display(const std::string& file) override { shown.push_back(file); }
    void DeSelectAll() override { frame_.DeSelectAll(); }
    void Regen() override {}

    std::vector<Picture> pictures;
    std::vector<std::string> shown, dialogFolders;
    std::string chosenTemplate;
    bool resultsReadable = false;
    int resultReadings = 0;
    // The size that the tests expect to find again after a run has changed it.
    float fontSize = 8;

private:
    clsFrame& frame_;
};

// A template of the page blocks given (each the lines between the block's
// number and "</IMAGE>"), Windows-1251 with CR LF.
std::string Template(const std::vector<std::string>& pages, bool closed = true) {
    // Put together with plain line feeds first, so that the blocks passed in can use them too; the
    // line ends and the encoding are converted once at the end.
    std::string text = "<?xml version='1.0' encoding='windows-1251'?>\n<REPORT>\n<TITLE>\nТест\n</TITLE>\n";
    // The blocks are numbered from 1, so the first string becomes block 1 and its picture IMAGE1.
    for (std::size_t i = 0; i < pages.size(); ++i)
        text += "<IMAGE>\n " + std::to_string(i + 1) + " \n" + pages[i] + "</IMAGE>\n";
    if (closed) text += "</REPORT>\n";
    std::string crlf;
    // Going byte by byte is sound in UTF-8, where the line feed is not part of any longer
    // character.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return platform::EncodeText(crlf, platform::CodePage::Windows1251);
}

// Gives the title element and puts `rest` after it, inside the same page block.
std::string Titled(const std::string& title, const std::string& rest = "") {
    return "<TITLE>\n" + title + "\n</TITLE>\n" + rest;
}

// Holds a small frame, a recording window over it and a temporary folder. A test builds template
// bytes, passes them with a request through Generate, and then looks at two things: the pictures
// the window recorded, with the model's state at each, and the lines of the written page. The
// frame and window live through the whole test, so a second run starts from the state the first
// one left. The window refers to the frame and must stay declared after it.
class HtmlReportTest : public ::testing::Test {
protected:
    HtmlReportTest() : sink_(), scope_(sink_), window(frame) {
        frame.SetStructureType(1);
        files_test::AddPortal(frame, kFixed);
        // The number of cases matters: with two of them, case 2 can be shown and case 3 cannot.
        files_test::SetCasesAndCombos(frame, {"Собствено тегло", "Полезен товар"}, {});
        // The document gets a folder of its own, apart from the template, so that the report lands
        // in w/report.
        fs::create_directories(folder.Path() / "w");
        document = folder.File("w/frame.dra");
    }

    // Generates from the template's bytes.
    std::string Generate(const std::string& bytes, files::ReportRequest request) {
        // Overrides any template named in the request. The request is a copy, so the caller's own
        // stays as it was.
        request.RptFile = folder.Write("t.rpt", bytes);
        return files::HtmlReport(frame, window, ProgramReport(), folder.File("templates"))
            .Generate(document, request);
    }

    // The report folder beside the program, which supplies the files that go with a page, such as
    // the style sheets.
    static std::string ProgramReport() { return platform::ProgramFolder() + "/report"; }

    // The written page decoded into its lines.
    std::vector<std::string> Lines(const std::string& page) const {
        const std::string text = platform::DecodeText(qt::TempFolder::Read(page),
                                                      platform::CodePage::Windows1251);
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Each pass takes the text up to the next CR LF and skips those two characters; anything
        // after the last CR LF is left out.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // The text between `before` and `after` on every line that has them, in
    // order: the page-number fields and the page titles.
    std::vector<std::string> Between(const std::string& page, const std::string& before,
                                     const std::string& after) const {
        // Takes at most one match from a line, the first one, and passes over a line where the
        // closing text is missing.
        std::vector<std::string> found;
        for (const std::string& line : Lines(page)) {
            const std::size_t start = line.find(before);
            if (start == std::string::npos) continue;
            const std::size_t from = start + before.size();
            const std::size_t end = line.find(after, from);
            if (end != std::string::npos) found.push_back(line.substr(from, end - from));
        }
        return found;
    }
    std::vector<std::string> PageNumbers(const std::string& page) const {
        // A page without a number gives an empty string here, not a missing entry.
        return Between(page, "<input name='Page' size='3' value='", "'>");
    }
    std::vector<std::string> Titles(const std::string& page) const {
        return Between(page, "<h3> ", " </h3>");
    }
    std::vector<std::string> PictureNames() const {
        std::vector<std::string> names;
        // Without the folder, which differs from run to run.
        for (const Picture& picture : window.pictures)
            names.push_back(fs::path(picture.file).filename().string());
        return names;
    }

    qt::TempFolder folder;
    qt::RecordingMessageSink sink_;
    Global::ScopedMessageSink scope_;
    clsFrame frame;
    RecordingWindow window;
    std::string document;
};

files::ReportRequest Request(bool frontPage, int32_t page, std::vector<bool> pages,
                             std::string title = "") {
    files::ReportRequest request;
    request.FrontPage = frontPage;
    request.Page = page;
    request.Pages = std::move(pages);
    request.Title = std::move(title);
    // With this type the pictures get the extension svg; the test of the whole report asks for
    // "Bitmap" instead.
    request.ImageType = "Metafile";
    // A fixed date keeps the written page the same on any day.
    request.sDate = "17.12.2026";
    return request;
}

TEST_F(HtmlReportTest, NumbersPicturesByBlockAndPagesByFrontPageAndFirstNumber) {
    const std::string three = Template({Titled("A"), Titled("B"), Titled("C")});
    struct Case {
        const char* name;
        files::ReportRequest request;
        std::vector<std::string> pictures, numbers, titles;
    };
    // Without a front page block n gets the number Page + n - 1: from 5, blocks 2 and 3 are 6 and
    // 7. A front page takes Page itself and moves the blocks up by one. Blocks left out still
    // count, so block 3 stays 4 in the first row. The front page has a number field but no title,
    // hence one title fewer than numbers.
    const Case cases[] = {
        // Blocks 1 and 3 of 3: the front page is 1, block n is page n + 1.
        {"first and third, front page, from 1",
         Request(true, 1, {true, false, true}),
         {"IMAGE1.svg", "IMAGE3.svg"},
         {"1", "2", "4"},
         {"A<BR>", "C<BR>"}},
        // Without a front page block n is page n.
        {"no front page, from 1", Request(false, 1, {true, true, true}),
         {"IMAGE1.svg", "IMAGE2.svg", "IMAGE3.svg"}, {"1", "2", "3"},
         {"A<BR>", "B<BR>", "C<BR>"}},
        {"no numbers", Request(true, -1, {true, true, true}),
         {"IMAGE1.svg", "IMAGE2.svg", "IMAGE3.svg"}, {"", "", "", ""},
         {"A<BR>", "B<BR>", "C<BR>"}},
        // Page 0: an unnumbered front page, the blocks numbered by position.
        {"front page, from 0", Request(true, 0, {true, true, true}),
         {"IMAGE1.svg", "IMAGE2.svg", "IMAGE3.svg"}, {"", "1", "2", "3"},
         {"A<BR>", "B<BR>", "C<BR>"}},
        {"one title for all", Request(false, 5, {false, true, true}, "Рамка <1>"),
         {"IMAGE2.svg", "IMAGE3.svg"}, {"6", "7"}, {"Рамка &lt;1&gt;", "Рамка &lt;1&gt;"}},
        // A block beyond the entries of Pages is not produced.
        {"fewer entries than blocks", Request(false, 1, {true}), {"IMAGE1.svg"}, {"1"},
         {"A<BR>"}},
        {"nothing chosen", Request(true, 1, {false, false, false}), {}, {"1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is shared by the cases and would otherwise still list the pictures of the one
        // before.
        window.pictures.clear();
        const std::string page = Generate(three, c.request);
        EXPECT_EQ(PictureNames(), c.pictures);
        EXPECT_EQ(PageNumbers(page), c.numbers);
        EXPECT_EQ(Titles(page), c.titles);
        // The closing tag is written even when no block is chosen; a run stopped by an error ends
        // differently.
        EXPECT_EQ(Lines(page).back(), "</HTML>");
    }
}

TEST_F(HtmlReportTest, APageWithoutTitleRepeatsTheOneBeforeIt) {
    // The second block has no title and borrows the first one's, while its other tags are still
    // its own.
    const std::string page =
        Generate(Template({Titled("Първа", "<JOINTS>\n 2 \n</JOINTS>\n"), "<JOINTS>\n 1 \n</JOINTS>\n",
                           Titled("Ред 1\nРед 2")}),
                 Request(true, 1, {true, true, true}));
    // Each line of a template title ends in its own break, so two lines give "Ред 1<BR>Ред 2<BR>".
    EXPECT_EQ(Titles(page),
              (std::vector<std::string>{"Първа<BR>", "Първа<BR>", "Ред 1<BR>Ред 2<BR>"}));
}

TEST_F(HtmlReportTest, TagValuesTakeTheirLimits) {
    struct Case {
        const char* name;
        std::string block;
        // The value seen by the picture.
        float Picture::*real;
        // Exactly one of the two member pointers is set in a row; it names the field of the
        // picture to compare.
        uint8_t Picture::*whole;
        float expected;
    };
    frame.ElementLabels = 3;
    frame.VisibleCase = 1;
    // The text size is drawn to the nearer limit, 2 or 72. Labels behave in another way: 5 on a
    // frame turns them off, whereas 14 for elements and 5 for joints are passed over and leave the
    // 3 set before the run.
    const Case cases[] = {
        {"font 1 is 2", "<FONT>\n 1 \n</FONT>\n", &Picture::fontSize, nullptr, 2},
        {"font 200 is 72", "<FONT>\n200\n</FONT>\n", &Picture::fontSize, nullptr, 72},
        {"font 12", "<FONT>\n 12 \n</FONT>\n", &Picture::fontSize, nullptr, 12},
        // Plate labels (5, 6) belong to grillages.
        {"elements 5 on a frame", "<ELEMENTS>\n 5 \n</ELEMENTS>\n", nullptr,
         &Picture::elementLabels, 0},
        {"elements 14 unchanged", "<ELEMENTS>\n 14 \n</ELEMENTS>\n", nullptr,
         &Picture::elementLabels, 3},
        {"elements 13", "<ELEMENTS>\n 13 \n</ELEMENTS>\n", nullptr, &Picture::elementLabels,
         13},
        {"joints 5 unchanged", "<JOINTS>\n 5 \n</JOINTS>\n", nullptr, &Picture::jointLabels, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.pictures.clear();
        // Set again for every case, since a run can change them, and "unchanged" is seen only
        // against a known value.
        frame.ElementLabels = 3;
        frame.JointLabels = 3;
        Generate(Template({Titled("A", c.block)}), Request(false, 1, {true}));
        ASSERT_EQ(window.pictures.size(), 1u);
        const Picture& seen = window.pictures.front();
        // The labels are bytes and the text size is a float; converting lets one expectation serve
        // both.
        EXPECT_EQ(c.real ? seen.*c.real : float(seen.*c.whole), c.expected);
    }
    // The view's text size is back after the run.
    EXPECT_EQ(window.fontSize, 8);
}

TEST_F(HtmlReportTest, ALoadCaseAboveTheCasesLeavesTheVisibleCase) {
    frame.VisibleCase = 1;
    // The second block asks for case 2, which exists, to show that the tag works and that only the
    // number 3 was passed over.
    Generate(Template({"<LOADS>\n<CASE>\n 3 \n</CASE>\n</LOADS>\n",
                       "<LOADS>\n<CASE>\n 2 \n</CASE>\n</LOADS>\n"}),
             Request(false, 1, {true, true}));
    ASSERT_EQ(window.pictures.size(), 2u);
    EXPECT_EQ(window.pictures[0].visibleCase, 1); // two cases: 3 is none of them
    EXPECT_EQ(window.pictures[1].visibleCase, 2);
}

TEST_F(HtmlReportTest, AValueOutOfRangeStopsTheReportWithThePagesBeforeIt) {
    // 300 is not drawn to the limit of 72 as 200 is: it raises error 6 and ends the run, so block
    // C is not reached.
    const std::string page = Generate(Template({Titled("A"), "<FONT>\n300\n</FONT>\n", Titled("C")}),
                                      Request(true, 1, {true, true, true}));
    EXPECT_EQ(window.pictures.size(), 1u);
    EXPECT_TRUE(sink_.Listed("6: Overflow")) << sink_.list.front();
    const std::vector<std::string> lines = Lines(page);
    EXPECT_EQ(lines.back(), "</div>"); // the first picture page, no </BODY>
    // The unfinished page is still shown, with the pages made before the error.
    EXPECT_EQ(window.shown, std::vector<std::string>{page});
    // The text size is put back even when the run ends in an error.
    EXPECT_EQ(window.fontSize, 8);

    // Text where a number belongs is a type mismatch.
    sink_.list.clear();
    // The word stands where a joint label number is expected.
    Generate(Template({"<JOINTS>\nдва\n</JOINTS>\n"}), Request(true, 1, {true}));
    EXPECT_TRUE(sink_.Listed("13: Type mismatch"));
}

TEST_F(HtmlReportTest, ResultsThatCannotBeReadLeaveThePictureWithoutDiagrams) {
    frame.MaxOrdinate = 0.75f;
    // The window's results are not readable here, so the block's type 3, case 1 and scale 2 must
    // all stay without effect.
    Generate(Template({"<RESULTS>\n 3 \n<CASE>\n1\n</CASE>\n<SCALE>\n2\n</SCALE>\n</RESULTS>\n"}),
             Request(false, 1, {true}));
    ASSERT_EQ(window.pictures.size(), 1u);
    EXPECT_EQ(window.resultReadings, 1);
    EXPECT_EQ(window.pictures[0].displayMode, 0);
    EXPECT_EQ(window.pictures[0].job, 0);
    EXPECT_EQ(window.pictures[0].maxOrdinate, 0.75f); // the block was not applied
    EXPECT_EQ(frame.Job(), 0);
}

TEST_F(HtmlReportTest, AResultsBlockWithoutScaleKeepsTheScaleBefore) {
    frame.MaxOrdinate = 0.75f;
    window.resultsReadable = true;
    // Left open before the closing tag, so that a scale can be added to it for the second page.
    const std::string block = "<RESULTS>\n 2 \n<CASE>\n1\n</CASE>\n";
    // The scale is written with a decimal comma: "1,5" is read as 1.5.
    Generate(Template({block + "</RESULTS>\n", block + "<SCALE>\n1,5\n</SCALE>\n</RESULTS>\n",
                       block + "</RESULTS>\n", Titled("no results")}),
             Request(false, 1, {true, true, true, true}));
    ASSERT_EQ(window.pictures.size(), 4u);
    EXPECT_EQ(window.resultReadings, 1); // read once, then in the post-processor
    EXPECT_EQ(window.pictures[0].maxOrdinate, 0.75f);
    // The scale set by the second page carries over to the third, which names none.
    EXPECT_EQ(window.pictures[1].maxOrdinate, 1.5f);
    EXPECT_EQ(window.pictures[2].maxOrdinate, 1.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window.pictures[i].displayMode, 2);
        EXPECT_EQ(window.pictures[i].visiblePostCase, 1);
    }
    EXPECT_EQ(window.pictures[3].displayMode, 0); // reset after each page
    // Without a front page the stage stays.
    EXPECT_EQ(frame.Job(), 1);
}

TEST_F(HtmlReportTest, AReportWithFrontPageEndsInThePreProcessor) {
    window.resultsReadable = true;
    Generate(Template({"<RESULTS>\n 3 \n<CASE>\n1\n</CASE>\n</RESULTS>\n"}),
             Request(true, 1, {true}));
    // Job 1 at the time of the picture, then 0 after the run: the return comes once the pages are
    // done.
    ASSERT_EQ(window.pictures.size(), 1u);
    EXPECT_EQ(window.pictures[0].job, 1);
    EXPECT_EQ(frame.Job(), 0);
}

TEST_F(HtmlReportTest, ReinforcementWithoutDesignDataReturnsToThePreProcessor) {
    // The window refuses design data, so the block is given up, but the picture itself is still
    // made.
    Generate(Template({"<REINFORCEMENT>\n 1 \n<SELECTION>\n 1 \n</SELECTION>\n</REINFORCEMENT>\n"}),
             Request(false, 1, {true}));
    ASSERT_EQ(window.pictures.size(), 1u);
    EXPECT_EQ(window.pictures[0].job, 0);
    EXPECT_EQ(frame.Job(), 0);
    // The block asks for a selection, which must not stay switched on after it was given up.
    EXPECT_FALSE(frame.ShowSelection);
}

TEST_F(HtmlReportTest, NoTemplateOrNoReportLineWritesAndShowsNothing) {
    // The dialog cancelled: nothing at all.
    files::ReportRequest request = Request(true, 1, {true});
    request.RptFile = folder.File("missing.rpt");
    // Called directly, as Generate would write a template and put its name into the request.
    const std::string none =
        files::HtmlReport(frame, window, ProgramReport(), folder.File("templates"))
            .Generate(document, request);
    EXPECT_EQ(none, "");
    // The missing file leads to one question, which starts in the templates folder given to the
    // report.
    EXPECT_EQ(window.dialogFolders, std::vector<std::string>{folder.File("templates")});
    // A file without "<REPORT>": the run ends before a page was named.
    EXPECT_EQ(Generate("<IMAGE>\r\n 1 \r\n</IMAGE>\r\n", request), "");
    EXPECT_TRUE(window.shown.empty());
    // The run ends before the report folder is created.
    EXPECT_FALSE(fs::exists(folder.Path() / "w" / "report"));
}

TEST_F(HtmlReportTest, APageThatCannotBeWrittenIsReportedAsOpenElsewhere) {
    const std::string page = files::HtmlReport::OutputFile(document, true);
    // The name is taken by a folder, so opening the page for writing fails.
    fs::create_directories(page); // a folder where the page belongs
    Generate(Template({Titled("A")}), Request(true, 1, {true}));
    EXPECT_TRUE(sink_.Listed(
        "70: Грешка! файлът е отворен с друго приложение. Затворете и опитайте пак."));
    // The page is opened before the first picture is asked for, so the failure costs no drawing.
    EXPECT_TRUE(window.pictures.empty());
}

TEST_F(HtmlReportTest, TheRunSetsThePrintedPageOfItsPaper) {
    files::ReportRequest request = Request(false, 1, {true});
    request.PageSize = "A3_Landscape";
    Generate(Template({Titled("A")}), request);
    // A reference to the program's own margins: after the second run it shows the new values
    // without being fetched again.
    const platform::PageMargins& margins = platform::ProgramPageMargins();
    EXPECT_EQ(margins.bottom, 15);
    EXPECT_EQ(margins.left, 15);
    EXPECT_EQ(margins.top, 20);
    EXPECT_EQ(margins.right, 15);
    // Paper size 8 goes with A3 and 9 with A4; orientation 2 is landscape.
    EXPECT_EQ(files::ProgramPrintSettings().PaperSize, 8);
    EXPECT_EQ(files::ProgramPrintSettings().Orientation, 2);
    request.PageSize = "A4_Portrait";
    Generate(Template({Titled("A")}), request);
    EXPECT_EQ(margins.left, 20);
    EXPECT_EQ(margins.top, 15);
    EXPECT_EQ(files::ProgramPrintSettings().PaperSize, 9);
}

TEST_F(HtmlReportTest, FitsAWideModelToTheWidthOfThePage) {
    // Joints at (0, 0) and (19.6, 1.6) with the margin m = PictureScale +
    // 0.1 = 0.2 on every side: a box of 20 by 2, ten times as wide as high.
    clsFrame wide;
    wide.SetStructureType(1);
    wide.PictureScale = 0.1f; // margin m = 0.1 + 0.1 = 0.2
    files_test::AddJoint(wide, 0, 0);
    files_test::AddJoint(wide, 19.6f, 1.6f); // box 20 by 2
    RecordingWindow screen(wide);
    // Asks for a fit into 170 by 220 mm, with every length doubled by the last argument.
    const files::PictureFit fit = files::FitPictureSize(wide, screen, 170, 220, 2.0f);
    // 170 mm at 96 dpi, doubled: 170 / 25.4 * 96 * 2 = 1285.04 pixels.
    EXPECT_NEAR(fit.Width, 1285.04f, 0.01f);
    EXPECT_EQ(fit.Side, "width");
    // The model is flatter than 1 : 4, so the picture is a quarter as high.
    EXPECT_NEAR(fit.Height, fit.Width / 4, 0.01f);
    // Text scale: 2 × max(1285.04 / 800, 321.26 / 600).
    EXPECT_NEAR(fit.Scale, 2 * 1285.04f / 800, 0.001f);

    // A tall model fills the height: 220 mm is 1662.99 pixels.
    clsFrame tall;
    tall.SetStructureType(1);
    tall.PictureScale = 0.1f;
    files_test::AddJoint(tall, 0, 0);
    files_test::AddJoint(tall, 1.6f, 19.6f);
    RecordingWindow other(tall);
    const files::PictureFit high = files::FitPictureSize(tall, other, 170, 220, 2.0f);
    EXPECT_EQ(high.Side, "height");
    EXPECT_NEAR(high.Height, 1662.99f, 0.01f);
    // The same limit of 1 : 4 seen from the other side: the width is a quarter of 1662.99, about
    // 415.75.
    EXPECT_NEAR(high.Width, high.Height / 4, 0.01f);
}

TEST_F(HtmlReportTest, WritesTheHandMadeReport) {
    // These texts hold tags and an apostrophe, so that the comparison also covers how such
    // characters are written into the page.
    frame.Obect = "Склад <b>Б</b>";
    frame.Podobect = "Хале на O'Neil";
    frame.Shifur = "К-7";
    frame.Zadacha = "Статика";
    frame.Data = "Иванов";
    frame.KTK = "Петров";
    files::ReportRequest request = Request(true, 1, {true});
    request.ImageType = "Bitmap";
    const std::string page =
        Generate(Template({Titled("Схема на <рамката>", "<JOINTS>\n 2 \n</JOINTS>\n")}), request);
    // Checked first, as the comparison below reads the file of this name.
    ASSERT_EQ(page, folder.File("w/report/frame.dra.r.html"));

    std::string expected = files_test::Fixture("../report/frame.dra.r.html");
    // Stands in the fixture for the document's folder, which is a new temporary one in each run.
    const std::string marker = "@FOLDER@";
    // Searches from the start after every replacement, so the loop ends only because the folder's
    // path does not contain the marker itself.
    for (std::size_t at; (at = expected.find(marker)) != std::string::npos;)
        expected.replace(at, marker.size(), folder.File("w"));
    EXPECT_EQ(qt::TempFolder::Read(page), expected);

    const fs::path media = folder.Path() / "w" / "report" / "frame.dra.r.html_files";
    for (const char* name : {"report_print_A4_Portrait.css", "report_screen_A4_Portrait.css",
                             "qnl.gif", "IMAGE1.png"})
        EXPECT_TRUE(fs::is_regular_file(media / name)) << name;
    // The window wrote a bitmap, but only the PNG made from it may remain beside the page.
    EXPECT_FALSE(fs::exists(media / "IMAGE1.bmp"));
    EXPECT_EQ(window.pictures.at(0).kind, "BITMAP");
    EXPECT_EQ(window.shown, std::vector<std::string>{page});
}

} // namespace
