/*
 * Reads the joint reactions and the case names from a frame's result listing into a table sized
 * beforehand. ReadFrameReactions walks the lines in one pass: first the case count, then case
 * headings, each making the next case current, and the reaction tables that belong to the current
 * case. ReadGroups takes one table line apart, and CaseName turns the raw heading into readable
 * text.
 */
#include "project/FrameReactions.h"

#include <algorithm>

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"
#include "project/TextLines.h"

namespace quarnel::project {
namespace {

bool Holds(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Works on the raw line because OldPageText does its own conversion: the name starts 10 bytes
// after the first "C".
std::string CaseName(const std::string& raw) {
    const std::size_t c = raw.find('C');
    std::string name = Functions::OldPageText(c + 10 < raw.size() ? raw.substr(c + 10) : "");
    for (std::size_t at; (at = name.find("Nш ")) != std::string::npos;)
        name.replace(at, std::string("Nш ").size(), "№");
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

// The reaction groups of one table line into case `index` (from 0); the
// number of groups read.
int ReadGroups(const std::string& text, int lineNumber, int index, FrameReactions& table) {
    const std::string where = "ред " + std::to_string(lineNumber) + " на файла с резултати";
    const std::size_t length = platform::Len(text);
    int groups = 0;
    // The first group has its joint in columns 15 to 20 and values at 21, 31 and 41. The second
    // starts at 51 with a joint of 9 columns and values at 60, 70 and 80; later ones follow every
    // 39 columns, so the third starts at 90.
    for (std::size_t start = 15; start <= length; start = start == 15 ? 51 : start + 39) {
        const std::size_t jointLength = start == 15 ? 6 : 9;
        const std::size_t values = start + jointLength;
        const double joint = NumberField(text, start, jointLength, where);
        std::array<float, 3> reaction{};
        for (std::size_t k = 0; k < 3; ++k)
            reaction[k] = static_cast<float>(NumberField(text, values + 10 * k, 10, where));
        ++groups;
        // Groups of a case outside the table are counted but not stored; the index is -1 for a
        // table that precedes the first heading.
        if (index < 0 || index >= static_cast<int>(table.Values.size())) continue;
        auto& joints = table.Values[static_cast<std::size_t>(index)];
        if (joint < 1 || joint > static_cast<double>(joints.size()))
            RaiseError(ErrorNumber::SubscriptOutOfRange,
                       "Несъществуващ възел " + Functions::FormatDot(joint, "0") + " в " + where);
        joints[static_cast<std::size_t>(joint) - 1] = reaction;
    }
    return groups;
}

} // namespace

// Call before each reading: it clears old results and sets the limits that the reading keeps to.
void FrameReactions::Size(int cases, int joints) {
    Values.assign(static_cast<std::size_t>(cases),
                  std::vector<std::array<float, 3>>(static_cast<std::size_t>(joints)));
    Names.assign(static_cast<std::size_t>(cases), std::string());
    ListedCases = 0;
}

int ReadFrameReactions(std::string_view listing, const std::string& header, FrameReactions& table) {
    const std::vector<std::string> lines = SplitLines(listing);
    bool counted = false;
    int cases = 0, firstGroups = 0;
    std::int32_t last = 0; // the case whose reaction table ends the reading
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = LineText(lines[i]);
        if (!counted) {
            if (!Holds(text, "TOBAPH")) continue;
            counted = true;
            table.ListedCases =
                static_cast<std::int32_t>(Functions::NumVal(platform::Right(text, 3)));
            // Reading ends with the last case that is both listed and has room in the table.
            last = std::min(table.ListedCases, static_cast<std::int32_t>(table.Names.size()));
        } else if (Holds(text, header.c_str())) {
            const int index = cases - 1;
            // Moves the outer index itself, so table lines are not scanned again as headings. It
            // skips the line after the header and stops at the first blank line.
            for (i += 2; i < lines.size() && !platform::Trim(LineText(lines[i])).empty(); ++i) {
                const int groups =
                    ReadGroups(LineText(lines[i]), static_cast<int>(i + 1), index, table);
                // The returned number covers the first case alone.
                if (index == 0) firstGroups += groups;
            }
            if (cases >= last) break;
        } else if (Holds(text, "CTO")) {
            ++cases;
            // A heading beyond the table still counts as a case, but its name is dropped.
            if (cases <= static_cast<int>(table.Names.size()))
                table.Names[static_cast<std::size_t>(cases) - 1] = CaseName(lines[i]);
        }
    }
    return firstGroups;
}

} // namespace quarnel::project
