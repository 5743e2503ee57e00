#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnel::platform {
namespace {

TEST(Utf8Text, LenCountsCharacters) {
    struct Case {
        const char* text;
        std::size_t length;
    };
    const Case cases[] = {
        {"", 0},           {"abc", 3}, {"Стоп", 4}, {"№ 12", 4}, {"a\xF0\x9F\x98\x80", 2},
        {"a\x80\x80z", 4}, // stray continuation bytes count one each
        {"\xE2\x82", 2},   // a sequence cut short: each byte on its own
        {"\xC0\xAF", 2},   // an overlong form is malformed
    };
    for (const Case& c : cases)
        EXPECT_EQ(Len(c.text), c.length) << c.text;
}

TEST(Utf8Text, SlicingByCharacters) {
    const std::string text = "Възел 12";
    struct Case {
        std::string got;
        std::string expected;
    };
    const Case cases[] = {
        {Mid(text, 1, 5), "Възел"},
        {Mid(text, 7), "12"},
        {Mid(text, 7, 10), "12"},
        {Mid(text, 9), ""},
        {Mid(text, 0, 3), ""},
        {Mid(text, 2, 0), ""},
        {Left(text, 2), "Въ"},
        {Left(text, 20), text},
        {Right(text, 4), "л 12"},
        {Right(text, 20), text},
        {PadRight("Ъ", 3), "Ъ  "},
        {PadRight(text, 3), "Въз"},
        {PadLeft("Ъ", 3), "  Ъ"},
        {PadLeft(text, 3), text},
        {Trim("  Ъ б  "), "Ъ б"},
        {Trim("   "), ""},
        {Mid("a\x80"
             "bc",
             2, 2),
         "\x80"
         "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Utf8Text, DecodeAndEncodeCharacters) {
    const std::string text = "aЖ€\xF0\x9F\x98\x80\xFF";
    std::size_t pos = 0;
    EXPECT_EQ(NextChar(text, pos), U'a');
    EXPECT_EQ(NextChar(text, pos), U'Ж');
    EXPECT_EQ(NextChar(text, pos), U'€');
    EXPECT_EQ(NextChar(text, pos), U'\U0001F600');
    EXPECT_EQ(NextChar(text, pos), char32_t{0xFFFD});
    EXPECT_EQ(pos, text.size());

    std::string out;
    for (const char32_t cp : {U'a', U'Ж', U'€', U'\U0001F600'})
        AppendUtf8(out, cp);
    EXPECT_EQ(out, text.substr(0, text.size() - 1));
    EXPECT_TRUE(IsValidUtf8(out));
    EXPECT_FALSE(IsValidUtf8(text));
}

} // namespace
} // namespace quarnel::platform
