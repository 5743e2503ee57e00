// Where labels go: clear of the labels placed before them, moved by whole
// lines, first away from their point, and no further than four lines; a
// crowded cell gives up rather than searching.
#include "view/LabelPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using quarnel::view::LabelBox;
using quarnel::view::LabelPlacement;

namespace {

// A buffer of 800 x 600 holding one label of 40 x 10 at (100, 100).
LabelPlacement WithOneLabel() {
    LabelPlacement placement;
    placement.Start(800, 600);
    EXPECT_EQ(placement.Place({100, 100, 40, 10}, true, 0), 0);
    return placement;
}

} // namespace

TEST(LabelPlacement, EachLabelMovesToTheNearestClearLine) {
    struct Case {
        const char* what;
        LabelBox box;
        bool upFirst;
        int move;
    };
    const Case cases[] = {
        {"beside it", {140, 100, 40, 10}, true, 0},
        {"just below it", {100, 110, 40, 10}, true, 0},
        {"on it, upwards first", {100, 100, 40, 10}, true, -10},
        {"on it, downwards first", {100, 100, 40, 10}, false, 10},
        {"half over it, upwards first", {120, 105, 40, 10}, true, -20},
        {"taller than it", {90, 95, 20, 20}, true, -20},
    };
    for (const Case& c : cases) {
        LabelPlacement placement = WithOneLabel();
        EXPECT_EQ(placement.Place(c.box, c.upFirst, 1), c.move) << c.what;
    }
}

TEST(LabelPlacement, LabelsAtOnePointStackAndStopAtFourLinesEachWay) {
    LabelPlacement placement = WithOneLabel();
    const LabelBox same{100, 100, 40, 10};
    // Four lines up, then four down, then no clear place is left.
    const int moves[] = {-10, -20, -30, -40, 10, 20, 30, 40, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(placement.Place(same, true, k + 1), moves[k]) << "label " << k + 1;
    // The ninth stays where it was asked for, over the first.
    std::vector<int> met;
    placement.TakeMeeting({110, 102, 2, 2}, [&](int id) { met.push_back(id); });
    EXPECT_EQ(met, (std::vector<int>{9, 0}));
}

TEST(LabelPlacement, ShapesTakeTheBoxesTheyMeet) {
    LabelPlacement placement;
    placement.Start(800, 600);
    placement.Keep({100, 100, 40, 10}, 0);
    placement.Keep({300, 300, 40, 10}, 7);
    std::vector<int> met;
    const auto take = [&](const LabelBox& shape) {
        met.clear();
        placement.TakeMeeting(shape, [&](int id) { met.push_back(id); });
        return met;
    };
    EXPECT_TRUE(take({140, 110, 10, 10}).empty()); // touching corners share no pixel
    EXPECT_EQ(take({130, 95, 20, 10}), std::vector<int>{0});
    // Taken out of the cells that shape covered; still kept in the cell
    // (96..127, 96..127) it did not reach.
    EXPECT_TRUE(take({130, 95, 20, 10}).empty());
    EXPECT_FALSE(placement.Empty());
    // The second box lies in two cells: named in each.
    EXPECT_EQ(take({0, 0, 800, 600}), (std::vector<int>{0, 7, 7}));
    EXPECT_TRUE(placement.Empty());
}

TEST(LabelPlacement, OutsideTheBufferNothingMovesOrIsKept) {
    LabelPlacement placement;
    placement.Start(800, 600);
    EXPECT_EQ(placement.Place({-100, 50, 40, 10}, true, 0), 0);
    EXPECT_EQ(placement.Place({-100, 50, 40, 10}, true, 1), 0);
    // Half inside: kept, so the next one at the edge moves.
    EXPECT_EQ(placement.Place({780, 50, 40, 10}, true, 2), 0);
    EXPECT_EQ(placement.Place({780, 50, 40, 10}, true, 3), -10);
}

TEST(LabelPlacement, ACrowdedCellIsNotSearched) {
    LabelPlacement placement;
    placement.Start(800, 600);
    // Small labels side by side fill the cell (64..95, 64..95) beyond its
    // crowd.
    for (int k = 0; k <= LabelPlacement::Crowd; ++k)
        placement.Place({64 + k, 64, 1, 1}, true, k);
    // A label clear of all of them but inside that cell leaves it: the
    // lines up stay inside, the first line down that clears the cell is
    // taken.
    EXPECT_EQ(placement.Place({64, 90, 5, 5}, true, 100), 10);
    // One whose every line stays inside the cell stays where it was asked.
    EXPECT_EQ(placement.Place({70, 80, 5, 1}, true, 101), 0);
}

TEST(LabelPlacement, StartForgetsTheLastDrawing) {
    LabelPlacement placement = WithOneLabel();
    placement.Start(800, 600);
    EXPECT_EQ(placement.Place({100, 100, 40, 10}, true, 0), 0);
}
