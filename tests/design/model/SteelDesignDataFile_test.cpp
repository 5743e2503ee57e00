// The steel design data file: the golden file, reading it back, the edge
// cases of reading and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "DesignFileModel.h"
#include "design/model/SteelDesignDataFile.h"

using namespace quarnel::design;
using design_test::DesignFileTest;
using design_test::Golden;
using design_test::JoinLines;
using design_test::SplitLines;
using design_test::Reader;

namespace {

// Line numbers (0-based) of frame.yra: 36 grades, 3 elements, 6 factors.
constexpr std::size_t FirstElementLine = 1 + 1 + 36 + 1; // 39
constexpr std::size_t FactorCountLine = FirstElementLine + 3;
constexpr std::size_t EndLine = FactorCountLine + 1 + 6;

class SteelDesignDataFileTest : public DesignFileTest {
protected:
    std::string Written() {
        const std::string path = folder.File("frame.yra");
        EXPECT_TRUE(SaveSteel(frame, path));
        return quarnel::testing::TempFolder::Read(path);
    }
    bool Read(const std::string& bytes) {
        quarnel::files::DeckReader file = Reader(bytes);
        return ReadSteel(frame, file);
    }
    // The RC column's lengths as its RC data gave them.
    void GiveColumnLengths(float L, float leffY, float leffZ) {
        E(1).L = L;
        E(1).LeffY = leffY;
        E(1).LeffZ = leffZ;
    }
    void ExpectSteelFactors(float factor) {
        for (int32_t i = 1; i <= frame.ElementCount(); ++i)
            for (int32_t j = 1; j <= frame.CombinationCount(); ++j)
                EXPECT_EQ(E(i).GAMA.at(j)[0], factor) << "element " << i << " combination " << j;
    }
};

TEST_F(SteelDesignDataFileTest, WritesTheGoldenFile) {
    MakeGeometry();
    GiveSteelData();
    EXPECT_EQ(Written(), Golden("frame.yra"));
    EXPECT_TRUE(Reported("Край на запис на данни за оразмеряване!"));
}

// Read and written again unchanged, CR LF or LF; the element of a regular RC
// section keeps the lengths it had, whatever the file holds.
TEST_F(SteelDesignDataFileTest, ReadAndWrittenAgainUnchanged) {
    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        MakeGeometry();
        GiveColumnLengths(3, 2.1f, 3);
        ASSERT_TRUE(Read(JoinLines(SplitLines(Golden("frame.yra")), end)));
        EXPECT_EQ(Written(), Golden("frame.yra"));
        ASSERT_EQ(Rows(frame.SteelTypes), 36);
        EXPECT_EQ(frame.SteelTypes[12].Name, "09Г2С   ");
        EXPECT_EQ(frame.SteelTypes[12].Fabr, "ли.и пр.");
        EXPECT_EQ(E(2).Steel, 34);
        EXPECT_EQ(E(2).LeffZ, 3); // the file's order: L, LeffZ, LeffY, LeffB
        EXPECT_EQ(E(2).LeffY, 6);
        EXPECT_EQ(E(2).Holes[2].Count, 4); // flange holes of end 1
        EXPECT_FLOAT_EQ(E(3).Holes[3].Spacing, 90);
        EXPECT_EQ(frame.SteelTypes[34].Use, 1);
        EXPECT_EQ(frame.VisibleCombo, 1);
    }
    MakeGeometry();
    GiveColumnLengths(7, 5, 6);
    ASSERT_TRUE(Read(Golden("frame.yra")));
    EXPECT_EQ(E(1).L, 7);
    EXPECT_EQ(E(1).LeffY, 5);
    EXPECT_EQ(E(1).LeffZ, 6);
    EXPECT_EQ(E(1).Steel, 6);
}

