// Joint names and their companion file.
#include <gtest/gtest.h>

#include <sstream>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::BuildBeamRow;
using model_test::FrameTest;

namespace {

class NamesTest : public FrameTest {
protected:
    void SetUp() override {
        frame.SetStructureType(2);
        BuildBeamRow(frame, 13);
    }
};

TEST_F(NamesTest, ANameStandsOnOneJoint) {
    frame.SetJointName("K01", 2);
    frame.SetJointName("K01", 5);
    EXPECT_EQ(frame.JointTable[2].Name, "");
    EXPECT_EQ(frame.JointTable[5].Name, "K01");
    frame.SetJointName("K0", 5);
    EXPECT_EQ(frame.JointTable[5].Name, "");
    frame.QuickSelect("7", 2);
    frame.SetJointName("K02", 0);
    EXPECT_EQ(frame.JointTable[7].Name, "K02");
    frame.DeSelectAll();
    frame.SetJointName("K03", 0); // no selected joint: nothing is named
    frame.SetJointName("K03", 99);
    EXPECT_TRUE(Reported("9: Стоп!Несъществуващ възел 99."));
    frame.SetJointName("SUP", 0);
    EXPECT_EQ(frame.JointTable[7].Support, 3);
    EXPECT_EQ(frame.JointTable[7].Name, "K02");
    EXPECT_EQ(frame.SpringTable[3].Use, 1);
}

TEST_F(NamesTest, CompanionFileRoundTripsByteForByte) {
    // Windows-1251 bytes of "Колона  А ", blanks kept.
    const std::string cp1251 = "    2 K01\r\n   12 \xCA\xEE\xEB\xEE\xED\xE0  \xC0 \r\n   14 x\r\n";
    std::istringstream in(cp1251);
    frame.ReadJointNames(in);
    EXPECT_EQ(frame.JointTable[12].Name, "Колона  А ");
    EXPECT_EQ(frame.JointTable[14].Name, "x");
    std::ostringstream out;
    frame.SaveJointNames(out);
    EXPECT_EQ(out.str(), cp1251);
}

TEST_F(NamesTest, ReadingStopsAtTheFirstBadLine) {
    for (const char* bad : {"   99 far\r\n", "  x 2 name\r\n", "   3\r\n", "    0 zero\r\n"}) {
        std::istringstream in(std::string("    4 ok\r\n") + bad + "    5 after\r\n");
        frame.ReadJointNames(in);
        EXPECT_EQ(frame.JointTable[4].Name, "ok") << bad;
        EXPECT_EQ(frame.JointTable[5].Name, "") << bad;
    }
    EXPECT_EQ(Messages().size(), 4u);
    std::istringstream empty("");
    frame.ReadJointNames(empty);
    EXPECT_EQ(Messages().size(), 4u) << "an empty file is valid";
}

} // namespace
