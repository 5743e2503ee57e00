// The data of a new project window and the queries of the main window.
#include "project/ProjectData.h"

#include "model/clsFrame.h"

#include <gtest/gtest.h>

namespace quarnel::project {
namespace {

// Checks ProjectData in memory, without files: its starting values, the resizing of the plate
// factors, the queries on storeys and VNK, and the handing of cases and combinations to a frame.
// Storeys, VNK, plates and combinations count from 1, which leaves entry 0 unused in their arrays.
// Combos has a row for each load case and a column for each combination.
TEST(ProjectData, ANewWindowHoldsTheVerticalLoadAndItsTwoCombinations) {
    const ProjectData d;
    const std::vector<std::string> cases = {"", "E", "W", "T", "Вертикален товар"};
    EXPECT_EQ(d.Cases, cases);
    EXPECT_EQ(d.CaseCount(), 4);
    ASSERT_EQ(d.ComboCount(), 2);
    // Combination 1: 1.0 E + 1.0 vertical load; combination 2: 1.25 vertical load.
    const float expected[5][3] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1.25f}};
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 2; ++i)
            EXPECT_FLOAT_EQ(d.Combos[j][i], expected[j][i]) << j << ", " << i;
    // Nine plates and the unused entry 0.
    ASSERT_EQ(d.PlateFactors.size(), 10u);
    for (int i = 1; i <= 9; ++i)
        EXPECT_FLOAT_EQ(d.PlateFactors[i], 1) << i;
    EXPECT_EQ(d.Units, 1);
    EXPECT_EQ(d.ForceUnits[3], "kip");
    EXPECT_EQ(d.LengthUnits[3], "ft");
    EXPECT_EQ(d.TemperatureUnits[2], "deg");
    EXPECT_EQ(d.ElasticityText, " 27500000");
    EXPECT_EQ(d.PoissonText, " 0.20");
    EXPECT_EQ(d.ExpansionText, "0.0000120");
}

TEST(ProjectData, PlateFactorsKeepTheirValuesAndAddedPlatesGetOne) {
    ProjectData d;
    d.PlateFactors[7] = 0.9f;
    d.ResizePlateFactors(12);
    ASSERT_EQ(d.PlateFactors.size(), 13u);
    EXPECT_FLOAT_EQ(d.PlateFactors[7], 0.9f);
    EXPECT_FLOAT_EQ(d.PlateFactors[12], 1);
    d.PlateFactors[8] = 0.7f;
    // Shrinking to 5 drops the 0.9 of plate 7 and the 0.7 of plate 8. Growing again must give 1
    // and not bring the old values back.
    d.ResizePlateFactors(5);
    d.ResizePlateFactors(9);
    for (int i = 6; i <= 9; ++i)
        EXPECT_FLOAT_EQ(d.PlateFactors[i], 1) << "plate " << i << " was dropped at 5";
}

TEST(ProjectData, TheStoreyHeightOfAPlateIsTheLargestOfItsStoreys) {
    ProjectData d;
    d.NStoreys = 4;
    d.Storeys.resize(5);
    // The first value is the height and the sixth the plate. Plate 2 carries storeys 1 and 2, so
    // its answer is the larger of 3.0 and 3.3.
    d.Storeys[1] = {3.0f, 0, 0, 0, 0, 2, 0};
    d.Storeys[2] = {3.3f, 0, 0, 0, 0, 2, 0};
    d.Storeys[3] = {2.8f, 0, 0, 0, 0, 1, 0};
    d.Storeys[4] = {-4.0f, 0, 0, 0, 0, 3, 0};
    struct Case {
        std::int32_t plate;
        float height;
    };
    // Plate 3 has a single height of -4 and still answers 0, so the search for the largest starts
    // at 0. Plates 4 and 0 belong to no storey and answer 0 too.
    const Case cases[] = {{2, 3.3f}, {1, 2.8f}, {3, 0}, {4, 0}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(d.GetStoreyHeight(c.plate), c.height) << c.plate;
}

TEST(ProjectData, TheVnkQueriesAnswerZeroOutsideTheVnk) {
    ProjectData d;
    d.NVLS = 2;
    d.VLS.resize(4);
    d.VLS[0] = {3, 9, 9, 9, 0, 0}; // entries 0 and NVLS + 1 are never read
    d.VLS[3] = {3, 9, 9, 9, 0, 0};
    d.VLS[1] = {3, 1.5f, 2.5f, 30, 0, 0};
    d.VLS[2] = {3, -4, 7, 90, 0, 0};
    struct Case {
        std::int32_t i;
        float x, y, angle;
    };
    // Index 3 has a filled record in the vector, but NVLS is 2: the count sets the limit, not the
    // size of the vector.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1.5f, 2.5f, 30}, {2, -4, 7, 90}, {3, 0, 0, 0},
                          {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(d.GetXVLS(c.i), c.x) << c.i;
        EXPECT_FLOAT_EQ(d.GetYVLS(c.i), c.y) << c.i;
        EXPECT_FLOAT_EQ(d.GetAngleVLS(c.i), c.angle) << c.i;
    }
}

TEST(ProjectData, TheCasesAndCombinationsGoIntoAFramesModel) {
    ProjectData d;
    // A new case needs its row of factors, so both lists grow together: cases 0 to 4 become 0 to
    // 5, hence the six rows expected below.
    d.Cases.push_back("Сняг\t0");
    d.Combos.push_back({0, 0.5f, 1.4f});
    clsFrame frame;
    d.GetLoadCasesCombos(&frame);
    EXPECT_EQ(frame.GetCases(), d.Cases);
    const auto combos = frame.GetCombos();
    ASSERT_EQ(combos.size(), 6u);
    EXPECT_FLOAT_EQ(combos[5][2], 1.4f);
    EXPECT_FLOAT_EQ(combos[4][2], 1.25f);
    d.GetLoadCasesCombos(nullptr); // nothing to hand them to
}

} // namespace
} // namespace quarnel::project
