// Straight shear walls from the VNK table: the frame of each VNK, the
// combinations, the questions and the checks that stop the loop.
#include "GeneratorFakes.h"
#include "files/SafeFile.h"
#include "model/ModelInvariantCheck.h"
#include "project/StraightWallsGenerator.h"

#include <filesystem>

namespace {

using namespace quarnel;
using namespace quarnel::project;
using quarnel::project::testing::GeneratorTest;
using quarnel::project::testing::Reopened;
using Answer = platform::Prompter::Answer;

class StraightWallsTest : public GeneratorTest {
protected:
    StraightWallsTest() {
        Storeys({0, 0, 0, 0}, {3.2f, 3, 2.8f, 3});
        data.Level = -1.5f;
        // VNK 1 of three storeys, VNK 2 of four.
        data.NVLS = 2;
        data.VLS.assign(3, VlsRecord{});
        data.VLS[1] = {3, 4, 5, 30, 0.25f, 6};
        data.VLS[2] = {4, 0, 0, 0, 0.3f, 4.5f};
    }
    void Generate() { StraightWallsGenerator(data, prompter).Generate(); }
    bool Written(int h) const { return std::filesystem::is_regular_file(VLS(h)); }
};

TEST_F(StraightWallsTest, ThreeStoreysGiveFourJointsAndThreeElements) {
    data.Units = 3;
    prompter.answers = {Answer::Yes};
    Generate();
    ASSERT_TRUE(Written(1));
    ASSERT_TRUE(Written(2));
    Reopened one(VLS(1));
    ASSERT_TRUE(one.opened);
    clsFrame& f = one.Frame();
    EXPECT_TRUE(model_test::CheckModelInvariants(f).empty());
    EXPECT_EQ(f.Units, 3);
    ASSERT_EQ(f.JointCount(), 4);
    ASSERT_EQ(f.ElementCount(), 3);
    // The top at the level plus the first three heights: -1.5 + 9.0.
    const float levels[] = {-1.5f, 1.7f, 4.7f, 7.5f};
    for (int32_t j = 1; j <= 4; ++j) {
        EXPECT_FLOAT_EQ(f.JointTable[j].X, 0);
        EXPECT_FLOAT_EQ(f.JointTable[j].Y, levels[j - 1]);
        EXPECT_EQ(f.JointTable[j].Support, j == 1 ? 7 : 0);
    }
    for (int32_t e = 1; e <= 3; ++e) {
        EXPECT_EQ(f.ElementTable[e].End1, e);
        EXPECT_EQ(f.ElementTable[e].End2, e + 1);
        EXPECT_EQ(f.ElementTable[e].Section, 1);
        EXPECT_EQ(f.ElementTable[e].Offset, 0);
    }
    ASSERT_EQ(Rows(f.TSectionTable), 1);
    EXPECT_FLOAT_EQ(f.TSectionTable[1].B, 0.25f);
    EXPECT_FLOAT_EQ(f.TSectionTable[1].H, 6);
    ASSERT_EQ(Rows(f.MaterialTable), 1);
    EXPECT_FLOAT_EQ(f.MaterialTable[1].E, 27500000);
    EXPECT_FLOAT_EQ(f.MaterialTable[1].G, 25);
    Reopened two(VLS(2));
    EXPECT_EQ(two.Frame().ElementCount(), 4);
}

// Combination k holds building case k when it is on; every one holds the
// vertical load, case 4.
TEST_F(StraightWallsTest, CombinationsFollowTheBuildingCases) {
    struct Case {
        bool e, w, t;
        float expected[5][5];
    };
    const Case cases[] = {
        {false, true, true, {{0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 1, 1, 1, 1}}},
        {true, false, false, {{0}, {0, 1, 0, 0, 0}, {0}, {0}, {0, 1, 1, 1, 1}}},
    };
    for (const Case& c : cases) {
        data.EarthquakeOn = c.e;
        data.WindOn = c.w;
        data.TemperatureOn = c.t;
        const auto factors = StraightWallsGenerator::Combinations(data);
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < 5; ++k)
                EXPECT_FLOAT_EQ(factors[i][k], c.expected[i][k]) << "case " << i << " combination " << k;
    }
    // As the frame holds them: E off, W and T on, combination 1 the vertical load alone.
    data.EarthquakeOn = false;
    data.WindOn = data.TemperatureOn = true;
    prompter.answers = {Answer::Yes};
    Generate();
    Reopened one(VLS(1));
    const auto& combos = one.Frame().ComboMatrix;
    ASSERT_GE(combos.size(), 5u);
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(combos[i][1], 0);
    EXPECT_FLOAT_EQ(combos[4][1], 1);
    EXPECT_FLOAT_EQ(combos[2][2], 1);
}

TEST_F(StraightWallsTest, NoWritesNothing) {
    prompter.answers = {Answer::No};
    Generate();
    EXPECT_FALSE(Written(1));
}

// The checks that end the loop: the VNK before stay written, this one and
// the later ones are not.
TEST_F(StraightWallsTest, ABadValueStopsAtItsVNK) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string box;
    };
    const std::vector<Case> cases = {
        {"zero width", [this] { data.VLS[2].B = 0; }, "Нулева ширина на ВНК 2"},
        {"zero length", [this] { data.VLS[2].L = 0; }, "Нулева дължина на ВНК 2"},
        {"zero last storey", [this] { data.VLS[2].LastStorey = 0; }, "Нулев номер на последен етаж 2"},
        {"last storey above the count", [this] { data.VLS[2].LastStorey = 5; },
         "Брой етажи по-малък от последен етаж на ВНК 2"},
        {"a height not positive", [this] { data.Storeys[4].Height = 0; },
         "Височина на етаж 4 не е положителна."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VlsRecord second = data.VLS[2];
        c.spoil();
        prompter.answers = {Answer::Yes};
        prompter.criticals.clear();
        Generate();
        ASSERT_EQ(prompter.criticals.size(), 1u);
        EXPECT_EQ(prompter.criticals[0], c.box);
        EXPECT_TRUE(Written(1));
        EXPECT_FALSE(Written(2));
        std::filesystem::remove(VLS(1));
        data.VLS[2] = second;
        data.Storeys[4].Height = 3;
    }
}

// Before an existing document: Yes writes it, No keeps it and goes on,
// Cancel keeps it and every later one.
TEST_F(StraightWallsTest, TheOverwriteQuestionKeepsWhatTheUserKeeps) {
    files::WriteWhole(VLS(1), "old 1");
    files::WriteWhole(VLS(2), "old 2");
    prompter.answers = {Answer::Yes, Answer::Cancel};
    Generate();
    EXPECT_EQ(prompter.questions.at(1), "Съществува файл на ВНК 1. Да презапиша ли файла?");
    EXPECT_EQ(files::ReadWhole(VLS(1)), "old 1");
    EXPECT_EQ(files::ReadWhole(VLS(2)), "old 2");
    EXPECT_EQ(prompter.questions.size(), 2u);

    prompter.answers = {Answer::Yes, Answer::No, Answer::Yes};
    Generate();
    EXPECT_EQ(files::ReadWhole(VLS(1)), "old 1");
    EXPECT_NE(files::ReadWhole(VLS(2)), "old 2");
}

} // namespace
