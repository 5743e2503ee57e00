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
    f.steel.N = -1000;
    f.steel.LefY = 20000; // λy = 20 000/82.54 = 242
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

// I 600 × 200 × 6/12 under N = −1000 kN alone: A = 2·200·12 + 576·6 =
// 8256 mm²; no buckling length, so λ̄ = 0 and φ = 1. The column web check:
// uniform compression (α = 0), f = 1.26·√(E/Ry)·√(Ry·A·φ/N) = 36.9146·1.40764
// = 51.962, so the web of depth 576 needs 576/51.962 = 11.085 mm > 6 mm.
struct SlenderWeb : SteelFixture {
    SlenderWeb() : SteelFixture("I", 600, 6, 200, 12, 200, 12) { steel.N = -1000e3f; }
};

// With E 206 000 and Ry 240, hef = 0.65·6·√(206 000/240) = 3.9·29.2973 =
// 114.260 mm and the part left out h0 = 600 − 2·114.260 = 371.481 mm:
// A = 8256 − 371.481·6 = 6027.11.
TEST(SteelCheckDriver, SlenderWebIsReducedOnceWithItsNote) {
    SlenderWeb f;
    f.steel.LocalBuckling = true;
    f.steel.DecimalSeparator = ',';
    f.steel.SteelCheck();
    std::vector<std::string> twice = kPass;
    twice.insert(twice.end(), kPass.begin(), kPass.end());
    EXPECT_EQ(f.steel.log, twice);
    EXPECT_FALSE(f.steel.IsError);
    EXPECT_EQ(f.steel.ErrMessage, "hef/s > 52,0 Прието стебло с зони с hef=0.65s(E/Ry)^(1/2)");
    ASSERT_EQ(f.steel.webCheckAreas.size(), 2u);
    EXPECT_NEAR(f.steel.webCheckAreas[0], 8256, 1e-6);
    EXPECT_NEAR(f.steel.webCheckAreas[1], 6027.11, 0.01);
    // Iy = 200·600³/12 − 194·576³/12 = 510 501 888, less 6·371.481³/12 = 25 631 812
    // (the centroid at mid-height): 484 870 076 mm⁴.
    EXPECT_NEAR(f.section.Iy(), 484870076, 50);
    // The second pass takes the effective web 1.3·6·29.2973 = 228.519 mm of
    // the reduced section: f = 36.9146·√(240·6027.11/1e6) = 44.398, 5.147 mm.
    EXPECT_NEAR(f.steel.maxHefS, 44.398f, 1e-3);
    EXPECT_NEAR(f.steel.minS, 5.1471f, 1e-4);
    EXPECT_FALSE(f.steel.WebReduction);
}

TEST(SteelCheckDriver, SlenderWebKeptWithoutLocalBuckling) {
    SlenderWeb f;
    f.steel.SteelCheck();
    EXPECT_EQ(f.steel.log, kPass);
    EXPECT_EQ(f.steel.ErrMessage, "");
    EXPECT_NEAR(f.section.A(), 8256, 1e-6);
    EXPECT_NEAR(f.steel.maxHefS, 51.962f, 1e-3);
    EXPECT_NEAR(f.steel.minS, 11.0849f, 1e-3);
}

TEST(SteelCheckDriver, ReducedTeeKeepsItsHeight) {
    // T 400 × 6 with the flange 200 × 12 under N: its stem limit
    // (0.4 + 0.07·0.8)·(1 + 0.25·√(2 − 1))·√(E/Ry) = 16.699 asks 388/16.699 =
    // 23.2 mm. A = 6·388 + 2400 = 4728; shortened by hef = 114.260:
    // A = 6·(285.740 − 12) + 2400 = 4042.44.
    SteelFixture f("T", 400, 6, 0, 0, 200, 12);
    f.steel.N = -100e3f;
    f.steel.LocalBuckling = true;
    f.steel.SteelCheck();
    EXPECT_FALSE(f.steel.IsError);
    EXPECT_EQ(f.section.H(), 400.0);
    EXPECT_NEAR(f.section.A(), 4042.44, 0.01);
    ASSERT_EQ(f.steel.webCheckAreas.size(), 2u);
    EXPECT_NEAR(f.steel.webCheckAreas[0], 4728, 1e-6);
}

TEST(SteelCheckDriver, MeetingZonesLeaveTheWholeWeb) {
    // I 100 × 100 × 3/10 under N = −2000 kN: A = 2·1000 + 80·3 = 2240; the web
    // of 80 mm needs 80/(36.9146·√(240·2240/2e6)) = 4.18 mm > 3 mm. hef =
    // 0.65·3·29.2973 = 57.13 mm, so h0 = 100 − 114.26 < 0: the zones meet, A
    // and Iy stay, and the note is given.
    SteelFixture f("I", 100, 3, 100, 10, 100, 10);
    f.steel.N = -2000e3f;
    f.steel.LocalBuckling = true;
    const double Iy = f.section.Iy();
    f.steel.SteelCheck();
    EXPECT_EQ(f.steel.ErrMessage.rfind("hef/s > ", 0), 0u) << f.steel.ErrMessage;
    EXPECT_NEAR(f.section.A(), 2240, 1e-9);
    EXPECT_NEAR(f.section.Iy(), Iy, 1e-6);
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
    // A beam web with stiffeners 500 mm apart (2.5·180 = 450 or more: checked)
    // under a local stress reads "C1.txt".
    f.steel.My = 1e6f;
    f.steel.SigLoc = 10;
    f.steel.b_rib = 500;
    const std::string text = "53: File not found (" + folder.File("C1.txt") + ")";
    for (int call = 0; call < 3; ++call) {
        f.steel.SteelCheck();
        EXPECT_TRUE(f.steel.IsError);
        EXPECT_EQ(f.steel.ErrMessage, text);
        EXPECT_EQ(f.steel.log.back(), "BeamWebBuckling"); // nothing after the failing check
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
