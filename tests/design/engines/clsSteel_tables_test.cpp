// The coefficient tables of the steel checks: the two-way look-up in a table
// file and the one-way tables held in the program, against hand values.
#include "RecordingSteel.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Three rows (1, 2, 4) by three columns (10, 20, 30), laid out with blanks,
// commas and tabs, the source after the last number.
const char* const kThreeByThree =
    "3, 3\n"
    "0\t10 20 30\n"
    "1   1, 2, 3\n"
    "2   4  5  6\n"
    "4   7  8  9\n"
    "Synthetic table of the tests.\n";

struct SteelTables : ::testing::Test {
    quarnel::testing::TempFolder folder;
    quarnel::testing::ScriptedPrompter prompter;
    RecordingSteel steel{prompter};
};

TEST_F(SteelTables, TwoWayLookUpInterpolatesAndClamps) {
    const std::string path = folder.Write("t.txt", kThreeByThree);
    struct Case {
        float x, y, expected;
        const char* why;
    };
    const Case cases[] = {
        {2, 20, 5, "a node"},
        {4, 30, 9, "the last node"},
        // rows 2 and 4 at y = 25: 5.5 and 8.5; x = 3 is half way: 7.0
        {3, 25, 7, "mid-cell"},
        // row 1 at y = 12: 1 + 0.2·1 = 1.2; row 2: 4.2; x = 1.5: 2.7
        {1.5f, 12, 2.7f, "off-centre"},
        {0, 0, 1, "below both"},
        {0, 25, 2.5f, "below the rows: the first row"},
        {10, 100, 9, "beyond both"},
        {10, 15, 7.5f, "beyond the rows: the last row"},
        {3, 100, 7.5f, "beyond the columns: the last column, rows 6 and 9"},
    };
    for (const Case& c : cases) EXPECT_NEAR(steel.TableLookup(c.x, c.y, path), c.expected, 1e-5) << c.why;
}

TEST_F(SteelTables, EqualHeadingsTakeTheLastRowOfTheRun) {
    const std::string path = folder.Write("t.txt", "3 2  0 1 2   1 1 2   2 3 4   2 5 6");
    EXPECT_FLOAT_EQ(steel.TableLookup(2, 1, path), 5);
    EXPECT_FLOAT_EQ(steel.TableLookup(2, 2, path), 6);
    EXPECT_FLOAT_EQ(steel.TableLookup(1.5f, 1, path), 2); // half way from 1 to the first 2-row: 3
}

TEST_F(SteelTables, OneByOneTableHasOneValue) {
    const std::string path = folder.Write("t.txt", "1 1  0 5  3 42");
    for (const float x : {-10.0f, 5.0f, 1e6f}) EXPECT_FLOAT_EQ(steel.TableLookup(x, x, path), 42) << x;
}

TEST_F(SteelTables, ChangedFileTakesEffectAtTheNextLookUp) {
    const std::string path = folder.Write("t.txt", "1 1  0 5  3 42");
    EXPECT_FLOAT_EQ(steel.TableLookup(0, 0, path), 42);
    folder.Write("t.txt", "1 1  0 5  3 7.25");
    EXPECT_FLOAT_EQ(steel.TableLookup(0, 0, path), 7.25f);
}

TEST_F(SteelTables, UnreadableFilesGiveOneClearFailure) {
    struct Case {
        const char* name;
        const char* bytes; // nullptr: no file
        const char* failure;
    };
    const Case cases[] = {
        {"missing.txt", nullptr, "53: File not found"},
        {"short.txt", "2 2  0 1 2  1 5 6  2 7", "62: Input past end of file"},
        {"word.txt", "1 1  0 1  x 5", "13: Type mismatch"},
        {"empty.txt", "0 3  0 1 2 3", "5: Invalid procedure call or argument"},
    };
    for (const Case& c : cases) {
        const std::string path = c.bytes ? folder.Write(c.name, c.bytes) : folder.File(c.name);
        const std::string text = std::string(c.failure) + " (" + path + ")";
        for (int i = 0; i < 2; ++i) EXPECT_EQ(steel.GuardedLookup(1, 1, path), 0) << c.name;
        EXPECT_EQ(prompter.notices.back(), text) << c.name;
    }
    EXPECT_EQ(prompter.notices.size(), 4u); // each shown once until its file changes
}

TEST_F(SteelTables, WebTablesOfTheProgram) {
    struct Case {
        float argument, ccr;
    };
    // ccr: below the first δ the first value; between 2 (33.3) and 4 (34.6)
    // at 3: 33.95; beyond 30 the last value.
    for (const Case c : {Case{0.5f, 30.0f}, Case{3, 33.95f}, Case{50, 35.5f}, Case{1, 31.5f}})
        EXPECT_NEAR(steel.CoefficientCcr(c.argument), c.ccr, 1e-5) << c.argument;
    // c2: between 1.0 (39.2) and 1.2 (45.2) at 1.1: 42.2; beyond 2.0: 84.7.
    for (const Case c : {Case{1.1f, 42.2f}, Case{2.5f, 84.7f}, Case{0.5f, 30.0f}, Case{0.85f, 33.5f}})
        EXPECT_NEAR(steel.CoefficientC2(c.argument), c.ccr, 1e-4) << c.argument;
}

