#include "model/Functions.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnel::Functions {
namespace {

std::string Bytes(std::initializer_list<int> codes) {
    std::string out;
    for (const int code : codes)
        out += static_cast<char>(code);
    return out;
}

TEST(PadRight, PadsOrCutsByCharacters) {
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(PadRight("abcdef", 4), "abcd");
    EXPECT_EQ(PadRight("Греда", 7), "Греда  ");
    EXPECT_EQ(PadRight("Греда", 3), "Гре");
    EXPECT_EQ(PadRight("x", 0), "");
}

TEST(PadRight, ReportsANegativeWidthAndGivesNoText) {
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scope(sink);
    EXPECT_EQ(PadRight("abc", -2), "");
    ASSERT_EQ(sink.plainBoxes.size(), 1u);
    EXPECT_EQ(sink.plainBoxes[0], "5: Invalid procedure call or argument in function 'PadRight'.");
}

TEST(CompanionFile, ReplacesTheFirstLetterOfTheExtension) {
    struct Case {
        const char* path;
        char letter;
        const char* companion;
    };
    const Case cases[] = {
        {"/home/u/x.dra", 'p', "/home/u/x.pra"},
        {"/home/u/x.d00", 'p', "/home/u/x.p00"},
        {"/home/u/a.dsk", 'b', "/home/u/a.bsk"},
        {"/home/u/a.ds1", 'n', "/home/u/a.ns1"},
        {"/home/u/Рамка.dra", 'i', "/home/u/Рамка.ira"},
        {"/проекти/р.dvk", 'b', "/проекти/р.bvk"},
        {"abc", 'p', "pbc"},
        {"/home/u/FRAME.DRA", 'p', "/home/u/FRAME.PRA"}, // names are case-sensitive here
        {"/home/u/frame.dra", 'P', "/home/u/frame.pra"},
        {"/home/u/Frame.D01", 'b', "/home/u/Frame.B01"},
        {"/home/u/v.1.dra", 'p', "/home/u/v.1.pra"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompanionFile(c.path, c.letter), c.companion) << c.path;
}

TEST(CompanionFile, RaisesForAPathShorterThanAnExtension) {
    EXPECT_THROW(CompanionFile("ab", 'p'), ProgramError);
}

// OEM2ANSI reads the title lines and listings of the solvers: letters of the
// DOS page (128 to 191) as the Windows page's letters 64 higher, all else as
// the Windows page, so a text in either page reads right.
TEST(OEM2ANSI, TurnsTheDosLettersAndKeepsTheRest) {
    struct Case {
        std::string raw;
        std::string text;
    };
    const Case cases[] = {
        {Bytes({128}), "А"}, // 128 -> 192
        {Bytes({191}), "я"}, // 191 -> 255
        {Bytes({127}), "\x7F"},
        {Bytes({192}), "А"},                              // 192 stays: the Windows А
        {Bytes({0x83, 0xB0, 0xA5, 0xA4, 0xA0}), "Греда"}, // the DOS page
        {Bytes({0xC3, 0xF0, 0xE5, 0xE4, 0xE0}), "Греда"}, // the Windows page
        {Bytes({'P', '=', '1', 0xA2, 0xF2}), "P=1вт"},    // both in one line
        {"Load 1", "Load 1"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.raw;
        OEM2ANSI(text);
        EXPECT_EQ(text, c.text) << c.raw;
    }
}

// A text of an older file: Windows-1251 as soon as it holds a byte 192 to
// 255 (a letter of that page; the DOS page draws boxes there), else the DOS
// page. The Windows bytes of "№" (185), "–" (150), "«" (171) and "»" (187)
// are DOS letters and must not be turned when they stand beside Windows ones.
TEST(OldPageText, AWindowsTextStaysAsItIs) {
    struct Case {
        std::string raw;
        std::string text;
    };
    const Case cases[] = {
        // "Рамка №5 – склад «Юг»" in Windows-1251.
        {Bytes({0xD0, 0xE0, 0xEC, 0xEA, 0xE0, ' ', 0xB9, '5', ' ', 0x96, ' ', 0xF1, 0xEA, 0xEB,
                0xE0, 0xE4, ' ', 0xAB, 0xDE, 0xE3, 0xBB}),
         "Рамка №5 – склад «Юг»"},
        {Bytes({0x83, 0xB0, 0xA5, 0xA4, 0xA0}), "Греда"}, // the DOS page: 131 -> Г, 176 -> р
        {Bytes({0xC3, 0xF0, 0xE5, 0xE4, 0xE0}), "Греда"}, // the Windows page
        {"Load 1", "Load 1"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OldPageText(c.raw), c.text) << c.text;
}

TEST(Utf8ToAnsi, TurnsTwoByteCyrillicIntoText) {
    struct Case {
        std::string raw;
        std::string text;
    };
    const Case cases[] = {
        {Bytes({208, 144}), "А"}, // the Windows 192
        {Bytes({209, 128}), "р"}, // the Windows 240
        {Bytes({209, 143}), "я"}, // the Windows 255
        {"Стена 2", "Стена 2"},
        {"Text 1", "Text 1"},
        // Other characters of the UTF-8 text stay what they are.
        {"Ёж Ø 12 ≥", "Ёж Ø 12 ≥"},
        // A byte that begins no UTF-8 character is read as the Windows page;
        // a lead byte before a non-continuation byte follows the pair rule.
        {Bytes({0xC0, 'x'}), "Аx"},
        {Bytes({208, 'A'}), "q"},
    };
    for (const Case& c : cases) {
        std::string text = c.raw;
        Utf8ToAnsi(text);
        EXPECT_EQ(text, c.text) << c.raw;
    }
}

TEST(Utf8ToAnsi, ReportsPairsBeyondThePageAndKeepsTheText) {
    const std::string failing[] = {
        Bytes({'a', 209, 145}), // ё: 145 + 112 = 257
        Bytes({'a', 208, 208}),
        Bytes({'a', 208}), // a lead byte at the end
        Bytes({209}),
    };
    for (const std::string& raw : failing) {
        testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scope(sink);
        std::string text = raw;
        Utf8ToAnsi(text);
        EXPECT_EQ(text, raw);
        ASSERT_EQ(sink.plainBoxes.size(), 1u);
        EXPECT_EQ(sink.plainBoxes[0], "5: Invalid procedure call or argument in sub 'Utf8ToAnsi'.");
    }
}

} // namespace
} // namespace quarnel::Functions