// With the built-in grades an element with a grade keeps it, its lengths and
// factors (a combination added since gets 1.0); the others get the defaults,
// but for the lengths of element 1, of a regular RC section, which are its RC
// design's.
TEST_F(SteelDesignDataFileTest, BuiltInGradesCompleteTheElements) {
    MakeGeometry();
    int32_t i = 0;
    frame.AddElement(i, 4, 1, 0, 0, 0, 0, false); // element 4
    frame.QuickSelect("4", 1);
    frame.SetProperty(pkSections, 1, true);
    E(4).Steel = 12;
    E(4).L = 2.5f;
    E(4).LeffB = 1.25f;
    E(4).GAMA = {WorkingFactors{}, {0.8f, 0, 0, 0, 0}};
    frame.SteelTypes.assign(13, {});
    CountGradeUses(frame);
    ASSERT_EQ(E(1).SecType, 0);
    GiveColumnLengths(3, 6, 3);
    ASSERT_TRUE(ReadSteel(frame));

    ASSERT_EQ(Rows(frame.SteelTypes), 36);
    EXPECT_EQ(frame.SteelTypes[1].Name, "BСт3кп  ");
    EXPECT_EQ(E(4).Steel, 12);
    EXPECT_EQ(E(4).L, 2.5f);
    EXPECT_EQ(E(4).LeffB, 1.25f);
    EXPECT_FLOAT_EQ(E(4).GAMA[1][0], 0.8f);
    EXPECT_EQ(E(4).GAMA[2][0], 1.0f);
    for (int32_t k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(E(k).Steel, 6); // profile up to 16 mm: no library section
        EXPECT_EQ(E(k).LoadPos, 2);
        EXPECT_EQ(E(k).LoadType, 3);
        if (k > 1) {
            EXPECT_EQ(E(k).LeffB, E(k).Length);
        }
        EXPECT_EQ(E(k).GAMA[1][0], 1.0f);
        EXPECT_EQ(E(k).GAMA[2][0], 1.0f);
    }
    EXPECT_EQ(std::tuple(E(1).L, E(1).LeffY, E(1).LeffZ), std::tuple(3.f, 6.f, 3.f));
    EXPECT_EQ(frame.SteelTypes[6].Use, 3);
}

// The edge cases of a file that does not fit the model.
TEST_F(SteelDesignDataFileTest, FilesThatDoNotFitTheModel) {
    const std::vector<std::string> golden = SplitLines(Golden("frame.yra"));
    {
        SCOPED_TRACE("fewer element lines than elements");
        MakeGeometry();
        int32_t i = 0;
        frame.AddElement(i, 4, 1, 0, 0, 0, 0, false);
        frame.QuickSelect("4", 1);
        frame.SetProperty(pkSections, 1, true);
        E(4).Steel = 12;
        E(4).LoadType = 1;
        frame.SteelTypes.assign(13, {});
        CountGradeUses(frame);
        ASSERT_TRUE(Read(Golden("frame.yra")));
        EXPECT_EQ(E(3).Steel, 12);
        EXPECT_EQ(E(3).LoadType, 4);
        EXPECT_EQ(E(4).Steel, 12);
        EXPECT_EQ(E(4).LoadType, 1);
        ExpectSteelFactors(1.0f);
    }
    {
        SCOPED_TRACE("more element lines than elements");
        MakeGeometry(2);
        std::vector<std::string> lines = golden;
        lines[FirstElementLine - 1] = " 4 ; Elements";
        lines.insert(lines.begin() + FactorCountLine, lines[FirstElementLine + 1]);
        lines[FactorCountLine + 1] = " 8 ; Strength reduction factors";
        lines.insert(lines.begin() + FactorCountLine + 2, {"     0.500", "     0.500"});
        ASSERT_TRUE(Read(JoinLines(lines)));
        EXPECT_EQ(E(3).Steel, 12);
        ExpectSteelFactors(1.0f);
    }
    {
        SCOPED_TRACE("a combination added since the file was written");
        MakeGeometry(3);
        ASSERT_TRUE(Read(Golden("frame.yra")));
        EXPECT_EQ(E(2).Steel, 34);
        ExpectSteelFactors(1.0f);
    }
    {
        SCOPED_TRACE("a line that ends at column 59: no holes");
        MakeGeometry();
        E(2).Holes[0] = {5, 10, 20};
        std::vector<std::string> lines = golden;
        lines[FirstElementLine + 1] = lines[FirstElementLine + 1].substr(0, 59);
        ASSERT_TRUE(Read(JoinLines(lines)));
        EXPECT_EQ(E(2).LoadType, 3);
        for (const HoleRow& holes : E(2).Holes) {
            EXPECT_EQ(holes.Count, 0);
            EXPECT_EQ(holes.Diameter, 0);
            EXPECT_EQ(holes.Spacing, 0);
        }
    }
}