TEST_F(SteelTables, OneWayInterpolation) {
    EXPECT_EQ(steel.Interpolate(1, {1, 2}, {5}), 0);          // lists of unequal length
    EXPECT_FLOAT_EQ(steel.Interpolate(2, {1, 2, 2, 3}, {0, 1, 5, 6}), 5); // equal points: the later
    EXPECT_FLOAT_EQ(steel.Interpolate(2.5f, {1, 2, 2, 3}, {0, 1, 5, 6}), 5.5f);
}

TEST_F(SteelTables, WebStabilityTableOfTheProgramFolder) {
    folder.Write("C1.txt", kThreeByThree);
    steel.TableFolder = folder.Path().string();
    EXPECT_FLOAT_EQ(steel.CoefficientC1(2, 20), 5);
    EXPECT_FLOAT_EQ(steel.LocalStressLimit(3, 25), 7);
}

// The headings of the printed table of phi_e (SNiP II-23-81*, Appendix 6,
// Table 74; SP 16.13330.2011, Table D.3): reduced slenderness by reduced
// relative eccentricity. The printed column m_ef 6.5 is not shipped.
const std::vector<float> kSlenderness = {0.5f, 1,   1.5f, 2,   2.5f, 3,  3.5f, 4,  4.5f, 5,  5.5f,
                                         6,    6.5f, 7,   8,   9,    10, 11,   12, 13,   14};
const std::vector<float> kEccentricity = {0.1f, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2, 2.5f, 3, 3.5f, 4,
                                          4.5f, 5,     5.5f, 6,     7, 8,     9,    10,    12, 14,  17,   20};

struct ShippedTables : ::testing::Test {
    quarnel::testing::ScriptedPrompter prompter;
    RecordingSteel steel{prompter};
    // The steel check finds its tables in the program folder, where the
    // build puts the files that ship beside the program.
    std::string Fie() const { return steel.TableFolder + "/fie.txt"; }
};

TEST_F(ShippedTables, EccentricCompressionTableIsWholeAndFalling) {
    std::ifstream file(Fie());
    int rows = 0, columns = 0;
    file >> rows >> columns;
    ASSERT_EQ(rows, 21);
    ASSERT_EQ(columns, 25);
    // At every printed node the look-up gives the node; along a row (growing
    // eccentricity) and down a column (growing slenderness) phi_e never rises.
    for (size_t i = 0; i < kSlenderness.size(); ++i)
        for (size_t j = 0; j < kEccentricity.size(); ++j) {
            const float here = steel.TableLookup(kSlenderness[i], kEccentricity[j], Fie());
            EXPECT_GT(here, 0) << i << "," << j;
            if (j > 0) {
                EXPECT_LE(here, steel.TableLookup(kSlenderness[i], kEccentricity[j - 1], Fie())) << i << "," << j;
            }
            if (i > 0) {
                EXPECT_LE(here, steel.TableLookup(kSlenderness[i - 1], kEccentricity[j], Fie())) << i << "," << j;
            }
        }
    EXPECT_TRUE(prompter.notices.empty());
}

TEST_F(ShippedTables, EccentricCompressionValuesOfThePrintedTable) {
    struct Case {
        float slenderness, eccentricity, value;
    };
    // phi_e·1000 as printed in SP 16.13330.2011, Table D.3 (the values of
    // SNiP II-23-81*, Table 74).
    const Case printed[] = {
        {0.5f, 0.1f, 967}, {1, 1.25f, 600}, {3, 2, 320},    {2.5f, 0.75f, 526}, {0.5f, 20, 77},
        {14, 20, 26},      {8, 10, 62},     {5.5f, 7, 104}, {1.5f, 14, 99},     {12, 17, 32},
    };
    for (const Case& c : printed)
        EXPECT_FLOAT_EQ(steel.TableLookup(c.slenderness, c.eccentricity, Fie()), c.value)
            << c.slenderness << " " << c.eccentricity;
    // Between nodes, by hand: at slenderness 1.25 and m_ef 0.375 the rows 1.0
    // (854, 778) and 1.5 (804, 716) give 816 and 760, half way 788.
    EXPECT_FLOAT_EQ(steel.TableLookup(1.25f, 0.375f, Fie()), 788);
    // m_ef 6.5 lies half way between the shipped columns 6 (237) and 7 (210):
    // 223.5, against the printed 222.
    EXPECT_FLOAT_EQ(steel.TableLookup(0.5f, 6.5f, Fie()), 223.5f);
    // Outside the table the edges hold: below slenderness 0.5 and m_ef 0.1
    // the corner 967, beyond 14 and 20 the corner 26.
    EXPECT_FLOAT_EQ(steel.TableLookup(0.1f, 0.01f, Fie()), 967);
    EXPECT_FLOAT_EQ(steel.TableLookup(20, 30, Fie()), 26);
}

} // namespace
