// The page file of the report composer: hand-made page files read and
// written again byte for byte, the rules by which the dialog's state is
// written (sizes clamped, sections left out, the loads off form), the
// messages of values out of range, and a page that is refused or cannot be
// written leaving the previous page file as it was.
#include "report/ReportPageFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PageText.h"
#include "support/TempFolder.h"

using namespace quarnel;
using namespace quarnel::report;
using quarnel::report::test::FileLines;

namespace {

struct RoundTrip {
    const char* name;
    long pageNumber;
    char separator;
    std::string file;
};

// Every section in its written order; the loads in their off form; each
// selection option; displacements with a component; the fractional scale
// with either separator; a page with nothing chosen.
const RoundTrip RoundTrips[] = {
    {"LoadsAndResults", 3, ',',
     FileLines({"<IMAGE>",
                " 3 ",
                "<TITLE>",
                "Моменти от вертикален товар",
                "</TITLE>",
                "<SELECT>",
                "NOT TYP=2 AND SEC=5",
                "</SELECT>",
                "<JOINTS>",
                " 2 ",
                "</JOINTS>",
                "<ELEMENTS>",
                " 6 ",
                "</ELEMENTS>",
                "<LOADS>",
                "<CASE>",
                "3",
                "</CASE>",
                "<TYPE>",
                "DTJ",
                "</TYPE>",
                "<DIRECTION>",
                "XZT",
                "</DIRECTION>",
                "<VALUES>",
                " 1 ",
                "</VALUES>",
                "<AVERAGE>",
                " 0 ",
                "</AVERAGE>",
                "</LOADS>",
                "<SYMBOLS>",
                "150",
                "</SYMBOLS>",
                "<FONT>",
                "10",
                "</FONT>",
                "<RESULTS>",
                " 3 ",
                "<CASE>",
                "2",
                "</CASE>",
                "<VALUES>",
                " 1 ",
                "</VALUES>",
                "<UNIT>",
                " 0 ",
                "</UNIT>",
                "<SELECTION>",
                " 1 ",
                "</SELECTION>",
                "<SCALE>",
                " 1,5 ",
                "</SCALE>",
                "</RESULTS>",
                "</IMAGE>"})},
    {"EveryLoadLetter", 4, '.',
     FileLines({"<IMAGE>", " 4 ", "<TITLE>", "Товари", "</TITLE>", "<LOADS>", "<CASE>", "12",
                "</CASE>", "<TYPE>", "DCTAEJ", "</TYPE>", "<DIRECTION>", "XYZT", "</DIRECTION>",
                "</LOADS>", "</IMAGE>"})},
    {"LoadsOffAndReinforcement", 12, ',',
     FileLines({"<IMAGE>",     " 12 ",    "<TITLE>",      "Армировка долу",   "</TITLE>",
                "<SELECT>",    "ALL",     "</SELECT>",    "<LOADS>",          "<CASE>",
                "0",           "</CASE>", "</LOADS>",     "<REINFORCEMENT>",  " 1 ",
                "<SELECTION>", " 1 ",     "</SELECTION>", "</REINFORCEMENT>", "</IMAGE>"})},
    // The reinforcement section's own selection box, unticked.
    {"ReinforcementSelectionOff", 7, '.',
     FileLines({"<IMAGE>", " 7 ", "<TITLE>", "Армировка горе", "</TITLE>", "<REINFORCEMENT>",
                " 2 ", "<SELECTION>", " 0 ", "</SELECTION>", "</REINFORCEMENT>", "</IMAGE>"})},
    {"DisplacementComponentY", 5, '.',
     FileLines({"<IMAGE>",   " 5 ",         "<TITLE>",   "Премествания", "</TITLE>", "<SELECT>",
                "NONE",      "</SELECT>",   "<RESULTS>", " 1 ",          "<VALUES>", " 2 ",
                "</VALUES>", "<SELECTION>", " 1 ",       "</SELECTION>", "<SCALE>",  " .5 ",
                "</SCALE>",  "</RESULTS>",  "</IMAGE>"})},
    {"CriteriaChosenNoneTyped", 6, ',',
     FileLines(
         {"<IMAGE>", " 6 ", "<TITLE>", "", "</TITLE>", "<SELECT>", "", "</SELECT>", "</IMAGE>"})},
    {"NothingChosen", 1, ',', FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "</IMAGE>"})},
};