// A grade name of 9 characters is written whole and read back as 8.
TEST_F(SteelDesignDataFileTest, LongGradeNameReadBackAsEight) {
    MakeGeometry();
    GiveSteelData();
    frame.SteelTypes[34].Name = "S355J2+N9";
    const std::vector<std::string> lines = SplitLines(Written());
    EXPECT_EQ(lines[1 + 34].substr(0, 10), "S355J2+N9 ");
    MakeGeometry();
    ASSERT_TRUE(Read(JoinLines(lines)));
    EXPECT_EQ(frame.SteelTypes[34].Name, "S355J2+N");
}

// A damaged file gives False with the error reported and leaves the model
// as it was.
TEST_F(SteelDesignDataFileTest, DamagedFilesChangeNothing) {
    const design_test::Damages damages(SplitLines(Golden("frame.yra")));
    const auto replaced = [&damages](std::size_t line, std::size_t column, const std::string& text) {
        return damages.Replaced(line, column, text);
    };
    std::vector<design_test::DamagedFile> cases = {
        {"a letter in a grade column", replaced(2, 33, "x")},
        {"a letter in an element column", replaced(FirstElementLine + 1, 66, "x")},
        {"a letter in a factor", replaced(FactorCountLine + 1, 8, "x")},
        {"LoadPos -1", replaced(FirstElementLine, 56, "-1")},
        {"a hole count beyond a Long", replaced(FirstElementLine, 60, "9E+10")},
        {"a huge grade count", replaced(1, 1, " 2000000000 ; Steel types")},
        {"a huge element count", replaced(FirstElementLine - 1, 1, " 2147483647 ; Elements")},
        {"a count that is no number", replaced(1, 1, " ; Steel types")},
        {"a grade beyond the table", replaced(FirstElementLine + 2, 1, "   37")},
    };
    // Without the factor count the file is taken, with the default factors.
    damages.AddCuts(cases, EndLine, FactorCountLine);
    // A table of three grades: the first element, without a grade, would get
    // the default grade of row 6, which the table does not hold.
    std::vector<std::string> lines = SplitLines(Golden("frame.yra"));
    std::vector<std::string> threeGrades(lines.begin(), lines.begin() + 5);
    threeGrades[1] = " 3 ; Steel types";
    threeGrades.insert(threeGrades.end(), lines.begin() + FirstElementLine - 1, lines.end());
    for (std::size_t k = 0; k < 3; ++k)
        threeGrades[6 + k].replace(0, 5, k == 0 ? "    0" : "    2");
    cases.push_back({"a table without the default grade", JoinLines(threeGrades)});

    for (const design_test::DamagedFile& c : cases) {
        SCOPED_TRACE(c.what);
        MakeGeometry();
        GiveSteelData();
        frame.SteelTypes[1].Rc = 99;
        E(2).GAMA[2][0] = 0.5f;
        const std::string before = Written();
        sink.errorBoxes.clear();
        EXPECT_FALSE(Read(c.bytes));
        EXPECT_EQ(sink.errorBoxes.size(), 1u);
        EXPECT_EQ(Written(), before);
    }
}

// A write made to fail leaves the old file as it was and reports no end.
TEST_F(SteelDesignDataFileTest, FailedWriteKeepsTheOldFile) {
    MakeGeometry();
    GiveSteelData();
    const std::string path = folder.Write("frame.yra", "the old data\r\n");
    std::filesystem::create_directory(path + ".sav");
    ClearMessages();
    EXPECT_FALSE(SaveSteel(frame, path));
    EXPECT_EQ(quarnel::testing::TempFolder::Read(path), "the old data\r\n");
    EXPECT_FALSE(Reported("Край на запис на данни за оразмеряване!"));
}

} // namespace
