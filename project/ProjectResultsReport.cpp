#include "project/ProjectResultsReport.h"

#include "files/HtmlPageFiles.h"
#include "files/ResultsReader.h"
#include "model/Global.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/HtmlText.h"
#include "platform/CodePage.h"
#include "platform/TextFileReader.h"
#include "platform/TextFileWriter.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace quarnel::project {

namespace fs = std::filesystem;
using platform::TextFileReader;
using platform::TextFileWriter;

const char* const ProjectResultsReport::Heading =
    "Статико динамичен анализ на вертикалните носещи конструкции (ВНК)";

namespace {

// The anchors of the listing, as its bytes: the results heading ("PE" in
// Latin letters and the Windows-1251 "З") and the heading of a VNK's drift
// table ("ВНК", four blanks, "ЕТА" in Windows-1251).
constexpr std::string_view kResultsAnchor = "PE\xC7";
constexpr std::string_view kDriftAnchor = "\xC2\xCD\xCA    \xC5\xD2\xC0";

// The Greek letters the listing spells out, as the page shows them.
constexpr const char* kEta = "&eta;";

// A whole number as the program prints it: a blank (the place of the sign),
// the digits and a blank.
std::string Printed(long value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string Dec2(float value) {
    return Functions::FormatDot(value, "0.00");
}

std::string Cell(const std::string& text) {
    return "<td>" + text + "</td>";
}

std::string BoldCell(const std::string& text) {
    return "<td><b>" + text + "</b></td>";
}

std::string Row(const std::vector<std::string>& cells) {
    std::string row = "<tr>";
    for (const std::string& cell : cells) row += cell;
    return row + "</tr>";
}

// Every occurrence of `word` replaced by `by`.
std::string ReplaceAll(std::string text, std::string_view word, std::string_view by) {
    for (std::size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + by.size()))
        text.replace(at, word.size(), by);
    return text;
}

// The listing read line by line as its own bytes.
class Listing {
public:
    explicit Listing(TextFileReader& reader) : reader_(reader) {}

    // The next line; past the end of the listing raises 62.
    std::string Next() {
        std::optional<std::string> line = reader_.ReadRawLine();
        if (!line) RaiseError(ErrorNumber::InputPastEndOfFile);
        return *line;
    }
    // The next line, or nothing at the end.
    std::optional<std::string> NextOrEnd() { return reader_.ReadRawLine(); }
    void Skip(int lines) {
        for (int i = 0; i < lines; ++i) Next();
    }
    // Lines up to and with the first that holds `anchor`; false at the end.
    bool Find(std::string_view anchor) {
        while (std::optional<std::string> line = reader_.ReadRawLine())
            if (line->find(anchor) != std::string::npos) return true;
        return false;
    }

    // The text of the `width` characters from the 1-based `column` of the
    // line (what of them it holds), trimmed of blanks and escaped for the
    // page.
    static std::string Take(const std::string& line, std::size_t column, std::size_t width) {
        std::string_view cell;
        if (column - 1 < line.size()) cell = std::string_view(line).substr(column - 1, width);
        const std::size_t first = cell.find_first_not_of(' ');
        if (first == std::string_view::npos) return {};
        cell = cell.substr(first, cell.find_last_not_of(' ') - first + 1);
        return HtmlEscape(platform::DecodeText(cell, platform::CodePage::Windows1251));
    }

private:
    TextFileReader& reader_;
};

// Cells of `count` values of `width` characters from `column` on.
std::vector<std::string> Cells(const std::string& line, std::size_t column, std::size_t width,
                               int count) {
    std::vector<std::string> cells;
    for (int k = 0; k < count; ++k)
        cells.push_back(Cell(Listing::Take(line, column + k * width, width)));
    return cells;
}

// A storey table of three forms from `off` on: the storey label and nine
// values per storey. Returns the storeys' lines for the table that may
// follow from them.
std::vector<std::string> WriteFormsTable(TextFileWriter& page, Listing& listing, int off,
                                         int storeys, const std::string& subHeader) {
    page.WriteLine("<table class='data'>");
    page.WriteLine("<tr><th rowspan='2'>Етаж</th>");
    for (int form = off; form <= off + 2; ++form)
        page.WriteLine("<th colspan='3'>Форма " + Printed(form) + "</th>");
    page.WriteLine("</tr><tr>");
    for (int k = 0; k < 3; ++k) page.WriteLine(subHeader);
    page.WriteLine("</tr>");
    std::vector<std::string> lines;
    for (int storey = 1; storey <= storeys; ++storey) {
        lines.push_back(listing.Next());
        std::vector<std::string> cells = Cells(lines.back(), 8, 8, 9);
        cells.insert(cells.begin(), "<th>" + Listing::Take(lines.back(), 1, 7) + "</th>");
        page.WriteLine(Row(cells));
    }
    page.WriteLine("</table>");
    return lines;
}

// The storey forces of a group for an earthquake along X and along Y, from
// the lines of the storey-force table.
void WriteStoreyForceSums(TextFileWriter& page, const std::vector<std::string>& lines,
                          const std::string& subHeader) {
    page.WriteLine("<br><table class='data'>");
    page.WriteLine("<tr><th rowspan='2'>Етаж</th>");
    page.WriteLine("<th colspan='3'>Сили при зем. по X</th>");
    page.WriteLine("<th colspan='3'>Сили при зем. по Y</th>");
    page.WriteLine("</tr><tr>");
    page.WriteLine(subHeader);
    page.WriteLine(subHeader);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = Cells(lines[i], 80, 8, 6);
        cells.insert(cells.begin(), "<th>" + Printed(static_cast<long>(i + 1)) + "</th>");
        page.WriteLine(Row(cells));
    }
    page.WriteLine("</table>");
}

