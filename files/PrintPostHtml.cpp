#include "files/PrintPostHtml.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "files/SteelSectionHtml.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "model/HtmlText.h"
#include "platform/TextFileWriter.h"

namespace quarnel::files {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTable = "<table class='data'>";
// A load value shown in the load tables: above this in magnitude.
constexpr float kShownLoad = 0.001f;

// A whole number as the platform's numeric print writes it: " 12 ", "-3 ".
std::string Bare(int32_t n) {
    return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}

template <class T> std::string Cell(T value, std::string_view mask) {
    return clsFrame::FormatHtmlCell(value, mask);
}

// The numbers separated by ", " in a left-aligned cell that closes the row.
std::string ListCell(const std::vector<int32_t>& numbers) {
    std::string cell = "<TD style='text-align:left'>";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        cell += (i ? ", " : "") + std::to_string(numbers[i]);
    return cell + "</TD></TR>";
}

// Entries 1..n of a list.
std::vector<int32_t> Entries(const LongList& list) {
    return list.size() > 1 ? std::vector<int32_t>(list.begin() + 1, list.end())
                           : std::vector<int32_t>{};
}

bool Holds(const LongList& list, int32_t value) {
    return std::find(list.begin() + std::min<std::size_t>(1, list.size()), list.end(), value) !=
           list.end();
}

// The first cell "&nbsp;" and an empty cell for every further column.
std::string PlaceholderRow(int columns) {
    std::string row = "<TR><TD>&nbsp;</TD>";
    for (int c = 1; c < columns; ++c)
        row += "<TD></TD>";
    return row + "</TR>";
}

std::string Repeated(std::string_view text, int32_t times) {
    std::string out;
    for (int32_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// One load table of a load case.
struct LoadTableSpec {
    const char* title;
    const char* heading;
    int columns;
    const std::vector<LoadRecord>& rows;
    // Whether the row is shown, and its value cells.
    std::function<bool(const LoadRecord&)> shown;
    std::function<std::string(const LoadRecord&)> cells;
    // The joints or elements that carry the row.
    std::function<std::vector<int32_t>(int32_t row)> carriers;
};

class PostHtmlBody {
public:
    PostHtmlBody(clsFrame& frame, platform::TextFileWriter& page, const std::string& mediaFolder)
        : f_(frame), page_(page), media_(mediaFolder),
          folderName_(fs::path(mediaFolder).filename().string()),
          grillage_(frame.StructureType() == 2), building_(frame.StructureType() == 3) {}

    void Write() {
        if (Rows(f_.JointTable) < 1 || Rows(f_.ElementTable) < 1) return;
        Counts();
        Joints();
        Materials();
        RcSections();
        SteelSections();
        ArbitrarySections();
        RigidZones();
        if (grillage_) {
            PlateAreas();
            Beams();
        }
        Elements();
        Springs();
        if (building_) BuildingLinks();
        for (int32_t k = building_ ? 4 : 1; k <= Rows(f_.CaseNames); ++k)
            Loads(k);
        Combinations();
        Results();
    }

private:
    void Line(const std::string& text) {
        page_.WriteLine(text);
        Global::KeepAlive();
    }

    void Counts() {
        Line("<h2>Входни данни</h2>");
        Line("<p>Брой възли: " + Bare(Rows(f_.JointTable)) +
             ", Брой елементи: " + Bare(Rows(f_.ElementTable)) + "</p>");
    }

    // A table of `count` entries in up to `groups` column groups, filled
    // column by column: row r holds the entries r, r + R, r + 2R ... with
    // R = ceil(count / groups).
    void Grid(int32_t count, int32_t groups, std::string_view headingCells,
              const std::function<std::string(int32_t)>& entry) {
        Line(kTable);
        if (count > 0) {
            Line("<TR>" + Repeated(headingCells, std::min(groups, count)) + "</TR>");
            const int32_t rows = (count + groups - 1) / groups;
            for (int32_t r = 1; r <= rows; ++r) {
                std::string row = "<TR>";
                for (int32_t i = r; i <= count && i < r + groups * rows; i += rows)
                    row += entry(i);
                Line(row + "</TR>");
            }
        }
        Line("</TABLE>");
    }

    void Joints() {
        Line("<h3>Координати на възлите</h3>");
        Grid(Rows(f_.JointTable), 4, "<TH>№</TH><TH>X</TH><TH>Y</TH>", [&](int32_t j) {
            const JointRecord& joint = f_.JointTable.at(j);
            return "<TH>" + Bare(j) + "</TH>" + Cell(joint.X, "0.000") + Cell(joint.Y, "0.000");
        });
    }

    void Materials() {
        Line("<h3>Материали</h3>");
        Line(kTable);
        Line("<TR><TH>№</TH><TH>Е</TH><TH>&nu;</TH><TH>&alpha;</TH><TH>G</TH></TR>");
        for (int32_t k = 1; k <= Rows(f_.MaterialTable); ++k) {
            const MaterialRecord& m = f_.MaterialTable[k];
            Line("<TR><TH>" + Bare(k) + "</TH>" + Cell(m.E, "0") + Cell(m.N, "0.000") +
                 Cell(m.A, "0.000000") + Cell(m.G, "0.000") + "</TR>");
        }
        Line("</TABLE>");
    }

    void RcSections() {
        Line("<h3>Напречни сечения - стоманобетонни</h3>");
        Line(kTable);
        Line("<TR><TH>№</TH><TH>B</TH><TH>H</TH><TH>Bf'</TH><TH>Hf'</TH><TH>Bf</TH><TH>Hf</TH>"
             "</TR>");
        for (int32_t k = 1; k <= Rows(f_.TSectionTable); ++k) {
            const RcSectionRecord& s = f_.TSectionTable[k];
            std::string row = "<TR><TH>R" + std::to_string(k) + "</TH>";
            for (float v : {s.B, s.H, s.Bf2, s.Hf2, s.Bf1, s.Hf1})
                row += Cell(v, "0.00");
            Line(row + "</TR>");
        }
        Line("</TABLE>");
    }

    void SteelSections() {
        const SteelSectionTable& library = f_.SSections();
        if (library.Count() < 1) return;
        Line("<h3>Напречни сечения - стоманени</h3>");
        for (int32_t w = 1; w <= library.Count(); ++w) {
            const SectionRecord& section = library.Row(w);
            Line(kTable);
            const std::string name = "S" + std::to_string(w);
            const fs::path png = fs::path(media_) / (name + ".png");
            fs::remove(png);
            const std::string shape =
                SteelSectionHtml::ShapeText ? SteelSectionHtml::ShapeText(section) : "";
            Line("<TR><TH COLSPAN='9'><B> " + name + " - " + HtmlEscape(section.Caption) + " - " +
                 HtmlEscape(shape) + "</B></TH></TR>");
            std::string bitmap = (fs::path(media_) / (name + ".bmp")).string();
            if (SteelSectionHtml::Picture && SteelSectionHtml::Picture(section, bitmap))
                Functions::BmpToPng(bitmap);
            const std::string source = fs::exists(png) ? png.filename().string() : "";
            Line("<TR><TD ROWSPAN='7' style='padding: 0;'><img src='" + HtmlEscape(folderName_) +
                 "/" + HtmlEscape(source) + "' width='100%'  alt=''></TD>");
            if (SteelSectionHtml::PropertyRows)
                for (const std::string& row : SteelSectionHtml::PropertyRows(section))
                    Line(row);
            Line("</TABLE><br>");
        }
    }

    void ArbitrarySections() {
        if (Rows(f_.SectionTable) < 1) return;
        Line("<h3>Напречни сечения - произволни</h3>");
        Line(kTable);
        Line(std::string("<TR><TH>№</TH><TH>B</TH><TH>H</TH><TH>Y<SUB> C</SUB></TH><TH>I</TH>") +
             (grillage_ ? "<TH>I<SUB> t</SUB></TH>" : "<TH>A</TH>") +
             "<TH>A<SUB> Q</SUB></TH></TR>");
        for (int32_t k = 1; k <= Rows(f_.SectionTable); ++k) {
            const ArbitrarySectionRecord& s = f_.SectionTable[k];
            Line("<TR><TH>G" + std::to_string(k) + "</TH>" + Cell(s.B, "0.000") +
                 Cell(s.H, "0.000") + Cell(s.y, "0.000") + Cell(s.I, "0.00000000") +
                 Cell(s.A, "0.000000") + Cell(s.Aq, "0.000000") + "</TR>");
        }
        Line("</TABLE>");
    }

    void RigidZones() {
        if (Rows(f_.OffsetTable) < 1) return;
        Line("<h3>Безкрайно корави зони</h3>");
        Line(kTable);
        Line("<TR><TH>№</TH><TH>Dx<SUB> 1</SUB></TH><TH>Dy<SUB> 1</SUB></TH>"
             "<TH>Dx<SUB> 2</SUB></TH><TH>Dy<SUB> 2</SUB></TH><TH>a<SUB> 1</SUB></TH>"
             "<TH>a<SUB> 2</SUB></TH></TR>");
        for (int32_t k = 1; k <= Rows(f_.OffsetTable); ++k) {
            const RigidZoneRecord& z = f_.OffsetTable[k];
            std::string row = "<TR><TH>" + Bare(k) + "</TH>";
            for (float v : {z.DX1, z.DY1, z.DX2, z.DY2, z.A1, z.a2})
                row += Cell(v, "0.000");
            Line(row + "</TR>");
        }
        Line("</TABLE>");
    }

    void PlateAreas() {
        const int32_t areas = Rows(f_.AreaTable);
        if (areas < 1) return;
        Line("<h3>Площи</h3>");
        Line(kTable);
        Line("<TR>" +
             Repeated("<TH>№</TH><TH>J<SUB> 1</SUB></TH><TH>J<SUB> 2</SUB></TH>"
                      "<TH>J<SUB> 3</SUB></TH><TH>J<SUB> 4</SUB></TH><TH>h<SUB> пл</SUB></TH>",
                      2) +
             "</TR>");
        std::string row;
        for (int32_t k = 1; k <= areas; ++k) {
            const PlateAreaRecord& area = f_.AreaTable[k];
            if (k % 2 == 1) row = "<TR>";
            row += "<TH>" + Bare(k) + "</TH>";
            for (std::size_t corner = 0; corner < 4; ++corner)
                row += corner < area.Joints.size() ? Cell(area.Joints[corner], "0") : "<TD></TD>";
            row += Cell(f_.AreaSectionTable.at(static_cast<std::size_t>(area.Section)).H, "0.000");
            if (k % 2 == 0 || k == areas) Line(row + "</TR>");
        }
        Line("</TABLE>");
    }

    void Beams() {
        if (Rows(f_.BeamTable) < 1) return;
        Line("<h3>Размери на греди</h3>");
        Line(kTable);
        Line("<TR><TH>№</TH><TH>b</TH><TH>h</TH><TH>Поз.</TH><TH>Елементи</TH></TR>");
        for (int32_t k = 1; k <= Rows(f_.BeamTable); ++k) {
            const PlateBeamRecord& beam = f_.BeamTable[k];
            Line("<TR><TH>" + Bare(k) + "</TH>" + Cell(beam.B, "0.000") + Cell(beam.H, "0.000") +
                 "<TD>" + (beam.Up ? "Обратна" : "Права") + "</TD>" +
                 ListCell(Entries(beam.Elements)));
        }
        Line("</TABLE>");
    }

    void Elements() {
        Line("<h3>Елементи</h3>");
        Line(kTable);
        Line("<TR><TH>№</TH><TH>J<SUB> 1</SUB></TH><TH>J<SUB> 2</SUB></TH><TH>Тип</TH>"
             "<TH>Материал</TH><TH>Сечение</TH><TH>БКЗ</TH><TH>Винкл. конст.</TH></TR>");
        for (int32_t k = 1; k <= Rows(f_.ElementTable); ++k) {
            const ElementRecord& e = f_.ElementTable[k];
            static constexpr const char* kLabels[] = {"R", "S", "G"};
            const std::string label =
                e.SecType <= 2 ? kLabels[e.SecType] + std::to_string(e.Section) : "";
            Line("<TR><TH>" + Bare(k) + "</TH>" + Cell(e.End1, "0") + Cell(e.End2, "0") +
                 Cell(e.Type1, "0") + Cell(e.Material, "0") + "<TD>" + label + "</TD>" +
                 Cell(e.Offset, "0") + Cell(e.Winkler, "0.0") + "</TR>");
        }
        Line("</TABLE>");
    }

    void Springs() {
        Line("<h3>Опори и пружинни константи</h3>");
        Line(kTable);
        Line(grillage_ ? "<TR><TH>№</TH><TH>Kxm</TH><TH>Kym</TH><TH>Kz</TH><TH>Kxy</TH>"
                         "<TH>Kxz</TH><TH>Kyz</TH><TH>Възли</TH></TR>"
                       : "<TR><TH>№</TH><TH>Kx</TH><TH>Ky</TH><TH>Km</TH><TH>Kxy</TH>"
                         "<TH>Kxm</TH><TH>Kym</TH><TH>Възли</TH></TR>");
        for (int32_t k = 1; k <= Rows(f_.SpringTable); ++k) {
            const SpringRecord& s = f_.SpringTable[k];
            std::string row = "<TR><TH>" + Bare(k) + "</TH>";
            for (float v : {s.Kx, s.Ky, s.Km, s.Kxy, s.Kxm, s.Kym})
                row += Cell(v, "0");
            std::vector<int32_t> joints;
            for (int32_t j = 1; j <= Rows(f_.JointTable); ++j)
                if (f_.JointTable[j].Support == k) joints.push_back(j);
            Line(row + ListCell(joints));
        }
        Line("</TABLE>");
    }

    void BuildingLinks() {
        Line("<h3>Връзки с етажи</h3>");
        Line(kTable);
        Line("<TR><TH>Етаж</TH><TH>Възли</TH></TR>");
        for (int32_t k = 1; k <= Rows(f_.FloorTable); ++k)
            Line("<TR><TH>" + Bare(k) + "</TH>" + ListCell(Entries(f_.FloorTable[k].Joints)));
        Line("</TABLE>");
        Line("<h3>Връзки с други ВНК</h3>");
        Line(kTable);
        Line("<TR><TH>Връзка</TH><TH>X</TH><TH>Възли</TH></TR>");
        for (int32_t k = 1; k <= Rows(f_.GroupTable); ++k) {
            const GroupLinkRecord& link = f_.GroupTable[k];
            Line("<TR><TH>" + Bare(link.Number) + "</TH>" + Cell(link.X, "0.000") +
                 ListCell(Entries(link.Joints)));
        }
        Line("</TABLE>");
    }

    // The joints (or elements) whose load list, picked by `list`, holds row.
    template <class Record>
    static std::vector<int32_t> Carriers(const std::vector<Record>& table, int32_t row,
                                         LongList Record::*list) {
        std::vector<int32_t> numbers;
        for (int32_t i = 1; i <= Rows(table); ++i)
            if (Holds(table[i].*list, row)) numbers.push_back(i);
        return numbers;
    }

    void LoadTable(int32_t loadCase, const LoadTableSpec& spec) {
        if (Rows(spec.rows) < 1) return;
        Line(std::string("<p>") + spec.title + "</p>");
        Line(kTable);
        Line(spec.heading);
        int32_t shown = 0;
        for (int32_t t = 1; t <= Rows(spec.rows); ++t) {
            const LoadRecord& load = spec.rows[t];
            if (load.LoadCase != loadCase || !spec.shown(load)) continue;
            Line("<TR><TD>" + Bare(++shown) + "</TD>" + spec.cells(load) +
                 ListCell(spec.carriers(t)));
        }
        if (shown == 0) Line(PlaceholderRow(spec.columns));
        Line("</TABLE>");
    }

    // The three direction cells of a joint or point load: the value in the
    // column of its direction, zero in the other two.
    static std::string DirectionCells(const LoadRecord& load) {
        std::string cells;
        for (int32_t d = 1; d <= 3; ++d)
            cells += Cell(load.LoadType == d ? load.Q1 : 0.0f, "0.000");
        return cells;
    }

    void Loads(int32_t k) {
        Line("<h3>Товарно състояние " + Bare(k) + " - " + HtmlEscape(f_.CaseNames[k]) + "</h3>");
        const auto value = [](const LoadRecord& l) { return std::fabs(l.Q1) > kShownLoad; };
        const auto either = [](const LoadRecord& l) {
            return std::fabs(l.Q1) > kShownLoad || std::fabs(l.Q2) > kShownLoad;
        };
        const auto elements = [&](LongList ElementRecord::*list) {
            return [this, list](int32_t row) { return Carriers(f_.ElementTable, row, list); };
        };
        LoadTable(k, {"Температурни товари",
                      "<TR><TH>№</TH><TH>T г.ръб</TH><TH>T д.ръб</TH><TH>Елементи</TH></TR>", 4,
                      f_.TLoadTable, either,
                      [](const LoadRecord& l) { return Cell(l.Q2, "0.000") + Cell(l.Q1, "0.000"); },
                      elements(&ElementRecord::TempLoads)});
        LoadTable(k,
                  {"Възлови товари",
                   grillage_ ? "<TR><TH>№</TH><TH>Mx</TH><TH>My</TH><TH>Fz</TH><TH>Възли</TH></TR>"
                             : "<TR><TH>№</TH><TH>Fx</TH><TH>Fy</TH><TH>Mz</TH><TH>Възли</TH></TR>",
                   5, f_.JLoadTable, value, DirectionCells, [this](int32_t row) {
                       return Carriers(f_.JointTable, row, &JointRecord::JLoads);
                   }});
        LoadTable(k, {"Линейни товари",
                      "<TR><TH>№</TH><TH>Тип</TH><TH>q<sub> 1</sub></TH><TH>q<sub> 2</sub></TH>"
                      "<TH>A</TH><TH>L</TH><TH>Eлементи</TH></TR>",
                      7, f_.DLoadTable, either,
                      [](const LoadRecord& l) {
                          static constexpr const char* kTypes[] = {"", "qx", "qy", "qz", "mt"};
                          const char* type =
                              l.LoadType >= 1 && l.LoadType <= 4 ? kTypes[l.LoadType] : "";
                          return std::string("<TD>") + type + "</TD>" + Cell(l.Q1, "0.000") +
                                 Cell(l.Q2, "0.000") + Cell(l.A, "0.000") + Cell(l.L, "0.000");
                      },
                      elements(&ElementRecord::DistLoads)});
        LoadTable(k, {"Точкови товари",
                      grillage_ ? "<TR><TH>№</TH><TH>Mx</TH><TH>My</TH><TH>Fz</TH><TH>A</TH>"
                                  "<TH>Елементи</TH></TR>"
                                : "<TR><TH>№</TH><TH>Fx</TH><TH>Fy</TH><TH>Mz</TH><TH>A</TH>"
                                  "<TH>Елементи</TH></TR>",
                      6, f_.CLoadTable, value,
                      [](const LoadRecord& l) { return DirectionCells(l) + Cell(l.A, "0.000"); },
                      elements(&ElementRecord::PointLoads)});
        if (grillage_) {
            Line("<p>Площни товари</p>");
            Grid(Rows(f_.AreaTable), 6, "<TH>Площ</TH><TH>qz</TH>", [&](int32_t a) {
                return "<TH>" + Bare(a) + "</TH>" +
                       Cell(f_.AreaTable[a].Loads.at(static_cast<std::size_t>(k)), "0.00");
            });
        }
    }

    void Combinations() {
        const int32_t cases = Rows(f_.CaseNames);
        Line("<h3>Комбинации на натоварванията</h3>");
        Line(kTable);
        Line("<tr><th rowspan='2'>Комб</th><th colspan='" + std::to_string(cases) +
             "'>Товарни състояния</th></tr>");
        std::string names = "<tr>";
        for (int32_t i = 1; i <= cases; ++i)
            names += "<th>" + HtmlEscape(f_.CaseNames[i]) + "</th>";
        Line(names + "</tr>");
        const int32_t combinations = Rows(f_.ComboMatrix) >= 1 ? Rows(f_.ComboMatrix[1]) : 0;
        for (int32_t c = 1; c <= combinations; ++c) {
            std::string row = "<tr><th>" + Bare(c) + "</th>";
            for (int32_t i = 1; i <= cases; ++i) {
                const float factor = f_.ComboMatrix.at(i).at(c);
                row += factor != 0 ? Cell(factor, "0.000") : "<td></td>";
            }
            Line(row + "</tr>");
        }
        Line("</TABLE>");
    }

    // Pairs of (number, three values) two to a table row.
    void Pairs(const std::vector<std::pair<int32_t, std::array<float, 3>>>& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            std::string cells = i % 2 == 0 ? "<tr>" : "";
            cells += "<th>" + Bare(entries[i].first) + "</th>";
            for (float v : entries[i].second)
                cells += Cell(v, "0.000");
            if (i % 2 == 1 || i + 1 == entries.size()) cells += "</tr>";
            page_.Write(cells);
            if (i % 2 == 1 || i + 1 == entries.size()) page_.WriteLine();
        }
    }

    void Results() {
        Line("<h2>Резултати</h2>");
        const char* const joint = grillage_ ? "<th>Възел</th><th>Rx</th><th>Ry</th><th>Uz</th>"
                                            : "<th>Възел</th><th>Ux</th><th>Uy</th><th>Rz</th>";
        const char* const support = grillage_ ? "<th>Възел</th><th>Mx</th><th>My</th><th>Fz</th>"
                                              : "<th>Възел</th><th>Fx</th><th>Fy</th><th>Mz</th>";
        for (int32_t r = 1; r <= Rows(f_.PostCases); ++r) {
            const PostCaseRecord& row = f_.PostCases[r];
            Line("<h2>" + (row.Combination == 0 ? "Състояние " + Bare(r) + " - " : "") +
                 HtmlEscape(row.Name) + "</h2>");
            if (!(building_ && row.Combination != 0)) JointResults(r, joint, support);
            Line("<p>Усилия в елементите</p>");
            Line(kTable);
            Line(grillage_ ? "<tr><th>Елемент</th><th>Възел</th><th>M</th><th>T</th><th>Q</th>"
                             "<th>Възел</th><th>M</th><th>T</th><th>Q</th></tr>"
                           : "<tr><th>Елемент</th><th>Възел</th><th>M</th><th>N</th><th>Q</th>"
                             "<th>Възел</th><th>M</th><th>N</th><th>Q</th></tr>");
            for (int32_t e = 1; e <= Rows(f_.ElementTable); ++e) {
                const ElementRecord& element = f_.ElementTable[e];
                std::string line = "<tr><TH>" + Bare(e) + "</TH>";
                for (int end = 0; end < 2; ++end)
                    line += (end ? "<TH>" + Bare(element.End2) : "<TH>" + Bare(element.End1)) +
                            "</TH>" + Cell(element.EndM.at(r)[end], "0.00") +
                            Cell(element.EndN.at(r)[end], "0.00") +
                            Cell(element.EndQ.at(r)[end], "0.00");
                Line(line + "</tr>");
            }
            Line("</table>");
        }
    }

    // The displacements and reactions of result row r. A combination row
    // whose displacements the program did not form (the listing's
    // combinations did not match the document's) has none to show.
    void JointResults(int32_t r, const char* joint, const char* support) {
        if (Rows(f_.JointTable[1].Displacements) < r) {
            Line("<p>Преместванията и опорните реакции на тази комбинация не са образувани.</p>");
            return;
        }
        Line("<p>Премествания на възлите</p>");
        Line(kTable);
        Line(std::string("<tr>") + joint + joint + "</tr>");
        std::vector<std::pair<int32_t, std::array<float, 3>>> entries;
        for (int32_t j = 1; j <= Rows(f_.JointTable); ++j)
            entries.emplace_back(j, f_.JointTable[j].Displacements.at(r));
        Pairs(entries);
        Line("</table>");
        Line("<p>Опорни реакции</p>");
        Line(kTable);
        Line(std::string("<tr>") + support + support + "</tr>");
        entries.clear();
        for (int32_t k = 1; k <= Rows(f_.Reactions); ++k)
            entries.emplace_back(f_.Reactions[k].Joint, f_.Reactions[k].Values.at(r));
        Pairs(entries);
        Line("</table>");
    }

    clsFrame& f_;
    platform::TextFileWriter& page_;
    std::string media_;
    std::string folderName_;
    bool grillage_, building_;
};

} // namespace

void PrintPostHtml(clsFrame& frame, platform::TextFileWriter& page,
                   const std::string& mediaFolder) {
    Guard([&] { PostHtmlBody(frame, page, mediaFolder).Write(); });
}

} // namespace quarnel::files
