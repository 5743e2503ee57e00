// The steel check's driver: validation of the input, the turned section, the
// order of the checks with its stop, the one web reduction and failures.
#include "RecordingSteel.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kPass = {"Bending",         "Compression",     "ComprBendY",
                                        "ComprBendZ",      "ComprBendYBuckZ", "ComprBendYZ",
                                        "BeamFlangeBuckling", "BeamWebBuckling", "ColFlangeBuckling",
                                        "ColWebBuckling"};

struct Beam : SteelFixture {
    Beam() : SteelFixture("I", 200, 6, 100, 10, 100, 10) {}
};

TEST(SteelCheckDriver, WorkingConditionFactorOfNoneIsOne) {
    for (const float gammac : {0.0f, -2.0f}) {
        Beam f;
        f.steel.Gammac = gammac;
        f.steel.SteelCheck();
        EXPECT_EQ(f.steel.Gammac, 1.0f) << gammac;
        EXPECT_FALSE(f.steel.IsError);
    }
}

TEST(SteelCheckDriver, InvalidInputStopsWithItsText) {
    struct Case {
        float Ry, E, L;
        char separator;
        std::string message;
    };
    const Case cases[] = {
        {240, 206000, 0, '.', "Невалиднa дължина на елемента - 0"},
        {0, 0, 3000, '.', "Невалиден E модул - 0"}, // the later test's message stays
        {-1.5f, 206000, 3000, ',', "Невалидна якост на стоманата - -1,5"},
        {240, 206000, -0.125f, '.', "Невалиднa дължина на елемента - -0.125"},
    };
    for (const Case& c : cases) {
        Beam f;
        f.steel.Ry = c.Ry;
        f.steel.E = c.E;
        f.steel.L = c.L;
        f.steel.DecimalSeparator = c.separator;
        f.steel.SigMax = 7;
        f.steel.SteelCheck();
        EXPECT_TRUE(f.steel.IsError) << c.message;
        EXPECT_EQ(f.steel.ErrMessage, c.message);
        EXPECT_TRUE(f.steel.log.empty()) << c.message;
        EXPECT_EQ(f.steel.SigMax, 7.0f) << "no output is computed";
    }
    // The length text ends in a Latin "a" (0x61) before the blank.
    EXPECT_NE(std::string("Невалиднa дължина").find("a "), std::string::npos);
}

TEST(SteelCheckDriver, RunsEveryCheckInItsOrder) {
    Beam f;
    f.steel.IsError = true;
    f.steel.ErrMessage = "from the last element";
    f.steel.N = -100000;
    f.steel.SteelCheck();
    EXPECT_EQ(f.steel.log, kPass);
    EXPECT_FALSE(f.steel.IsError);
    EXPECT_EQ(f.steel.ErrMessage, "");
    EXPECT_NEAR(f.steel.SigMax, 100000.0 / 3080, 1e-3); // the strength check ran: N/A
}

TEST(SteelCheckDriver, SlendernessStopsBeforeTheLaterChecks) {
    Beam f;
    f.steel.stopAtCompression = true;
    f.steel.SteelCheck();
    EXPECT_EQ(f.steel.log, (std::vector<std::string>{"Bending", "Compression"}));
    EXPECT_TRUE(f.steel.IsError);
    EXPECT_EQ(f.steel.ErrMessage, "Стройност lambda y > 200");
}

TEST(SteelCheckDriver, TurnedSectionSwapsTheForces) {
    // Turned I under My = 5 kN·m: after the swap Mz = 5e6 bends it about its
    // weak axis: σ = M·(b/2)/Iz = 5e6·50/1 669 906.7 = 149.71 MPa.
    Beam f;
    f.section.SetRotate(true);
    f.steel.My = 5e6;
    f.steel.Qy = 0;
    f.steel.Qz = 1000;
    f.steel.SteelCheck();
    EXPECT_EQ(f.steel.My, 0.0f);
    EXPECT_EQ(f.steel.Mz, 5e6f);
    EXPECT_EQ(f.steel.Qy, 1000.0f);
    EXPECT_EQ(f.steel.Qz, 0.0f);
    EXPECT_NEAR(f.steel.SigMax, 149.71, 0.01);
}

