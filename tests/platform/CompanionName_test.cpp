#include "platform/CompanionName.h"

#include <gtest/gtest.h>

namespace quarnel::platform {
namespace {

TEST(CompanionName, ReplacesTheExtensionsFirstLetterInItsCase) {
    EXPECT_EQ(CompanionName("/a.b/frame.dra", 'p'), "/a.b/frame.pra");
    EXPECT_EQ(CompanionName("/a.b/FRAME.DRA", 'p'), "/a.b/FRAME.PRA");
    EXPECT_EQ(CompanionName("/пътека/плоча.d00", 'P'), "/пътека/плоча.p00");
    EXPECT_EQ(CompanionName("ab", 'p'), std::nullopt);
    // Never outside the document's folder: "/d/ab" is no "/dpab".
    EXPECT_EQ(CompanionName("/d/ab", 'p'), std::nullopt);
    EXPECT_EQ(CompanionName("/d/x.", 'p'), std::nullopt);
}

} // namespace
} // namespace quarnel::platform
