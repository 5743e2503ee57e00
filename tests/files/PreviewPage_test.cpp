// Files as the preview shows them: the code page of a page, the listing as
// text, a missing file, the input fields of a report, its page breaks and
// the style sheets it prints with.
#include <gtest/gtest.h>

#include <fstream>

#include "files/PreviewPage.h"
#include "platform/CodePage.h"
#include "support/TempFolder.h"

using quarnel::files::PreviewPage;
using quarnel::files::ReadPreviewPage;

namespace {

class PreviewPageTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (folder.Path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string In1251(const std::string& utf8) {
        return quarnel::platform::EncodeText(utf8, quarnel::platform::CodePage::Windows1251);
    }
    quarnel::testing::TempFolder folder;
};

} // namespace

TEST_F(PreviewPageTest, PagesAndListingsAreDecodedByTheirCodePage) {
    const struct {
        const char* name;
        std::string bytes;
        PreviewPage::Kind kind;
        const char* shown;
    } cases[] = {
        {"a.html", In1251("<meta content='text/html; charset=windows-1251'><h2>Резултати</h2>"),
         PreviewPage::Kind::Html, "<h2>Резултати</h2>"},
        // Our pages are Windows-1251 also when they name no code page.
        {"b.HTM", In1251("<h2>Опори</h2>"), PreviewPage::Kind::Html, "<h2>Опори</h2>"},
        {"c.html", "<meta charset=UTF-8><p>Опори</p>", PreviewPage::Kind::Html, "<p>Опори</p>"},
        {"frame.pra", In1251("СЪСТОЯНИЕ 1"), PreviewPage::Kind::Text, "СЪСТОЯНИЕ 1"},
    };
    for (const auto& c : cases) {
        const PreviewPage page = ReadPreviewPage(Write(c.name, c.bytes));
        EXPECT_EQ(page.kind, c.kind) << c.name;
        const std::string shown = page.kind == PreviewPage::Kind::Html ? page.Html() : page.text;
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.name << ": " << shown;
        EXPECT_EQ(page.folder, folder.Path().string() + "/");
    }
    EXPECT_EQ(ReadPreviewPage((folder.Path() / "none.html").string()).kind,
              PreviewPage::Kind::Missing);
    EXPECT_EQ(ReadPreviewPage(folder.Path().string()).kind, PreviewPage::Kind::Missing);
}

TEST_F(PreviewPageTest, InputFieldsShowTheirValuesAsLinks) {
    PreviewPage page = ReadPreviewPage(Write(
        "r.html", In1251("<td>Обект: <input name='Site' size='35' value='Къща &amp; гараж'>"
                         "</input></td><td><INPUT name=Page size=3 value=7></td>"
                         "<td><input name='Empty' value=''></td>")));
    ASSERT_EQ(page.fields.size(), 3u);
    EXPECT_EQ(page.Field(0), "Къща & гараж");
    EXPECT_EQ(page.Field(1), "7");
    EXPECT_EQ(page.Html(), "<td>Обект: <a href='field:0'>Къща &amp; гараж</a></td>"
                           "<td><a href='field:1'>7</a></td>"
                           "<td><a href='field:2'>&nbsp;&nbsp;&nbsp;</a></td>");
    // A typed value is text, never markup.
    page.SetField(0, "<b>Училище</b>");
    EXPECT_EQ(page.Field(0), "<b>Училище</b>");
    EXPECT_NE(page.Html().find("&lt;b&gt;Училище&lt;/b&gt;"), std::string::npos);
}

TEST_F(PreviewPageTest, EveryReportPageAfterTheFirstBeginsAPrintedPage) {
    const PreviewPage page = ReadPreviewPage(
        Write("p.html", "<div class='firstpage'>1</div><DIV class=\"page\">2</DIV>"
                        "<div class='pagebody'>x</div><div class='page'>3</div>"));
    EXPECT_EQ(page.Html(), "<div class='firstpage'>1</div>"
                           "<DIV class=\"page\" style='page-break-before: always'>2</DIV>"
                           "<div class='pagebody'>x</div>"
                           "<div class='page' style='page-break-before: always'>3</div>");
}

TEST_F(PreviewPageTest, PictureSizesBecomeNumbersOrSharesOfThePage) {
    const PreviewPage page = ReadPreviewPage(Write(
        "r.html", "<img src='f/qnl.gif' width='18pt' height='18pt' alt=''>"
                  "<img src= 'f/IMAGE1.png' width = '95%' border='0' alt=''>"
                  "<IMG SRC='f/IMAGE2.png' height='50%'><img src='f/logo.gif'>"));
    EXPECT_EQ(page.Html(), "<img src='f/qnl.gif' width='18' height='18'>"
                           "<img src='f/IMAGE1.png'><img src='f/IMAGE2.png'>"
                           "<img src='f/logo.gif'>");
    ASSERT_EQ(page.images.size(), 4u);
    EXPECT_EQ(page.images[0].share, 0);
    EXPECT_FALSE(page.images[1].height);
    EXPECT_DOUBLE_EQ(page.images[1].share, 0.95);
    EXPECT_TRUE(page.images[2].height);
    EXPECT_DOUBLE_EQ(page.images[2].share, 0.5);
    EXPECT_EQ(page.images[3].share, 0);
}

TEST_F(PreviewPageTest, ThePrintedPageLeavesOutTheStyleSheetsForTheScreen) {
    const PreviewPage page = ReadPreviewPage(Write(
        "s.html", "<HEAD><link rel='StyleSheet' href='f/report_print.css' media='print'>"
                  "<LINK rel='StyleSheet' href='f/report_screen.css' MEDIA='Screen'>"
                  "<link rel='StyleSheet' href='f/report_print_A4_Portrait.css' media='all'>"
                  "</HEAD><BODY>x</BODY>"));
    EXPECT_EQ(page.PrintHtml(),
              "<HEAD><link rel='StyleSheet' href='f/report_print.css' media='print'>"
              "<link rel='StyleSheet' href='f/report_print_A4_Portrait.css' media='all'>"
              "</HEAD><BODY>x</BODY>");
    // On the screen every style sheet stays.
    EXPECT_NE(page.Html().find("report_screen.css"), std::string::npos);
}
