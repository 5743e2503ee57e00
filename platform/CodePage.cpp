#include "platform/CodePage.h"

#include "platform/Utf8Text.h"

#include <array>

namespace quarnel::platform {

namespace {

using UpperHalf = std::array<char32_t, 128>; // the characters of bytes 0x80 to 0xFF
using Quarter = std::array<char32_t, 64>;

// The 64 letters А to я (U+0410 to U+044F) in one run, as both pages hold them.
constexpr Quarter kLetters = [] {
    Quarter letters{};
    for (std::size_t i = 0; i < letters.size(); ++i)
        letters[i] = 0x0410 + i;
    return letters;
}();

constexpr UpperHalf Join(const Quarter& low, const Quarter& high) {
    UpperHalf half{};
    for (std::size_t i = 0; i < low.size(); ++i) {
        half[i] = low[i];
        half[low.size() + i] = high[i];
    }
    return half;
}

// Windows-1251, 0x80 to 0xBF.
constexpr Quarter kWindowsSigns = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
};

// The DOS page, 0xC0 to 0xFF.
constexpr Quarter kDosSigns = {
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x2563, 0x2551, // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2510, //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2116, 0x00A7, 0x2557, // 0xD0
    0x255D, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0, //
};

constexpr UpperHalf kWindows1251 = Join(kWindowsSigns, kLetters);
constexpr UpperHalf kMik = Join(kLetters, kDosSigns);

// Characters that the DOS page shows with the glyph of another one: Greek
// beta as sharp s, n-ary sum as Sigma, Greek mu as micro, the ohm sign as
// Omega, element-of as epsilon. They are written with that glyph's byte.
struct Alias {
    char32_t cp;
    unsigned char byte;
};
constexpr std::array<Alias, 5> kMikAliases = {{
    {0x03B2, 0xE1},
    {0x2211, 0xE4},
    {0x03BC, 0xE6},
    {0x2126, 0xEA},
    {0x2208, 0xEE},
}};

const UpperHalf& TableOf(CodePage page) {
    return page == CodePage::Mik ? kMik : kWindows1251;
}

} // namespace

char32_t ByteToChar(unsigned char byte, CodePage page) {
    return byte < 0x80 ? byte : TableOf(page)[byte - 0x80];
}

bool CharToByte(char32_t cp, CodePage page, unsigned char& byte) {
    if (cp < 0x80) {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    const UpperHalf& table = TableOf(page);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == cp) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    if (page == CodePage::Mik) {
        for (const Alias& alias : kMikAliases) {
            if (alias.cp == cp) {
                byte = alias.byte;
                return true;
            }
        }
    }
    return false;
}

std::string DecodeText(std::string_view bytes, CodePage page) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(out, ByteToChar(static_cast<unsigned char>(c), page));
    return out;
}

std::string EncodeText(std::string_view utf8, CodePage page) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        unsigned char byte;
        out += CharToByte(NextChar(utf8, pos), page, byte) ? static_cast<char>(byte) : '?';
    }
    return out;
}

} // namespace quarnel::platform