void PrintTo(const RoundTrip& trip, std::ostream* out) {
    *out << trip.name;
}

class PageRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PageRoundTrip, ReadsAndWritesTheFileByteForByte) {
    const RoundTrip& trip = GetParam();
    ReportPage page;
    const PageReading reading = ReadPageBlock(trip.file, page, trip.separator);
    EXPECT_TRUE(reading.messages.empty());
    EXPECT_FALSE(reading.failure.has_value());
    EXPECT_EQ(PageBlock(page, trip.pageNumber, trip.separator), trip.file);
}

INSTANTIATE_TEST_SUITE_P(HandMadePages, PageRoundTrip, ::testing::ValuesIn(RoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageFile, IsWindows1251WithCrLf) {
    ReportPage page;
    page.heading = "Заглавие";
    // З а г л а в и е in the Windows Cyrillic page.
    EXPECT_EQ(PageBlock(page, 2, '.'),
              "<IMAGE>\r\n 2 \r\n<TITLE>\r\n\xC7\xE0\xE3\xEB\xE0\xE2\xE8\xE5\r\n</TITLE>\r\n"
              "</IMAGE>\r\n");
}

TEST(PageFile, ReadsTheSectionsWhatTheyMean) {
    ReportPage page;
    ASSERT_FALSE(ReadPageBlock(RoundTrips[0].file, page, ',').failure);
    EXPECT_EQ(page.heading, "Моменти от вертикален товар");
    EXPECT_EQ(page.selection, BoxState::Checked);
    EXPECT_EQ(page.option, SelectionOption::Some);
    EXPECT_EQ(page.jointLabels, 2);
    EXPECT_EQ(page.elementLabels, 6);
    EXPECT_EQ(page.loads, BoxState::Checked);
    using enum BoxState;
    EXPECT_EQ(page.loadTypes,
              (std::array{Checked, Unchecked, Checked, Unchecked, Unchecked, Checked}));
    EXPECT_EQ(page.directions, (std::array{Checked, Unchecked, Checked, Checked}));
    EXPECT_EQ(page.loadValues, Checked);
    EXPECT_EQ(page.average, Unchecked);
    EXPECT_EQ(page.Results(), Checked);
    EXPECT_EQ(page.Reinforcement(), Unchecked);
    EXPECT_EQ(page.resultKind, 3);
    EXPECT_EQ(page.diagramValues, Checked);
    EXPECT_EQ(page.perMeter, Unchecked);
}

TEST(PageFile, ReadsSectionsInAnyOrderWithBlanksAroundNumbers) {
    ReportPage page;
    const PageReading reading = ReadPageBlock(
        FileLines({"<IMAGE>", " 8 ",       "<FONT>",  "  14",  "</FONT>",  "<LOADS>",  "<VALUES>",
                   " True ",  "</VALUES>", "<CASE>",  " 2 ",   "</CASE>",  "</LOADS>", "<JOINTS>",
                   "3   ",    "</JOINTS>", "<TITLE>", "Опори", "</TITLE>", "</IMAGE>"}),
        page, '.');
    EXPECT_TRUE(reading.messages.empty());
    EXPECT_FALSE(reading.failure);
    // Written again in the order of the dialog.
    EXPECT_EQ(PageBlock(page, 8, '.'),
              FileLines({"<IMAGE>",   " 8 ",      "<TITLE>", "Опори", "</TITLE>", "<JOINTS>", " 3 ",
                         "</JOINTS>", "<LOADS>",  "<CASE>",  "2",     "</CASE>",  "<VALUES>", " 1 ",
                         "</VALUES>", "</LOADS>", "<FONT>",  "14",    "</FONT>",  "</IMAGE>"}));
}

TEST(PageFile, WritesATwoLineHeadingAsTwoLinesAndReadsItJoined) {
    ReportPage page;
    page.heading = "Рамка по ос 1\nОгъващи моменти";
    const std::string file = FileLines(
        {"<IMAGE>", " 7 ", "<TITLE>", "Рамка по ос 1", "Огъващи моменти", "</TITLE>", "</IMAGE>"});
    EXPECT_EQ(PageBlock(page, 7, '.'), file);
    ReportPage read;
    ReadPageBlock(file, read, '.');
    EXPECT_EQ(read.heading, "Рамка по ос 1Огъващи моменти");
}

TEST(PageFile, ClampsTheTextSizeAndReadsOnlyTheInnerSizesBack) {
    // The size as typed, and the number written.
    const std::pair<const char*, const char*> sizes[] = {
        {"100", "72"}, {"1", "2"}, {"кегел", "2"}, {"9,6", "10"}, {"72", "72"}};
    for (const auto& [typed, written] : sizes) {
        ReportPage page;
        page.textSize = typed;
        EXPECT_EQ(PageBlock(page, 1, '.'), FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>",
                                                      "<FONT>", written, "</FONT>", "</IMAGE>"}))
            << typed;
    }
    // 2 and 72 are the limits the writer puts; only sizes inside them are read.
    for (const char* size : {"72", "2", "3", "71"}) {
        ReportPage page;
        ReadPageBlock(FileLines({"<IMAGE>", " 1 ", "<FONT>", size, "</FONT>", "</IMAGE>"}), page,
                      '.');
        const bool inside = std::string(size) == "3" || std::string(size) == "71";
        EXPECT_EQ(page.textSize, inside ? size : "") << size;
    }
}