// The four lines of a group's form block: frequency, period, dynamic
// coefficient and direction of each of its three forms.
void WriteFormBlock(TextFileWriter& page, Listing& listing, int off) {
    page.WriteLine("<h3>Резултати за форми " + Printed(off) + " - " + Printed(off + 2) + "</h3>");
    page.WriteLine("<table class='data'>");
    std::string header = "<tr>";
    for (int form = off; form <= off + 2; ++form)
        header += "<th><b>Форма " + Printed(form) + "</b></th>";
    page.WriteLine(header + "</tr>");
    for (int row = 1; row <= 4; ++row) {
        const std::string line = listing.Next();
        std::string cells = "<tr>";
        for (std::size_t column : {12, 36, 60}) {
            std::string cell = Listing::Take(line, column, 20);
            if (row == 3) cell = ReplaceAll(cell, "BETA", "&beta;");
            if (row == 4) cell = ReplaceAll(cell, "THETA", "&theta;");
            cells += Cell(cell);
        }
        page.WriteLine(cells + (row < 4 ? "</tr>" : ""));
    }
    page.WriteLine("</tr></table>");
}

void WriteMassParticipation(TextFileWriter& page, Listing& listing, int forms) {
    page.WriteLine("<h3>Коефициенти за участие на масите</h3>");
    listing.Skip(7);
    page.WriteLine("<table class='data'>");
    page.WriteLine("<tr><th rowspan='2'>Форма</th><th colspan='2'>Направление X</th>"
                   "<th colspan='2'>Направление Y</th></tr>");
    page.WriteLine("<tr><th>За отд. форми</th><th>Сумарно</th><th>За отд. форми</th>"
                   "<th>Сумарно</th></tr>");
    for (int form = 1; form <= forms; ++form) {
        const std::string line = listing.Next();
        std::vector<std::string> cells{Cell(Printed(form))};
        for (std::size_t column : {23, 33, 46, 56}) cells.push_back(Cell(Listing::Take(line, column, 10)));
        page.WriteLine(Row(cells));
    }
    page.WriteLine("</table>");
}

void WriteStiffnessCentres(TextFileWriter& page, Listing& listing, int storeys) {
    for (const bool matrix : {true, false}) {
        page.WriteLine(std::string("<h3>Център на коравина, изчислен чрез ") +
                       (matrix ? "матрицата на коравина" : "ротационно въздействие") + "</h3>");
        listing.Skip(6);
        page.WriteLine("<table class='data'>");
        page.WriteLine(std::string("<tr><th>Етаж</th><th>XK</th><th>YK</th><th>XK-XM</th>"
                                   "<th>YK-YM</th>") +
                       (matrix ? "<th>Гл.ос<br>ъгъл</th>" : "") + "</tr>");
        for (int storey = 1; storey <= storeys; ++storey) {
            const std::string line = listing.Next();
            std::vector<std::string> cells = Cells(line, 19, 9, matrix ? 5 : 4);
            cells.insert(cells.begin(), Cell(Printed(storey)));
            page.WriteLine(Row(cells));
        }
        page.WriteLine("</table>");
    }
}

