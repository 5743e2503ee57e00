#include "model/Functions.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quarnel::Functions {
namespace {

constexpr double kPi = 3.14159265358979;

TEST(Angle, DirectionOfASegment) {
    struct Case {
        double x1, y1, x2, y2, angle;
    };
    const Case cases[] = {
        {1, 0, 0, 0, kPi},
        {0, 0, 0, -2, -kPi / 2},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 3, kPi / 2},
        {0, 0, 1, 1, kPi / 4},
        {0, 0, -1, -1, 5 * kPi / 4}, // up to 3pi/2, never negative past -pi/2
        {2, 2, 1, 3, 3 * kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Angle(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-12) << c.x2 << " " << c.y2;
}

TEST(Dist, SignedDistanceFromALine) {
    struct Case {
        double x1, y1, x2, y2, x, y, distance;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 0, 1, 1},                          // left of the direction is positive
        {0, 0, 1, 0, 0, -1, -1}, {0, 0, 0, 0, 3, 4, 5}, // coincident points: from point 1
        {1, 0, 0, 0, 0, 1, -1},                         // a horizontal line running left
        {0, 0, 0, 1, -2, 7, 2},                         // a vertical line running up
        {0, 1, 0, 0, -2, 7, -2}, {0, 0, 1, 1, 0, 1, std::sqrt(0.5)},
        {0, 0, 3, 4, 4, -3, -5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Dist(c.x1, c.y1, c.x2, c.y2, c.x, c.y), c.distance, 1e-12) << c.x << " " << c.y;
        EXPECT_NEAR(AbsDist(c.x1, c.y1, c.x2, c.y2, c.x, c.y), std::fabs(c.distance), 1e-12);
    }
}

TEST(PerpendicularFoot, MovesThePointOntoTheLine) {
    double x = 1, y = 0;
    PerpendicularFoot(0, 0, 1, 1, x, y);
    EXPECT_NEAR(x, 0.5, 1e-12);
    EXPECT_NEAR(y, 0.5, 1e-12);

    float fx = 1, fy = 0; // a vertical line sets x only
    PerpendicularFoot(2, 0, 2, 5, fx, fy);
    EXPECT_FLOAT_EQ(fx, 2);
    EXPECT_FLOAT_EQ(fy, 0);

    x = 7, y = 9; // a horizontal line keeps x
    PerpendicularFoot(0, 3, 10, 3, x, y);
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
}

TEST(ArcSin, ClampsOutsideTheUnitRange) {
    EXPECT_DOUBLE_EQ(ArcSin(1.5), 1.570796326794895);
    EXPECT_DOUBLE_EQ(ArcSin(1), 1.570796326794895);
    EXPECT_DOUBLE_EQ(ArcSin(-3), -1.570796326794895);
    EXPECT_NEAR(ArcSin(0.5), kPi / 6, 1e-12);
    EXPECT_NEAR(ArcCos(0.5), kPi / 3, 1e-12);
    EXPECT_DOUBLE_EQ(ArcCos(2), 0);
}

TEST(MaxMin, WalkTheList) {
    EXPECT_DOUBLE_EQ(Max(std::vector<double>{3, -1, 7.5, 2}), 7.5);
    EXPECT_DOUBLE_EQ(Min(std::vector<double>{3, -1, 7.5, 2}), -1);
    EXPECT_EQ(Max({4, 9, 1}), 9);
    EXPECT_EQ(Min({4}), 4);
    EXPECT_DOUBLE_EQ(Max2(1, 2), 2);
    EXPECT_DOUBLE_EQ(Max2(2, 1), 2);
    EXPECT_DOUBLE_EQ(Min2(1, 2), 1);
    EXPECT_DOUBLE_EQ(Min2(2, 2), 2);
}

TEST(MaxMin, ReportAnEmptyList) {
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scope(sink);
    EXPECT_EQ(Max(std::vector<int>{}), 0);
    EXPECT_EQ(Min(std::vector<double>{}), 0);
    ASSERT_EQ(sink.plainBoxes.size(), 2u);
    EXPECT_EQ(sink.plainBoxes[0], "9: Subscript out of range in function 'Max'.");
    EXPECT_EQ(sink.plainBoxes[1], "9: Subscript out of range in function 'Min'.");
}

TEST(SwapInvert, ExchangeAndReverse) {
    float a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::int32_t i = 5, j = -5;
    SwapLong(i, j);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(j, 5);

    std::vector<float> singles{1, 2, 3};
    Invert(singles);
    EXPECT_EQ(singles, (std::vector<float>{3, 2, 1}));
    std::vector<std::int32_t> longs{1, 2, 3, 4};
    InvertLong(longs);
    EXPECT_EQ(longs, (std::vector<std::int32_t>{4, 3, 2, 1}));
    std::vector<std::int32_t> none;
    InvertLong(none);
    EXPECT_TRUE(none.empty());
}

std::int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

TEST(BlendColor, MeanOfEachComponentHalvesToEven) {
    struct Case {
        std::int32_t c1, c2, blend;
    };
    const Case cases[] = {
        {Rgb(255, 0, 0), Rgb(0, 0, 0), Rgb(128, 0, 0)},
        {Rgb(1, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0)},
        {Rgb(0, 3, 0), Rgb(0, 0, 0), Rgb(0, 2, 0)}, // 1.5 -> 2
        {Rgb(0, 0, 5), Rgb(0, 0, 0), Rgb(0, 0, 2)}, // 2.5 -> 2
        {Rgb(10, 20, 30), Rgb(20, 40, 60), Rgb(15, 30, 45)},
        {Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlendColor(c.c1, c.c2), c.blend) << c.c1 << " " << c.c2;
}

} // namespace
} // namespace quarnel::Functions