TEST(PageFile, LoadsCheckedWithoutACaseReadBackUnchecked) {
    ReportPage page;
    page.loads = BoxState::Checked;
    page.directions[1] = BoxState::Checked;
    const std::string file =
        FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "<LOADS>", "<DIRECTION>", "Y",
                   "</DIRECTION>", "</LOADS>", "</IMAGE>"});
    EXPECT_EQ(PageBlock(page, 1, '.'), file);
    ReportPage read;
    ReadPageBlock(file, read, '.');
    EXPECT_EQ(read.loads, BoxState::Unchecked);
    EXPECT_EQ(read.directions[1], BoxState::Checked);
    EXPECT_EQ(read.directions[0], BoxState::Unchecked);
}

TEST(PageFile, GrayedLoadsWriteNothingAndUncheckedLoadsTheOffForm) {
    ReportPage page;
    page.loadCase = "4";
    page.loadTypes.fill(BoxState::Checked);
    EXPECT_EQ(PageBlock(page, 1, '.'),
              FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "</IMAGE>"}));
    page.loads = BoxState::Unchecked;
    EXPECT_EQ(PageBlock(page, 1, '.'),
              FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "<LOADS>", "<CASE>", "0",
                         "</CASE>", "</LOADS>", "</IMAGE>"}));
}

TEST(PageFile, UncheckedDiagramValuesWriteZeroAndReadBackGrayed) {
    ReportPage page;
    page.SetResults(BoxState::Checked);
    page.resultKind = 4; // normal forces
    page.diagramValues = BoxState::Unchecked;
    const std::string file =
        FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "<RESULTS>", " 4 ", "<VALUES>",
                   " 0 ", "</VALUES>", "</RESULTS>", "</IMAGE>"});
    EXPECT_EQ(PageBlock(page, 1, '.'), file);
    ReportPage read;
    ReadPageBlock(file, read, '.');
    EXPECT_EQ(read.Results(), BoxState::Checked);
    EXPECT_EQ(read.resultKind, 4);
    EXPECT_EQ(read.diagramValues, BoxState::Grayed);
}

TEST(PageFile, ResultsWithoutAKindWriteNoSection) {
    for (int kind : {-1, 0}) {
        ReportPage page;
        page.SetResults(BoxState::Checked);
        page.resultKind = kind;
        page.resultsRow = "3";
        EXPECT_EQ(PageBlock(page, 1, '.'),
                  FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "</IMAGE>"}));
    }
}

