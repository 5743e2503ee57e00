/*
 * Works on the raw byte lines of the document and decodes a copy of a line only to read numbers
 * from it. The ninth line holds the counts; they locate the block of element lines, and in each of
 * these ten bytes are overwritten in place. Columns of the decoded text and bytes of the raw line
 * agree because Windows-1251 uses one byte per character.
 */
#include "project/SeismicFoundation.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"
#include "project/TextLines.h"

#include <vector>

namespace quarnel::project {
namespace {

const std::string kCounts = "реда на броевете на фундамента";

const std::string& CountsLine(const std::vector<std::string>& lines) {
    if (lines.size() < 9)
        RaiseError(ErrorNumber::InputPastEndOfFile, "Файлът на фундамента няма ред на броевете");
    return lines[8];
}

std::size_t Count(const std::string& counts, std::size_t start) {
    const double value = NumberField(counts, start, 5, kCounts);
    // A negative count becomes 0, as converting it to an unsigned size would not give a usable
    // number.
    return value > 0 ? static_cast<std::size_t>(value) : 0;
}

} // namespace

std::string SeismicFoundation(std::string_view document, double factor) {
    std::vector<std::string> lines = SplitLines(document);
    const std::string counts = LineText(CountsLine(lines));
    std::size_t first = 9;
    // Elements follow the 9 leading lines and the five blocks counted here: counts 4, 0, 2, 1 and
    // 0 give first = 16, so element 1 is lines[16], the 17th line.
    for (std::size_t start : {1, 11, 16, 21, 26})
        first += Count(counts, start);
    const std::size_t elements = Count(counts, 6);
    if (lines.size() < first + elements)
        RaiseError(ErrorNumber::InputPastEndOfFile, "Файлът на фундамента свършва преди елемент " +
                                                        std::to_string(lines.size() - first + 1));
    for (std::size_t e = 0; e < elements; ++e) {
        std::string& line = lines[first + e];
        if (line.size() < 45) continue; // no Winkler constant: none to raise
        const double winkler =
            NumberField(LineText(line), 36, 10,
                        "ред " + std::to_string(first + e + 1) + " на файла на фундамента");
        line.replace(35, 10, Functions::FormatFixed(winkler * factor, 10, 0));
    }
    return JoinLines(lines);
}

int FoundationLoadCases(std::string_view document) {
    return static_cast<int>(Count(LineText(CountsLine(SplitLines(document))), 31));
}

} // namespace quarnel::project
