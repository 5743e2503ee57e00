/*
 * Writes the HTML block of one element on the results page: a table with its materials, section
 * and factors, then a table of design results with the error texts below it. The calls go Header,
 * ResultsStart, Row for each result, End. The column headings depend only on the model kind and
 * units, so the constructor prepares them once. Row gathers error numbers through Notes in
 * errors_, which ResultsStart empties and End prints, so these three belong together.
 */
#include "design/model/RcResultsBlock.h"

#include <cmath>
#include <utility>

#include "design/model/PageText.h"
#include "model/clsFrame.h"
#include "model/HtmlText.h"
#include "platform/TextFileWriter.h"
#include "platform/Utf8Text.h"

namespace quarnel::design {

namespace {

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    ReplaceAll(text, what, with);
    return text;
}

// A value cell spanning two columns.
std::string Spanned(const std::string& cell) {
    // Drops the first four characters, the plain opening td tag, so the cell passed in must begin
    // with exactly that tag and no attributes.
    return "<td colspan='2'>" + cell.substr(4);
}

std::string ResultsHeaderRow(RcModelKind kind) {
    // These cells reach over both heading rows, so UnitsRow starts at the moment column and must
    // not repeat them.
    const std::string p1 = "<tr><th rowspan='2'>Въ-<br>зел</th><th rowspan='2'>Kом-<br>бин</th>";
    // Nine columns that match, one for one, the units in u1 of UnitsRow and the cells Row writes
    // from X to Muw.
    const std::string c1 =
        "<th>x</th><th>A<sub>s</sub>+</th><th>mu+</th><th>A<sub>s</sub>-</th><th>mu-</th>"
        "<th>Q</th><th>Q<sub>max</sub></th><th>A<sub>sw</sub></th><th>mu<sub>w</sub></th>";
    std::string row;
    switch (kind) {
    case RcModelKind::Frame:
        row = p1 + "<th>M</th><th>N</th>" + c1 + "<th>A<sub>s,tot</sub></th>";
        break;
    case RcModelKind::BuildingFrame:
        row = p1 + "<th rowspan='2'>Ме-<br>тод</th><th>M</th><th>N</th>" + c1 +
              "<th>A<sub>s,tot</sub></th>";
        break;
    case RcModelKind::Grillage:
        row =
            p1 + "<th>M</th>" + c1 + "<th>T</th><th>A<sub>sw</sub></th><th>A<sub>s,tot</sub></th>";
        break;
    }
    // ReplaceAll goes on behind the text it put in, so the mu inside the new entity is not
    // replaced again.
    ReplaceAll(row, "mu", "&mu;");
    return row + "<th rowspan='2'>Заб</th></tr>";
}

// Header row 2 in its plain "cm2" form. It opens a row of its own: without
// it the units and every result row fall out of the table in the preview.
std::string UnitsRow(RcModelKind kind, const std::string& force, const std::string& moment) {
    const std::string th = "<th>" + force + "</th>";
    const std::string u1 = "<th>cm</th><th>cm2</th><th>%</th><th>cm2</th><th>%</th>" + th + th +
                           "<th style='font-size:7pt'>cm2/m</th><th>%</th>";
    const std::string m = "<th>" + moment + "</th>";
    if (kind == RcModelKind::Grillage)
        return "<tr>" + m + " " + u1 + m + "<th>cm2/m</th><th>cm2</th></tr>";
    return "<tr>" + m + th + u1 + "<th>cm2</th></tr>";
}

} // namespace

RcResultsBlock::RcResultsBlock(platform::TextFileWriter& page, RcModelKind kind,
                               int32_t combinations, std::string mediaFolderName, bool combAll,
                               RcErrorTexts errorTexts, float forceFactor,
                               const std::string& forceUnit, const std::string& lengthUnit)
    : page_(page), kind_(kind), combinations_(combinations), folder_(HtmlEscape(mediaFolderName)),
      combAll_(combAll), errorTexts_(std::move(errorTexts)), forceFactor_(forceFactor),
      header1_(ResultsHeaderRow(kind)) {
    const std::string units =
        UnitsRow(kind, HtmlEscape(forceUnit), HtmlEscape(forceUnit + "." + lengthUnit));
    units2_ = Replaced(units, "cm2", "cm<sup>2</sup>");
    // Starts from the plain text, because once the 2 is a superscript this search would find
    // nothing. Cells that already read cm2/m do not match and stay as they are.
    units2PerMetre_ = Replaced(units, ">cm2<", ">cm2/m<");
}

