// The library pages as the program reads them, the mapping of a row's
// columns to a section, and the shipped library against its own published
// areas.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "model/ErrorMessageText.h"
#include "sections/SectionLibraryPage.h"
#include "sections/clsSection.h"
#include "support/TestPaths.h"

using quarnel::sections::ApplyLibraryColumns;
using quarnel::sections::ColumnValue;
using quarnel::sections::LibraryColumns;
using quarnel::sections::SectionLibraryPage;

namespace {

const char* const kTablePage = R"(<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml">
<head><meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<title>Test &amp; page</title>
<script>var x = "<table id='data' class='L'>";</script></head>
<body>
<!-- <table id="data" class="O"> -->
<p>Picked: <span id="sel">0</span><br></p>
<table id="data" class=" I ">
<thead>
<tr><th>Section</th><th colspan="3">Dimensions</th></tr>
<tr><th>Name</th><th>h</th><th>B</th><th> t </th></tr>
</thead>
<tbody>
<tr><td></td><td>mm</td><td>mm</td><td>mm</td></tr>
<tr id="1"><td><a href="#1">IPE&#160;200</a></td><td>200</td><td><b>100</b></td><td>8,5</td></tr>
<tr id="2"><td><a href="#2">IPE &#x0417;
  wide</a></td><td>220</td></tr>
</tbody>
<tbody><tr id="3"><td>second body</td></tr></tbody>
</table>
</body></html>)";

clsSection Blank(const char* shape) {
    clsSection section;
    section.Add();
    section.SetShape(shape);
    return section;
}

LibraryColumns Columns(std::initializer_list<std::pair<const char*, const char*>> cells) {
    LibraryColumns columns;
    for (const auto& [name, value] : cells) columns.push_back({name, value});
    return columns;
}

} // namespace

TEST(SectionLibraryPage, ReadsTheTableOfATablePage) {
    const SectionLibraryPage page = SectionLibraryPage::Parse(kTablePage);
    EXPECT_EQ(page.Title(), "Test & page");
    EXPECT_FALSE(page.IsIndex());
    ASSERT_TRUE(page.HasTable());
    EXPECT_EQ(page.Shape(), "I"); // not the one in the script or the comment
    EXPECT_EQ(page.ColumnNames(), (std::vector<std::string>{"Name", "h", "B", "t"}));
    ASSERT_EQ(page.Rows().size(), 3u); // the units row and two sections of the first body
    EXPECT_EQ(page.Rows()[0].id, "");
    ASSERT_NE(page.FindRow("1"), nullptr);
    EXPECT_EQ(page.FindRow("1")->cells,
              (std::vector<std::string>{"IPE 200", "200", "100", "8,5"}));
    // Entities decoded, markup dropped, blanks and line ends made one blank.
    EXPECT_EQ(page.FindRow("2")->cells.front(), "IPE З wide");
    EXPECT_EQ(page.FindRow("3"), nullptr);
    ASSERT_TRUE(page.Selected());
    EXPECT_EQ(*page.Selected(), "0");

    const LibraryColumns short_ = page.Columns(*page.FindRow("2"));
    ASSERT_EQ(short_.size(), 4u);
    EXPECT_EQ(short_[3].Name, "t");
    EXPECT_EQ(short_[3].Value, ""); // a cell the row lacks
}

