// Table text without a screen: writing blocks, cutting clipboard text into
// cells, the tiling of a block over a selection, the columns of a format
// string and the number cells.
#include "dialogs/TableText.h"

#include "model/ErrorMessageText.h"

#include <gtest/gtest.h>

namespace quarnel::dialogs::TableText {
namespace {

TEST(TableText, EveryRowEndsWithCrLfAndCellsAreTabSeparated) {
    EXPECT_EQ(Write({{"1", "2.5", "a"}, {"2", "", "б"}}), "1\t2.5\ta\r\n2\t\tб\r\n");
    EXPECT_EQ(Write({}), "");
    EXPECT_EQ(SplitLine("1\t\tx"), (Row{"1", "", "x"}));
    EXPECT_EQ(SplitLine(""), (Row{""}));
}

TEST(TableText, ClipboardTextIsCutIntoARectangularBlock) {
    struct Case {
        const char* text;
        Block block;
    };
    const Case cases[] = {
        {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        // Rows ended by LF alone, as Linux programs write them.
        {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        // No row end after the last row: it still counts.
        {"1\t2\r\n3", {{"1", "2"}, {"3", ""}}},
        {"x", {{"x"}}},
        // A lone CR ends a row too; a short row is padded to the widest.
        {"a\rb\tc\td\r\n", {{"a", "", ""}, {"b", "c", "d"}}},
        {"\r\n", {{""}}},
        {"\t\r\n", {{"", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cut(c.text), c.block) << c.text;
    EXPECT_TRUE(Cut("").empty());
}

TEST(TableText, TheSelectionIsRoundedUpToWholeCopiesOfTheBlock) {
    struct Case {
        long r1, r2, c1, c2, rows, cols;
        long down, across;
        bool differs;
    };
    const Case cases[] = {
        {1, 3, 1, 4, 1, 2, 3, 2, false}, // 1 × 2 over 3 × 4: three down, two across
        {1, 3, 1, 3, 1, 2, 3, 2, true},  // over 3 × 3: rounded up to 3 × 4
        {2, 2, 1, 1, 2, 3, 1, 1, true},  // onto one cell: the block's own area
        {2, 2, 1, 1, 1, 1, 1, 1, false}, // one cell onto one cell
        {1, 4, 1, 2, 2, 2, 2, 1, false}, {1, 5, 1, 2, 2, 2, 3, 1, true},
    };
    for (const Case& c : cases) {
        const Tiling t = Tile(c.r1, c.r2, c.c1, c.c2, c.rows, c.cols);
        EXPECT_EQ(t.copiesDown, c.down);
        EXPECT_EQ(t.copiesAcross, c.across);
        EXPECT_EQ(t.differs, c.differs);
    }
}

// A column is as wide as its part of the format string in characters: a
// Cyrillic letter counts one, as it does in the grid.
TEST(TableText, FormatColumnsGiveHeadersAndWidthsInCharacters) {
    const std::vector<FormatColumn> columns = FormatColumns("N    |Клас      |epsilon u  ");
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].header, "N");
    EXPECT_EQ(columns[0].width, 5);
    EXPECT_EQ(columns[1].header, "Клас");
    EXPECT_EQ(columns[1].width, 10);
    EXPECT_EQ(columns[2].header, "epsilon u");
    EXPECT_EQ(columns[2].width, 11);
    EXPECT_EQ(FormatColumns("").size(), 1u);
}

TEST(TableText, NumberCellsAreReadInSinglePrecisionOrRefusedByName) {
    EXPECT_EQ(SingleCell("2,5", 1, "E"), 2.5f);
    EXPECT_EQ(SingleCell("", 1, "E"), 0.0f);
    EXPECT_EQ(SingleCell("-3.4e38", 1, "E"), -3.4e38f);
    for (const char* beyond : {"3.5e38", "-1e39", "1e400"}) {
        try {
            SingleCell(beyond, 4, "KX");
            ADD_FAILURE() << beyond;
        } catch (const ProgramError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::Overflow);
            EXPECT_EQ(error.Description(), "Ред 4, колона KX: \"" + std::string(beyond) +
                                               "\" е извън обхвата на числата.");
        }
    }
}

} // namespace
} // namespace quarnel::dialogs::TableText
