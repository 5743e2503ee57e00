// The RC design data file and the maximum-reinforcement file: the golden
// files, reading them back, the edge cases of reading and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesignFileModel.h"
#include "design/model/MaxReinforcementFile.h"
#include "design/model/RcDesignDataFile.h"

using namespace quarnel::design;
using design_test::DesignFileTest;
using design_test::Golden;
using design_test::JoinLines;
using design_test::SplitLines;
using design_test::Reader;

namespace {

// Line numbers (0-based) of frame.mra: 14 + 1 concrete rows, 5 reinforcement
// rows, 3 elements, 6 factor lines.
constexpr std::size_t FirstElementLine = 1 + 1 + 15 + 1 + 5 + 1;  // 24
constexpr std::size_t FactorCountLine = FirstElementLine + 3;      // 27
constexpr std::size_t EndLine = FactorCountLine + 1 + 6;           // 34

class RcDesignDataFileTest : public DesignFileTest {
protected:
    std::string Written() {
        const std::string path = folder.File("frame.mra");
        EXPECT_TRUE(SaveDesign(frame, path));
        return quarnel::testing::TempFolder::Read(path);
    }
    bool Read(const std::string& bytes) {
        quarnel::files::DeckReader file = Reader(bytes);
        return ReadDesign(frame, file);
    }
    void ExpectFactors(int32_t i, int32_t j, const WorkingFactors& rc) {
        ASSERT_GT(E(i).GAMA.size(), static_cast<std::size_t>(j));
        for (int k = 1; k <= 4; ++k)
            EXPECT_FLOAT_EQ(E(i).GAMA[j][k], rc[k]) << "element " << i << " combination " << j
                                                    << " factor " << k;
    }
    // Plane-frame defaults: gamma b 0.85 for the 3 m column (it rises more
    // than 1.5 m), 1 for the beams; the other factors 1.
    void ExpectDefaultFactors(int32_t combinations) {
        for (int32_t j = 1; j <= combinations; ++j) {
            ExpectFactors(1, j, {0, 0.85f, 1, 1, 1});
            ExpectFactors(2, j, {0, 1, 1, 1, 1});
            ExpectFactors(3, j, {0, 1, 1, 1, 1});
        }
    }
};

// The model writes the files of the column tables byte for byte, with the
// end reported for the design data.
TEST_F(RcDesignDataFileTest, WritesTheGoldenFiles) {
    MakeGeometry();
    GiveRcData();
    EXPECT_EQ(Written(), Golden("frame.mra"));
    EXPECT_TRUE(Reported("Край на запис на данни за оразмеряване!"));

    const std::string c = folder.File("frame.cra");
    ASSERT_TRUE(SaveReinfocemnt(frame, c));
    EXPECT_EQ(quarnel::testing::TempFolder::Read(c), Golden("frame.cra"));
}

// Reading a golden file and writing it again gives it back unchanged, the
// factors of the last combination included; LF line ends read alike.
TEST_F(RcDesignDataFileTest, ReadAndWrittenAgainUnchanged) {
    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        MakeGeometry();
        ASSERT_TRUE(Read(JoinLines(SplitLines(Golden("frame.mra")), end)));
        EXPECT_EQ(Written(), Golden("frame.mra"));
        ASSERT_EQ(Rows(frame.ConcreteTypes), 15);
        EXPECT_EQ(frame.ConcreteTypes[15].Name, "Бетон"); // cut to 5 when written
        EXPECT_EQ(frame.ConcreteTypes[1].Name, "B5   ");  // read with its blanks
        EXPECT_EQ(Rows(frame.SteelTypes), 5);
        EXPECT_EQ(E(2).Concrete, 15);
        EXPECT_EQ(E(1).Symmetry, -1);
        EXPECT_EQ(E(2).Plate, -1);
        EXPECT_EQ(frame.ConcreteTypes[15].Use, 1);
        ExpectFactors(2, 2, {0, 0.9f, 0.95f, 1.1f, 1.05f});
        EXPECT_EQ(frame.VisibleCombo, 1);

        const std::string c = folder.File("frame.cra");
        quarnel::files::DeckReader file = Reader(JoinLines(SplitLines(Golden("frame.cra")), end));
        ReadReinfocemnt(frame, file);
        EXPECT_FLOAT_EQ(E(2).MaxReinforcement[5][1], 0.75f);
        ASSERT_TRUE(SaveReinfocemnt(frame, c));
        EXPECT_EQ(quarnel::testing::TempFolder::Read(c), Golden("frame.cra"));
    }
}

