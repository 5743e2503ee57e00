// Joint names and their companion file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// Naming a list at once leaves every joint's name as naming one joint after
// the other does, walked here by the rule itself: the name leaves every
// joint that holds it, then goes to the joint ("K0" clears the joint's name).
TEST_F(NamesTest, ANamedListLeavesTheNamesOfOneAtATime) {
    using Names = std::vector<std::pair<std::string, int32_t>>;
    const std::vector<Names> lists = {
        {{"K01", 2}, {"K02", 3}, {"K03", 4}},
        {{"K01", 2}, {"K01", 5}},             // one name twice: the later joint
        {{"K01", 2}, {"K02", 2}},             // one joint twice: the later name
        {{"K01", 2}, {"K02", 2}, {"K01", 6}}, // the first name back on another
        {{"K01", 3}, {"K0", 3}, {"K02", 8}},
        {{"K05", 9}, {"K07", 1}, {"K05", 1}, {"K07", 9}},
        {},
    };
    for (const Names& list : lists) {
        clsFrame named;
        named.SetStructureType(2);
        BuildBeamRow(named, 13);
        std::vector<std::string> expected(static_cast<size_t>(named.JointCount()) + 1);
        // Names held before: two the list gives again, one it does not.
        for (const auto& [joint, name] : {std::pair<int32_t, std::string>{7, "K01"}, {9, "K02"},
                                          {10, "x"}}) {
            named.JointTable[joint].Name = name;
            expected[joint] = name;
        }
        for (const auto& [name, joint] : list) {
            const std::string text = name == "K0" ? "" : name;
            if (!text.empty())
                for (std::string& held : expected)
                    if (held == text) held.clear();
            expected[joint] = text;
        }
        named.NameJoints(list);
        for (int32_t j = 1; j <= named.JointCount(); ++j)
            EXPECT_EQ(named.JointTable[j].Name, expected[j]) << "joint " << j << " of list "
                                                               << (&list - lists.data());
    }
    frame.NameJoints({{"K01", 2}, {"K02", 99}});
    EXPECT_TRUE(Reported("9: Стоп!Несъществуващ възел 99."));
    EXPECT_EQ(frame.JointTable[2].Name, "") << "a list with a joint the model lacks names none";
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
