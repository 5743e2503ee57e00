#include "model/HtmlText.h"

#include "platform/CodePage.h"
#include "platform/Utf8Text.h"

namespace quarnel {

std::string HtmlEscape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = platform::NextChar(utf8, pos);
        switch (cp) {
        case U'&':
            out += "&amp;";
            continue;
        case U'<':
            out += "&lt;";
            continue;
        case U'>':
            out += "&gt;";
            continue;
        case U'"':
            out += "&quot;";
            continue;
        case U'\'':
            out += "&#39;";
            continue;
        default:
            break;
        }
        unsigned char byte = 0;
        if (platform::CharToByte(cp, platform::CodePage::Windows1251, byte))
            out.append(utf8.substr(start, pos - start));
        else // U+FFFD as well, for a byte that begins no character
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    }
    return out;
}

} // namespace quarnel