// The drift tables of the VNK, each up to S storeys, until the end of the
// listing.
void WriteVLSDisplacements(TextFileWriter& page, Listing& listing, int storeys, int forms) {
    page.WriteLine("<h3>ВНК премествания *1000</h3>");
    const int shown = std::min(9, forms);
    while (listing.Find(kDriftAnchor)) {
        const std::optional<std::string> number = listing.NextOrEnd();
        if (!number) return;
        page.WriteLine("<p><b>ВНК " + Printed(static_cast<long>(Functions::NumVal(*number))) +
                       "</b></p>");
        page.WriteLine("<table class='data' width='100%'>");
        std::string header = "<tr><th>Ет.</th><th>Отн.</th><th>Гран.</th>";
        for (int t = 1; t <= shown; ++t) header += "<th>Ф" + Printed(t) + "</th>";
        page.WriteLine(header + "</tr>");
        for (int storey = 1; storey <= storeys; ++storey) {
            const std::optional<std::string> line = listing.NextOrEnd();
            if (!line || line->find_first_not_of(' ') == std::string::npos) break;
            std::vector<std::string> cells{Cell(Printed(storey)), Cell(Listing::Take(*line, 13, 9)),
                                           Cell(Listing::Take(*line, 22, 9))};
            const std::vector<std::string> values = Cells(*line, 35, 9, shown);
            cells.insert(cells.end(), values.begin(), values.end());
            page.WriteLine(Row(cells));
        }
        page.WriteLine("</table>");
    }
}

} // namespace

ProjectResultsReport::ProjectResultsReport(const ProjectData& data) : data_(data) {}

std::string ProjectResultsReport::PageName(const std::string& listing) {
    return listing + ".html";
}

std::string ProjectResultsReport::ReadResultsFile(const std::string& styleFolder) const {
    const std::string& project = data_.FileName;
    std::error_code error;
    if (!data_.Named() || (!fs::exists(project, error) && data_.Saved)) {
        Global::Message("'" + project + "' не е записан. Запишете и стартирайте анализ.");
        return {};
    }
    return Guard([&]() -> std::string {
        const std::string listing = Functions::CompanionFile(project, 'p');
        if (!fs::exists(listing, error)) {
            Global::Message("Не е намерен файл с резултати. Стартирайте анализ.");
            return {};
        }
        // The counts of the project read the listing: one written for older
        // data is read against the new ones.
        if (fs::exists(project, error) &&
            fs::last_write_time(listing) < fs::last_write_time(project))
            Global::Message("Файлът с резултати е по-стар от файла с данни. - " +
                            files::FileTimeText(fs::last_write_time(listing)));
        Write(listing, styleFolder);
        return PageName(listing);
    });
}

void ProjectResultsReport::Write(const std::string& listing, const std::string& styleFolder) const {
    const std::string pageName = PageName(listing);
    const fs::path media = pageName + "_files";
    std::error_code error;
    fs::create_directories(media, error);
    if (error) RaiseError(ErrorNumber::PathFileAccessError);
    files::CopyPageFile(styleFolder, "report_screen.css", media.string());
    files::CopyPageFile(styleFolder, "report_print.css", media.string());

    TextFileReader in;
    if (!in.Open(listing, platform::CodePage::Windows1251))
        RaiseError(ErrorNumber::PathFileAccessError);
    TextFileWriter page;
    if (!page.Open(pageName, platform::CodePage::Windows1251))
        RaiseError(ErrorNumber::PathFileAccessError);
    const std::string folder = HtmlEscape(media.filename().string());
    try {
        for (const std::string& line : files::PageHeadLines(Heading)) page.WriteLine(line);
        page.WriteLine("<link rel='StyleSheet' href='" + folder +
                       "/report_print.css' type='text/css' media='print'>");
        page.WriteLine("<link rel='StyleSheet' href='" + folder +
                       "/report_screen.css' type='text/css' media='screen'>");
        page.WriteLine("</HEAD>");
        page.WriteLine("<BODY>");
        page.WriteLine("<DIV class='pagebody'>");
        WriteTitleHtml(page, Heading);
        WriteInputDataHtml(page);
        WriteResultsHtml(page, in);
        page.WriteLine("</DIV>");
        page.WriteLine("</BODY>");
        page.WriteLine("</HTML>");
    } catch (...) {
        // What was written stays.
        page.Close();
        throw;
    }
    if (!page.Close()) RaiseError(ErrorNumber::DiskFull);
}

