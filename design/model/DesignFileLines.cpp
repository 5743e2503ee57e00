/*
 * Holds the line-level reading and the checks that the design data files have in common, together
 * with their writing. The field helpers turn text into numbers and raise an error through the
 * reader, while the Require functions check the model's tables and references. Writing composes
 * the whole text in memory before the disk is touched.
 */
#include "design/model/DesignFileLines.h"

#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/clsFrame.h"

namespace quarnel::design {

std::string CountLine(std::int64_t count, std::string_view text) {
    return " " + std::to_string(count) + " " + std::string(text);
}

std::int32_t ReadCount(files::DeckReader& file) {
    const std::string line = file.NextLine();
    const std::size_t start = line.find_first_not_of(' ');
    // For " 14 ; Concrete types" the start is 1 and the next blank is at 3, so the head is "14".
    // With no later blank the length is huge and substr stops at the line's end.
    const std::string head =
        start == std::string::npos ? std::string() : line.substr(start, line.find(' ', start) - start);
    if (head.empty() || !files::IsNumberText(head))
        file.Fail(ErrorNumber::TypeMismatch, "Очаква се брой");
    const long count = file.WholeLine(head);
    if (count < 0) file.Fail(ErrorNumber::SubscriptOutOfRange, "Отрицателен брой");
    return static_cast<std::int32_t>(count);
}

std::optional<std::int32_t> TryReadCount(files::DeckReader& file) {
    try {
        // A line whose head is no count has still been consumed when the empty result comes back.
        return ReadCount(file);
    } catch (const ProgramError&) {
        return std::nullopt;
    }
}

std::uint8_t ByteField(const files::DeckReader& file, std::string_view line, long start,
                       long width) {
    const long value = file.WholeField(line, start, width);
    // The check has to come before the narrowing, where 256 would silently become 0.
    if (value < 0 || value > 255)
        file.Fail(ErrorNumber::Overflow, "Стойност извън 0..255 в колони " + std::to_string(start) +
                                             "-" + std::to_string(start + width - 1));
    return static_cast<std::uint8_t>(value);
}

float RealField(const files::DeckReader& file, std::string_view line, long start, long width) {
    return static_cast<float>(file.Field(line, start, width));
}

void RequireFactorTables(const clsFrame& frame) {
    const auto combinations = static_cast<std::size_t>(frame.CombinationCount());
    if (combinations == 0) return;
    // Row 0 of the table is unused, so three combinations need at least four entries.
    for (std::int32_t i = 1; i <= frame.ElementCount(); ++i)
        if (frame.ElementTable[i].GAMA.size() <= combinations)
            RaiseError(ErrorNumber::SubscriptOutOfRange,
                       "Елемент " + std::to_string(i) +
                           " няма коефициенти на условия на работа за всички комбинации");
}

std::int64_t FactorLineCount(const clsFrame& frame) {
    // Widening before the multiplication keeps a large product, such as 50000 elements by 50000
    // combinations, from overflowing 32 bits.
    return static_cast<std::int64_t>(frame.ElementCount()) * frame.CombinationCount();
}

void RequireMaterialRow(std::int32_t element, std::int32_t row, std::int32_t rows) {
    if (row < 0 || row > rows)
        RaiseError(ErrorNumber::SubscriptOutOfRange,
                   "Елемент " + std::to_string(element) + ": ред " + std::to_string(row) +
                       " липсва в таблицата на материалите на файла.");
}

void CountGradeUses(clsFrame& frame) {
    // Counts start from zero, so calling this again does not add to the earlier totals.
    for (auto* table : {&frame.ConcreteTypes, &frame.SteelTypes})
        for (DesignMaterialRecord& row : *table)
            row.Use = 0;
    auto count = [](std::vector<DesignMaterialRecord>& table, int32_t row) {
        // A reference of 0 or beyond the table is passed over without an error.
        if (row >= 1 && row <= Rows(table)) ++table[static_cast<std::size_t>(row)].Use;
    };
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        const ElementRecord& e = frame.ElementTable[i];
        count(frame.ConcreteTypes, e.Concrete);
        // An element that names the same row for bars and hoops counts twice there.
        for (int32_t row : {e.Bars, e.Hoops, e.Steel})
            count(frame.SteelTypes, row);
    }
}

bool WriteDesignFile(const std::string& path, const std::function<void(files::DeckWriter&)>& compose,
                     bool reportEnd) {
    const bool written = Guard([&] {
        files::DeckWriter text;
        compose(text);
        // Reached only when `compose` has finished, so an error while composing leaves the old
        // file alone.
        files::ReplaceWhole(path, text.Bytes());
        return true;
    });
    if (written && reportEnd) Global::Message("Край на запис на данни за оразмеряване!");
    return written;
}

} // namespace quarnel::design
