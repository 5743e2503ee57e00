// The report template file: its frame around the page blocks, and reading a
// template by the rules every reader of the composer follows.
#include "report/ReportTemplate.h"

#include <gtest/gtest.h>

#include "PageText.h"

using namespace quarnel::report;
using quarnel::report::test::FileLines;

namespace {

const char* const Declaration = "<?xml version='1.0' encoding='windows-1251'?>";

TEST(ReportTemplate, WithoutPagesIsTheFrameAlone) {
    EXPECT_EQ(TemplateBytes("Записка", {}),
              FileLines({Declaration, "<REPORT>", "<TITLE>", "Записка", "</TITLE>", "</REPORT>"}));
}

TEST(ReportTemplate, WritesThePageBlocksInTheOrderGiven) {
    const std::vector<std::vector<std::string>> pages = {
        {"<IMAGE>", " 2 ", "<TITLE>", "Б", "</TITLE>", "</IMAGE>"},
        {"<IMAGE>", " 1 ", "<TITLE>", "А", "</TITLE>", "</IMAGE>"}};
    EXPECT_EQ(TemplateBytes("Т", pages),
              FileLines({Declaration, "<REPORT>", "<TITLE>", "Т", "</TITLE>", "<IMAGE>", " 2 ",
                         "<TITLE>", "Б", "</TITLE>", "</IMAGE>", "<IMAGE>", " 1 ", "<TITLE>", "А",
                         "</TITLE>", "</IMAGE>", "</REPORT>"}));
}

TEST(ReportTemplate, ReadsTitleAndPagesAfterTheReportLine) {
    const std::string file =
        FileLines({"<TITLE>", "не е заглавие", "<IMAGE>", "</IMAGE>", Declaration, "<REPORT>",
                   "ненужно", "<TITLE>",       "Рамка ",  "по ос А",  "</TITLE>",  "<IMAGE>",
                   " 9 ",     "<TITLE>",       "Моменти", "</TITLE>", "</IMAGE>",  "</REPORT>",
                   "<IMAGE>", " 4 ",           "<TITLE>", "Край"});
    const TemplateContent content = ReadTemplate(file);
    EXPECT_TRUE(content.hasReport);
    EXPECT_EQ(content.title, "Рамка по ос А");
    ASSERT_EQ(content.pages.size(), 2u);
    EXPECT_EQ(
        content.pages[0].lines,
        (std::vector<std::string>{"<IMAGE>", " 9 ", "<TITLE>", "Моменти", "</TITLE>", "</IMAGE>"}));
    EXPECT_TRUE(content.pages[0].complete);
    // A block cut short by the end of the file runs to the end.
    EXPECT_EQ(content.pages[1].lines,
              (std::vector<std::string>{"<IMAGE>", " 4 ", "<TITLE>", "Край"}));
    EXPECT_FALSE(content.pages[1].complete);
}

TEST(ReportTemplate, WithoutAReportLineHoldsNothing) {
    const TemplateContent content =
        ReadTemplate(FileLines({"<TITLE>", "Т", "</TITLE>", "<IMAGE>", " 1 ", "</IMAGE>"}));
    EXPECT_FALSE(content.hasReport);
    EXPECT_EQ(content.title, "");
    EXPECT_TRUE(content.pages.empty());
}

TEST(ReportTemplate, ReadsWhatItWrites) {
    const std::vector<std::vector<std::string>> pages = {
        {"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "</IMAGE>"}};
    const TemplateContent content = ReadTemplate(TemplateBytes("Стандартна записка", pages));
    EXPECT_EQ(content.title, "Стандартна записка");
    ASSERT_EQ(content.pages.size(), 1u);
    EXPECT_EQ(content.pages[0].lines, pages[0]);
}

} // namespace