void ProjectResultsReport::WriteTitleHtml(TextFileWriter& page, const std::string& heading) const {
    const ProjectData& d = data_;
    const std::size_t units = static_cast<std::size_t>(std::clamp(d.Units, 0, 3));
    page.WriteLine("<h2>" + HtmlEscape(heading) + "</h2>");
    page.WriteLine("<table width='100%'>");
    auto pair = [&](const char* label1, const std::string& value1, const char* label2,
                    const std::string& value2) {
        page.WriteLine(Row({Cell(label1), BoldCell(HtmlEscape(value1)), Cell(label2),
                            BoldCell(HtmlEscape(value2))}));
    };
    pair("OБEKT:", d.Obect, "CЬCTABИЛ / ДATA:", d.Data);
    pair("ПOДOБEKT:", d.Podobect, "ПPOBEPИЛ / TK:", d.KTK);
    pair("КОД / BЪЗЛOЖИTEЛ:", d.Shifur, "ИЗПOЛЗBAHИ ДИMEHCИИ:",
         d.ForceUnits[units] + ", " + d.LengthUnits[units] + ", " + d.TemperatureUnits[units]);
    auto wide = [&](const char* label, const std::string& value) {
        page.WriteLine(Row({Cell(label), "<td colspan='3'><b>" + HtmlEscape(value) + "</b></td>"}));
    };
    wide("ЗAДAЧA:", d.Zadacha);
    wide("ВХОДЕН ФАЙЛ:", d.FileName);
    page.WriteLine("</table>");
}

namespace {

// The caption of the soil button whose spectrum value A the project holds.
std::string SoilGroup(float a) {
    if (a == 0.9f) return "A,B";
    if (a == 1.2f) return "C";
    if (a == 1.6f) return "D";
    return {};
}

// A load case's name (up to and with its TAB) and self-weight factor (after
// the TAB).
std::string CaseName(const std::string& text) {
    const std::size_t tab = text.find('\t');
    return HtmlEscape(tab == std::string::npos ? text : text.substr(0, tab + 1));
}

std::string CaseFactor(const std::string& text) {
    const std::size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : HtmlEscape(text.substr(tab + 1));
}

template <class T> const T& At(const std::vector<T>& list, std::int32_t i) {
    static const T none{};
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                               : none;
}

} // namespace

void ProjectResultsReport::WriteInputDataHtml(TextFileWriter& page) const {
    const ProjectData& d = data_;
    auto text = [](float value) { return HtmlEscape(Functions::SingleText(value)); };
    page.WriteLine("<h2>Входни данни</h2>");
    page.WriteLine("<table width='100%'>");
    auto pair = [&](const char* label1, const std::string& value1, const char* label2,
                    const std::string& value2) {
        page.WriteLine(Row({Cell(label1), BoldCell(value1), Cell(label2), BoldCell(value2)}));
    };
    pair("БPOЙ ШAЙБИ", Printed(d.NVLS), "KOEФИЦИEHT HA PEAГИPAHE - R = ", text(d.SeismicR));
    pair("MOДУЛ HA EЛACTИЧHOCT", HtmlEscape(d.ElasticityText),
         "KOEФИЦИEHT HA CEИЗMИЧHOCT - KC = ", text(d.SeismicKc));
    pair("KOEФИЦИEHT HA ПOACOH", HtmlEscape(d.PoissonText), "KOEФИЦИEHT ЗA ЗHAЧИMOCT - C = ",
         text(d.SeismicC));
    pair("ГPУПA ПOЧBИ", SoilGroup(d.SpectrumA), "OTЧETEHИ ФOPMИ - NROOT = ", Printed(d.Modes));
    page.WriteLine(
        Row({"<td colspan='3'>KOEФИЦИEHT ЗA УBEЛИЧEHИE HA УCИЛИЯTA B KPAЙHИTE ШAЙБИ - KOR = </td>",
             BoldCell(text(d.Damping))}));
    page.WriteLine("</table>");
    WriteLoadCases(page);
    WriteStoreys(page);
    WriteVLSAndGroups(page);
    WriteWindAndTemperature(page);
}

