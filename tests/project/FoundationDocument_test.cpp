// The foundation document read for its joints and elements and written anew
// with the result cases, the combination variants and zero area loads, the
// rest byte for byte; a document without one of the known version lines is
// refused. The variants of the combinations and their count.
#include "project/FoundationDocument.h"
#include "project/FoundationVariants.h"

#include "FoundationFixtures.h"
#include "platform/CodePage.h"
#include "project/FoundationStop.h"

#include <gtest/gtest.h>

namespace quarnel::project {
namespace {

using testing::SlabSketch;

SlabSketch Slab() {
    SlabSketch slab;
    slab.joints = {{0, 0}, {1.5, 0}, {1.5, 2.25}};
    slab.elements = {{1, 2}, {2, 3}};
    return slab;
}

std::string Windows(const std::string& text) {
    return platform::EncodeText(text, platform::CodePage::Windows1251);
}

TEST(FoundationDocument, TheJointsAndElementsAreRead) {
    const FoundationDocument doc = FoundationDocument::Read(Slab().Document());
    ASSERT_EQ(doc.Joints.size(), 3u);
    EXPECT_DOUBLE_EQ(doc.Joints[2].X, 1.5);
    EXPECT_DOUBLE_EQ(doc.Joints[2].Y, 2.25);
    ASSERT_EQ(doc.Elements.size(), 2u);
    EXPECT_EQ(doc.Elements[1].First, 2);
    EXPECT_EQ(doc.Elements[1].Second, 3);
    EXPECT_EQ(doc.CaseCount, 1);
}

TEST(FoundationDocument, AnElementOnAJointThatDoesNotExistStopsTheCommand) {
    SlabSketch slab = Slab();
    slab.elements[1].second = 4;
    try {
        FoundationDocument::Read(slab.Document());
        FAIL();
    } catch (const FoundationStop& stop) {
        EXPECT_STREQ(stop.what(), "Несъществуващ възел на елемент 2");
    }
}

TEST(FoundationDocument, TheRewriteKeepsAllButKindCountsCasesCombinationsAndAreaLoads) {
    const FoundationDocument doc = FoundationDocument::Read(Slab().Document());
    std::vector<FoundationCaseLoads> cases(2);
    cases[0].Joint = {"     0.000     0.000    10.000", "    2", "    0"};
    cases[1].Line = {"     5.000     6.000     0.000     0.000", "    1", "    0"};
    const std::string written =
        doc.Rewrite({"ЗEMETPЪC - ФOPMA 1", "№ 4 Вертикален"}, cases,
                    {"    -1.000     1.350", "     1.000     1.350", "     0.000     1.000"});
    const std::string expected =
        Windows("    2    0    0\r\nФундамент\r\nОбект\r\n\r\n\r\n\r\n\r\nkN, m, °C\r\n"
                "    3    2    1    1    1    0    2    3\r\n"
                "     0.000     0.000\r\n     1.500     0.000\r\n     1.500     2.250\r\n"
                "      30000000.    0.2000  0.000010 25.000000\r\n"
                "     0.300     0.600     0.800     0.100     0.000     0.000\r\n"
                "     0.250     0.500     0.250     0.00260417     0.00180000    0.104167\r\n"
                "    1    1    2    3    1    1    0        0.        1.    0\r\n"
                "    2    2    3    3    1    1    0        0.        1.    0\r\n"
                "0\r\n$\r\nEWT\r\n  0\r\n  0\r\n$\r\n"
                // Case 1: group 1 empty, the joint load in group 2, groups 3 to 5 empty.
                "ЗEMETPЪC - ФOPMA 1\r\n0\r\n     0.000     0.000    10.000\r\n    2\r\n    0\r\n"
                "0\r\n0\r\n0\r\n0\r\n"
                // Case 2: the line load in group 4.
                "№ 4 Вертикален\r\n0\r\n0\r\n0\r\n     5.000     6.000     0.000     0.000\r\n"
                "    1\r\n    0\r\n0\r\n0\r\n"
                "    -1.000     1.350\r\n     1.000     1.350\r\n     0.000     1.000\r\n"
                // The area keeps its joints; its old load 7 gives way to one zero per case.
                "V6.6\r\n    1\r\n    1\r\n    2\r\n    3\r\n    0\r\n     0.000\r\n     0.000\r\n"
                "    0\r\n    0\r\n        1\r\nMESHER\r\n0\r\n0\r\n$\r\n");
    EXPECT_EQ(written, expected);
}

TEST(FoundationDocument, ADocumentWithoutAKnownVersionLineIsRefused) {
    for (const char* version : {"", "V7.0"}) {
        SlabSketch slab = Slab();
        slab.version = version;
        const FoundationDocument doc = FoundationDocument::Read(slab.Document());
        EXPECT_THROW(doc.Rewrite({"A"}, std::vector<FoundationCaseLoads>(1), {"     1.000"}),
                     FoundationStop)
            << version;
    }
}

// A project with the user cases G and Q; factors by case entry, per combination.
ProjectData Project(bool e, bool w, bool t, const std::vector<std::vector<float>>& combos) {
    ProjectData data;
    data.EarthquakeOn = e;
    data.WindOn = w;
    data.TemperatureOn = t;
    data.Modes = 3;
    data.Cases = {"", "E", "W", "T", "G\t1", "Q\t0"};
    data.Combos.assign(6, std::vector<float>(combos.size() + 1));
    for (std::size_t k = 0; k < combos.size(); ++k)
        for (std::size_t c = 1; c <= 5; ++c)
            data.Combos[c][k + 1] = combos[k][c - 1];
    return data;
}

TEST(FoundationVariants, EarthquakeGivesTwoLinesWindFourAndTheCountIsTheLines) {
    //                   E     W     T  G      Q
    const ProjectData data = Project(
        true, true, false, {{1, 0, 0, 1.35f, 1.5f}, {0.3f, 0.5f, 0, 1, 0}, {0, 0, 2, 1, 0}});
    EXPECT_EQ(BuildingResultCases(data), 5);
    const std::vector<std::string> expected = {
        // Combination 1: E alone, E negative then positive.
        "    -1.000    -1.000    -1.000     0.000     0.000     1.350     1.500",
        "     1.000     1.000     1.000     0.000     0.000     1.350     1.500",
        // Combination 2: with wind, the four variants -2, -1, 1, 2.
        "    -0.300    -0.300    -0.300     0.500     0.500     1.000     0.000",
        "    -0.300    -0.300    -0.300    -0.500     0.500     1.000     0.000",
        "     0.300     0.300     0.300    -0.500    -0.500     1.000     0.000",
        "     0.300     0.300     0.300     0.500    -0.500     1.000     0.000",
        // Combination 3: T is off, so its factor is not written; one line.
        "     0.000     0.000     0.000     0.000     0.000     1.000     0.000",
    };
    EXPECT_EQ(CombinationVariants(data), expected);
}

TEST(FoundationVariants, AFactorOfABuildingCaseThatIsOffCountsAsZero) {
    // E and W off with factors set: one line each, without their columns.
    const ProjectData data = Project(false, false, true, {{1, 0.5f, 0.8f, 1, 1}});
    EXPECT_EQ(BuildingResultCases(data), 1);
    EXPECT_EQ(CombinationVariants(data),
              std::vector<std::string>{"     0.800     1.000     1.000"});
}

} // namespace
} // namespace quarnel::project
