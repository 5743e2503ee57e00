#include "solvers/building/WorkBlocks.h"

#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

namespace quarnel::solvers::building {
namespace {

TEST(WorkBlocks, BlocksFollowEachOtherInTheirOrder) {
    // 2 storeys, 3 forms, 1 vertical-load state, m0 = 2, m4 = 3:
    // nc = min(6, 11) = 6, s = 3, ndof = 6.
    // A 6*6 = 36, B 6*3 = 18, C 3*3 = 9, D 3*2*2 = 12, E 4*2*5 = 40,
    // F 2*(4+40) = 88, G 5*2*2 = 20, H 2*2*5 = 20; 243 in all.
    const WorkBlocks blocks = WorkBlocks::Divide(3, 2, 1, 2, 3);
    EXPECT_EQ(blocks.nc, 6);
    EXPECT_EQ(blocks.s, 3);
    const WorkBlock expected[] = {{0, 36},  {36, 18},  {54, 9},   {63, 12},
                                  {75, 40}, {115, 88}, {203, 20}, {223, 20}};
    const WorkBlock* got[] = {&blocks.a, &blocks.b, &blocks.c, &blocks.d,
                              &blocks.e, &blocks.f, &blocks.g, &blocks.h};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(got[i]->start, expected[i].start) << "block " << char('A' + i);
        EXPECT_EQ(got[i]->length, expected[i].length) << "block " << char('A' + i);
    }
    EXPECT_EQ(blocks.end, 243u);
    // Without forms: no block A, and B still holds the two wind directions.
    const WorkBlocks still = WorkBlocks::Divide(0, 2, 0, 0, 0);
    EXPECT_EQ(still.a.length, 0u);
    EXPECT_EQ(still.b.length, 12u);
    EXPECT_EQ(still.end, 12u + 4 * 2 * 2 + 2 * 40);
}

TEST(WorkBlocks, ARunWhoseBlocksExceedWorkIsRefused) {
    // 50 storeys, 18 forms, 127 states: nc = 26, s = 18, ndof = 150.
    // A 3900, B 2700, E 4000, F 27400 and, per group link on a VNK (m0),
    // D 900 + G 1000 + H 6550 = 8450: m0 = 113 needs 992850 values,
    // m0 = 114 needs 1001300.
    EXPECT_EQ(WorkBlocks::Divide(18, 50, 127, 113, 0).end, 992850u);
    try {
        WorkBlocks::Divide(18, 50, 127, 114, 0);
        ADD_FAILURE();
    } catch (const SolverStop& stop) {
        EXPECT_STREQ(stop.what(), "  Работната област е 1000000 стойности, а сградата иска 1001300!!!");
    }
}

} // namespace
} // namespace quarnel::solvers::building
