// The steel report tables, byte for byte against tables written by hand
// from the layout of the page (Windows-1251, CR LF, decimal point), and the
// rules of which rows, headings and cells they show. Every number is given
// here; the cells are its fixed forms (width 6, one decimal; ratios width 4,
// two decimals, cut to the width).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/model/SteelReportTables.h"
#include "model/clsFrame.h"
#include "platform/CodePage.h"
#include "platform/TextFileWriter.h"
#include "sections/clsSection.h"
#include "SteelCheckFixture.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

using quarnel::design::SteelElementResults;
using quarnel::design::SteelItems;
using quarnel::design::SteelReportTables;

namespace {

std::string Golden(const std::string& name) {
    return quarnel::testing::TempFolder::Read(quarnel::testing::TestData() + "/design/" + name);
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class SteelReportTablesTest : public ::testing::Test {
protected:
    // The results of `combinations` combination rows after one load case,
    // joints 3 and 7, all zero.
    static SteelElementResults Results(int32_t combinations) {
        SteelElementResults r;
        std::vector<int32_t> numbers{0, 0};
        for (int32_t j = 1; j <= combinations; ++j)
            numbers.push_back(j);
        r.Size(numbers, {});
        r.Joints = {3, 7};
        return r;
    }

    // The tables written into a fresh page; its bytes.
    std::string Write(const SteelElementResults& r, bool combAll, const std::string& force = "kN",
                      const std::string& length = "m") {
        quarnel::platform::TextFileWriter page;
        const std::string path = folder.File("page.html");
        EXPECT_TRUE(page.Open(path, quarnel::platform::CodePage::Windows1251));
        SteelReportTables(page, force, length, 100).WriteSteelCheckTables(r, combAll);
        EXPECT_TRUE(page.Close());
        return quarnel::testing::TempFolder::Read(path);
    }
    std::string Text(const std::string& bytes) {
        return quarnel::platform::DecodeText(bytes, quarnel::platform::CodePage::Windows1251);
    }

    quarnel::testing::TempFolder folder;
};

// Two combinations, only the governing rows: combination 1 governs end 1,
// combination 2 end 2 (ratio 1.16, red); combination 2 failed at end 1;
// local stability from combination 2 (flange ratio 0.5 at end 2 beats the
// web ratio 0.4 of combination 1 at end 1).
TEST_F(SteelReportTablesTest, GoverningRowsOfTwoCombinationsMatchTheHandWrittenTables) {
    SteelElementResults r = Results(2);
    r.Gamma = {0, 0, 1, 0.9f};
    auto& e1 = r.Ends[0];
    auto& e2 = r.Ends[1];
    e1.M[2] = 12.5f, e1.N[2] = -40, e1.Q[2] = 8;
    e2.M[2] = 10, e2.N[2] = -40, e2.Q[2] = 8;
    e1.M[3] = 20, e1.N[3] = -60, e1.Q[3] = 12;
    e2.M[3] = 25, e2.N[3] = -60, e2.Q[3] = 12;
    e1.Value[2] = {150, 0, 20, 20, 152.3f, 0, 0, 0, 0, 0, 0, 2.4f, 3};
    e1.Ratio[2] = {0.65f, 0, 0.15f, 0.15f, 0.58f, 0, 0, 0, 0, 0, 0, 0.4f, 0.3f};
    e1.Value[3].fill(-1);
    e1.Ratio[3].fill(-1);
    e2.Value[2] = {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    e2.Ratio[2] = {0.43f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    e2.Value[3] = {240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    e2.Ratio[3] = {1.16f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f};
    e2.BefT[3] = 15.2f;
    e2.HefS[3] = 60.5f;
    e1.Governing = 2;
    e2.Governing = 3;
    const std::string page = Write(r, false);
    EXPECT_EQ(page, Golden("steel_check_tables.html"));

    // With CombAll every row is shown: both combinations at both ends.
    const std::string all = Text(Write(r, true));
    EXPECT_EQ(Count(all, "<TR><TH><B> 1  </B></TH>"), 2u);
    EXPECT_EQ(Count(all, "<TR><TH><B> 2  </B></TH>"), 2u);
    // A row that does not govern its end has no highlight; the failed row is red and bold.
    EXPECT_NE(all.find("<TR><TH>k=</TH><TH style='color:#ff0000; font-weight:bold;'>-1.0</TH>"),
              std::string::npos);
    EXPECT_NE(all.find("<TR><TH>k=</TH><TH style=' font-weight:bold;'>0.43</TH><TH></TH>"),
              std::string::npos);
}

// With exactly one combination every row is shown without CombAll, even
// one that governs neither end.
TEST_F(SteelReportTablesTest, ExactlyOneCombinationShowsEveryRow) {
    SteelElementResults r = Results(1);
    r.Gamma[2] = 1;
    const std::string page = Text(Write(r, false));
    EXPECT_NE(page.find("<TR><TH>   1 </TH><TD>   1.0</TD>"), std::string::npos);
    EXPECT_EQ(Count(page, "<TR><TH><B> 1  </B></TH>"), 2u);
}

// Nine combinations with CombAll: the column headings are written again
// before end 2; eight are not enough, nor nine without CombAll.
TEST_F(SteelReportTablesTest, TheHeadingsAreRepeatedBeforeEndTwoForNineCombinations) {
    struct Case {
        int32_t combinations;
        bool combAll;
        std::size_t headings;
    };
    for (const Case& c : {Case{9, true, 2}, Case{8, true, 1}, Case{9, false, 1}}) {
        SteelElementResults r = Results(c.combinations);
        r.Ends[0].Governing = r.Ends[1].Governing = 2;
        const std::string page = Text(Write(r, c.combAll));
        EXPECT_EQ(Count(page, "<TR><TH>КОМБ</TH>"), c.headings)
            << c.combinations << " combinations, CombAll " << c.combAll;
    }
}

// No local-stability ratio above 0: row 0, zeros and empty highlighted cells.
TEST_F(SteelReportTablesTest, WithoutALocalRatioTheLocalTableShowsZeros) {
    SteelElementResults r = Results(2);
    r.Ends[0].Value[3][11] = 4; // a value with ratio 0 is not chosen
    const std::string page = Text(Write(r, true));
    const std::string zeros = "<TD>   0.0</TD>";
    std::string cells;
    for (int k = 0; k < 8; ++k)
        cells += zeros;
    EXPECT_NE(page.find("<TR>" + cells + "</TR>"), std::string::npos);
    const std::string empty = "<TH style=' background:#ffff44;'></TH>";
    EXPECT_NE(page.find("<TR><TH> </TH><TH> </TH>" + empty + empty + "<TH> </TH><TH> </TH>" +
                        empty + empty + "</TR>"),
              std::string::npos);
}

// A tf, m model names its own units; a kN model the text as it stands.
TEST_F(SteelReportTablesTest, TheForceHeadingsNameTheModelsUnits) {
    const std::string tf = Text(Write(Results(1), true, "tf", "m"));
    EXPECT_NE(tf.find("<TH>M<SUB>1</SUB>[tfm]</TH><TH>N<SUB>1</SUB>[tf]</TH>"), std::string::npos);
    const std::string kip = Text(Write(Results(1), true, "kip", "ft"));
    EXPECT_NE(kip.find("<TH>Q<SUB>2</SUB>[kip]</TH>"), std::string::npos);
    EXPECT_NE(kip.find("<TH>M<SUB>2</SUB>[kipft]</TH>"), std::string::npos);
}

TEST_F(SteelReportTablesTest, ARatioCellIsRedOutsideZeroToOneAndBoldWhenAsked) {
    struct Case {
        float ratio;
        bool highlight, bold;
        const char* cell;
        bool boldAfter;
    };
    const std::vector<Case> cases = {
        {0.5f, false, false, "<TH>0.50</TH>", false},
        {0, false, false, "<TH></TH>", false},
        {0.5f, true, false, "<TH style=' background:#ffff44;'>0.50</TH>", false},
        {0.5f, false, true, "<TH style=' font-weight:bold;'>0.50</TH>", true},
        {1.25f, false, false, "<TH style='color:#ff0000; font-weight:bold;'>1.25</TH>", true},
        {-1, true, false, "<TH style='color:#ff0000; font-weight:bold; background:#ffff44;'>-1.0</TH>",
         true},
        {1, false, false, "<TH>1.00</TH>", false},
    };
    for (const Case& c : cases) {
        bool bold = c.bold;
        EXPECT_EQ(SteelReportTables::WriteRatioCell(c.ratio, c.highlight, bold), c.cell);
        EXPECT_EQ(bold, c.boldAfter) << c.cell;
    }
}

// I 200: flanges 100 × 10, web 180 × 6, no fillets. A = 3080 mm²;
// Iy = (100 × 200³ − 94 × 180³) / 12 = 20982666.7 mm⁴, Wy = Iy / 100;
// Iz = 2 × 10 × 100³ / 12 + 180 × 6³ / 12 = 1669906.7 mm⁴, Wz = Iz / 50;
// iy = √(Iy / A) = 82.5 mm, iz = 23.3 mm.
TEST_F(SteelReportTablesTest, TheSectionRowsShowDimensionsAndPropertiesByShape) {
    SectionRecord s = design_test::I200();
    const std::vector<std::string> rows = SteelReportTables::WriteSectionHtml(s);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "<TH>h [mm]</TH><TH>s [mm]</TH><TH>b1[mm]</TH><TH>t1[mm]</TH>"
                       "<TH>b2[mm]</TH><TH>t2[mm]</TH><TH>ri[mm]</TH><TH>ro[mm]</TH>");
    EXPECT_EQ(rows[1], "</TR><TR><TD> 200.0</TD><TD>   6.0</TD><TD> 100.0</TD><TD>  10.0</TD>"
                       "<TD> 100.0</TD><TD>  10.0</TD><TD></TD><TD></TD>");
    EXPECT_EQ(rows[3], "</TR><TR><TD>  10.0</TD><TD>2098.3</TD><TD>   8.3</TD><TD> 209.8</TD>"
                       "<TD>   5.0</TD><TD> 167.0</TD><TD>   2.3</TD><TD>  33.4</TD>");
    EXPECT_EQ(rows[5].substr(0, 24), "</TR><TR><TD>  30.8</TD>");

    s.Shape = 'X';
    EXPECT_EQ(SteelReportTables::WriteSectionHtml(s)[0], "");
}

// A solid square 10 × 10 mm: A = 100 mm² = 1.0 cm²; Iy = Iz = 10 · 10³ / 12
// = 833.3 mm⁴ = 0.083 cm⁴; Cz = Cy = 0.50 cm; iy = iz = √(833.3 / 100) =
// 2.89 mm = 0.29 cm; Wy = Wz = 833.3 / 5 = 166.7 mm³ = 0.17 cm³. Values
// below 1 keep two significant digits instead of reading 0.0; It and Wt
// are small too, never "0.0".
TEST_F(SteelReportTablesTest, ASmallSectionShowsItsPropertiesWithTheirDigits) {
    SectionRecord s;
    s.Shape = 'R';
    s.H = 10;
    s.B1 = 10;
    const std::vector<std::string> rows = SteelReportTables::WriteSectionHtml(s);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[3], "</TR><TR><TD>  0.50</TD><TD> 0.083</TD><TD>  0.29</TD><TD>  0.17</TD>"
                       "<TD>  0.50</TD><TD> 0.083</TD><TD>  0.29</TD><TD>  0.17</TD>");
    EXPECT_EQ(rows[5].substr(0, 24), "</TR><TR><TD>   1.0</TD>");
    for (const char* zero : {"<TD>   0.0</TD>", "<TD>  0.00</TD>", "<TD> 0.000</TD>"})
        EXPECT_EQ(rows[5].find(zero), std::string::npos) << rows[5];
}

// The input tables of an element on the I 200 with two web holes of 20 mm
// at end 1 and two holes of 22 mm in each flange at end 2: net areas
// 3080 − 240 = 2840 and 3080 − 880 = 2200 mm²; lengths 4 m as 400 cm.
TEST_F(SteelReportTablesTest, TheInputTablesShowTheGradeTheHolesAndTheLengths) {
    clsSection sections;
    sections.Add();
    sections.Row() = design_test::I200();
    sections.Row().Caption = "I<200>";
    sections.Properties();
    ElementRecord e;
    e.Holes[0] = {2, 20, 60};
    e.Holes[3] = {2, 22, 50};
    e.LeffY = 4;
    e.LeffZ = 2;
    e.LeffB = 1;
    e.RibBeam = 0.5f;
    e.LoadPos = 1;
    e.LoadType = 2;
    const DesignMaterialRecord grade{"C&235", "Л", 210000, 230, 230, 235, 235, 20, 1};
    quarnel::platform::TextFileWriter page;
    const std::string path = folder.File("page.html");
    ASSERT_TRUE(page.Open(path, quarnel::platform::CodePage::Windows1251));
    SteelReportTables(page, "kN", "m", 100)
        .WriteSteelInputHtml(sections, e, grade, 3, 7, folder.File("page_files"));
    ASSERT_TRUE(page.Close());
    const std::string text = Text(quarnel::testing::TempFolder::Read(path));
    EXPECT_NE(text.find("<img src='page_files/' width='100%'  alt=''>"), std::string::npos);
    EXPECT_NE(text.find("<TD COLSPAN='4'>CEЧEHИE I&lt;200&gt;<BR>"), std::string::npos);
    EXPECT_NE(text.find("<TD COLSPAN='4'>CTOMAHA C&amp;235Лдо  20  <BR> Ry =  230.0 MPa</TD>"),
              std::string::npos);
    EXPECT_NE(text.find("<TR><TD>    3</TD><TD>  20.0</TD><TD>  2</TD><TD>  60.0</TD><TD>   0.0</TD>"
                        "<TD>  0</TD><TD>   0.0</TD><TD>  28.4</TD>"),
              std::string::npos);
    EXPECT_NE(text.find("<TR><TD>    7</TD><TD>   0.0</TD><TD>  0</TD><TD>   0.0</TD><TD>  22.0</TD>"
                        "<TD>  2</TD><TD>  50.0</TD><TD>  22.0</TD>"),
              std::string::npos);
    EXPECT_EQ(sections.Holes().size(), 5u); // the holes of end 2 stay
    EXPECT_NE(text.find("<TR><TD> B PABHИHATA HA PAMKATA </TD><TD> 400.0</TD>"
                        "<TD> HATOBAPEH ПOЯC - ДОЛЕН</TD></TR>"),
              std::string::npos);
    EXPECT_NE(text.find("<TD> 200.0</TD><TD>НАТОВАРВАНЕ - КОНЦЕНТРИРАНО В ЧЕТВЪРТИНАТА</TD>"),
              std::string::npos);
    EXPECT_NE(text.find("<TD> 100.0</TD><TD>HAПP.PEБPA ПPE3   50.0 cm </TD></TR>"),
              std::string::npos);
}

} // namespace