std::string RcResultsBlock::MethodLabel(const std::string& rowName) {
    // Escaping comes first; done after the replacements it would break the entities they insert.
    // Mid counts from 1, so the first 13 characters are left out.
    std::string label = HtmlEscape(platform::Mid(rowName, 14));
    ReplaceAll(label, "Sig", "&sigma;");
    ReplaceAll(label, "Tau", "&tau;");
    return label;
}

std::string RcResultsBlock::Cell(float value, const char* mask) const {
    return clsFrame::FormatHtmlCell(value, mask);
}

std::string RcResultsBlock::ForceCell(float value) const {
    // 45.67 gets one decimal and 250.4 none; the sign plays no part in the choice.
    return Cell(value, std::abs(value) < 100 ? "0.0" : "0");
}

void RcResultsBlock::Header(const RcElementHeader& h) {
    const bool grillage = kind_ == RcModelKind::Grillage;
    const std::string number = std::to_string(h.Element);
    page_.WriteLine("<A NAME='EЛEMEHT" + number + "'><H3>Елемент" + Printed(h.Element) +
                    "</H3></a>");
    page_.WriteLine("<table class='steel'>");
    page_.WriteLine("<tr><th><b>Схема</b></th><th colspan='3'><b>Материали [MPa]</b></th>");
    page_.WriteLine("<th colspan='4'><b>Напречно сечение [cm]</b></th><th colspan='2'><b>За Q "
                    "сили</b></th>");
    // The picture cell spans two pairs of heading and value rows, the factor title and the factor
    // headings, six in all, plus a row per combination: 9 for 3 combinations. A row added to this
    // table changes the 6.
    page_.WriteLine("<tr><td rowspan='" + Printed(combinations_ + 6) + "'>");
    page_.WriteLine("<img src='" + folder_ + "/" + HtmlEscape(h.Picture) + "' alt=''>");
    page_.WriteLine("</td>");
    page_.WriteLine("<th>Бетон</th><th colspan='2'>Стомана</th>");
    page_.WriteLine("<th>b</th><th>b<sub>f</sub></th><th>b<sub>f</sub>'</th>"
                    "<th>a</th><th>nw</th><th>c</th></tr>"
                    "<tr><td>" +
                    HtmlEscape(h.Concrete) + "</td><td>" + HtmlEscape(h.Bars) + "</td><td>" +
                    HtmlEscape(h.Stirrups) + "</td>");
    page_.WriteLine(Cell(h.B, "0.0") + Cell(h.Bf1, "0.0") + Cell(h.Bf2, "0.0") + Cell(h.A1, "0.0") +
                    Cell(h.nw, "0") + Cell(h.c, "0.00") +
                    "<tr><th>R<sub>b</sub></th><th>R<sub>s</sub></th><th>R<sub>sw</sub></th>"
                    "<th>h</th><th>h<sub>f</sub></th><th>h<sub>f</sub>'</th><th>a'</th>" +
                    (grillage ? "<th colspan ='2'>Усукване</th></tr>"
                              : "<th>l<sub>ef,y</sub></th><th>l<sub>ef,z</sub></tr>"));
    const std::string line11 = "<tr>" + Cell(h.Rb, "0.0") + Cell(h.Rs, "0.0") + Cell(h.Rsw, "0.0") +
                               Cell(h.H, "0.0") + Cell(h.Hf1, "0.0") + Cell(h.Hf2, "0.0") +
                               Cell(h.a2, "0.0");
    const std::string line12 = "<tr><th colspan='9'><b>Kоефициенти за условие на работа</b></th>";
    // Either branch fills the last two of the nine columns: one torsion cell spanning both, or
    // LeffY and LeffZ.
    if (grillage) {
        page_.WriteLine(line11 + "<td colspan ='2'>" + h.TorsionPart + "</td>" + line12);
    } else {
        page_.WriteLine(line11 + Cell(h.LeffY, "0.00") + Cell(h.LeffZ, "0.00"));
        page_.WriteLine(line12);
    }
    const std::string g = "</th><th colspan='2'>&gamma;<sub>";
    page_.WriteLine("<tr><th>Kомбин" + g + "b</sub>" + g + "bt</sub>" + g + "s</sub>" + g +
                    "sc</sub></th></tr>");
    for (int32_t j = 1; j <= combinations_; ++j) {
        // Row 0 is passed over, and at() throws if the table holds fewer rows than the
        // combinations need.
        const WorkingFactors& f = h.Factors->at(static_cast<std::size_t>(j));
        page_.WriteLine("<tr>" + Cell(static_cast<float>(j), "0") + Spanned(Cell(f[1], "0.00")) +
                        Spanned(Cell(f[2], "0.00")));
        page_.WriteLine(Spanned(Cell(f[3], "0.00")) + Spanned(Cell(f[4], "0.00")) + "</tr>");
    }
    page_.WriteLine("</table>");
}

