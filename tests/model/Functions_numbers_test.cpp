#include "model/Functions.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quarnel::Functions {
namespace {

TEST(NumVal, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1,5", 1.5},       {"1.5", 1.5},  {"12 5", 125},
        {"3.2m", 3.2},      {"abc", 0},    {"", 0},
        {"1,234.5", 1.234}, // the comma is the first point, the second point ends the number
        {"1E3", 1000},      {"1D3", 1000}, {"2.5e-2", 0.025},
        {"1E", 1},          {"1E+x", 1},   {"  -\t4 .\n5", -4.5},
        {"+7", 7},          {"-", 0},      {"--5", 0},
        {".5", 0.5},        {"-.5", -0.5}, {"1.2.3", 1.2},
        {"&HFF", 255},      {"&hff", 255}, {"&O17", 15},
        {"&O19", 1},        {"&X1", 0},    {"12 - Стоп", 12},
        {"Стоп 12", 0},     {"1E-400", 0}, {"0.0000000000000000000000000000001E-300", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NumVal(c.text), c.value) << c.text;
    EXPECT_FALSE(std::signbit(NumVal("-0")));
}

TEST(NumVal, RaisesOverflowBeyondADouble) {
    for (const char* text : {"1E400", "-1E309", "&H100000000"}) {
        try {
            NumVal(text);
            ADD_FAILURE() << text;
        } catch (const ProgramError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::Overflow) << text;
        }
    }
}

TEST(NumValMid, ReadsAFieldOnlyWhenItLiesInTheText) {
    struct Case {
        const char* text;
        long start, length;
        bool empty;
        double value;
    };
    const Case cases[] = {
        {"12345", 4, 3, true, 0},
        {"12345", 4, 2, false, 45},
        {"12345", 0, 2, true, 0},
        {"12345", 1, 5, false, 12345},
        {"12345", 6, 0, false, 0},      // an empty field just past the
                                        // end still lies in the text
        {"Ъгъл 2,5", 6, 3, false, 2.5}, // columns count characters, not bytes
        {"Ъгъл 2,5", 6, 4, true, 0},
    };
    for (const Case& c : cases) {
        const FieldValue field = NumValMid(c.text, c.start, c.length);
        EXPECT_EQ(field.IsEmpty(), c.empty) << c.text << " " << c.start << " " << c.length;
        EXPECT_DOUBLE_EQ(static_cast<double>(field), c.value) << c.text;
    }
}

TEST(NumValMid, RaisesForANegativeLength) {
    EXPECT_THROW(NumValMid("12345", 2, -1), ProgramError);
}

TEST(FL, RightAlignsWholeNumbers) {
    EXPECT_EQ(FL(42, 5), "   42");
    EXPECT_EQ(FL(123456, 3), "123456");
    EXPECT_EQ(FL(-7, 4), "  -7");
    EXPECT_EQ(FL(0, 0), "0");
}

