// The storey masses read from the plates' storey mass files: which block
// counts, which storeys get which plate's values, and what stops it.
#include "GeneratorFakes.h"
#include "files/SafeFile.h"
#include "model/Functions.h"
#include "project/StoreyMassesGenerator.h"

#include <cstdio>

namespace {

using namespace quarnel;
using namespace quarnel::project;
using quarnel::project::testing::GeneratorTest;

// One block of a storey mass file as the plate's report prints it: each
// value right-aligned in the last 10 characters of its line.
std::string Block(const char* i1, const char* i2, const char* xc, const char* yc, const char* q) {
    auto line = [](const char* label, const char* value) {
        char text[64];
        std::snprintf(text, sizeof text, "%s%10s\r\n", label, value);
        return std::string(text);
    };
    return line("     I1   = ", i1) + line("     I2   = ", i2) + line("     alpha= ", "0.79") +
           line("     XC   = ", xc) + line("     YC   = ", yc) + line("     Q    = ", q);
}

class StoreyMassesTest : public GeneratorTest {
protected:
    void MassFile(int plate, const std::string& text) {
        quarnel::files::WriteWhole(Functions::CompanionFile(Plate(plate), 'i'), text);
    }
    bool Generate() { return StoreyMassesGenerator(data, pages).Generate(); }
    void ExpectStorey(int k, float q, float iq, float xm, float ym) {
        SCOPED_TRACE("storey " + std::to_string(k));
        const StoreyRecord& s = data.Storeys[static_cast<std::size_t>(k)];
        EXPECT_FLOAT_EQ(s.Q, q);
        EXPECT_FLOAT_EQ(s.IQ, iq);
        EXPECT_FLOAT_EQ(s.XM, xm);
        EXPECT_FLOAT_EQ(s.YM, ym);
    }
};

TEST_F(StoreyMassesTest, EveryStoreyTakesTheLastBlockOfItsPlate) {
    // Storeys 1 and 2 on plate 1, storey 3 without a plate, storey 4 on a
    // plate whose file has no block.
    Storeys({1, 1, 0, 2}, {3, 3, 3, 3});
    data.Storeys[3].Q = 99; // a value typed before is cleared
    MassFile(1, "Тегловни характеристики\r\n" + Block("100.00", "40.00", "1.00", "2.00", "5.00") +
                    "\r\n" + Block("1200.50", "800.25", "7.50", "6.25", "4500.00"));
    MassFile(2, "     Q    =      12.00\r\n");
    EXPECT_FALSE(Generate());
    ExpectStorey(1, 4500.0f, 2000.75f, 7.5f, 6.25f);
    ExpectStorey(2, 4500.0f, 2000.75f, 7.5f, 6.25f);
    ExpectStorey(3, 0, 0, 0, 0);
    ExpectStorey(4, 0, 0, 0, 0);
    EXPECT_EQ(pages.floors, 1);
    EXPECT_FALSE(data.Saved);
    EXPECT_TRUE(Said("Генериране на маси..."));
    EXPECT_TRUE(Said("Край генериране на маси."));
}

TEST_F(StoreyMassesTest, AMissingFileFailsButTheOtherPlatesAreRead) {
    Storeys({1, 2}, {3, 3});
    MassFile(2, Block("10", "5", "1", "2", "30"));
    EXPECT_TRUE(Generate());
    EXPECT_TRUE(Said("Не е намерен файл " + Functions::CompanionFile(Plate(1), 'i')));
    ExpectStorey(1, 0, 0, 0, 0);
    ExpectStorey(2, 30, 15, 1, 2);
}

TEST_F(StoreyMassesTest, APlateAboveTheCountStopsBeforeAnythingIsRead) {
    Storeys({1, 3}, {3, 3});
    data.NPlates = 2;
    data.Storeys[1].Q = 7;
    MassFile(1, Block("10", "5", "1", "2", "30"));
    EXPECT_TRUE(Generate());
    EXPECT_TRUE(Said("Несъществуващ номер на плоча 3 посочен на етаж 2"));
    EXPECT_FLOAT_EQ(data.Storeys[1].Q, 7);
    EXPECT_EQ(pages.floors, 0);
    EXPECT_TRUE(data.Saved);
}

TEST_F(StoreyMassesTest, ABlockCutShortFailsWithItsError) {
    Storeys({1}, {3});
    MassFile(1, Block("10", "5", "1", "2", "30").substr(0, 60));
    EXPECT_TRUE(Generate());
    EXPECT_TRUE(Said("62: "));
}

TEST_F(StoreyMassesTest, NoPlateUsedChangesNothing) {
    Storeys({0, 0}, {3, 3});
    data.Storeys[1].Q = 7;
    EXPECT_FALSE(Generate());
    EXPECT_FLOAT_EQ(data.Storeys[1].Q, 7);
    EXPECT_FALSE(Said("Генериране на маси..."));
}

} // namespace
