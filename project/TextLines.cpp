/*
 * Cuts a document into lines, puts it together again and reads numbers from fixed columns. Lines
 * stay raw Windows-1251 bytes until LineText decodes one, so a caller can change some columns and
 * write the other bytes of the line back untouched.
 */
#include "project/TextLines.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/CodePage.h"
#include "platform/Utf8Text.h"

namespace quarnel::project {

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line end at the very end adds no empty line, but one in the middle does: "a\n\nb\n" gives
    // three lines, the second empty.
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(start, end - start));
        // CR followed by LF is one line end; either of them alone is one too.
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// Every line gets CR and LF, whichever end it was read with.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::string LineText(std::string_view raw) {
    return platform::DecodeText(raw, platform::CodePage::Windows1251);
}

std::string LineBytes(std::string_view text) {
    return platform::EncodeText(text, platform::CodePage::Windows1251);
}

double NumberField(std::string_view text, std::size_t start, std::size_t length,
                   const std::string& where) {
    const std::string field = platform::Trim(platform::Mid(text, start, length));
    // Checks the characters only, not their order; an empty field passes. D is accepted beside E
    // as the exponent letter.
    for (const char c : field)
        if (!(c >= '0' && c <= '9') && c != '.' && c != ',' && c != '-' && c != '+' && c != 'E' &&
            c != 'e' && c != 'D' && c != 'd' && c != ' ')
            RaiseError(ErrorNumber::TypeMismatch,
                       "Невалидно число в " + where + ": \"" + std::string(text) + "\"");
    return Functions::NumVal(field);
}

} // namespace quarnel::project