TEST(SectionLibraryPage, PagesWithoutATableAndIndexPages) {
    const struct {
        const char* text;
        bool index, table, selected;
    } cases[] = {
        {"<html><head><title>SEC_LIB</title></head><body><table id='data' class='I'/></body></html>",
         true, true, false},
        // Only the upper-case letters make an index page.
        {"<html><head><title>lib of sections</title></head><body></body></html>", false, false, false},
        {"<html><head><title>No body</title></head></html>", false, false, false},
        {"<html><head><title>Other table</title></head><body><span id='sel'>2</span>"
         "<table id='list' class='I'></table></body></html>",
         false, false, true},
        {"not a page at all", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        const SectionLibraryPage page = SectionLibraryPage::Parse(c.text);
        EXPECT_EQ(page.IsIndex(), c.index) << c.text;
        EXPECT_EQ(page.HasTable(), c.table) << c.text;
        EXPECT_EQ(page.Selected().has_value(), c.selected) << c.text;
    }
}

TEST(SectionLibraryPage, ToleratesWhatABrowserTolerates) {
    // An unclosed cell and row, a stray end tag, an unquoted attribute, an
    // end tag that closes inner elements too, text after the end.
    const SectionLibraryPage page = SectionLibraryPage::Parse(
        "<html><body></div><table id=data class=P><thead><tr><th>x<tr><th>Name<th>d<th>t"
        "</thead><tbody><tr><td>u<tr id=1><td>CHS<td>48,3<td>3.2</table></body></html>junk<");
    ASSERT_TRUE(page.HasTable());
    EXPECT_EQ(page.Shape(), "P");
    EXPECT_EQ(page.ColumnNames(), (std::vector<std::string>{"Name", "d", "t"}));
    ASSERT_NE(page.FindRow("1"), nullptr);
    EXPECT_EQ(page.FindRow("1")->cells, (std::vector<std::string>{"CHS", "48,3", "3.2"}));
}

TEST(SectionLibraryPage, SelectWritesOnlyAnExistingElement) {
    SectionLibraryPage page = SectionLibraryPage::Parse(kTablePage);
    page.Select("2");
    EXPECT_EQ(*page.Selected(), "2");
    SectionLibraryPage none = SectionLibraryPage::Parse("<html><body></body></html>");
    none.Select("2");
    EXPECT_FALSE(none.Selected());
}

TEST(SectionLibraryPage, ReadingAMissingFileRaises53) {
    try {
        SectionLibraryPage::Read("/nonexistent/SEC_LIB.html");
        FAIL();
    } catch (const quarnel::ProgramError& e) {
        EXPECT_EQ(e.Number(), 53);
    }
}

TEST(LibraryColumns, ColumnValueIgnoresCaseAndTakesTheFirst) {
    const LibraryColumns columns = Columns({{"Name", "x"}, {"R1", "12,5"}, {"r1", "3"}, {"h", "abc"}});
    EXPECT_EQ(ColumnValue(columns, "r1"), 12.5);
    EXPECT_EQ(ColumnValue(columns, "R1"), 12.5);
    EXPECT_EQ(ColumnValue(columns, "h"), 0.0);  // no number
    EXPECT_EQ(ColumnValue(columns, "b"), 0.0);  // no column
    EXPECT_EQ(ColumnValue({}, "b"), 0.0);
}

// Each shape's fields from its columns; expected values are the cells as the
// mapping routes them. Fields: H S B1 T1 b2 T2 ri ro.
TEST(LibraryColumns, EachShapeTakesItsFields) {
    struct Case {
        const char* what;
        const char* shape;
        LibraryColumns columns;
        double H, S, B1, T1, b2, T2, ri, ro;
        bool rolled;
    };
    const Case cases[] = {
        {"equal angle without h", "L", Columns({{"b", "50"}, {"t", "5"}, {"r1", "7"}, {"r2", "3.5"}}),
         50, 5, 50, 5, 0, 0, 7, 3.5, true},
        {"unequal angle", "L", Columns({{"h", "100"}, {"b", "50"}, {"t", "8"}}), 100, 8, 50, 8, 0, 0, 0, 0,
         true},
        {"I with r and no r1", "I",
         Columns({{"h", "200"}, {"b", "100"}, {"s", "5.6"}, {"t", "8.5"}, {"r", "12"}}),
         200, 5.6, 100, 8.5, 100, 8.5, 12, 0, true},
        {"I with R1 before r", "I", Columns({{"h", "200"}, {"R1", "9"}, {"r", "12"}, {"R2", "4"}}), 200, 0,
         0, 0, 0, 0, 9, 4, true},
        {"channel", "C",
         Columns({{"h", "200"}, {"b", "75"}, {"s", "8.5"}, {"t", "11.5"}, {"r1", "11.5"}, {"r2", "6"}}),
         200, 8.5, 75, 11.5, 75, 11.5, 11.5, 6, true},
        {"tee", "T", Columns({{"h", "100"}, {"b", "100"}, {"s", "11"}, {"t", "11"}, {"r", "10"}}), 100, 11,
         0, 0, 100, 11, 10, 0, true},
        {"square tube from b and t", "B", Columns({{"b", "100"}, {"t", "5"}}), 100, 5, 100, 5, 100, 5, 0, 0,
         false},
        {"rectangular tube", "B",
         Columns({{"h", "200"}, {"b", "100"}, {"t", "8"}, {"ri", "8"}, {"ro", "12"}}),
         200, 8, 100, 8, 100, 8, 8, 12, false},
        {"solid rectangle from h and b", "R", Columns({{"h", "10"}, {"b", "100"}}), 10, 0, 100, 0, 0, 0, 0, 0,
         false},
        {"solid rectangle from h and t", "R", Columns({{"h", "100"}, {"t", "10"}}), 100, 10, 10, 0, 0, 0, 0,
         0, false},
        {"round tube", "P", Columns({{"d", "168.3"}, {"t", "6.3"}}), 0, 0, 168.3, 6.3, 0, 0, 0, 0, false},
        {"round bar", "O", Columns({{"d", "20"}}), 0, 0, 20, 0, 0, 0, 0, 0, false},
        {"no shape", "", Columns({{"h", "20"}}), 0, 0, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A record that held a full I before, as the reused record of a pick does.
        clsSection s = Blank("I");
        ApplyLibraryColumns(s, Columns({{"h", "300"}, {"s", "7"}, {"b", "150"}, {"t", "10.7"}, {"r1", "15"},
                                        {"r2", "2"}}));
        s.SetShape(c.shape);
        ApplyLibraryColumns(s, c.columns);
        EXPECT_EQ(s.H(), c.H);
        EXPECT_EQ(s.S(), c.S);
        EXPECT_EQ(s.B1(), c.B1);
        EXPECT_EQ(s.T1(), c.T1);
        EXPECT_EQ(s.b2(), c.b2);
        EXPECT_EQ(s.T2(), c.T2);
        EXPECT_EQ(s.ri(), c.ri);
        EXPECT_EQ(s.ro(), c.ro);
        EXPECT_EQ(s.Rolled(), c.rolled);
    }
}

// A tee picked after an I: the I's first flange is gone, so the area is the
// tee's own. T 100 × 100 × 11 without fillets: flange 100 · 11 = 1100, web
// (100 − 11) · 11 = 979, A = 2079 mm².
TEST(LibraryColumns, ATeeAfterAnIKeepsNothingOfIt) {
    clsSection s = Blank("I");
    ApplyLibraryColumns(s, Columns({{"h", "200"}, {"b", "100"}, {"s", "5.6"}, {"t", "8.5"}}));
    s.SetShape("T");
    ApplyLibraryColumns(s, Columns({{"h", "100"}, {"b", "100"}, {"s", "11"}, {"t", "11"}}));
    s.Properties();
    EXPECT_NEAR(s.A(), 2079, 1e-9);
}

// A page edited by hand with a height of 2·10^122 mm: its moments of inertia
// are beyond the range of numbers, so the row is refused with 6 and the
// section keeps the dimensions it had.
TEST(LibraryColumns, DimensionsWhosePropertiesAreNoNumbersAreRefused) {
    clsSection s = Blank("R");
    ApplyLibraryColumns(s, Columns({{"h", "100"}, {"b", "10"}}));
    try {
        ApplyLibraryColumns(s, Columns({{"h", "2e122"}, {"b", "10"}}));
        FAIL() << "the row was taken";
    } catch (const quarnel::ProgramError& error) {
        EXPECT_EQ(error.Number(), 6);
    }
    EXPECT_EQ(s.H(), 100);
    EXPECT_EQ(s.B1(), 10);
}

// Every row of every shipped table against the area the table publishes
// beside it (cm², the column A the mapping does not read): within 1 %, which
// a mistyped dimension does not meet; UPN within 3 %, its sloped flanges
// being taken at their mean thickness. Captions are unique within a page
// (they name the drawing files of a batch export) and rows are numbered
// 1, 2, ... by their ids.
TEST(ShippedLibrary, EveryRowMeetsItsPublishedArea) {
    const std::filesystem::path folder = std::filesystem::path(quarnel::testing::ProgramDir()) / "Sections";
    const SectionLibraryPage home = SectionLibraryPage::Read((folder / "SEC_LIB.html").string());
    EXPECT_TRUE(home.IsIndex());
    int pages = 0, rows = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() == "SEC_LIB.html") continue;
        const SectionLibraryPage page = SectionLibraryPage::Read(entry.path().string());
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_TRUE(page.HasTable());
        EXPECT_FALSE(page.IsIndex());
        ASSERT_TRUE(page.Selected());
        ++pages;
        const double tolerance = page.Title() == "UPN" ? 0.03 : 0.01;
        std::set<std::string> captions;
        for (std::size_t j = 1; j < page.Rows().size(); ++j) {
            const SectionLibraryPage::Row& row = page.Rows()[j];
            SCOPED_TRACE(row.cells.front());
            EXPECT_EQ(row.id, std::to_string(j));
            EXPECT_TRUE(captions.insert(row.cells.front()).second);
            const LibraryColumns columns = page.Columns(row);
            clsSection s = Blank(page.Shape().c_str());
            ApplyLibraryColumns(s, columns);
            s.Properties();
            const double published = ColumnValue(columns, "A");
            ASSERT_GT(published, 0);
            EXPECT_NEAR(s.A() / 100, published, published * tolerance);
            ++rows;
        }
    }
    EXPECT_EQ(pages, 11);
    EXPECT_EQ(rows, 190);
}