TEST(FormatDot, MasksOfDigitPlaceholders) {
    struct Case {
        double value;
        const char* mask;
        const char* text;
    };
    const Case cases[] = {
        {3.14159, "#0.000", "3.142"},
        {0.5, "#0.00", "0.50"},
        {0.5, "#.00", ".50"},
        {2.5, "0.", "3."},
        {-2.5, "0.", "-3."},
        {0.125, "0.00", "0.13"}, // halves away from zero
        {-0.001, "0.00", "0.00"},
        {7, "000", "007"},
        {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},
        {1.256, "0.0#", "1.26"},
        {12345678, "0.0#E+0##", "1.23E+7"},
        {-12345.6, "0.0#E+0##", "-1.23E+4"},
        {0.000123, "0.0#E+0##", "1.23E-4"},
        {9.999, "0.0#E+0##", "1.0E+1"},
        {0, "0.0#E+0##", "0.0E+0"},
        {1e-300, "0.0#E+0##", "1.0E-300"},
        {250, "0.00E-00", "2.50E02"},
        {1234.5, "00.0E+0", "12.3E+2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDot(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

TEST(FormatDot, RoundsTheValueAsItsOwnTypeHoldsIt) {
    // 1.005 as a float is 1.00499999523..., as typed it is 1.005.
    EXPECT_EQ(FormatDot(1.005f, "0.00"), "1.01");
    EXPECT_EQ(FormatDot(0.1f, "0.0000000000"), "0.1000000000");
}

TEST(FormatDot, RaisesForUnknownMasksAndValuesWithoutDigits) {
    for (const char* mask : {"", "0,0", "0.0E0", "0.#0", "0.0E+", "x"})
        EXPECT_THROW(FormatDot(1.0, mask), ProgramError) << mask;
    EXPECT_THROW(FormatDot(std::numeric_limits<double>::infinity(), "0.0"), ProgramError);
    EXPECT_THROW(FormatDot(std::nan(""), "0.0"), ProgramError);
}

TEST(FormatFixed, CutExponentOrHashes) {
    struct Case {
        double value;
        long width, decimals;
        const char* text;
    };
    const Case cases[] = {
        {3.14159, 10, 3, "     3.142"},
        {12345678, 5, 2, "#####"}, // 1.23E+7 does not fit either
        {123.456, 5, 3, "123.4"},  // cut, not rounded
        {-12345.6, 5, 1, "#####"}, // the minus sign does not fit with five digits
        {0, 3, 3, "0.0"},
        {2.7, 4, 0, "  3."},         // the mask "0." keeps the point
        {-2.7, 4, -1, " -3."},       // fewer than no decimals: a whole number too
        {12345678, 7, 2, "1.23E+7"}, // the integer part does not fit, the exponent form does
        {-0.5, 2, 1, "-0"},
        {1.5, 0, 2, ""},
        {123.456, 3, 3, "123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
            << c.value << " " << c.width << " " << c.decimals;
    EXPECT_EQ(FormatFixed(2.7f, 4, 0), "  3.");
    EXPECT_EQ(FormatFixed(17, 6, 2), " 17.00");
}

// A value whose rounding carries into a new integer digit is never cut inside
// its integer part: 99.96 is not written as "10" in two columns, nor 1000.0
// as "100" in three.
TEST(FormatFixed, NeverCutsIntoTheIntegerDigits) {
    EXPECT_EQ(FormatFixed(99.96, 2, 1), "##");
    EXPECT_EQ(FormatFixed(99.96, 3, 1), "100");
    EXPECT_EQ(FormatFixed(99.7, 2, 0), "##");
    EXPECT_EQ(FormatFixed(1000.0, 3, 1), "###");
    EXPECT_EQ(FormatFixed(999.96, 5, 1), "1000.");
}

TEST(FormatFixed, ValuesWithoutDigitsFillTheWidth) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<float>::infinity(), 6, 2), "######");
    EXPECT_EQ(FormatFixed(std::nan(""), 4, 2), "####");
}

TEST(FormatFixed, ReportsANegativeWidthAndGivesNoText) {
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scope(sink);
    EXPECT_EQ(FormatFixed(1.0, -1, 2), "");
    ASSERT_EQ(sink.plainBoxes.size(), 1u);
    EXPECT_EQ(sink.plainBoxes[0],
              "5: Invalid procedure call or argument in function 'FormatFixed'.");
    EXPECT_TRUE(sink.list.empty());
}

TEST(FormatNZ, ZeroGivesTheEmptyText) {
    EXPECT_EQ(FormatNZ(0.0, 8, 2), "");
    EXPECT_EQ(FormatNZ(0.0f, 8, 2), "");
    EXPECT_EQ(FormatNZ(-1.5, 6, 2), " -1.50");
}

TEST(FL, ReportsANegativeWidthAndGivesTheDigits) {
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scope(sink);
    EXPECT_EQ(FL(42, -1), "42");
    ASSERT_EQ(sink.plainBoxes.size(), 1u);
    EXPECT_EQ(sink.plainBoxes[0], "5: Invalid procedure call or argument in function 'FL'.");
}

TEST(SingleText, SevenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {2.5f, "2.5"},          {0.1f, "0.1"},          {-3.0f, "-3"},
        {1.0f / 3, "0.3333333"}, {2.0f / 3, "0.6666667"}, {1234567.0f, "1234567"},
        {100.0f, "100"},        {12345678.0f, "1.234568E+07"}, {1e7f, "1E+07"},
        {0.0001f, "0.0001"},    {0.00001f, "1E-05"},    {-1.5e-6f, "-1.5E-06"},
        {0.0f, "0"},            {-0.0f, "0"},           {3.4e38f, "3.4E+38"},
        {210000000.0f, "2.1E+08"}, {0.000123f, "0.000123"}, {999999.9f, "999999.9"},
    };
    for (const Case& c : cases) EXPECT_EQ(SingleText(c.value), c.text) << c.text;
    EXPECT_EQ(SingleText(std::numeric_limits<float>::infinity()), "inf");
}

} // namespace
} // namespace quarnel::Functions
