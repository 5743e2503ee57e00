/*
 * Turns the data and results of one steel element into HTML tables and writes them line by line to
 * a page writer. The input side goes through section and grade, then holes, then buckling lengths;
 * the result side goes through forces, checks, then local stability. The result tables address
 * their vectors by one common row index, in which row 0 stands for "none" and a combination number
 * of 0 marks a row to skip. The section rows come back as strings instead of being written, so
 * another page can use them through a hook. Cell texts are joined by small helpers that add tags
 * but do not escape.
 */
#include "design/model/SteelReportTables.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "design/model/PageText.h"
#include "files/SteelSectionHtml.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/HtmlText.h"
#include "platform/TextFileWriter.h"
#include "sections/SectionNumbers.h"
#include "sections/clsSection.h"

namespace quarnel::design {

namespace {

namespace fs = std::filesystem;

// The common cell form: one decimal in a field of six. 12.34 is shown as 12.3, so values that may
// be much smaller go through Property instead.
std::string FF(double v) { return Functions::FormatFixed(v, 6, 1); }
// A section property: a small one with the digits that tell it from 0.
std::string Property(double v) { return Functions::FormatFixed(v, 6, sections::PropertyDecimals(v)); }
std::string NZ(double v, long width, long decimals) {
    return Functions::FormatNZ(v, width, decimals);
}
// Puts the text in as it stands. Text from the model has to be escaped before it gets here.
std::string Td(const std::string& text) { return "<TD>" + text + "</TD>"; }

// An opening tag without its end: whoever uses it in place of "<TD>" must still add "</TD>". The
// yellow is the one WriteRatioCell uses, so a governing row looks alike in both result tables.
constexpr const char* kHighlight = "<TD STYLE='background:#ffff44'>";

// The eight dimension headings of a shape: H, S, B1, T1, b2, T2, ri, ro.
std::string DimensionHeadings(char shape) {
    // Keeps a column free. Each known shape must give eight cells, because the values below are
    // written for all eight dimensions whether the shape has them or not.
    const std::string blank = "<TH>      </TH>";
    const std::string h = "<TH>h [mm]</TH>", s = "<TH>s [mm]</TH>";
    const std::string roots = "<TH>ri[mm]</TH><TH>ro[mm]</TH>";
    const std::string flange = "<TH>bf[mm]</TH><TH>tf[mm]</TH>";
    // The place of a heading says which field it names. The diameter of 'O' and 'P' stands third
    // because it is kept in B1; the flange of 'T' stands fifth and sixth (b2, T2), while that of
    // 'B', 'C' and 'L' stands third and fourth (B1, T1). An unknown shape gets no headings, but
    // its values are still written.
    switch (shape) {
    case 'R':
        return h + blank + "<TH>b [mm]</TH>" + blank + blank + blank + blank + blank;
    case 'O':
        return blank + blank + "<TH>D [mm]</TH>" + blank + blank + blank + blank + blank;
    case 'P':
        return blank + blank + "<TH>D [mm]</TH><TH>t [mm]</TH>" + blank + blank + blank + blank;
    case 'I':
        return h + s + "<TH>b1[mm]</TH><TH>t1[mm]</TH><TH>b2[mm]</TH><TH>t2[mm]</TH>" + roots;
    case 'B':
    case 'C':
    case 'L':
        return h + s + flange + blank + blank + roots;
    case 'T':
        return h + s + blank + blank + flange + roots;
    default:
        return "";
    }
}

// A type outside 1 to 4 gives an empty text, so the cell then ends after its dash.
const char* LoadTypeText(int32_t type) {
    switch (type) {
    case 1:
        return "КОНЦЕНТРИРАНО В СРЕДАТА";
    case 2:
        return "КОНЦЕНТРИРАНО В ЧЕТВЪРТИНАТА";
    case 3:
        return "РАЗПРЕДЕЛЕНО";
    case 4:
        return "ЧИСТО ОГЪВАНЕ";
    default:
        return "";
    }
}

// The column headings of the check table, items 0 to 10.
std::string CheckHeadings() {
    // The letter is passed as an HTML entity and the subscript as plain text; both land in the
    // markup unchanged.
    auto stress = [](const char* letter, const char* sub) {
        return std::string("<TD><I><FONT FACE='Symbol'>") + letter + " </FONT></I><SUB>" + sub +
               "</SUB><BR>MPa</TD>";
    };
    // Draws a fraction without a table: the underlined N is the numerator and its underline the
    // fraction bar, with the denominator after the line break. The tail is what follows phi and
    // its subscript, such as "*c*A".
    auto buckling = [](const char* sub, const char* tail) {
        return std::string("<TD><U>&nbsp;&nbsp;N&nbsp;&nbsp;</U><BR><FONT FACE= "
                           "'Symbol'>&phi;</FONT><SUB>") +
               sub + "</SUB>" + tail + "</TD>";
    };
    // One heading for the combination and eleven for items 0 to 10, twelve columns in all. The
    // group row of ChecksTable splits the eleven into 5 for strength and 6 for overall stability,
    // so a new item means changing the spans there too.
    return "<TR><TH>КОМБ</TH>" + stress("&sigma;", "X") + stress("&tau;", "XY") +
           stress("&tau;", "XZ") + stress("&tau;", "MAX") + stress("&sigma;", "RED") +
           "<TD>&nbsp;<U>&nbsp;N&nbsp;</U>&nbsp;<BR><FONT FACE= 'Symbol'>&phi;</FONT>*A</TH>" +
           buckling("eY", "*A") + buckling("Z", "*c*A") + buckling("eZ", "*A") +
           buckling("eYZ", "*A") +
           "<TD><U>&nbsp;&nbsp;M&nbsp;&nbsp;</U><BR><FONT FACE= "
           "'Symbol'>&phi;</FONT><SUB>b</SUB>*Wc</TD></TR>";
}

} // namespace

// Gives all vectors the same length, so one row index fits them all. assign overwrites what was
// there, so nothing of an earlier element survives a second call.
void SteelEndResults::Size(std::size_t rows) {
    M.assign(rows, 0);
    N.assign(rows, 0);
    Q.assign(rows, 0);
    Value.assign(rows, SteelItems{});
    Ratio.assign(rows, SteelItems{});
    BefT.assign(rows, 0);
    HefS.assign(rows, 0);
    // Row 0 is never a combination row in the tables, so 0 can mean that no row governs.
    Governing = 0;
    Failed = false;
}

// Sizes everything by the count of numbers. The joints are not touched and have to be set
// separately.
void SteelElementResults::Size(std::vector<int32_t> numbers, std::vector<std::string> labels) {
    Numbers = std::move(numbers);
    Labels = std::move(labels);
    // Missing labels become empty and surplus ones are dropped, so a label can be read at any
    // valid row.
    Labels.resize(Numbers.size());
    Gamma.assign(Numbers.size(), 0);
    for (SteelEndResults& end : Ends)
        end.Size(Numbers.size());
}

// The units are escaped once here and then go into headings as they are. The moment unit is the
// two names joined: "kN" and "m" give "kNm". The page is kept by reference and must outlive this
// object.
SteelReportTables::SteelReportTables(platform::TextFileWriter& page, const std::string& forceUnit,
                                     const std::string& lengthUnit, double cmPerUnit)
    : page_(page), forceUnit_(HtmlEscape(forceUnit)),
      momentUnit_(HtmlEscape(forceUnit + lengthUnit)), cmPerUnit_(cmPerUnit) {}

void SteelReportTables::Line(const std::string& text) { page_.WriteLine(text); }

// With metres as the length unit the factor is 100, so 3.5 is shown as 350.0.
std::string SteelReportTables::Cm(float length) const { return FF(length * cmPerUnit_); }

// The anchor name takes the bare number from to_string, while the visible heading takes the
// Printed form. A link must repeat the name character for character.
void SteelReportTables::Anchor(int32_t element) {
    Line("<A NAME='EЛEMEHT" + std::to_string(element) + "'><H3>EЛEMEHT " + Printed(element) +
         "</H3></a>");
}

// Takes plain text: tags in a note would appear as text on the page.
void SteelReportTables::Note(const std::string& text) { Line("<p>" + HtmlEscape(text) + "</p>"); }

void SteelReportTables::WriteSteelInputHtml(clsSection& sections, const ElementRecord& e,
                                            const DesignMaterialRecord& grade, int32_t endJoint1,
                                            int32_t endJoint2, const std::string& mediaDir) {
    // The caller must have made the element's section current, since all section data is read from
    // there. The holes come after the section table because filling them in changes the section
    // object.
    Guard([&] {
        InputTable(sections, grade, mediaDir);
        HolesTable(sections, e, endJoint1, endJoint2);
        BucklingTable(e);
    });
}

void SteelReportTables::InputTable(const clsSection& sections, const DesignMaterialRecord& grade,
                                   const std::string& mediaDir) {
    Line("<TABLE class='steel'>");
    Line("<TR><TH COLSPAN='9'><B>BXOДHИ ДAHHИ</B></TH></TR>");
    const std::string name = "s" + std::to_string(sections.Current()) + ".png";
    // Without the file the name stays empty, but the cell is still written: the rows beside it
    // count on that column.
    const std::string picture = fs::exists(fs::path(mediaDir) / name) ? name : "";
    // Seven rows are the caption row and the six from WriteSectionHtml. The source names just the
    // last part of the directory, so the page has to lie beside that directory, and `mediaDir`
    // must not end in a separator, which would leave this part empty.
    Line("<TR><TD ROWSPAN='7' style='padding: 0;'><img src='" +
         HtmlEscape(fs::path(mediaDir).filename().string()) + "/" + picture +
         "' width='100%'  alt=''></TD>");
    Line("<TD COLSPAN='4'>CEЧEHИE " + HtmlEscape(sections.Caption()) + "<BR>" +
         sections.ShapeText() + "</TD>");
    // The record's general fields take on steel meanings here: Rt is printed as Ry, and EpsU is
    // the number after "до" (up to).
    Line("<TD COLSPAN='4'>CTOMAHA " + HtmlEscape(grade.Name) + HtmlEscape(grade.Fabr) + "до " +
         Printed(grade.EpsU) + " <BR> Ry = " + FF(grade.Rt) + " MPa</TD>");
    // Opens the row that the first section line fills with headings. The last section line closes
    // its own row, so the table can end right after the loop.
    Line("</TR><TR>");
    for (const std::string& row : WriteSectionHtml(sections.Row()))
        Line(row);
    Line("</TABLE>");
    Line("<BR>");
    Line();
}

void SteelReportTables::HolesTable(clsSection& sections, const ElementRecord& e,
                                   int32_t endJoint1, int32_t endJoint2) {
    Line("<TABLE class='steel'>");
    Line("<TR><TH><B>OTBOPИ</B></TH><TH COLSPAN=3>CTEБЛO</TH><TH COLSPAN=3>ФЛAHШOBE</TH>"
         "<TH COLSPAN=3>HETHИ ИHEPЦ. XAPАКТ.</TH></TR>");
    Line();
    Line("<TR>");
    Line("<TH>BЪ3EЛ</TH><TH>d [mm]</TH><TH>&nbsp;&nbsp;n&nbsp;&nbsp;</TH><TH>s [mm]</TH>"
         "<TH>d [mm]</TH><TH>&nbsp;&nbsp;n&nbsp;&nbsp;</TH><TH>s [mm]</TH>"
         "<TH>A<SUB>nt</SUB>[cm<SUP>2</SUP>]</TH><TH>I<SUB>ntY</SUB>[cm<SUP>4</SUP>]</TH>"
         "<TH>I<SUB>ntZ</SUB>[cm<SUP>4</SUP>]</TH></TR>");
    Line();
    for (int end = 0; end < 2; ++end) {
        // The four hole rows are ordered by part, then by end: 0 and 1 are the web at ends 1 and
        // 2, 2 and 3 the flange at ends 1 and 2.
        const HoleRow& web = e.Holes[static_cast<std::size_t>(end)];
        const HoleRow& flange = e.Holes[static_cast<std::size_t>(2 + end)];
        std::string row = "<TR>" + Td(Functions::FL(end == 0 ? endJoint1 : endJoint2, 5)) +
                          Td(FF(web.Diameter)) + Td(Functions::FL(web.Count, 3)) +
                          Td(FF(web.Spacing)) + Td(FF(flange.Diameter)) +
                          Td(Functions::FL(flange.Count, 3)) + Td(FF(flange.Spacing));
        // Must come before the net values are read below, as they belong to the holes the section
        // holds at that moment.
        sections.AddHoles(web.Count, web.Diameter, web.Spacing, flange.Count, flange.Diameter,
                          flange.Spacing);
        // From mm² to cm² is a factor of 100, from mm⁴ to cm⁴ 10000: a net area of 5380 is shown
        // as 53.8.
        row += Td(FF(sections.Ant() / 100)) + Td(FF(sections.Iynt() / 10000)) +
               Td(FF(sections.Iznt() / 10000)) + "</TR>";
        Line(row);
        Line();
    }
    Line("</TABLE>");
    Line("<BR>");
}

void SteelReportTables::BucklingTable(const ElementRecord& e) {
    Line("<TABLE class='steel'>");
    Line("<TR><TH COLSPAN=2><B>И3KЪЛЧBATEЛHИ ДЪЛЖИHИ [cm]</B></TH><TH>САМО 3A OГЪBAHE</TH></TR>");
    // Position 1 is the lower chord; any other value is printed as the upper one.
    Line("<TR><TD> B PABHИHATA HA PAMKATA </TD>" + Td(Cm(e.LeffY)) + "<TD> HATOBAPEH ПOЯC - " +
         (e.LoadPos == 1 ? "ДОЛЕН" : "ГОРЕН") + "</TD></TR>");
    Line("<TR><TD> И3BЪH PABHИHATA HA PAMKATA </TD>" + Td(Cm(e.LeffZ)) +
         "<TD>НАТОВАРВАНЕ - " + LoadTypeText(e.LoadType) + "</TD></TR>");
    Line("<TR><TD> 3A OГЪBAHE </TD>" + Td(Cm(e.LeffB)) + "<TD>HAПP.PEБPA ПPE3 " +
         Cm(e.RibBeam) + " cm </TD></TR>");
    Line("</TABLE><BR>");
}

// Works on its own copy of the record, so recomputing the properties leaves the caller's section
// as it was.
std::vector<std::string> SteelReportTables::WriteSectionHtml(SectionRecord s) {
    clsSection::Properties(s);
    std::vector<std::string> lines;
    lines.push_back(DimensionHeadings(s.Shape));
    std::string dims = "</TR><TR>";
    // This order must stay that of DimensionHeadings, which is the only thing tying a value to its
    // heading.
    for (double v : {s.H, s.S, s.B1, s.T1, s.b2, s.T2, s.ri, s.ro})
        dims += Td(NZ(v, 6, 1));
    lines.push_back(dims);
    lines.push_back("</TR><TR><TH>C<SUB>Z</SUB>[cm]</TH><TH>I<SUB>Y</SUB>[cm<SUP>4</SUP>]</TH>"
                    "<TH>i<SUB>Y</SUB>[cm]</TH><TH>W<SUB>Y</SUB>[cm<SUP>3</SUP>]</TH>"
                    "<TH>C<SUB>Y</SUB>[cm]</TH><TH>I<SUB>Z</SUB>[cm<SUP>4</SUP>]</TH>"
                    "<TH>i<SUB>Z</SUB>[cm]</TH><TH>W<SUB>Z</SUB>[cm<SUP>3</SUP>]</TH>");
    // The section modulus belongs to the fibre farthest from the centroid. With H = 200 and Cz =
    // 60 the distances are 60 and 140, so 140 is taken and gives the smaller modulus.
    const double zMax = std::max(s.Cz, s.H - s.Cz);
    // The same sideways, with the wider of the two flanges as the overall width.
    const double yMax = std::max(s.cy, std::max(s.B1, s.b2) - s.cy);
    lines.push_back("</TR><TR>" + Td(Property(s.Cz / 10)) + Td(Property(s.Iy / 10000)) +
                    Td(Property(std::sqrt(s.Iy / s.A) / 10)) + Td(Property(s.Iy / zMax / 1000)) +
                    Td(Property(s.cy / 10)) + Td(Property(s.Iz / 10000)) +
                    Td(Property(std::sqrt(s.Iz / s.A) / 10)) + Td(Property(s.Iz / yMax / 1000)));
    // Just five properties are left for this pair of rows; three empty cells fill it up to the
    // eight columns.
    lines.push_back("</TR><TR><TH>A [cm<SUP>2</SUP>]</TH><TH>I<SUB>t</SUB>[cm<SUP>4</SUP>]</TH>"
                    "<TH>W<SUB>t</SUB>[cm<SUP>3</SUP>]</TH><TH>A<SUB>qZ</SUB>[cm<SUP>2</SUP>]</TH>"
                    "<TH>A<SUB>qY</SUB>[cm<SUP>2</SUP>]</TH><TH class='TS'></TH>"
                    "<TH class='TS'></TH><TH class='TS'></TH>");
    lines.push_back("</TR><TR>" + Td(Property(s.A / 100)) + Td(Property(s.It / 10000)) +
                    Td(Property(s.Wt / 1000)) + Td(Property(s.Aqz / 100)) + Td(Property(s.Aqy / 100)) +
                    "<TD class='TS'></TD><TD class='TS'></TD><TD class='TS'></TD></TR>");
    return lines;
}

// `bold` works both ways: a caller passes true to have the cell bold in any case, and a ratio out
// of range sets it. It is never cleared here. Thus 1.05 comes out red and bold, while 0.85 with
// neither flag is a plain cell.
std::string SteelReportTables::WriteRatioCell(float ratio, bool highlight, bool& bold) {
    // Exactly 1 still passes. The -1 of a failed check falls below 0 and so shows up red.
    const bool outside = ratio > 1 || ratio < 0;
    if (outside) bold = true;
    if (!bold && !highlight) return "<TH>" + NZ(ratio, 4, 2) + "</TH>";
    return std::string("<TH style='") + (outside ? "color:#ff0000;" : "") +
           (bold ? " font-weight:bold;" : "") + (highlight ? " background:#ffff44;" : "") + "'>" +
           NZ(ratio, 4, 2) + "</TH>";
}

void SteelReportTables::WriteSteelCheckTables(const SteelElementResults& r, bool combAll) {
    Guard([&] {
        const auto combinations =
            std::count_if(r.Numbers.begin(), r.Numbers.end(), [](int32_t n) { return n > 0; });
        // A lone combination is shown in full, so it appears even if it governs at neither end.
        const bool showAll = combAll || combinations == 1;
        ForcesTable(r, showAll);
        ChecksTable(r, showAll);
        LocalStabilityTable(r);
    });
}

void SteelReportTables::ForcesTable(const SteelElementResults& r, bool showAll) {
    Line("<TABLE class='steel'>");
    Line("<TR><TH COLSPAN=8><B>РАЗРЕЗНИ УСИЛИЯ</B></TH></TR>");
    Line("<TR><TH></TH><TD></TD><TD COLSPAN=3>BЪ3EЛ " + Printed(r.Joints[0]) +
         "</TD><TD COLSPAN=3>BЪ3EЛ " + Printed(r.Joints[1]) + "</TD></TR>");
    std::string head = "<TR><TH>KOMБ</TH><TH><FONT FACE='Symbol'> &gamma;</FONT><SUB>C</SUB> </TH>";
    // Three headings per end, which with combination and gamma make the eight columns of the
    // title's span.
    for (const char* end : {"1", "2"})
        head += std::string("<TH>M<SUB>") + end + "</SUB>[" + momentUnit_ + "]</TH><TH>N<SUB>" +
                end + "</SUB>[" + forceUnit_ + "]</TH><TH>Q<SUB>" + end + "</SUB>[" + forceUnit_ +
                "]</TH>";
    Line(head + "</TR>");
    for (int32_t i = 1; i <= r.LastRow(); ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // Rows of load cases carry the number 0 and are passed over.
        if (r.Numbers[at] <= 0) continue;
        // The ends may be governed by different rows. A row that governs at one of them is listed
        // with the forces of both, but just the gamma cell and that end's three forces are
        // highlighted.
        const bool governs1 = r.Ends[0].Governing == i, governs2 = r.Ends[1].Governing == i;
        if (!showAll && !governs1 && !governs2) continue;
        std::string row = "<TR><TH>" + Functions::FL(r.Numbers[at], 4) + " " + r.Labels[at] +
                          "</TH>" + (governs1 || governs2 ? kHighlight : "<TD>") +
                          FF(r.Gamma[at]) + "</TD>";
        for (int end = 0; end < 2; ++end) {
            const SteelEndResults& e = r.Ends[static_cast<std::size_t>(end)];
            const std::string open = e.Governing == i ? kHighlight : "<TD>";
            for (float v : {e.M[at], e.N[at], e.Q[at]})
                row += open + FF(v) + "</TD>";
        }
        Line(row + "</TR>");
    }
    Line("</TABLE>");
    Line("<BR>");
}

void SteelReportTables::ChecksTable(const SteelElementResults& r, bool showAll) {
    // Finds the first combination row; from there to the last row all are taken as combinations,
    // so load cases must come before them. The search starts at row 1, so row 0 must exist. With
    // no combination `first` lies one past the last row, the count is 0 and only headings are
    // written.
    const int32_t first = static_cast<int32_t>(
        std::find_if(r.Numbers.begin() + 1, r.Numbers.end(), [](int32_t n) { return n > 0; }) -
        r.Numbers.begin());
    const int32_t combinations = r.LastRow() - first + 1;
    Line("<TABLE class='steel'>");
    Line("<TR><TH COLSPAN=12><B>ОРАЗМЕРИТЕЛНИ ПРОВЕРКИ</B></TH></TR>");
    Line("<TR><TH></TH><TH COLSPAN=5>ЯКОСТ</TH><TH COLSPAN=6>ОБЩА УСТОЙЧИВОСТ</TH></TR>");
    for (int end = 0; end < 2; ++end) {
        const SteelEndResults& e = r.Ends[static_cast<std::size_t>(end)];
        // The headings are repeated for the second end when the full list is long: with 9
        // combinations they are, with 8 they are not.
        if (end == 0 || (showAll && combinations > 8)) Line(CheckHeadings());
        Line("<TR><TH COLSPAN=12><B>ВЪЗЕЛ " +
             std::to_string(r.Joints[static_cast<std::size_t>(end)]) + "</B></TH></TR>");
        for (int32_t k = first; k <= r.LastRow(); ++k) {
            const std::size_t at = static_cast<std::size_t>(k);
            const bool governs = e.Governing == k;
            if (!showAll && !governs) continue;
            std::string values = "<TR><TH><B>" + Printed(r.Numbers[at]) + " " + r.Labels[at] +
                                 "</B></TH>";
            // The strict comparison from 0 keeps the first of equal ratios and finds none when no
            // ratio is positive. A failed row of -1 therefore has no largest item, yet its cells
            // turn bold in WriteRatioCell.
            int largest = -1;
            float best = 0;
            for (int item = 0; item <= 10; ++item) {
                values += Td(NZ(e.Value[at][static_cast<std::size_t>(item)], 6, 1));
                if (e.Ratio[at][static_cast<std::size_t>(item)] > best) {
                    best = e.Ratio[at][static_cast<std::size_t>(item)];
                    largest = item;
                }
            }
            Line(values + "</TR>");
            std::string ratios = "<TR><TH>k=</TH>";
            for (int item = 0; item <= 10; ++item) {
                // A fresh flag for each cell, because WriteRatioCell may set it and the next cell
                // must not inherit that.
                bool bold = item == largest;
                ratios += WriteRatioCell(e.Ratio[at][static_cast<std::size_t>(item)], governs, bold);
            }
            Line(ratios + "</TR>");
        }
    }
    Line("</TABLE>");
}

void SteelReportTables::LocalStabilityTable(const SteelElementResults& r) {
    // The table shows one row for both ends: the one with the largest web or flange ratio at
    // either. With 0.6 in row 3 of end 1 and 0.9 in row 7 of end 2, both halves come from row 7.
    // If no ratio is above 0, `a` stays at row 0.
    std::size_t a = 0;
    float best = 0;
    for (const SteelEndResults& e : r.Ends)
        for (std::size_t k = 1; k < r.Numbers.size(); ++k) {
            if (r.Numbers[k] <= 0) continue;
            for (int item : {11, 12})
                if (e.Ratio[k][static_cast<std::size_t>(item)] > best) {
                    best = e.Ratio[k][static_cast<std::size_t>(item)];
                    a = k;
                }
        }
    Line("<BR>");
    Line("<TABLE class='steel'>");
    Line("<TR><TH COLSPAN=8><B>МЕСТНА УСТОЙЧИВОСТ</B></TH></TR>");
    Line("<TR><TH COLSPAN=4>ВЪЗЕЛ " + Printed(r.Joints[0]) + " </TH><TH COLSPAN=4>ВЪЗЕЛ " +
         Printed(r.Joints[1]) + " </TH></TR>");
    Line("<TR><TH>bf/tf</TH><TH>h/s</TH><TH>tf<SUB>min</SUB>,mm</TH><TH>s<SUB>min</SUB>,mm</TH>"
         "<TH>bf/tf</TH><TH>h/s</TH><TH>tf<SUB>min</SUB>,mm</TH><TH>s<SUB>min</SUB>,mm</TH></TR>");
    std::string values = "<TR>", ratios = "<TR>";
    for (const SteelEndResults& e : r.Ends) {
        // The headings put the flange before the web, the items the other way round, hence 12
        // before 11 here and in the ratios.
        values += Td(FF(e.BefT[a])) + Td(FF(e.HefS[a])) + Td(FF(e.Value[a][12])) +
                  Td(FF(e.Value[a][11]));
        bool flangeBold = false, webBold = false;
        ratios += "<TH> </TH><TH> </TH>" + WriteRatioCell(e.Ratio[a][12], true, flangeBold) +
                  WriteRatioCell(e.Ratio[a][11], true, webBold);
    }
    Line(values + "</TR>");
    Line(ratios + "</TR>");
    Line("</TABLE>");
}

// Sets a function pointer that the section list calls, so it must run before that list is written.
// Running it again changes nothing.
void InstallSectionPropertyRows() {
    files::SteelSectionHtml::PropertyRows = SteelReportTables::WriteSectionHtml;
}

} // namespace quarnel::design
