#include "platform/Utf8Text.h"

namespace quarnel::platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one well-formed sequence at `pos`; returns its size, or 0 when the
// bytes there are malformed (then `cp` is undefined).
std::size_t DecodeSequence(std::string_view text, std::size_t pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t size;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        size = 2, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (pos + size > text.size()) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) return 0;
        cp = (cp << 6) | (byte & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return size;
}

} // namespace

std::size_t CharSize(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    char32_t cp;
    const std::size_t size = DecodeSequence(text, pos, cp);
    return size == 0 ? 1 : size;
}

char32_t NextChar(std::string_view text, std::size_t& pos) {
    char32_t cp;
    const std::size_t size = DecodeSequence(text, pos, cp);
    if (size == 0) {
        ++pos;
        return kReplacement;
    }
    pos += size;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text) {
    char32_t cp;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t size = DecodeSequence(text, pos, cp);
        if (size == 0) return false;
        pos += size;
    }
    return true;
}

std::size_t Len(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharSize(text, pos))
        ++count;
    return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (; index > 0 && pos < text.size(); --index)
        pos += CharSize(text, pos);
    return pos;
}

std::string Mid(std::string_view text, std::size_t start, std::size_t length) {
    if (start == 0) return {};
    const std::size_t begin = ByteOffset(text, start - 1);
    const std::string_view rest = text.substr(begin);
    return std::string(rest.substr(0, ByteOffset(rest, length)));
}

std::string Left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string Right(std::string_view text, std::size_t count) {
    const std::size_t length = Len(text);
    return length <= count ? std::string(text) : Mid(text, length - count + 1);
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string out = Left(text, width);
    out.append(width - Len(out), ' ');
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
    const std::size_t length = Len(text);
    std::string out(length < width ? width - length : 0, ' ');
    out += text;
    return out;
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace quarnel::platform