void ProjectResultsReport::WriteLoadCases(TextFileWriter& page) const {
    const ProjectData& d = data_;
    const std::int32_t cases = d.CaseCount();
    page.WriteLine("<br><table width='100%'><tr><td>");
    page.WriteLine("<h3>Товарни състояния</h3>");
    page.WriteLine("<table class='data'>");
    page.WriteLine("<tr><th>№</th><th>Име</th><th>K<sub>C.T.</sub></th></tr>");
    const bool building[] = {false, d.EarthquakeOn, d.WindOn, d.TemperatureOn};
    for (std::int32_t i = 1; i <= cases; ++i) {
        const std::string number = i <= 3 ? (building[i] ? "<b>x</b>" : "") : Printed(i - 3);
        const std::string& name = At(d.Cases, i);
        page.WriteLine(Row({Cell(number), Cell(CaseName(name)), Cell(CaseFactor(name))}));
    }
    page.WriteLine("</table>");
    page.WriteLine("</td><td>");
    page.WriteLine("<h3>Комбинации</h3>");
    page.WriteLine("<table class='data'>");
    std::string header = "<tr><th>№</th>";
    for (std::int32_t i = 1; i <= cases; ++i) header += "<th>" + CaseName(At(d.Cases, i)) + "</th>";
    page.WriteLine(header + "</tr>");
    for (std::int32_t k = 1; k <= d.ComboCount(); ++k) {
        std::vector<std::string> cells{Cell(Printed(k))};
        for (std::int32_t i = 1; i <= cases; ++i) cells.push_back(Cell(Dec2(At(At(d.Combos, i), k))));
        page.WriteLine(Row(cells));
    }
    page.WriteLine("</table>");
    page.WriteLine("</td></tr></table>");
}

void ProjectResultsReport::WriteStoreys(TextFileWriter& page) const {
    const ProjectData& d = data_;
    page.WriteLine("<h3>Данни за етажи</h3>");
    page.WriteLine("<table class='data'>");
    page.WriteLine("<tr><th>№</th><th>Тип плоча</th><th>Височина</th><th>Тегло Q</th>"
                   "<th>Тегл. инерц. момент I<sub> Q</sub></th><th>X<sub> M</sub></th>"
                   "<th>Y<sub> M</sub></th></tr>");
    for (std::int32_t i = 1; i <= d.NStoreys; ++i) {
        const StoreyRecord& s = At(d.Storeys, i);
        page.WriteLine(Row({Cell(Printed(i)), Cell(Printed(s.Plate)), Cell(Dec2(s.Height)),
                            Cell(Functions::SingleText(s.Q)), Cell(Functions::SingleText(s.IQ)),
                            Cell(Dec2(s.XM)), Cell(Dec2(s.YM))}));
    }
    page.WriteLine("</table>");
}

void ProjectResultsReport::WriteVLSAndGroups(TextFileWriter& page) const {
    const ProjectData& d = data_;
    page.WriteLine("<br><table width='100%'><tr><td>");
    page.WriteLine("<h3>Данни за ВНК</h3>");
    page.WriteLine("<table class='data'>");
    page.WriteLine("<tr><th>№</th><th>X</th><th>Y</th><th>Ъгъл</th><th>Бр. етажи</th></tr>");
    for (std::int32_t i = 1; i <= d.NVLS; ++i) {
        const VlsRecord& v = At(d.VLS, i);
        page.WriteLine(Row({Cell(Printed(i)), Cell(Dec2(v.X)), Cell(Dec2(v.Y)), Cell(Dec2(v.Angle)),
                            Cell(Printed(v.LastStorey))}));
    }
    page.WriteLine("</table>");
    page.WriteLine("</td><td>");
    if (d.NGroups > 0) {
        page.WriteLine("<h3>Данни за групи</h3>");
        for (std::int32_t g = 1; g <= d.NGroups; ++g) {
            const GroupRecord& group = At(d.Groups, g);
            page.WriteLine("<p><b>Група " + Printed(g) + "</b> - бр. ВНК: " +
                           Printed(group.VLSCount) + ", бр. връзки: " + Printed(group.LinkCount) +
                           " </p>");
            page.WriteLine("<table class='data'>");
            page.WriteLine(
                "<tr><th>№</th><th>ВНК1</th><th>ВНК2</th><th>C</th><th>Брой X</th></tr>");
            for (std::int32_t k = 1; k <= group.LinkCount; ++k) {
                const LinkRecord& link = At(group.Links, k);
                page.WriteLine(Row({Cell(Printed(k)), Cell(Printed(link.VLS1)),
                                    Cell(Printed(link.VLS2)), Cell(Dec2(link.C)),
                                    Cell(Printed(link.NX))}));
            }
            page.WriteLine("</table>");
        }
    }
    page.WriteLine("</td></tr></table>");
}