void RcResultsBlock::ResultsStart(bool perMetre) {
    // Numbers left from the previous element would otherwise be explained under this table too.
    errors_.clear();
    page_.WriteLine(std::string("<p><b>Резултати от оразмеряването - ") +
                    (combAll_ ? "всички" : "меродавни") + " комбинации</b></p>");
    page_.WriteLine("<table class='steel'>");
    page_.WriteLine(header1_);
    page_.WriteLine(HeaderRow2(perMetre));
}

std::string RcResultsBlock::Notes(const RcDesignRow& row) {
    std::string notes;
    for (int slot : {2, 3, 4}) {
        // Slot 4 is read for grillages only; in the slots read, zero or below means no note.
        if (slot == 4 && kind_ != RcModelKind::Grillage) continue;
        const int32_t n = row.Errors[static_cast<std::size_t>(slot)];
        if (n <= 0) continue;
        notes += "(" + std::to_string(n) + ")";
        errors_.insert(n);
    }
    return notes;
}

void RcResultsBlock::Row(const RcDesignRow& row, bool plate) {
    const bool grillage = kind_ == RcModelKind::Grillage;
    std::string text = "<tr><th>" + std::to_string(row.Joint) + "</th><th>" +
                       std::to_string(row.Combination) + "</th>";
    if (kind_ == RcModelKind::BuildingFrame) text += "<th>" + row.Method + "</th>";
    text += ForceCell(row.M);
    if (!grillage) text += ForceCell(row.N);
    text += Cell(row.X, "0.0") + Cell(row.As1, "0.00") + Cell(row.Mu1, "0.00") +
            Cell(row.As2, "0.00") + Cell(row.Mu2, "0.00");
    text +=
        ForceCell(row.Q) + Cell(row.Qmax / forceFactor_, std::abs(row.Qmax) < 100 ? "0.0" : "0");
    text += Cell(row.Asw, "0.00") + Cell(row.Muw, "0.00");
    // A plate strip gets an empty cell in place of Aswt, so the column after it stays under its
    // heading.
    if (grillage) text += ForceCell(row.T) + (plate ? "<td></td>" : Cell(row.Aswt, "0.00"));
    text += Cell(row.Astot, "0.00");
    // Colours the governing row only when all combinations are listed. The match is on lower-case
    // td without attributes, so the th cells keep their look, as does the notes cell added
    // afterwards.
    if (combAll_ && row.Governing) ReplaceAll(text, "<td>", "<td style='background:#ffff44'>");
    page_.WriteLine(text + "<TD>" + Notes(row) + "</TD></tr>");
}

void RcResultsBlock::End() {
    page_.WriteLine("</table>");
    // The range test keeps the index inside the numbered texts; a number outside it stays in its
    // row's notes without an explanation.
    for (int32_t n : errors_)
        if (n >= 1 && n <= 13)
            page_.WriteLine("<p style='margin:3px'>(" + std::to_string(n) + ") " +
                            errorTexts_[static_cast<std::size_t>(n)] + "</p>");
}

} // namespace quarnel::design
