// A long random sequence of edits (fixed seed) keeps every invariant.
#include <gtest/gtest.h>

#include <random>

#include "ModelInvariants.h"

using model_test::FrameTest;

namespace {

class RandomEditsTest : public FrameTest {
protected:
    std::mt19937 rng{20261216};
    int32_t Pick(int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
    }

    // A typed list of a few numbers, sometimes beyond the table or repeated.
    std::string SomeRows(int32_t n) {
        std::string list;
        const int items = Pick(1, 4);
        for (int k = 0; k < items; ++k) {
            if (k) list += ",";
            const int32_t a = Pick(1, n + 2);
            list += std::to_string(a);
            if (Pick(0, 3) == 0) list += "-" + std::to_string(a + Pick(0, 3));
        }
        return list;
    }

    void Step() {
        const int32_t nj = frame.JointCount(), ne = frame.ElementCount();
        const int32_t cases = Rows(frame.CaseNames);
        switch (Pick(0, 11)) {
        case 0:
        case 1: {
            int32_t i = 0;
            frame.AddElement(i, 0, 0, Pick(0, 8) * 0.5f, Pick(0, 4) * 0.5f, Pick(0, 8) * 0.5f,
                             Pick(0, 4) * 0.5f, false);
            break;
        }
        case 2:
            if (nj > 1)
                frame.SetElement(Pick(0, ne), Pick(1, nj), Pick(1, nj), 3,
                                 Pick(1, Rows(frame.MaterialTable)), Pick(1, 3), 0, 0);
            break;
        case 3:
            frame.QuickSelect(SomeRows(ne), 1);
            if (Pick(0, 1)) frame.QuickSelect(SomeRows(nj), 2);
            frame.Remove();
            break;
        case 4:
            frame.QuickSelect(SomeRows(ne), 1);
            frame.SetDLoad(Pick(1, cases), static_cast<uint8_t>(Pick(1, 2)), -Pick(0, 2), -1, 0, 0,
                           Pick(0, 1), false);
            frame.SetCLoad(Pick(1, cases), 2, -static_cast<float>(Pick(0, 2)), 0.5f, Pick(0, 1),
                           false);
            break;
        case 5:
            frame.QuickSelect(SomeRows(nj), 2);
            frame.SetJLoad(Pick(1, cases), static_cast<uint8_t>(Pick(1, 3)), Pick(0, 2), Pick(0, 1),
                           false);
            if (Pick(0, 2) == 0)
                frame.SetProperty(pkSprings, Pick(0, Rows(frame.SpringTable)), false);
            break;
        case 6: {
            frame.QuickSelect(SomeRows(ne), 1);
            frame.SetTLoad(Pick(1, cases), Pick(0, 1) * 10.0f, 0, Pick(0, 1));
            break;
        }
        case 7: {
            // Delete, keep or add cases; every case keeps its identity.
            std::vector<std::string> names{""};
            LongList origin{0};
            for (int32_t c = 1; c <= cases; ++c)
                if (cases == 1 || Pick(0, 4)) {
                    names.push_back(frame.CaseNames[c]);
                    origin.push_back(c);
                }
            if (Pick(0, 1) || Rows(names) == 0) {
                names.push_back("case " + std::to_string(Pick(0, 999)));
                origin.push_back(0);
            }
            frame.SetCases(names, origin);
            break;
        }
        case 8:
            frame.AddMaterial(static_cast<float>(Pick(1, 9)), 0, 0, 0, 0);
            frame.QuickSelect(SomeRows(ne), 1);
            frame.SetProperty(Pick(0, 1) ? pkMaterials : pkTSections,
                              Pick(0, 1) ? Rows(frame.MaterialTable) : 1, true);
            break;
        case 9:
            frame.Purge(
                std::array<int32_t, 4>{pkMaterials, pkSprings, pkJoints, pkTSections}[Pick(0, 3)]);
            break;
        case 10:
            if (Pick(0, 3) == 0) frame.AddSpring(100, 0, 0, 0, 0, 0, 0);
            frame.QuickSelect(SomeRows(ne), 1);
            frame.SwapEnds();
            frame.DeSelectAll();
            break;
        default:
            frame.QSelByProp("MAT = " + std::to_string(Pick(1, 3)) + " OR DIR = 1 ");
            break;
        }
    }
};

TEST_F(RandomEditsTest, InvariantsHoldAfterEveryStep) {
    frame.SetStructureType(1);
    frame.View_Change(40, 0, 0);
    int32_t mostElements = 0, mostLoads = 0, mostCases = 0;
    for (int step = 0; step < 3000; ++step) {
        Step();
        mostElements = std::max(mostElements, frame.ElementCount());
        mostLoads = std::max(mostLoads, Rows(frame.DLoadTable) + Rows(frame.JLoadTable));
        mostCases = std::max(mostCases, Rows(frame.CaseNames));
        const auto problems = model_test::CheckModelInvariants(frame);
        ASSERT_TRUE(problems.empty()) << "step " << step << ": " << problems.front();
        if (step % 200 == 0) ClearMessages();
    }
    // The sequence did reach models of some size.
    EXPECT_GE(mostElements, 15);
    EXPECT_GE(mostLoads, 5);
    EXPECT_GE(mostCases, 3);
}

} // namespace
