// The forces of a prestressing cable as concentrated loads of the elements
// it runs along: where each force lands, the snap to the element ends, the
// anchor's fallback to the nearest end and the moment of the offset.
//
// Conventions of the loads (those of the document): Fx along +x, Fy down
// (the load is -fy of a force fy up), Mz clockwise, positions from the
// element's first end.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::Build;
using model_test::FrameTest;
using model_test::List;

namespace {

constexpr int32_t kCase = 1;

// A concentrated load: direction, value, position.
struct Load {
    int32_t type;
    float value, a;
    bool operator==(const Load&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Load& l) {
    return o << "{" << l.type << ", " << l.value << ", at " << l.a << "}";
}

class CablesTest : public FrameTest {
protected:
    void SetUp() override { frame.SetStructureType(1); }

    // The concentrated loads of an element in the order they were put, each
    // checked to be of the case and not automatic; values to 1e-4.
    std::vector<Load> Loads(int32_t element) {
        std::vector<Load> loads;
        const LongList& list = frame.ElementTable[element].PointLoads;
        for (size_t k = 1; k < list.size(); ++k) {
            const LoadRecord& l = frame.CLoadTable[list[k]];
            EXPECT_EQ(l.LoadCase, kCase);
            EXPECT_FALSE(l.Auto);
            loads.push_back(
                {l.LoadType, std::round(l.Q1 * 1e4f) / 1e4f, std::round(l.A * 1e4f) / 1e4f});
        }
        return loads;
    }
    void Cable(const std::vector<std::array<float, 4>>& vertices, const std::string& targets) {
        model_test::PutCable(frame, kCase, vertices, targets);
    }
};

TEST_F(CablesTest, AnAnchorForceLandsOnTheElementUnderItsPoint) {
    // Element 1 from (-1, 0) to (1, 0), element 2 from (0, 0) to (10, 0) on
    // its own joints further up, so that the two do not meet.
    struct Case {
        const char* what;
        float x0, y0, fx, fy;
        std::vector<Load> loads; // on element 1 or 2, whichever is named
        int32_t element;
    };
    const Case cases[] = {
        // Foot (0, 0), a = 1; Mz = 3 (1 - 0) - 4 (0 - 0) = 3.
        {"force (3, 4) at (0, 1)", 0, 1, 3, 4, {{1, 3, 1}, {2, -4, 1}, {3, 3, 1}}, 1},
        // 5 % of 10 from End1: at 0; Mz = 100 (-0.2 - 0) = -20.
        {"anchor at 5 %", 0.5f, -0.2f, 100, 0, {{1, 100, 0}, {3, -20, 0}}, 2},
        // 95 %: at the length 10; Mz = -100 (-0.2) = 20.
        {"anchor at 95 %", 9.5f, -0.2f, -100, 0, {{1, -100, 10}, {3, 20, 10}}, 2},
        // 30 %: where it falls; a vertical force on the axis has no moment.
        {"anchor at 30 %", 3, 0, 0, -50, {{2, 50, 3}}, 2},
        // Components and moment of 0.001 or less give nothing.
        {"force of 0.001", 5, 0.5f, 0.001f, -0.001f, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame.SetStructureType(1);
        Build(frame, {{-1, 0}, {1, 0}, {0, 5}, {10, 5}}, {{1, 2}, {3, 4}});
        const float up = c.element == 2 ? 5.0f : 0.0f;
        frame.SetCableEndForce(kCase, c.x0, c.y0 + up, c.fx, c.fy, List({c.element}));
        EXPECT_EQ(Loads(c.element), c.loads);
        EXPECT_EQ(model_test::PointLoadCount(frame), static_cast<int32_t>(c.loads.size()));
        model_test::ExpectInvariants(frame);
    }
}

TEST_F(CablesTest, AnAnchorBesideEveryElementGoesToTheNearestEndTheFirstMetOnATie) {
    // Element 1 from (0, 0) to (2, 0), element 2 from (4, 0) to (6, 0).
    Build(frame, {{0, 0}, {2, 0}, {4, 0}, {6, 0}}, {{1, 2}, {3, 4}});
    // (3, 0) is 1 from the End2 of element 1 and 1 from the End1 of element
    // 2: element 1 at its length 2. The moment about that end:
    // -10 (3 - 2) = -10.
    frame.SetCableEndForce(kCase, 3, 0, 0, 10, List({1, 2}));
    EXPECT_EQ(Loads(1), (std::vector<Load>{{2, -10, 2}, {3, -10, 2}}));
    EXPECT_EQ(Loads(2), std::vector<Load>{});
    // Just nearer element 2: its End1, position 0; moment -10 (3.1 - 4) = 9.
    frame.SetCableEndForce(kCase, 3.1f, 0, 0, 10, List({1, 2}));
    EXPECT_EQ(Loads(2), (std::vector<Load>{{2, -10, 0}, {3, 9, 0}}));
    // Before the start of element 1: its End1, at 0; moment -10 (-0.0002).
    frame.SetCableEndForce(kCase, -0.0002f, 0.5f, 0, 10, List({1}));
    EXPECT_EQ(Loads(1).back(), (Load{3, 0.002f, 0}));
    // No element listed: nothing.
    frame.SetCableEndForce(kCase, 3, 0, 0, 10, List({}));
    EXPECT_EQ(model_test::PointLoadCount(frame), 6);
}

TEST_F(CablesTest, AnInteriorVertexLoadsTheFirstElementItFallsOnWithinATolerance) {
    // Elements 1 (0, 0)-(4, 0) and 2 (4, 0)-(8, 0); the anchors carry no
    // force, so only the vertices load.
    Build(frame, {{0, 0}, {4, 0}, {8, 0}}, {{1, 2}, {2, 3}});
    Cable({{-1, 0, 0, 0},
           {-0.00005f, 0.5f, 0, 10}, // 0.00005 before element 1: at 0
           {-0.0002f, 0.5f, 0, 10},  // before every element: nothing
           {4, -0.5f, 2, 20},        // on the shared joint: element 1 first, at 4
           {6, -0.5f, 0, 30},        // on element 2 at 2, no moment
           {9, 0, 0, 0}},
          "1-2");
    // At 4: Mz = 2 (-0.5 - 0) - 20 (4 - 4) = -1.
    EXPECT_EQ(Loads(1), (std::vector<Load>{{2, -10, 0}, {1, 2, 4}, {2, -20, 4}, {3, -1, 4}}));
    EXPECT_EQ(Loads(2), (std::vector<Load>{{2, -30, 2}}));
    EXPECT_EQ(frame.SelElements, List({}));
}

TEST_F(CablesTest, TheListNamesTheElementsAndAnEmptyListLoadsNothing) {
    Build(frame, {{0, 0}, {4, 0}, {8, 0}}, {{1, 2}, {2, 3}});
    const std::vector<std::array<float, 4>> cable = {{0, 0, 10, 0}, {6, -1, 0, 5}, {8, 0, -10, 0}};
    // The command selects every element before it calls: an empty list
    // still names none.
    frame.SelectAll();
    Cable(cable, "");
    EXPECT_EQ(model_test::PointLoadCount(frame), 0);
    EXPECT_EQ(frame.SelElements, List({}));
    Cable(cable, "7-9"); // no such elements
    EXPECT_EQ(model_test::PointLoadCount(frame), 0);
    // Element 2 alone: the vertex at 2 and the anchor at its far end; the
    // anchor at (0, 0) lies before it: its End1 at 0.
    Cable(cable, "2");
    EXPECT_EQ(Loads(1), std::vector<Load>{});
    EXPECT_EQ(Loads(2), (std::vector<Load>{{1, 10, 0}, {2, -5, 2}, {1, -10, 4}}));
    // A cable of one vertex, or lists shorter than it says, is refused.
    ClearMessages();
    frame.SetCableForces(kCase, 3, SingleList{0, 1}, SingleList{0, 1}, SingleList{0, 1},
                         SingleList{0, 1}, "1");
    EXPECT_FALSE(Messages().empty());
    EXPECT_EQ(model_test::PointLoadCount(frame), 3);
    EXPECT_EQ(frame.SelElements, List({}));
}

TEST_F(CablesTest, OnAnElementWithRigidZonesThePositionIsFromItsFirstEnd) {
    // A 6 m beam between its joints with 0.3 m rigid zones at both ends: the
    // element runs from (0.3, 0) to (5.7, 0), length 5.4. A vertex 2 m from
    // the first joint lies 2 - 0.3 = 1.70 from the element's first end.
    Build(frame, {{0, 0}, {6, 0}}, {});
    const int32_t zone = frame.AddOffset(0.3f, 0, -0.3f, 0, 0.3f, 0.3f, 0, false);
    frame.SetElement(0, 1, 2, 3, 1, 1, zone, 0);
    frame.DeSelectAll();
    ASSERT_FLOAT_EQ(frame.ElementTable[1].Length, 5.4f);
    // Mz = 5 (-0.5 - 0) = -2.5.
    Cable({{0.3f, 0, 0, 0}, {2, -0.5f, 5, 10}, {5.7f, 0, 0, 0}}, "1");
    EXPECT_EQ(Loads(1), (std::vector<Load>{{1, 5, 1.7f}, {2, -10, 1.7f}, {3, -2.5f, 1.7f}}));
    // An anchor at the joint, inside the zone, lies before the element's
    // first end: the end takes it, position 0, moment about (0.3, 0):
    // -(-8) (0 - 0.3) = -2.4.
    frame.SetCableEndForce(kCase, 0, 0, 0, -8, List({1}));
    EXPECT_EQ(Loads(1).back(), (Load{3, -2.4f, 0}));
}

} // namespace
