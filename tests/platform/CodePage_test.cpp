#include "platform/CodePage.h"
#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnel::platform {
namespace {

std::string Byte(int code) {
    return std::string(1, static_cast<char>(code));
}

std::string Utf8Of(char32_t cp) {
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

// The 64 letters А to я (U+0410 to U+044F) lie in one run in both pages:
// from 0xC0 in Windows-1251 and from 0x80 in the DOS page.
TEST(CodePage, EveryCyrillicLetterRoundTripsInBothPages) {
    struct Page {
        CodePage page;
        int firstLetter;
    };
    for (const Page& p : {Page{CodePage::Windows1251, 0xC0}, Page{CodePage::Mik, 0x80}}) {
        for (int i = 0; i < 64; ++i) {
            const std::string letter = Utf8Of(0x0410 + i);
            SCOPED_TRACE(letter);
            EXPECT_EQ(EncodeText(letter, p.page), Byte(p.firstLetter + i));
            EXPECT_EQ(DecodeText(Byte(p.firstLetter + i), p.page), letter);
        }
    }
}

TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
    for (const CodePage page : {CodePage::Windows1251, CodePage::Mik}) {
        for (int code = 0; code < 256; ++code) {
            const std::string utf8 = DecodeText(Byte(code), page);
            EXPECT_TRUE(IsValidUtf8(utf8)) << code;
            EXPECT_EQ(EncodeText(utf8, page), Byte(code)) << code;
        }
    }
}

TEST(CodePage, KnownCharactersOutsideTheLetters) {
    struct Case {
        CodePage page;
        int code;
        char32_t cp;
    };
    const Case cases[] = {
        {CodePage::Windows1251, 0xA8, 0x0401}, // Ё
        {CodePage::Windows1251, 0xB8, 0x0451}, // ё
        {CodePage::Windows1251, 0xB9, 0x2116}, // №
        {CodePage::Windows1251, 0x96, 0x2013}, // en dash
        {CodePage::Windows1251, 0x88, 0x20AC}, // euro sign
        {CodePage::Windows1251, 0xB0, 0x00B0}, // degree sign
        {CodePage::Mik, 0xC4, 0x2500},         // box drawing light horizontal
        {CodePage::Mik, 0xB3 + 0x20, 0x2502},  // 0xD3, light vertical
        {CodePage::Mik, 0xD5, 0x2116},         // №
        {CodePage::Mik, 0xD6, 0x00A7},         // §
        {CodePage::Mik, 0xF8, 0x00B0},         // degree sign
        {CodePage::Mik, 0xFD, 0x00B2},         // superscript two
        {CodePage::Mik, 0x41, U'A'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ByteToChar(static_cast<unsigned char>(c.code), c.page), c.cp) << c.code;
        unsigned char byte = 0;
        ASSERT_TRUE(CharToByte(c.cp, c.page, byte)) << c.code;
        EXPECT_EQ(byte, c.code);
    }
}

TEST(CodePage, CharactersThePageCannotHoldBecomeOneQuestionMarkEach) {
    struct Case {
        CodePage page;
        const char* utf8;
        const char* encoded;
    };
    const Case cases[] = {
        {CodePage::Mik, "Ёлка", "?\xAB\xAA\xA0"},
        {CodePage::Mik, "5 €", "5 ?"},
        {CodePage::Windows1251, "σ = 中", "? = ?"},
        {CodePage::Windows1251, "a\xF0\x9F\x98\x80z", "a?z"}, // a character of four bytes
        {CodePage::Windows1251, "a\xC0z", "a?z"},             // a malformed byte
        {CodePage::Windows1251, "a\xD0", "a?"},               // a sequence cut short
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeText(c.utf8, c.page), c.encoded) << c.utf8;
}

TEST(CodePage, EncodedLineKeepsItsColumns) {
    const std::string line = PadRight("Ъгъл α∑ Ё", 12) + "|";
    for (const CodePage page : {CodePage::Windows1251, CodePage::Mik})
        EXPECT_EQ(EncodeText(line, page).size(), Len(line));
}

TEST(CodePage, DosPageWritesUnifiedCharactersWithTheirGlyph) {
    EXPECT_EQ(EncodeText("β μ Ω ∑ ∈", CodePage::Mik), "\xE1 \xE6 \xEA \xE4 \xEE");
}

} // namespace
} // namespace quarnel::platform