TEST(PageFile, GivesTheMessageOfEachValueOutOfRange) {
    struct Case {
        std::string file;
        const char* message;
    };
    const Case cases[] = {
        {FileLines({"<IMAGE>", " 1 ", "<JOINTS>", " 7 ", "</JOINTS>", "</IMAGE>"}),
         "Недопустима стойност за възли."},
        {FileLines({"<IMAGE>", " 1 ", "<JOINTS>", "-1 ", "</JOINTS>", "</IMAGE>"}),
         "Недопустима стойност за възли."},
        {FileLines({"<IMAGE>", " 1 ", "<ELEMENTS>", " 9 ", "</ELEMENTS>", "</IMAGE>"}),
         "Недопустима стойност за \x65лементи."}, // a Latin "e", as the users know it
        {FileLines({"<IMAGE>", " 1 ", "<REINFORCEMENT>", " 6 ", "</REINFORCEMENT>", "</IMAGE>"}),
         "Недопустима стойност за армировки."},
    };
    for (const Case& c : cases) {
        ReportPage page;
        page.jointLabels = 2; // an earlier choice is taken away
        page.elementLabels = 3;
        const PageReading reading = ReadPageBlock(c.file, page, '.');
        EXPECT_EQ(reading.messages, std::vector<std::string>{c.message});
        EXPECT_FALSE(reading.failure);
        EXPECT_EQ(page.Reinforcement(), BoxState::Grayed);
        if (c.file.find("JOINTS") != std::string::npos) {
            EXPECT_EQ(page.jointLabels, -1);
        }
        if (c.file.find("ELEMENTS") != std::string::npos) {
            EXPECT_EQ(page.elementLabels, -1);
        }
    }
}

TEST(PageFile, IgnoresAResultsKindOutOfRangeWithItsSection) {
    for (const char* kind : {" 6 ", " 0 ", "-2 "}) {
        ReportPage page;
        const PageReading reading = ReadPageBlock(
            FileLines({"<IMAGE>", " 1 ", "<RESULTS>", kind, "<CASE>", "4", "</CASE>", "<VALUES>",
                       " 1 ", "</VALUES>", "</RESULTS>", "<FONT>", "12", "</FONT>", "</IMAGE>"}),
            page, '.');
        EXPECT_TRUE(reading.messages.empty());
        EXPECT_FALSE(reading.failure);
        EXPECT_EQ(page.Results(), BoxState::Grayed) << kind;
        EXPECT_EQ(page.resultKind, -1);
        EXPECT_EQ(page.resultsRow, "");
        EXPECT_EQ(page.diagramValues, BoxState::Grayed);
        EXPECT_EQ(page.textSize, "12"); // reading goes on after the section
    }
}

// The component list keeps its choice while "Стойности" is off; the page
// then writes no component, 0.
TEST(PageFile, DisplacementsWithValuesOffWriteNoComponent) {
    ReportPage page;
    page.SetResults(BoxState::Checked);
    page.resultKind = 1;
    page.component = 2;
    page.diagramValues = BoxState::Unchecked;
    const std::string written = *PageBlock(page, 1, '.');
    EXPECT_NE(written.find("<VALUES>\r\n 0 \r\n</VALUES>"), std::string::npos) << written;
    page.diagramValues = BoxState::Checked;
    EXPECT_NE(PageBlock(page, 1, '.')->find("<VALUES>\r\n 3 \r\n</VALUES>"), std::string::npos);
}

TEST(PageFile, ResultsAndReinforcementExcludeEachOtherTheLaterWinning) {
    const std::string results = "<RESULTS>\r\n 2 \r\n</RESULTS>\r\n";
    const std::string reinforcement = "<REINFORCEMENT>\r\n 3 \r\n</REINFORCEMENT>\r\n";
    ReportPage page;
    ReadPageBlock("<IMAGE>\r\n 1 \r\n" + results + reinforcement + "</IMAGE>\r\n", page, '.');
    EXPECT_EQ(page.Reinforcement(), BoxState::Checked);
    EXPECT_EQ(page.Results(), BoxState::Unchecked);
    ReportPage other;
    ReadPageBlock("<IMAGE>\r\n 1 \r\n" + reinforcement + results + "</IMAGE>\r\n", other, '.');
    EXPECT_EQ(other.Results(), BoxState::Checked);
    EXPECT_EQ(other.Reinforcement(), BoxState::Unchecked);
}