// I 600 × 200 × 6/12: A = 2·200·12 + 576·6 = 8256 mm². With E 206 000 and
// Ry 240, hef = 0.65·6·√(206 000/240) = 3.9·29.2973 = 114.260 mm and the part
// left out h0 = 600 − 2·114.260 = 371.481 mm: A = 8256 − 371.481·6 = 6027.11.
TEST(SteelCheckDriver, SlenderWebIsReducedOnceWithItsNote) {
    SteelFixture f("I", 600, 6, 200, 12, 200, 12);
    f.steel.LocalBuckling = true;
    f.steel.slenderWeb = true;
    f.steel.maxHefS = 80.26f;
    f.steel.DecimalSeparator = ',';
    f.steel.SteelCheck();
    std::vector<std::string> twice = kPass;
    twice.insert(twice.end(), kPass.begin(), kPass.end());
    EXPECT_EQ(f.steel.log, twice);
    EXPECT_FALSE(f.steel.IsError);
    EXPECT_EQ(f.steel.ErrMessage, "hef/s > 80,3 Прието стебло с зони с hef=0.65s(E/Ry)^(1/2)");
    ASSERT_EQ(f.steel.webCheckAreas.size(), 2u);
    EXPECT_NEAR(f.steel.webCheckAreas[0], 8256, 1e-6);
    EXPECT_NEAR(f.steel.webCheckAreas[1], 6027.11, 0.01);
    // Iy = 200·600³/12 − 194·576³/12 = 510 501 888, less 6·371.481³/12 = 25 631 812
    // (the centroid at mid-height): 484 870 076 mm⁴.
    EXPECT_NEAR(f.section.Iy(), 484870076, 50);
}

TEST(SteelCheckDriver, SlenderWebKeptWithoutLocalBuckling) {
    SteelFixture f("I", 600, 6, 200, 12, 200, 12);
    f.steel.slenderWeb = true;
    f.steel.SteelCheck();
    EXPECT_EQ(f.steel.log, kPass);
    EXPECT_EQ(f.steel.ErrMessage, "");
    EXPECT_NEAR(f.section.A(), 8256, 1e-6);
}

TEST(SteelCheckDriver, ReducedTeeKeepsItsHeight) {
    // T 400 × 6 with the flange 200 × 12: A = 6·388 + 2400 = 4728; shortened by
    // hef = 114.260: A = 6·(285.740 − 12) + 2400 = 4042.44.
    SteelFixture f("T", 400, 6, 0, 0, 200, 12);
    f.steel.LocalBuckling = true;
    f.steel.slenderWeb = true;
    f.steel.SteelCheck();
    EXPECT_EQ(f.section.H(), 400.0);
    EXPECT_NEAR(f.section.A(), 4042.44, 0.01);
    ASSERT_EQ(f.steel.webCheckAreas.size(), 2u);
    EXPECT_NEAR(f.steel.webCheckAreas[0], 4728, 1e-6);
}

TEST(SteelCheckDriver, NoSectionIsAFailure) {
    Beam f;
    f.steel.Section = nullptr;
    f.steel.SteelCheck();
    EXPECT_TRUE(f.steel.IsError);
    EXPECT_EQ(f.steel.ErrMessage, "91: Object variable not set");
    EXPECT_EQ(f.prompter.notices, std::vector<std::string>{"91: Object variable not set"});
    EXPECT_TRUE(f.steel.log.empty());
}

TEST(SteelCheckDriver, MissingTableEndsTheCheckAndIsShownOnce) {
    quarnel::testing::TempFolder folder;
    Beam f;
    f.steel.TableFolder = folder.Path().string();
    f.steel.duringBending = [](RecordingSteel& s) { s.CoefficientC1(2, 1); };
    const std::string text = "53: File not found (" + folder.File("C1.txt") + ")";
    for (int call = 0; call < 3; ++call) {
        f.steel.SteelCheck();
        EXPECT_TRUE(f.steel.IsError);
        EXPECT_EQ(f.steel.ErrMessage, text);
        EXPECT_EQ(f.steel.log.back(), "Bending"); // nothing after the failing check
    }
    EXPECT_EQ(f.prompter.notices, std::vector<std::string>{text});
    // The file put in place is read at the next check.
    folder.Write("C1.txt", "1 1  0 1  2 12.5");
    f.steel.log.clear();
    f.steel.SteelCheck();
    EXPECT_FALSE(f.steel.IsError) << f.steel.ErrMessage;
    EXPECT_EQ(f.steel.log, kPass);
}

} // namespace