void ProjectResultsReport::WriteWindAndTemperature(TextFileWriter& page) const {
    const ProjectData& d = data_;
    page.WriteLine("<br><table width='100%'><tr>");
    if (d.WindOn) {
        page.WriteLine("<td>");
        page.WriteLine("<h3>Натоварване от вятър</h3>");
        page.WriteLine("<table class='data'>");
        page.WriteLine("<tr><th rowspan='2'>Етаж</th><th colspan='3'>Вятър по X</th>"
                       "<th colspan='3'>Вятър по Y</th></tr>");
        page.WriteLine("<tr><th>Fx</th><th>Fy</th><th>Mz</th><th>Fx</th><th>Fy</th><th>Mz</th></tr>");
        for (std::int32_t i = 1; i <= d.NStoreys; ++i) {
            const WindRecord& w = At(d.Wind, i);
            page.WriteLine(Row({Cell(Printed(i)), Cell(Dec2(w.XFx)), Cell(Dec2(w.XFy)),
                                Cell(Dec2(w.XMz)), Cell(Dec2(w.YFx)), Cell(Dec2(w.YFy)),
                                Cell(Dec2(w.YMz))}));
        }
        page.WriteLine("</table>");
        page.WriteLine("</td>");
    }
    if (d.TemperatureOn) {
        page.WriteLine("<td>");
        page.WriteLine("<h3>Натоварване от температура</h3>");
        page.WriteLine("<br><table class='data'>");
        page.WriteLine("<tr><th>Етаж</th><th>Температура</th></tr>");
        for (std::int32_t i = 1; i <= d.NStoreys; ++i)
            page.WriteLine(Row({Cell(Printed(i)),
                                Cell(Functions::SingleText(At(d.Storeys, i).Temperature))}));
        page.WriteLine("</table>");
        page.WriteLine("</td>");
    }
    page.WriteLine("</tr></table>");
}

void ProjectResultsReport::WriteResultsHtml(TextFileWriter& page, TextFileReader& reader) const {
    Listing listing(reader);
    const int storeys = data_.NStoreys;
    const int forms = data_.Modes;
    if (!listing.Find(kResultsAnchor)) {
        page.WriteLine("<h2>Няма резултати от динамично изследване</h2>");
        return;
    }
    listing.Skip(1);
    page.WriteLine("<h2>Резултати</h2>");
    page.WriteLine("<p style='font-size: 8pt'>");
    for (int i = 0; i < 7; ++i) page.WriteLine(Listing::Take(listing.Next(), 1, std::string::npos) + "<br>");
    page.WriteLine("</p>");

    const std::string eta = std::string("<th>") + kEta + "<sub> X</sub></th><th>" + kEta +
                            "<sub> Y</sub></th><th>" + kEta + "<sub> M</sub></th>";
    const std::string forces = "<th>F<sub> X</sub></th><th>F<sub> Y</sub></th><th>M<sub> Z</sub></th>";
    for (int off = 1; off <= forms; off += 3) {
        listing.Skip(4);
        WriteFormBlock(page, listing, off);
        page.WriteLine("<h3>Коефициенти за разпределение на сеизмичната сила</h3>");
        listing.Skip(3);
        WriteFormsTable(page, listing, off, storeys, eta);
        page.WriteLine("<h3>Етажни сили</h3>");
        listing.Skip(4);
        WriteStoreyForceSums(page, WriteFormsTable(page, listing, off, storeys, forces), forces);
        page.WriteLine("<h3>Премествания на етажите</h3>");
        listing.Skip(4);
        WriteFormsTable(page, listing, off, storeys, "<th>U</th><th>V</th><th>FI</th>");
    }
    WriteMassParticipation(page, listing, forms);
    WriteStiffnessCentres(page, listing, storeys);
    WriteVLSDisplacements(page, listing, storeys, forms);
}

} // namespace quarnel::project
