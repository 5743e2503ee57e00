// Prestressing cables: marking and selecting them, and their forces on the
// structure worked out by hand.
#include "PolyFixtures.h"

#include "support/RecordingMessageSink.h"

#include "model/Global.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnel {
namespace {

using drawing::CableForces;
using drawing::clsPoly;
using drawing::Vertex;

// A visible polyline collection whose one object is a selected cable.
clsPoly OneCable(const std::vector<Vertex>& vertices, float p0, float pn, float mu, float k) {
    clsPoly poly = testing::OneObject(vertices, 0, true);
    EXPECT_EQ(poly.SetCables(p0, pn, mu, k), 1);
    return poly;
}

struct Force {
    float fx, fy;
};

struct CableCase {
    const char* name;
    std::vector<Vertex> vertices;
    float p0, pn, mu, k;
    std::vector<Force> expected;
};

const std::vector<CableCase> cableCases = {
    // Straight, P0 100, Mu 0.2, K 0.01, no deviation: past V1 100·e^-0.1 =
    // 90.484; at the end 100·e^-0.2 = 81.873, not below PN 0.
    {"straight",
     {{0, 0}, {10, 0}, {20, 0}},
     100,
     0,
     0.2f,
     0.01f,
     {{100, 0}, {90.484f - 100, 0}, {-90.484f, 0}}},
    // Draped through (10, -1): both segments √101 = 10.04988 long, u0 =
    // (10, -1)/√101 = (0.995037, -0.099504), u1 = (0.995037, 0.099504); the
    // deviation arccos(99/101) = arccos(0.980198) = 0.199337 rad, so past the
    // low point 100·e^(-0.2·0.199337) = 100·e^-0.039867 = 96.0917.
    // V0: 100·u0; V1: 96.0917·u1 - 100·u0; V2: -96.0917·u1.
    {"draped",
     {{0, 0}, {10, -1}, {20, 0}},
     100,
     0,
     0.2f,
     0,
     {{99.504f, -9.950f}, {-3.889f, 19.512f}, {-95.615f, -9.561f}}},
    // Both ends jacked, Mu 0, K 0.02: from the start 100, 100·e^-0.2 =
    // 81.873, 100·e^-0.4 = 67.032 and 100·e^-0.6 = 54.881 at the end, below
    // PN 100. From the end: at V2 100·e^-0.2 = 81.873 > 67.032, so V2 goes
    // with the end (segment 1 gets 81.873 from the end); at V1 100·e^-0.4 =
    // 67.032 < 81.873, so the ends meet in segment 1, which keeps 81.873.
    // Segments 100, 81.873, 100.
    {"both ends",
     {{0, 0}, {10, 0}, {20, 0}, {30, 0}},
     100,
     100,
     0,
     0.02f,
     {{100, 0}, {-18.127f, 0}, {18.127f, 0}, {-100, 0}}},
    // Both ends jacked over one bend: segments of L = sqrt(3² + 0.5²) =
    // 3.04138, u0 = (0.98639, 0.16440), u1 = (0.98639, -0.16440), deviation
    // 2·atan(1/6) = 0.33030, Mu 0.2, K 0.005. At V1 the force from the end
    // past the bend, 500·e^-(0.066059 + 0.015207) = 460.974, is below the
    // 492.454 arriving from the start (500·e^-0.015207): the ends meet at
    // V1 and each anchor keeps its 500. Symmetric: V0 500·u0, V1 500·(u1 -
    // u0), V2 -500·u1.
    {"both ends meet at a bend",
     {{0, 3.5f}, {3, 4}, {6, 3.5f}},
     500,
     500,
     0.2f,
     0.005f,
     {{493.197f, 82.199f}, {0, -164.399f}, {-493.197f, 82.199f}}},
    // The same with PN 480: from the end 472.756 arrives at V1, above the
    // start's 460.974 past the bend, and 442.535 leaves the bend towards
    // V0, below the start's 492.454 there: they meet at V1. Segments 500
    // and 480: V0 500·u0, V1 480·u1 - 500·u0, V2 -480·u1.
    {"unequal ends meet at a bend",
     {{0, 3.5f}, {3, 4}, {6, 3.5f}},
     500,
     480,
     0.2f,
     0.005f,
     {{493.197f, 82.199f}, {-19.728f, -161.111f}, {-473.469f, 78.912f}}},
    // One segment of 10, K 0.01: from the start 50·e^-0.1 = 45.242 < PN 80,
    // so the segment carries 80 from the end, at both anchors.
    {"one segment jacked from the end", {{0, 0}, {10, 0}}, 50, 80, 0, 0.01f, {{80, 0}, {-80, 0}}},
    // P0 0: everything from the end. Vertical up then across, Mu 0.5, K 0:
    // the 90° bend gives 60·e^(-0.5·π/2) = 60·e^-0.785398 = 27.3550 in the
    // first segment (along +y) and 60 in the second (along +x).
    // V0: 27.355·(0, 1); V1: 60·(1, 0) - 27.355·(0, 1); V2: -60·(1, 0).
    {"from the end only",
     {{0, 0}, {0, 5}, {5, 5}},
     0,
     60,
     0.5f,
     0,
     {{0, 27.355f}, {60, -27.355f}, {-60, 0}}},
    {"unstressed", {{0, 0}, {3, 4}, {6, 0}}, 0, 0, 0.3f, 0.01f, {{0, 0}, {0, 0}, {0, 0}}},
    // A repeated vertex (a segment of length 0) counts once: the straight
    // case again.
    {"zero-length segment skipped",
     {{0, 0}, {10, 0}, {10, 0}, {20, 0}},
     100,
     0,
     0.2f,
     0.01f,
     {{100, 0}, {90.484f - 100, 0}, {-90.484f, 0}}},
};

TEST(CableForces, HandWorkedCables) {
    for (const CableCase& c : cableCases) {
        SCOPED_TRACE(c.name);
        clsPoly poly = OneCable(c.vertices, c.p0, c.pn, c.mu, c.k);
        CableForces f;
        const long n = poly.GetCableForces(1, f);
        ASSERT_EQ(n + 1, static_cast<long>(c.expected.size()));
        ASSERT_EQ(f.FX.size(), c.expected.size());
        float sumX = 0, sumY = 0;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(f.FX[i], c.expected[i].fx, 2e-3);
            EXPECT_NEAR(f.FY[i], c.expected[i].fy, 2e-3);
            sumX += f.FX[i];
            sumY += f.FY[i];
        }
        // Cable forces are internal: they sum to zero.
        EXPECT_NEAR(sumX, 0, 1e-4);
        EXPECT_NEAR(sumY, 0, 1e-4);
    }
}