// With the built-in tables, elements without RC data get the full defaults;
// an element with data keeps it and gets the defaults from its former last
// combination on (here it had 2 combinations, the model has 3).
TEST_F(RcDesignDataFileTest, BuiltInTablesCompleteTheElements) {
    MakeGeometry(3);
    frame.ConcreteTypes = BuiltInConcreteClasses();
    frame.SteelTypes = BuiltInReinforcementKinds();
    E(2).Concrete = 8;
    E(2).Bars = 2;
    E(2).Hoops = 2;
    E(2).A1 = 0.07f;
    E(2).nw = 3;
    E(2).GAMA = {WorkingFactors{}, {0, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0.6f, 0.6f, 0.6f, 0.6f}};
    CountGradeUses(frame);
    ASSERT_TRUE(ReadDesign(frame));

    EXPECT_EQ(Rows(frame.ConcreteTypes), 14);
    EXPECT_EQ(Rows(frame.SteelTypes), 5);
    for (int32_t i : {1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(E(i).Concrete, 6);
        EXPECT_EQ(E(i).Bars, 3);
        EXPECT_EQ(E(i).Hoops, 1);
        EXPECT_FLOAT_EQ(E(i).A1, 0.04f); // plane frame
        EXPECT_FLOAT_EQ(E(i).a2, 0.04f);
        EXPECT_EQ(E(i).nw, 2);
        EXPECT_EQ(E(i).L, E(i).Length);
    }
    EXPECT_EQ(E(2).Concrete, 8);
    EXPECT_EQ(E(2).Hoops, 2);
    EXPECT_FLOAT_EQ(E(2).A1, 0.07f);
    EXPECT_EQ(E(2).nw, 3);
    ExpectFactors(2, 1, {0, 0.5f, 0.5f, 0.5f, 0.5f});
    ExpectFactors(2, 2, {0, 1, 1, 1, 1});
    ExpectFactors(2, 3, {0, 1, 1, 1, 1});
    ExpectFactors(1, 3, {0, 0.85f, 1, 1, 1});
    EXPECT_EQ(frame.ConcreteTypes[6].Use, 2);
    EXPECT_EQ(frame.ConcreteTypes[8].Use, 1);
}

// A grillage: the strips on the edge of a plate area without a beam under
// the plate are plate strips (a beam on the edge is not, nor an element off
// the edges); the marks of the search do not stay in the element numbers.
TEST_F(RcDesignDataFileTest, PlateEdgesOfAGrillage) {
    frame.SetStructureType(2);
    model_test::Build(frame, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 2}},
                      {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {3, 5}});
    LongList corners{1, 2, 3, 4};
    frame.SetArea(0, corners, 0, SingleList{0, 0}, false);
    for (int32_t i = 1; i <= 4; ++i)
        E(i).Use = 1;
    frame.SetBeamsCount(1);
    frame.AddBeam(1, 0.3f, 0.6f, 0, 0);
    frame.QuickSelect("2", 1);
    frame.SetBeams(1);
    frame.DeSelectAll();
    frame.VisibleCombo = 0;
    ASSERT_TRUE(ReadDesign(frame));
    for (int32_t i : {1, 3, 4})
        EXPECT_EQ(E(i).Plate, -1) << i;
    EXPECT_EQ(E(2).Plate, 0);
    EXPECT_EQ(E(5).Plate, 0);
    EXPECT_FLOAT_EQ(E(5).A1, 0.03f);
    EXPECT_EQ(frame.VisibleCombo, 1);
}