// A page block with two results sections (a damaged or hand-edited file):
// the later one counts whole, so the values of an earlier section of another
// kind do not become a displacement component the page never had.
TEST(PageFile, ALaterResultsSectionTakesThePlaceOfAnEarlierOneWhole) {
    const std::string later = FileLines(
        {"<RESULTS>", " 1 ", "<CASE>", "2", "</CASE>", "</RESULTS>", "</IMAGE>"});
    ReportPage page;
    ReadPageBlock(FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "<RESULTS>", " 3 ",
                             "<CASE>", "1", "</CASE>", "<VALUES>", " 1 ", "</VALUES>", "<UNIT>",
                             " 1 ", "</UNIT>", "<SCALE>", "50", "</SCALE>", "</RESULTS>"}) +
                      later,
                  page, '.');
    EXPECT_EQ(page.resultKind, 1);
    EXPECT_EQ(page.resultsRow, "2");
    EXPECT_EQ(page.diagramValues, BoxState::Grayed);
    EXPECT_EQ(page.component, -1);
    EXPECT_EQ(page.perMeter, BoxState::Grayed);
    EXPECT_EQ(page.maxOrdinate, "");
    const std::string written = *PageBlock(page, 1, '.');
    EXPECT_EQ(written, FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>"}) + later);
    ReportPage again;
    ReadPageBlock(written, again, '.');
    EXPECT_EQ(PageBlock(again, 1, '.'), written);
}

// The same for the loads: a later section, here one the block ends in,
// takes the place of the earlier one with its types, directions and values.
TEST(PageFile, ALaterLoadsSectionTakesThePlaceOfAnEarlierOneWhole) {
    ReportPage page;
    ReadPageBlock(FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "<LOADS>", "<CASE>", "1",
                             "</CASE>", "<TYPE>", "DJ", "</TYPE>", "<DIRECTION>", "XY",
                             "</DIRECTION>", "<VALUES>", " 1 ", "</VALUES>", "</LOADS>", "<LOADS>",
                             "<CASE>", "0", "</CASE>"}),
                  page, '.');
    EXPECT_EQ(page.loads, BoxState::Grayed) << "a section without its end is not taken";
    EXPECT_EQ(page.loadTypes, ReportPage().loadTypes);
    EXPECT_EQ(page.directions, ReportPage().directions);
    EXPECT_EQ(page.loadValues, BoxState::Grayed);
    const std::string written = *PageBlock(page, 1, '.');
    EXPECT_EQ(written, FileLines({"<IMAGE>", " 1 ", "<TITLE>", "", "</TITLE>", "</IMAGE>"}));
}

TEST(PageFile, ReadersAcceptAPointOrAComma) {
    for (const char* scale : {"1.5", "1,5"}) {
        ReportPage page;
        ReadPageBlock(FileLines({"<IMAGE>", " 1 ", "<SYMBOLS>", scale, "</SYMBOLS>", "<RESULTS>",
                                 " 3 ", "<SCALE>", " 2.25 ", "</SCALE>", "</RESULTS>", "</IMAGE>"}),
                      page, ',');
        EXPECT_EQ(page.symbolScale, "1,5");
        // The largest ordinate is written again with the user's separator.
        const std::string written = *PageBlock(page, 1, ',');
        EXPECT_NE(written.find("<SCALE>\r\n 2,25 \r\n</SCALE>"), std::string::npos);
    }
}

