// The seismic variant of the foundation: every element's Winkler constant
// times the factor, a constant of 0 staying 0, every other byte as it was.
#include "project/SeismicFoundation.h"

#include "FoundationFixtures.h"

#include <gtest/gtest.h>

namespace quarnel::project {
namespace {

TEST(SeismicFoundation, WinklerConstantsAreRaisedByTheFactorAndZeroStaysZero) {
    testing::SlabSketch slab;
    slab.joints = {{0, 0}, {1, 0}, {2, 0}};
    slab.elements = {{1, 2}, {2, 3}};
    slab.winkler = {12000, 0};
    const std::string document = slab.Document();
    EXPECT_EQ(FoundationLoadCases(document), 1);
    const std::string seismic = SeismicFoundation(document, 3);
    std::string expected = document;
    const std::string before = "    1    1    2    3    1    1    0    12000.        1.    0";
    const std::string after = "    1    1    2    3    1    1    0    36000.        1.    0";
    ASSERT_NE(expected.find(before), std::string::npos);
    expected.replace(expected.find(before), before.size(), after);
    EXPECT_EQ(seismic, expected);
    // A factor of 1 changes nothing.
    EXPECT_EQ(SeismicFoundation(document, 1), document);
}

} // namespace
} // namespace quarnel::project
