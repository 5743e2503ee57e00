// The element blocks of the results page, byte for byte against blocks
// written by hand from the layout of the page (Windows-1251, CR LF, decimal
// point), for a frame, a building frame and a grillage plate strip. The
// engine's results are scripted; every number on the page is either given
// here or follows from these by the unit factors and the masks.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "RcDesignFixture.h"
#include "support/TestPaths.h"

using design_test::RcDesignFixture;

namespace {

constexpr int16_t True = -1;

std::string Golden(const std::string& name) {
    return quarnel::testing::TempFolder::Read(quarnel::testing::TestData() + "/design/" + name);
}

// Where two texts first differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) + ":\n  got      ..." + a.substr(from, 120) +
           "\n  expected ..." + b.substr(from, 120);
}

// The first table cell written after a row ended and before the next one
// began, with what follows it; empty when every cell sits in a row (a
// stray cell throws the rest of the table out in the preview).
std::string CellOutsideRow(const std::string& page) {
    std::string text = page;
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool inRow = false;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const std::string tag = text.substr(at, 4);
        if (tag == "<tr>" || tag == "<tr ") inRow = true;
        if (tag == "</tr" || text.compare(at, 6, "<table") == 0) inRow = false;
        if (!inRow && (tag == "<th>" || tag == "<th " || tag == "<td>" || tag == "<td "))
            return page.substr(at, 60);
    }
    return {};
}

class RcResultsBlockGoldenTest : public RcDesignFixture {};

TEST_F(RcResultsBlockGoldenTest, FrameWithEveryCombination) {
    Make(1, 1, 2);
    FakePictures();
    E(1).c = 0.3f;
    E(1).GAMA[1] = {1, 0.85f, 1.0f, 1.1f, 1.2f};
    E(1).GAMA[2] = {1, 1.0f, 0.9f, 1.15f, 1.0f};
    Forces(1, 2, 0, -123.4f, 56.78f, 45.6f);
    Forces(1, 2, 1, 80, 56.78f, -45.6f);
    Forces(1, 3, 0, -60, 20, 30);
    Forces(1, 3, 1, 40, 20, -30);
    Script({
        {-123.4f, {12.3f, 1.5f, 6.25f, 0.11f, 0.46f, 7.75f, 0, 2.5f, 0.08f, 250, 7}},
        {-60, {8, 1.5f, 3, 0.11f, 0.22f, 4.5f, 0, 1, 0.03f, 99.5f, 0}},
        {80, {9, 5, 1.5f, 0.37f, 0.11f, 6.5f, 0, 2.5f, 0.08f, 250, 0}},
        {40, {6, 2.5f, 1.5f, 0.18f, 0.11f, 4, 4, 1, 0.03f, 99.5f, 0}},
    });
    const std::string page = Run(false, true);
    EXPECT_EQ(page, Golden("frame_block.html"))
        << FirstDifference(page, Golden("frame_block.html"));
    EXPECT_EQ(CellOutsideRow(page), "");
    // The anchor: Latin E, M, H, T around the Cyrillic El (0xCB in Windows-1251).
    EXPECT_EQ(page.substr(0, 17), std::string("<A NAME='E\xCB"
                                              "EMEHT1"));
    // The governing rows: end 1 combination 1 (every kind), end 2 combination 1.
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[2][0], 6.25f);
    EXPECT_EQ(E(1).GoverningError[3][0], 7);
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[1][1], 5);
    EXPECT_EQ(E(1).GoverningError[1][1], 0);
}

TEST_F(RcResultsBlockGoldenTest, BuildingFrameInTonnesWithTheGoverningRows) {
    Make(3, 2, 10);
    frame.ConcreteTypes[1].Name = "C<25>";
    E(1).Symmetry = True;
    for (int32_t j = 1; j <= 9; ++j)
        E(1).GAMA[j] = {1, 1.2f, 1.0f, 1.2f, 1.2f};
    // One combination row of the listing: combination 10, method "Sig-Tau".
    frame.PostCases.resize(2);
    frame.PostCases.push_back({"Комбинация 10 Sig-Tau ", 10, 1});
    for (auto* forces : {&E(1).EndM, &E(1).EndN, &E(1).EndQ})
        forces->resize(3);
    Forces(1, 2, 0, 12.5f, -150, 8);
    Forces(1, 2, 1, -7.25f, -150, -8);
    // The engine is given tf x 10: 125 and -72.5 kN·m; its Qmax of 420 kN
    // is 42 tf.
    Script({
        {125, {15.5f, 4.2f, 4.2f, 0.3f, 0.3f, 8.4f, 0, 3.1f, 0.1f, 420, 0}},
        {-72.5f, {11, 2.8f, 2.8f, 0.2f, 0.2f, 5.6f, 0, 0, 0, 420, 7}},
    });
    const std::string page = Run(false, false);
    EXPECT_EQ(page, Golden("building_block.html"))
        << FirstDifference(page, Golden("building_block.html"));
    EXPECT_EQ(CellOutsideRow(page), "");
    EXPECT_EQ(E(1).GoverningError[3][1], 7);
}

TEST_F(RcResultsBlockGoldenTest, GrillagePlateStrip) {
    Make(2, 1, 1);
    FakePictures();
    frame.TSectionTable[1].B = 0.5f;
    frame.TSectionTable[1].H = 0.2f;
    E(1).Plate = True;
    E(1).A1 = E(1).a2 = 0.03f;
    Forces(1, 2, 0, 10, 2.5f, 15);
    Forces(1, 2, 1, -5, 2.5f, -15);
    Script({
        {10, {2, 1.25f, 0, 0.14f, 0, 0.75f, 0, 0, 0, 80.5f, 7, 0.3f, 9}},
        {-5, {1.5f, 0, 0.6f, 0, 0.07f, 0.75f, 0, 0, 0, 80.5f, 7, 0.3f, 0}},
    });
    WebTakesTorsion();
    const std::string page = Run(false, false);
    EXPECT_EQ(page, Golden("grillage_block.html"))
        << FirstDifference(page, Golden("grillage_block.html"));
    EXPECT_EQ(CellOutsideRow(page), "");
}

} // namespace