TEST(PageFile, AFailedReadingKeepsWhatWasRead) {
    struct Case {
        std::string file;
        int number;
    };
    const Case cases[] = {
        // a truth value that is none
        {FileLines({"<IMAGE>", " 1 ", "<TITLE>", "Опори", "</TITLE>", "<LOADS>", "<VALUES>",
                    "може би", "</VALUES>", "</LOADS>", "<FONT>", "12", "</FONT>", "</IMAGE>"}),
         13},
        // a symbol scale that is no number
        {FileLines({"<IMAGE>", " 1 ", "<TITLE>", "Опори", "</TITLE>", "<SYMBOLS>", "голям",
                    "</SYMBOLS>", "<FONT>", "12", "</FONT>", "</IMAGE>"}),
         13},
        // a file that ends where a value should be
        {FileLines({"<IMAGE>", " 1 ", "<TITLE>", "Опори", "</TITLE>", "<JOINTS>"}), 62},
    };
    for (const Case& c : cases) {
        ReportPage page;
        const PageReading reading = ReadPageBlock(c.file, page, '.');
        ASSERT_TRUE(reading.failure);
        EXPECT_EQ(reading.failure->Number(), c.number);
        EXPECT_EQ(page.heading, "Опори");
        EXPECT_EQ(page.textSize, "");
    }
    ReportPage page;
    const PageReading missing = ReadPageFile("/nonexistent/page.1", page, '.');
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(missing.failure->Number(), 53);
}

TEST(PageFile, SkipsLinesOutsideTheBlockAndUnknownLines) {
    ReportPage page;
    const PageReading reading = ReadPageBlock(
        FileLines({"<JOINTS>", " 1 ", "</JOINTS>", "<IMAGE>", "<JOINTS>", "ненужно", "<ELEMENTS>",
                   "  2", "</ELEMENTS>", "</IMAGE>", "<FONT>", "20", "</FONT>"}),
        page, '.');
    EXPECT_FALSE(reading.failure);
    // The line after "<IMAGE>" is the page number, whatever it holds.
    EXPECT_EQ(page.jointLabels, -1);
    EXPECT_EQ(page.elementLabels, 2);
    EXPECT_EQ(page.textSize, "");
}

// ---- Refused and failed pages ---------------------------------------------

class PageFileWrite : public ::testing::Test {
protected:
    PageFileWrite() {
        previous = FileLines({"<IMAGE>", " 2 ", "<TITLE>", "Стара страница", "</TITLE>", "<FONT>",
                              "12", "</FONT>", "</IMAGE>"});
        path = folder.Write("Default.rpt.2", previous);
    }
    std::string Content() const { return quarnel::testing::TempFolder::Read(path); }

    quarnel::testing::TempFolder folder;
    std::string previous, path;
};

TEST_F(PageFileWrite, ReplacesThePageFileWhole) {
    ReportPage page;
    page.heading = "Нова";
    ASSERT_TRUE(WritePageFile(path, page, 2, '.'));
    EXPECT_EQ(Content(), FileLines({"<IMAGE>", " 2 ", "<TITLE>", "Нова", "</TITLE>", "</IMAGE>"}));
    EXPECT_FALSE(std::filesystem::exists(path + ".sav"));
}

TEST_F(PageFileWrite, ARefusedPageLeavesThePreviousFile) {
    ReportPage negativeScale;
    negativeScale.heading = "Нова";
    negativeScale.symbolScale = "-50";
    ReportPage negativeRow;
    negativeRow.jointLabels = 1;
    negativeRow.SetResults(BoxState::Checked);
    negativeRow.resultKind = 3;
    negativeRow.resultsRow = "-1";
    for (const ReportPage& page : {negativeScale, negativeRow}) {
        EXPECT_FALSE(PageBlock(page, 2, '.'));
        EXPECT_FALSE(WritePageFile(path, page, 2, '.'));
        EXPECT_EQ(Content(), previous);
    }
}

TEST_F(PageFileWrite, AFailedPageLeavesThePreviousFile) {
    ReportPage noNumber;
    noNumber.symbolScale = "голям";
    try {
        WritePageFile(path, noNumber, 2, '.');
        ADD_FAILURE() << "a symbol scale that is no number was written";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.Number(), 13);
    }
    EXPECT_EQ(Content(), previous);

    // The temporary file beside the page file cannot be made.
    std::filesystem::create_directory(path + ".sav");
    ReportPage page;
    page.heading = "Нова";
    EXPECT_THROW(WritePageFile(path, page, 2, '.'), ProgramError);
    EXPECT_EQ(Content(), previous);
}

} // namespace
