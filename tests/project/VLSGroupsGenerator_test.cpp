// The VNK groups derived from the walls that cross on the floor plates:
// the connected sets, their links and the links' unknowns X.
#include "GeneratorFakes.h"
#include "project/VLSGroupsGenerator.h"

namespace {

using namespace quarnel::project;
using quarnel::project::testing::GeneratorTest;

// Each test sets the last storeys with Last, passes the contact pairs per plate and a map from
// plate to storey to Generate, and reads the result back from data.
class VLSGroupsTest : public GeneratorTest {
protected:
    // VNK 1.. with these last storeys.
    void Last(const std::vector<int>& storeys) {
        data.NVLS = static_cast<std::int32_t>(storeys.size());
        // Row 0 is a filler, so a VNK number indexes the table directly: storeys[0] goes to
        // VLS[1].
        data.VLS.assign(storeys.size() + 1, VlsRecord{});
        for (std::size_t i = 0; i < storeys.size(); ++i)
            data.VLS[i + 1].LastStorey = storeys[i];
    }
    struct Link {
        int vls1, vls2, x;
    };
    void ExpectGroup(int g, int vlsCount, const std::vector<Link>& links) {
        SCOPED_TRACE("group " + std::to_string(g));
        // Guards the index below. A failed ASSERT leaves only this helper, so the calling test
        // goes on.
        ASSERT_LE(g, data.NGroups);
        const GroupRecord& group = data.Groups[static_cast<std::size_t>(g)];
        EXPECT_EQ(group.VLSCount, vlsCount);
        // The counts must agree before the loop, which reads links 1 to LinkCount; row 0 is
        // skipped.
        ASSERT_EQ(group.LinkCount, static_cast<int>(links.size()));
        for (std::size_t k = 0; k < links.size(); ++k) {
            const LinkRecord& l = group.Links[k + 1];
            EXPECT_EQ(l.VLS1, links[k].vls1);
            EXPECT_EQ(l.VLS2, links[k].vls2);
            EXPECT_FLOAT_EQ(l.C, -1.0f);
            EXPECT_EQ(l.NX, links[k].x);
        }
    }
};

TEST_F(VLSGroupsTest, AChainOverTwoPlatesIsOneGroupOfThree) {
    Last({3, 3, 3});
    PlateContacts contacts{{1, {{2, 1}}}, {2, {{2, 3}}}};
    // VNK 2 is in both pairs and so joins all three. Plate 1 is at storey 1 and plate 2 at storey
    // 3, hence X 1 and 3.
    VLSGroupsGenerator::Generate(data, contacts, {{1, 1}, {2, 3}});
    ASSERT_EQ(data.NGroups, 1);
    ExpectGroup(1, 3, {{1, 2, 1}, {2, 3, 3}});
    // The pair is kept in order.
    EXPECT_EQ(contacts[1][0], std::make_pair(1, 2));
    EXPECT_TRUE(Said("Генериране на групи ВНК..."));
}

TEST_F(VLSGroupsTest, TwoSeparatePairsAreTwoGroupsAndAVNKWithoutContactsIsInNone) {
    Last({2, 2, 2, 2, 2});
    data.NGroups = 3; // the groups typed before go
    data.Groups.assign(4, GroupRecord{});
    PlateContacts contacts{{1, {{4, 3}, {1, 2}}}};
    VLSGroupsGenerator::Generate(data, contacts, {{1, 2}});
    ASSERT_EQ(data.NGroups, 2);
    // Pair 4-3 is listed first, yet the group with the lower VNK numbers comes first.
    ExpectGroup(1, 2, {{1, 2, 2}});
    ExpectGroup(2, 2, {{3, 4, 2}});
}

TEST_F(VLSGroupsTest, XIsTheHighestContactStoreyWithinBothLastStoreys) {
    // The pair on the plates of storeys 2 and 5; VNK 1 reaches storey 6,
    // VNK 2 storey 4.
    Last({6, 4});
    PlateContacts contacts{{1, {{1, 2}}}, {3, {{2, 1}}}};
    VLSGroupsGenerator::Generate(data, contacts, {{1, 2}, {3, 5}});
    ASSERT_EQ(data.NGroups, 1);
    // The highest contact is at storey 5 but VNK 2 ends at 4, so X = min(5, 6, 4) = 4.
    ExpectGroup(1, 2, {{1, 2, 4}});
}

TEST_F(VLSGroupsTest, NoPlateWithContactsLeavesNoGroups) {
    Last({2, 2});
    data.NGroups = 1;
    data.Groups.assign(2, GroupRecord{});
    PlateContacts none;
    VLSGroupsGenerator::Generate(data, none, {});
    EXPECT_EQ(data.NGroups, 0);
    // A plate listed with no pairs must give the same result as no plate.
    PlateContacts empty{{1, {}}};
    VLSGroupsGenerator::Generate(data, empty, {{1, 1}});
    EXPECT_EQ(data.NGroups, 0);
}

} // namespace