TEST(CableForces, VerticesAndElementsComeWithTheForces) {
    clsPoly poly = OneCable({{1, 2}, {3, 2}, {3, 2}, {5, 7}}, 10, 0, 0, 0);
    poly.SetCableElements("4,5");
    CableForces f;
    ASSERT_EQ(poly.GetCableForces(1, f), 2);
    EXPECT_EQ(f.X, (std::vector<float>{1, 3, 5}));
    EXPECT_EQ(f.Y, (std::vector<float>{2, 2, 7}));
    EXPECT_EQ(f.Elements, "4,5");
}

TEST(CableForces, RefusedCablesGiveZeroAndAMessage) {
    struct Refused {
        const char* name;
        std::vector<Vertex> vertices;
        int cable;
        const char* message;
    };
    const std::vector<Refused> cases = {
        {"number beyond the cables", {{0, 0}, {1, 0}}, 2, "Грешка! Номер кабел > брой кабели."},
        {"number 0", {{0, 0}, {1, 0}}, 0, "Грешка! Номер кабел > брой кабели."},
        {"one vertex", {{4, 4}}, 1, "Кабел 1: по-малко от два различни върха"},
        {"all vertices in one place",
         {{4, 4}, {4, 4}, {4, 4}},
         1,
         "Кабел 1: по-малко от два различни върха"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scope(sink);
        clsPoly poly = OneCable(c.vertices, 100, 100, 0.2f, 0.01f);
        CableForces f;
        f.FX = {7};
        EXPECT_EQ(poly.GetCableForces(c.cable, f), 0);
        EXPECT_EQ(f.FX, std::vector<float>{7}); // left alone
        EXPECT_TRUE(sink.Listed(c.message));
        EXPECT_TRUE(sink.errorBoxes.empty());
    }
}

TEST(Cables, SetClearCountAndElements) {
    clsPoly poly;
    poly.Visible = true;
    poly.mOutline = true;
    EXPECT_EQ(poly.SetCables(1, 2, 3, 4), 0); // nothing selected
    EXPECT_FALSE(poly.Cable);
    testing::AddObject(poly, {{0, 0}, {1, 0}});
    testing::AddObject(poly, {{0, 1}, {1, 1}});
    poly.SelectAll();
    EXPECT_EQ(poly.SetCables(100, 50, 0.2f, 0.01f), 2);
    EXPECT_TRUE(poly.Cable);
    EXPECT_EQ(poly.SetCables(90, 40, 0.1f, 0.02f), 0); // both were cables already
    EXPECT_EQ(poly.SelectedObjects()[2].P0, 90);
    poly.SetCableElements("7");
    EXPECT_EQ(poly.SelectedObjects()[1].Elements, "7");
    testing::AddObject(poly, {{0, 2}, {1, 2}});
    EXPECT_EQ(poly.CountCables(), 2);
    poly.ClearCables();
    EXPECT_EQ(poly.CountCables(), 0);
    EXPECT_TRUE(poly.Cable); // the collection's flag stays
    EXPECT_EQ(poly.SelectedObjects()[1].Elements, "7");
}

// Objects named by their first vertex's x.
std::vector<float> Names(const std::vector<drawing::PolyRecord>& objects) {
    std::vector<float> names;
    for (std::size_t i = 1; i < objects.size(); ++i)
        names.push_back(objects[i].Vertices[0].x);
    return names;
}

// A visible polyline collection read from a hand-made block: for each
// entry a vertical polyline from (x, 0) to (x, 1), x from 1 to 9, a cable
// where marked.
clsPoly Polylines(std::initializer_list<std::pair<int, bool>> objects) {
    std::string block = "    " + std::to_string(objects.size()) + "\r\n";
    for (const auto& [x, cable] : objects) {
        block += cable ? "    1     0.000     100.0       0.0   0.10000   0.01000\r\n"
                       : "    1     0.000\r\n";
        const std::string column = "     " + std::to_string(x) + ".000";
        block += column + "     0.000\r\n" + column + "     1.000\r\n";
    }
    clsPoly poly;
    poly.Visible = true;
    poly.mOutline = true;
    files::DeckReader deck(block);
    poly.Read(deck);
    return poly;
}

TEST(Cables, SelectCablesFillsEachFreedSlotWithTheLastObject) {
    // Unselected 1 (cable), 2, 3 (cable), 4: taking 1 moves 4 into its slot,
    // 4 is looked at next and stays, then 2 stays, 3 is taken.
    clsPoly poly = Polylines({{1, true}, {2, false}, {3, true}, {4, false}});
    EXPECT_EQ(poly.SelectCables(), 2);
    EXPECT_EQ(Names(poly.SelectedObjects()), (std::vector<float>{1, 3}));
    EXPECT_EQ(Names(poly.Unselected()), (std::vector<float>{4, 2}));
}

TEST(Cables, SelectCablesOnAHiddenCollectionLosesNothing) {
    // Everything selected, then the collection hidden: the selection is
    // emptied all the same, so cable i is the i-th cable.
    clsPoly poly = Polylines({{1, false}, {2, true}, {3, false}, {4, true}});
    poly.SelectAll();
    poly.Visible = false;
    EXPECT_EQ(poly.SelectCables(), 2);
    EXPECT_EQ(Names(poly.SelectedObjects()), (std::vector<float>{2, 4}));
    EXPECT_EQ(Names(poly.Unselected()), (std::vector<float>{1, 3}));
    CableForces f;
    EXPECT_EQ(poly.GetCableForces(2, f), 1);
    EXPECT_EQ(f.X, (std::vector<float>{4, 4}));
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scope(sink);
    EXPECT_EQ(poly.GetCableForces(3, f), 0);
    EXPECT_TRUE(sink.Listed("Грешка! Номер кабел > брой кабели."));
}

} // namespace
} // namespace quarnel