// The edge cases of a file that does not fit the model.
TEST_F(RcDesignDataFileTest, FilesThatDoNotFitTheModel) {
    const std::vector<std::string> golden = SplitLines(Golden("frame.mra"));

    {
        SCOPED_TRACE("more element lines than elements");
        std::vector<std::string> lines = golden;
        lines[FirstElementLine - 1] = " 4 ; Elements";
        lines.insert(lines.begin() + FactorCountLine, lines[FirstElementLine]);
        lines[FactorCountLine + 1] = " 8 ; Strength reduction factors";
        lines.insert(lines.begin() + FactorCountLine + 2, {lines[FactorCountLine + 2],
                                                          lines[FactorCountLine + 2]});
        MakeGeometry();
        ASSERT_TRUE(Read(JoinLines(lines)));
        EXPECT_EQ(E(3).Concrete, 8); // line 3 still went to element 3
        ExpectDefaultFactors(2);
    }
    {
        SCOPED_TRACE("a combination added since the file was written");
        MakeGeometry(3);
        ASSERT_TRUE(Read(Golden("frame.mra")));
        EXPECT_EQ(E(2).Concrete, 15);
        ExpectDefaultFactors(3);
    }
    {
        SCOPED_TRACE("an element line of 60 characters");
        std::vector<std::string> lines = golden;
        lines[FirstElementLine] = lines[FirstElementLine].substr(0, 60);
        MakeGeometry();
        ASSERT_TRUE(Read(JoinLines(lines)));
        EXPECT_EQ(E(1).Concrete, 6);
        EXPECT_FLOAT_EQ(E(1).c, 0.6f);
        EXPECT_EQ(E(1).L, 0);
        EXPECT_EQ(E(1).LeffY, 0);
        EXPECT_EQ(E(1).LeffZ, 0);
        EXPECT_EQ(E(2).L, 6);
    }
    {
        SCOPED_TRACE("a file without its factor count: the factors are the defaults");
        std::vector<std::string> lines(golden.begin(), golden.begin() + FactorCountLine);
        MakeGeometry();
        ASSERT_TRUE(Read(JoinLines(lines)));
        ExpectDefaultFactors(2);
    }
}

// A damaged file gives False with the error reported, and the model is as
// it was: its tables, its element data and its factors.
TEST_F(RcDesignDataFileTest, DamagedFilesChangeNothing) {
    const design_test::Damages damages(SplitLines(Golden("frame.mra")));
    const auto replaced = [&damages](std::size_t line, std::size_t column, const std::string& text) {
        return damages.Replaced(line, column, text);
    };
    std::vector<design_test::DamagedFile> cases = {
        {"a letter in a material column", replaced(3, 9, "x")},
        {"a letter in an element column", replaced(FirstElementLine + 1, 20, "x")},
        {"a letter in a factor", replaced(FactorCountLine + 2, 8, "x")},
        {"three factors on a line", replaced(FactorCountLine + 2, 31, "          ")},
        {"Symmetry 300", replaced(FirstElementLine, 36, "  300")},
        {"nw 300", replaced(FirstElementLine, 51, "  300")},
        {"Plate 300", replaced(FirstElementLine, 56, "  300")},
        {"a huge concrete count", replaced(1, 1, " 2000000000 ; Concrete types")},
        {"a count beyond a Long", replaced(1, 1, " 99999999999 ; Concrete types")},
        {"a negative element count", replaced(FirstElementLine - 1, 1, " -3 ; Elements")},
        {"a count that is no number", replaced(1, 1, " x5")},
        {"a Concrete row beyond a Long", replaced(FirstElementLine, 1, "9E+20")},
        {"a concrete beyond the table", replaced(FirstElementLine, 1, "   16")},
        {"bars beyond the table", replaced(FirstElementLine + 1, 6, "   40")},
    };
    // Without the factor count the file is taken, with the default factors.
    damages.AddCuts(cases, EndLine, FactorCountLine);

    for (const design_test::DamagedFile& c : cases) {
        SCOPED_TRACE(c.what);
        MakeGeometry();
        GiveRcData();
        E(2).GAMA[2] = {0, 0.7f, 0.7f, 0.7f, 0.7f}; // not what the file holds
        frame.ConcreteTypes[1].E = 99;
        const std::string before = Written();
        ClearMessages();
        sink.errorBoxes.clear();
        EXPECT_FALSE(Read(c.bytes));
        EXPECT_EQ(sink.errorBoxes.size(), 1u);
        EXPECT_EQ(Written(), before);
    }
}

