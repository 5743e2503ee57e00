/*
 * Lays out column forces as fixed-width text, one table per user case or combination, with a row
 * per storey and a cell per column. ComposeColumnReactions walks the storeys from the top down and
 * carries one running sum per column, started afresh in each table, while Lines encodes and
 * collects the finished rows. Names and forces both follow the order of the given columns.
 */
#include "project/ColumnReactionsFile.h"

#include "model/Functions.h"
#include "platform/CodePage.h"
#include "project/ProjectDocumentNames.h"

#include <algorithm>

namespace quarnel::project {
namespace {

// The fixed texts, their Latin look-alike capitals as the file has them.
constexpr const char* kTitle = "OПOPHИ PEAKЦИИ B KOЛOHИ";
constexpr const char* kStorey = "ETAЖ";
constexpr const char* kCase = "CЪCTOЯHИE ";
constexpr const char* kCombination = "KOMБИHAЦИЯ ";
constexpr const char* kHeader = "ET.\\K    ";

constexpr long kWidth = 10;

// The name of a user case without the self-weight factor after its Tab.
std::string CaseName(const std::string& entry) {
    // Without a Tab, find gives npos and substr keeps the whole entry.
    return entry.substr(0, entry.find('\t'));
}

class Lines {
public:
    void Add(const std::string& line) {
        bytes_ += platform::EncodeText(line, platform::CodePage::Windows1251);
        bytes_ += "\r\n";
    }
    // Callable only on an rvalue, because it moves the text out and the object is spent
    // afterwards.
    std::string Bytes() && { return std::move(bytes_); }

private:
    std::string bytes_;
};

} // namespace

std::string ColumnReactionsFileName(std::string_view project) {
    return ProjectCompanionName(project, "k");
}

std::string ComposeColumnReactions(const ProjectData& data,
                                   const std::vector<ColumnEntry>& columns) {
    const std::int32_t storeys = data.NStoreys;
    const std::int32_t cases = std::max(data.CaseCount() - 3, 0);
    const std::int32_t results = cases + std::max(data.ComboCount(), 0);
    Lines out;
    out.Add(kTitle);
    out.Add("");
    for (std::int32_t s = storeys; s >= 1; --s)
        out.Add(kStorey + std::to_string(s) +
                " H = " + Functions::FormatDot(data.Storeys.at(s).Height, "0.00"));
    out.Add("");
    for (std::int32_t r = 1; r <= results; ++r) {
        out.Add("");
        // Entries 1 to 3 of the case list are the building cases, so user case 1 is entry 4. With
        // 2 user cases, result 3 is combination 1.
        out.Add(r <= cases ? kCase + CaseName(data.Cases.at(r + 3))
                           : kCombination + std::to_string(r - cases));
        out.Add("");
        std::string header = kHeader;
        for (const ColumnEntry& column : columns)
            header += Functions::PadRight(column.Name, kWidth);
        out.Add(header);
        std::vector<double> sum(columns.size(), 0.0);
        for (std::int32_t s = storeys; s >= 1; --s) {
            const std::int32_t plate = data.Storeys.at(s).Plate;
            std::string row = Functions::FL(s, 3);
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const ColumnEntry& column = columns[c];
                const bool onPlate =
                    plate >= 0 && static_cast<std::size_t>(plate) < column.Joint.size();
                // Off the plate the force is 0. The printing test below asks for a nonzero value
                // first, so it never indexes Joint with a plate outside its range.
                const float value = onPlate ? column.Value.at(plate).at(r) : 0.0f;
                // With a joint on each plate, forces of 100, 0 and 50 from the top print as
                // 100.000, blanks and 150.000.
                sum[c] += value;
                // A sum of 0 prints as blanks too, so every later column
                // keeps its place.
                const std::string printed = value != 0 && column.Joint[plate] != 0
                                                ? Functions::FormatNZ(sum[c], kWidth, 3)
                                                : std::string();
                row += printed.empty() ? std::string(kWidth, ' ') : printed;
            }
            out.Add(row);
        }
    }
    return std::move(out).Bytes();
}

} // namespace quarnel::project
