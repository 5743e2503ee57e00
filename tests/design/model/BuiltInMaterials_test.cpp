// The built-in design material tables against the published tables. Every
// value of every row is compared in the golden design data files (written
// from those tables: frame.mra holds the 14 concrete classes and the 5
// reinforcement kinds, frame.yra the 36 steel grades); this test holds what
// a formatted file cannot show.
#include <gtest/gtest.h>

#include <string>

#include "design/model/BuiltInMaterials.h"

using namespace quarnel::design;

namespace {

TEST(BuiltInMaterials, TablesOfTheDesign) {
    const auto& concrete = BuiltInConcreteClasses();
    const auto& reinforcement = BuiltInReinforcementKinds();
    const auto& steel = BuiltInSteelGrades();
    ASSERT_EQ(Rows(concrete), 14);
    ASSERT_EQ(Rows(reinforcement), 5);
    ASSERT_EQ(Rows(steel), 36);

    // The rows the defaults name: concrete 6 B20, bars 3 AIII, stirrups 1 AI;
    // TIV stands before AIV.
    EXPECT_EQ(concrete[6].Name, "B20  ");
    EXPECT_EQ(concrete[4].Name, "B12.5");
    EXPECT_EQ(reinforcement[1].Name, "AI   ");
    EXPECT_EQ(reinforcement[3].Name, "AIII ");
    EXPECT_EQ(reinforcement[4].Name, "TIV  ");
    EXPECT_EQ(reinforcement[5].Name, "AIV  ");
    for (int r = 1; r <= 14; ++r) {
        EXPECT_FLOAT_EQ(concrete[r].EpsU, 0.0032f) << r;
        EXPECT_EQ(concrete[r].Fabr, "") << r;
    }
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(reinforcement[r].E, 200) << r;
        EXPECT_EQ(reinforcement[r].Rc, reinforcement[r].Rt) << r;
        EXPECT_EQ(reinforcement[r].Rcn, reinforcement[r].Rtn) << r;
    }

    // Rows 1 to 3 begin with the Latin B, rows 4 to 11 with the Cyrillic В
    // (the same letter to the eye); rows 4, 5 and 6 are the steel defaults.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(steel[r].Name, "B\u0421\u04423\u043a\u043f  ") << r;
    for (int r = 4; r <= 7; ++r)
        EXPECT_EQ(steel[r].Name, "\u0412\u0421\u04423\u043f\u0441  ") << r;
    EXPECT_EQ(steel[4].Fabr, "лист    ");
    EXPECT_EQ(steel[4].EpsU, 16);
    EXPECT_EQ(steel[5].Fabr, "лист    ");
    EXPECT_EQ(steel[5].EpsU, 25);
    EXPECT_EQ(steel[6].Fabr, "профил  ");
    EXPECT_EQ(steel[32].Name, "S235    ");
    for (int r = 1; r <= 36; ++r) {
        EXPECT_EQ(steel[r].E, 206000) << r;
        EXPECT_EQ(steel[r].Use, 0) << r;
    }
}

} // namespace
