// What the three design data files of a document share: their count lines,
// byte fields and factor tables, and the safe writing of a whole file.
//
// The files are Windows-1251 text with CR LF line ends and fixed columns;
// numbers carry a decimal point. Their readers accept CR LF or LF, and a
// failure (an early end, a field that is no number, a value out of range)
// raises a ProgramError for the reader's boundary.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/DeckText.h"
#include "model/FrameRecords.h"

class clsFrame;

namespace quarnel::design {

// A count line: a blank, the count, a blank and the text (" 14 ; Concrete types").
std::string CountLine(std::int64_t count, std::string_view text);

// The count at the head of the next line: leading blanks skipped, the number
// ending at the next blank, the rest of the line ignored. Raises 13 when the
// head is no whole number, 9 when it is negative, 62 at the end of the file.
std::int32_t ReadCount(files::DeckReader& file);
// The same, an empty result in place of the failure.
std::optional<std::int32_t> TryReadCount(files::DeckReader& file);

// A whole-number field of a line that must fit a byte (0..255); raises 6
// outside that range, as DeckReader::WholeField for anything else.
std::uint8_t ByteField(const files::DeckReader& file, std::string_view line, long start,
                       long width);
// A real field of a line (0 beyond its end), in single precision.
float RealField(const files::DeckReader& file, std::string_view line, long start, long width);

// A count line and the lines it counts; the first `keep` of them made into
// values by `make` (line text to value), the others read and skipped. The
// count only bounds the reading: a file that ends before it raises 62.
template <class Make>
auto ReadCountedLines(files::DeckReader& file, std::int32_t keep, Make make) {
    const std::int32_t count = ReadCount(file);
    std::vector<decltype(make(std::string()))> values;
    for (std::int64_t k = 1; k <= count; ++k) {
        const std::string line = file.NextLine();
        if (k <= keep) values.push_back(make(line));
    }
    return values;
}

// A table of the model's form (a blank row 0) from a count line and its rows.
template <class Make> auto ReadTable(files::DeckReader& file, Make make) {
    auto rows = ReadCountedLines(file, std::numeric_limits<std::int32_t>::max(), make);
    rows.insert(rows.begin(), typename decltype(rows)::value_type{});
    return rows;
}

// Every element's factor table holds the combinations 1..n of the model;
// raises 9 for the first that does not.
void RequireFactorTables(const clsFrame& frame);
// The number of factor lines that match the model: one per element and
// combination.
std::int64_t FactorLineCount(const clsFrame& frame);

// The factor count line and, when it counts one line per element and
// combination of the model, those lines made into values by `make`; empty,
// with nothing more read, when the count is another or cannot be read.
template <class Make>
auto ReadFactorLines(files::DeckReader& file, const clsFrame& frame, Make make)
    -> std::optional<std::vector<decltype(make(std::string()))>> {
    const std::optional<std::int32_t> count = TryReadCount(file);
    if (!count || *count != FactorLineCount(frame)) return std::nullopt;
    std::vector<decltype(make(std::string()))> values;
    for (std::int64_t k = 1; k <= *count; ++k)
        values.push_back(make(file.NextLine()));
    return values;
}

// An element's reference to a row of a material table that a file brings
// (`rows` rows): 0 (none) or a row the table holds. Raises 9 otherwise,
// naming the element, so that the file is refused before it is taken.
void RequireMaterialRow(std::int32_t element, std::int32_t row, std::int32_t rows);

// The use counts of the design material tables from the elements'
// references, after a read replaced the tables or the references whole.
void CountGradeUses(clsFrame& frame);

// Composes a design data file and puts it in place of the file at `path` in
// one step; with `reportEnd` then reports "Край на запис на данни за
// оразмеряване!". A failure is reported, the old file stays as it was and the
// result is false.
bool WriteDesignFile(const std::string& path, const std::function<void(files::DeckWriter&)>& compose,
                     bool reportEnd);

} // namespace quarnel::design
