// The line forms of the document file: the print form of the later blocks,
// the number check of the fixed columns, and the exponent form that keeps
// values the fixed form would lose.
#include <gtest/gtest.h>

#include "files/DeckFields.h"
#include "files/DeckText.h"
#include "model/Functions.h"

namespace quarnel::files {
namespace {

TEST(PrintForm, WritesNumbersAsThePrintStatementDoes) {
    EXPECT_EQ(PrintLong(16777215), " 16777215 ");
    EXPECT_EQ(PrintLong(-1), "-1 ");
    EXPECT_EQ(PrintSingle(0.5f), " .5 ");
    EXPECT_EQ(PrintSingle(-0.25f), "-.25 ");
    EXPECT_EQ(PrintSingle(8.25f), " 8.25 ");
    EXPECT_EQ(PrintSingle(20), " 20 ");
    EXPECT_EQ(PrintSingle(0.1f), " .1 "); // seven digits of the Single
    EXPECT_EQ(PrintSingle(0), " 0 ");
    EXPECT_EQ(PrintSingle(12345678), " 1.234568E+07 ");
    EXPECT_EQ(PrintDouble(0.1), " .1 ");
    EXPECT_EQ(PrintDouble(1.0 / 3), " .333333333333333 ");
    EXPECT_EQ(PrintBool(true), "True");
}

TEST(NumberText, AcceptsTheNumbersOfTheFileAndNothingElse) {
    for (const char* good :
         {"", "     ", "  12", "-1.", "0.000012", ".5", "1,5", "1.2E-05", " 4.000E-01", "+3"})
        EXPECT_TRUE(IsNumberText(good)) << good;
    for (const char* bad : {"1x", "abc", "1.2.3", "E5", "-", "1 2", "12a45", "1E"})
        EXPECT_FALSE(IsNumberText(bad)) << bad;
}

TEST(DeckReader, ReadsFreeFormatItemsAcrossLines) {
    DeckReader deck("     0.200  2       255\r\n    1\r\nMESHER\r\n");
    EXPECT_DOUBLE_EQ(deck.NextNumber(), 0.2);
    EXPECT_EQ(deck.NextWhole(), 2);
    EXPECT_EQ(deck.NextWhole(), 255);
    EXPECT_EQ(deck.NextLine(), "    1");
    EXPECT_EQ(deck.NextItem(), "MESHER");
    EXPECT_TRUE(deck.AtEnd());
}

TEST(DeckReader, NamesTheLineWhereReadingStopped) {
    DeckReader deck("    1\r\n   4x\r\n");
    deck.NextLine();
    const std::string line = deck.NextLine();
    try {
        deck.Field(line, 1, 5);
        FAIL();
    } catch (const DocumentFormatError& e) {
        EXPECT_EQ(e.Number(), 13);
        EXPECT_EQ(e.Line(), 2);
        EXPECT_NE(e.Description().find("ред 2"), std::string::npos);
    }
    EXPECT_THROW(deck.NextLine(), DocumentFormatError);
}

// A value the fixed form keeps stays in it; one it would lose, or one that
// would fill its field to the first column, takes a form with a blank in front
// in the same columns and reads back.
TEST(FixedKeepingValue, KeepsTheValueWithinTheColumns) {
    struct Case {
        float value;
        long width, decimals;
        const char* expected;
    };
    for (const Case& c :
         {Case{1500, 10, 0, "     1500."}, Case{1234.6f, 10, 0, "     1235."},
          Case{-1, 10, 0, "       -1."}, Case{0, 10, 0, "        0."},
          Case{0.4f, 10, 0, " 4.000E-01"}, Case{2.4f, 10, 0, " 2.400E+00"},
          Case{-0.3f, 10, 0, " -3.00E-01"}, Case{0.00045f, 15, 8, "     0.00045000"},
          Case{1.234567e-7f, 15, 8, "    1.23457E-07"},
          // Values that would fill the field keep a blank in front of them.
          Case{12345.6f, 12, 6, " 12345.60000"}, Case{-12345.678f, 10, 3, " -12345.67"},
          Case{1e10f, 12, 6, " 10000000000"}, Case{1.234567e11f, 12, 6, " 1.23457E+11"}}) {
        const std::string text = FixedKeepingValue(c.value, c.width, c.decimals);
        EXPECT_EQ(text, c.expected) << c.value;
        EXPECT_EQ(text.size(), static_cast<std::size_t>(c.width));
    }
    EXPECT_NEAR(Functions::NumVal(FixedKeepingValue(1.234567e-7f, 15, 8)), 1.234567e-7, 1e-12);
}

} // namespace
} // namespace quarnel::files