// The maximum-reinforcement file: the values of a line go to the element
// whose turn it is, the line's number gives the next turn.
TEST_F(RcDesignDataFileTest, MaximumReinforcementTurns) {
    const std::string golden = Golden("frame.cra");
    auto reinforcement = [this](int32_t i) { return E(i).MaxReinforcement[1][0]; };
    {
        SCOPED_TRACE("3 lines for 5 elements");
        MakeGeometry();
        int32_t i = 0;
        frame.AddElement(i, 4, 1, 0, 0, 0, 0, false);
        i = 0;
        frame.AddElement(i, 4, 2, 0, 0, 0, 0, false);
        E(5).MaxReinforcement[1][0] = 9;
        quarnel::files::DeckReader file = Reader(golden);
        ReadReinfocemnt(frame, file);
        EXPECT_FLOAT_EQ(reinforcement(1), 4.52f);
        EXPECT_FLOAT_EQ(reinforcement(2), 12.57f);
        EXPECT_FLOAT_EQ(E(2).MaxReinforcement[4][1], 1.0f);
        EXPECT_EQ(reinforcement(5), 9);
        EXPECT_EQ(Messages().back(), "Край на файла преди елемент 4. Четенето неуспешно.");
    }
    {
        SCOPED_TRACE("a longer file than the model");
        frame.SetStructureType(1);
        model_test::Build(frame, {{0, 0}, {0, 3}, {6, 3}}, {{1, 2}, {2, 3}});
        ClearMessages();
        quarnel::files::DeckReader file = Reader(golden);
        ReadReinfocemnt(frame, file);
        EXPECT_FLOAT_EQ(reinforcement(2), 12.57f);
        EXPECT_TRUE(Messages().empty());
    }
    {
        SCOPED_TRACE("lines numbered 2 and 5: elements 1 and 3 filled");
        MakeGeometry();
        const std::vector<std::string> lines = SplitLines(golden);
        std::string second = lines[2];
        second.replace(0, 4, "   5");
        std::string first = lines[1];
        first.replace(0, 4, "   2");
        quarnel::files::DeckReader file = Reader(JoinLines({lines[0], first, second}));
        ClearMessages();
        ReadReinfocemnt(frame, file);
        EXPECT_FLOAT_EQ(reinforcement(1), 4.52f);
        EXPECT_EQ(reinforcement(2), 0);
        EXPECT_FLOAT_EQ(reinforcement(3), 12.57f);
        EXPECT_TRUE(Messages().empty());
    }
    {
        SCOPED_TRACE("a number that turns back before element 1");
        MakeGeometry();
        const std::vector<std::string> lines = SplitLines(golden);
        std::string first = lines[1];
        first.replace(0, 4, "  -1");
        quarnel::files::DeckReader file = Reader(JoinLines({lines[0], first, lines[2]}));
        sink.errorBoxes.clear();
        ReadReinfocemnt(frame, file);
        EXPECT_EQ(sink.errorBoxes.size(), 1u);
        EXPECT_EQ(reinforcement(2), 0);
    }
}

// A write made to fail leaves the old file as it was and reports no end.
TEST_F(RcDesignDataFileTest, FailedWriteKeepsTheOldFile) {
    MakeGeometry();
    GiveRcData();
    const std::string path = folder.Write("frame.mra", "the old data\r\n");
    std::filesystem::create_directory(path + ".sav");
    ClearMessages();
    EXPECT_FALSE(SaveDesign(frame, path));
    EXPECT_EQ(quarnel::testing::TempFolder::Read(path), "the old data\r\n");
    EXPECT_FALSE(Reported("Край на запис на данни за оразмеряване!"));
    ASSERT_FALSE(sink.errorBoxes.empty());

    // An element without factors for every combination: nothing is written.
    std::filesystem::remove(path + ".sav");
    E(3).GAMA.resize(2);
    EXPECT_FALSE(SaveDesign(frame, path));
    EXPECT_EQ(quarnel::testing::TempFolder::Read(path), "the old data\r\n");
    E(3).GAMA.resize(3);
}

} // namespace
