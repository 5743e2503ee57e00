#include "platform/SafeFileName.h"

namespace quarnel::platform {

namespace {

bool Refused(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) !=
                                         std::string_view::npos;
}

bool ContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

std::string SafeFileName(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) return "_";
    text = text.substr(first, last - first + 1);
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool strayDot = c == '.' && (i == 0 || text[i - 1] == '.');
        name += Refused(c) || strayDot ? '_' : text[i];
    }
    if (name.size() > SafeFileNameBytes) {
        std::size_t cut = SafeFileNameBytes;
        while (cut > 0 && ContinuationByte(static_cast<unsigned char>(name[cut]))) --cut;
        name.resize(cut);
        while (!name.empty() && name.back() == ' ') name.pop_back();
    }
    return name.empty() ? "_" : name;
}

} // namespace quarnel::platform
