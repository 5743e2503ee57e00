// The section picture, recorded call by call. Every pixel below is worked by
// hand from the picture's rules: a 211 × 211 picture keeps 30 pixels free on
// each side (151 pixels for the section), the reference pixel of a centred
// shape is ([105.5], [105.5]) = (106, 106), halves round to even, and the
// recording font is 6 × 13 pixels per character.
#include <gtest/gtest.h>

#include "OneSection.h"
#include "RecordingPicture.h"

using namespace sections_test;
using Kind = RecordingPicture::Kind;
using quarnel::view::Rgb;
using Points = std::vector<ScreenPoint>;

namespace {

RecordingPicture Drawn(const clsSection& section, int size = 211) {
    RecordingPicture picture(size, size);
    section.Draw(picture);
    return picture;
}

Points Outline(const RecordingPicture& picture) {
    return picture.Of(Kind::Polygon).at(0).points;
}

// The dimension lines: the eight-point polygons.
std::vector<Points> DimensionLines(const RecordingPicture& picture) {
    std::vector<Points> lines;
    for (const auto& c : picture.Of(Kind::Polygon))
        if (c.points.size() == 8 && c.fill.colour == Rgb(0, 0, 0)) lines.push_back(c.points);
    return lines;
}

std::vector<RecordingPicture::Call> GridLines(const RecordingPicture& picture) {
    std::vector<RecordingPicture::Call> lines;
    for (const auto& c : picture.Of(Kind::Line))
        if (c.pen.colour == Rgb(225, 225, 205)) lines.push_back(c);
    return lines;
}

const Dimensions kRect{"R", 200, 0, 100, 0, 0, 0, 0, 0};

} // namespace

// B1 100, H 200: s = min(151 / 100, 151 / 200) = 0.755. The corners
// (±50, ±100) lie at x = 106 ∓ 37.75 → 68, 144 and y = 106 ± 75.5 → 182, 30.
TEST(SectionPicture, ScaleFitsTheTallerSideAndCentresTheShape) {
    const RecordingPicture picture = Drawn(OneSection(kRect));
    ASSERT_EQ(picture.calls.at(0).kind, Kind::Clear);
    EXPECT_EQ(Outline(picture), (Points{{68, 182}, {144, 182}, {144, 30}, {68, 30}}));
    EXPECT_EQ(picture.Of(Kind::Polygon).at(0).fill.colour, Rgb(150, 175, 200));
    EXPECT_EQ(picture.Of(Kind::Polygon).at(0).pen.colour, Rgb(100, 125, 150));
}

TEST(SectionPicture, OutlinePointCountsPerShape) {
    struct Case {
        Dimensions d;
        std::size_t points;
    };
    const Case cases[] = {
        {{"B", 200, 8, 100, 10, 100, 10, 4, 12}, 28}, {{"I", 200, 5.6, 100, 8.5, 100, 8.5, 12}, 28},
        {{"T", 100, 8, 0, 0, 100, 10, 6, 3}, 16},     {{"C", 200, 8.5, 75, 11.5, 75, 11.5, 11}, 16},
        {{"R", 200, 0, 100}, 4},                     {{"L", 100, 10, 100, 10, 0, 0, 12, 6}, 12},
        {{"I", 200, 6, 100, 10, 100, 10}, 28},       {{"L", 100, 10, 100, 10}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d.shape);
        EXPECT_EQ(Outline(Drawn(OneSection(c.d))).size(), c.points);
    }
}

// Without radii every corner is three coincident points: the I's toe of the
// first flange is points 1 to 3, at (50, −100 + 10) → (144, 106 + 67.95) →
// (144, 174).
TEST(SectionPicture, SharpCornersAreThreeCoincidentPoints) {
    const Points q = Outline(Drawn(OneSection({"I", 200, 6, 100, 10, 100, 10})));
    for (int i : {1, 2, 3}) EXPECT_EQ(q.at(i), (ScreenPoint{144, 174}));
    EXPECT_EQ(q.at(0), (ScreenPoint{144, 182}));
}

// Mirrored halves are symmetric to the pixel about x0 = 106 (y0 = 106 for "C").
TEST(SectionPicture, MirroredOutlinesAreSymmetricInPixels) {
    const Dimensions shapes[] = {{"I", 203.3, 5.7, 101.1, 8.3, 97.7, 9.1, 12.3, 2.1},
                                 {"T", 97.3, 7.7, 0, 0, 103.3, 10.9, 6.3, 3.3}};
    for (const Dimensions& d : shapes) {
        SCOPED_TRACE(d.shape);
        const Points q = Outline(Drawn(OneSection(d)));
        for (std::size_t i = 0; i < q.size(); ++i) {
            EXPECT_EQ(q[i].x + q[q.size() - 1 - i].x, 2 * 106);
            EXPECT_EQ(q[i].y, q[q.size() - 1 - i].y);
        }
    }
    const Points c = Outline(Drawn(OneSection({"C", 201.7, 8.3, 75.3, 11.7, 75.3, 11.7, 10.9, 3.3})));
    ASSERT_EQ(c.size(), 16u);
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].y + c[c.size() - 1 - i].y, 2 * 106);
        EXPECT_EQ(c[i].x, c[c.size() - 1 - i].x);
    }
}

// The dimensions in drawing order, then the axis labels.
TEST(SectionPicture, DimensionsPerShapeInDrawingOrder) {
    struct Case {
        Dimensions d;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {{"I", 200, 6, 100, 10, 100, 10}, {"b=100", "h=200", "t=10", "s=6", "Y", "Z", "C"}},
        {{"I", 200, 6, 100, 10, 80, 12},
         {"b=100", "h=200", "t=10", "s=6", "t`=12", "b`=80", "Y", "Z", "C"}},
        {{"I", 200, 6, 100, 10, 100, 12},
         {"b=100", "h=200", "t=10", "s=6", "t`=12", "b`=100", "Y", "Z", "C"}},
        {{"L", 100, 10, 100, 10}, {"b=100", "h=100", "t=10", "Y", "Z", "C"}},
        {{"L", 100, 8, 60, 10}, {"b=60", "h=100", "t=10", "s=8", "Y", "Z", "C"}},
        {{"T", 100, 8, 0, 0, 100, 10}, {"b=100", "h=100", "t=10", "s=8", "Y", "Z", "C"}},
        {{"C", 200, 8.5, 75, 11.5, 75, 11.5}, {"b=75", "h=200", "t=11.5", "s=8.5", "Y", "Z", "C"}},
        {{"B", 200, 8, 100, 10, 100, 10}, {"b=100", "h=200", "t=10", "s=8", "Y", "Z", "C"}},
        {kRect, {"b=100", "h=200", "Y", "Z", "C"}},
        {{"O", 0, 0, 50}, {"d=50", "Y", "Z", "C"}},
        {{"P", 0, 0, 200, 10}, {"t=10", "d=200", "Y", "Z", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d.shape);
        const RecordingPicture picture = Drawn(OneSection(c.d));
        EXPECT_EQ(picture.Texts(), c.texts);
        EXPECT_EQ(DimensionLines(picture).size(), c.texts.size() - 3);
    }
}

// The width dimension of a rectangle of height 200 (s = 0.755) and width b:
// its edge runs from [106 − 0.755·b/2] to [106 + 0.755·b/2] at y 182, its line
// 20 pixels below at y 202. The text "b=.." is 24 × 13, so its extent across
// the line is 13: arrows inside from 33 pixels on, the text in the middle
// above 23 pixels, else centred 20 pixels beyond the second tip.
TEST(SectionPicture, ArrowsAndTextFollowTheLengthOfTheEdge) {
    struct Case {
        double b;
        Points line;
        ScreenPoint text;
    };
    const Case cases[] = {
        // 83.35 → 83, 128.65 → 129: 46 pixels, arrows inside, text centred on 106.
        {60, {{83, 202}, {93, 200}, {93, 204}, {83, 202}, {129, 202}, {119, 200}, {119, 204}, {129, 202}},
         {94, 196}},
        // 90.9 → 91, 121.1 → 121: 30 pixels, arrows outside, text still centred.
        {40, {{91, 202}, {81, 200}, {81, 204}, {91, 202}, {121, 202}, {131, 200}, {131, 204}, {121, 202}},
         {94, 196}},
        // 98.45 → 98, 113.55 → 114: 16 pixels, text centred on (134, 202).
        {20, {{98, 202}, {88, 200}, {88, 204}, {98, 202}, {114, 202}, {124, 200}, {124, 204}, {114, 202}},
         {122, 196}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        const RecordingPicture picture = Drawn(OneSection({"R", 200, 0, c.b}));
        EXPECT_EQ(DimensionLines(picture).at(0), c.line);
        const auto texts = picture.Of(Kind::Print);
        EXPECT_EQ(texts.at(0).points.at(0), c.text);
        EXPECT_TRUE(texts.at(0).opaque);
        // The extension lines, 15 to 25 pixels off the edge, before the line.
        const auto polygons = picture.Of(Kind::Polygon);
        EXPECT_EQ(polygons.at(1).points, (Points{{c.line[0].x, 197}, {c.line[0].x, 207}}));
        EXPECT_EQ(polygons.at(2).points, (Points{{c.line[4].x, 197}, {c.line[4].x, 207}}));
    }
}

// SH / (s·10) and on, for a square section w × w in the 211 picture
// (s = 151 / w): w 20: 2.79 → 10, below 5 → 5. w 50: 6.99 → 10. w 100:
// 13.97 → 20, 6.99. w 160: 22.4 → 20, 11.2 → 50, 4.47 → 25. w 200:
// 27.9 → 20, 14.0 → 50, 5.59. w 400: 55.9 → 20, 27.9 → 50, 11.2 → 100, 5.59.
// The second horizontal line lies one step above 106.
TEST(SectionPicture, GridStepFromPictureHeightAndScale) {
    struct Case {
        double w;
        int secondLine;
    };
    const Case cases[] = {
        {20, 68},  // 106 − 7.55·5 = 68.25
        {50, 76},  // 106 − 3.02·10 = 75.8
        {100, 76}, // 106 − 1.51·20 = 75.8
        {160, 82}, // 106 − 0.94375·25 = 82.41
        {200, 68}, // 106 − 0.755·50 = 68.25
        {400, 68}, // 106 − 0.3775·100 = 68.25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const auto grid = GridLines(Drawn(OneSection({"R", c.w, 0, c.w})));
        ASSERT_GE(grid.size(), 2u);
        EXPECT_EQ(grid[0].points, (Points{{0, 106}, {211, 106}}));
        EXPECT_EQ(grid[1].points[0].y, c.secondLine);
    }
    // B1 100, H 200 (s 0.755, step 50 mm = 37.75 pixels): upward until a line
    // above the top, then downward until one below the bottom; columns alike.
    std::vector<int> rows, columns;
    for (const auto& line : GridLines(Drawn(OneSection(kRect))))
        (line.points[0].x == 0 ? rows : columns).push_back(line.points[0].x == 0 ? line.points[0].y
                                                                                 : line.points[0].x);
    EXPECT_EQ(rows, (std::vector<int>{106, 68, 30, -7, 144, 182, 219}));
    EXPECT_EQ(columns, (std::vector<int>{106, 68, 30, -7, 144, 182, 219}));
}

TEST(SectionPicture, CompactModeDropsGridAxesAndNames) {
    clsSection section = OneSection(kRect);
    section.HideDims = true;
    const RecordingPicture picture = Drawn(section);
    EXPECT_TRUE(picture.Of(Kind::Line).empty());
    EXPECT_EQ(picture.Texts(), (std::vector<std::string>{"100", "200"}));
    EXPECT_EQ(DimensionLines(picture).size(), 2u);
}

// Turned: (x, y) → (211 − y, x). The outline (68, 182) … becomes (29, 68) …;
// the centroid (106, 106) becomes (105, 106) with Y still to the left and Z
// down; the grid stays.
TEST(SectionPicture, TurnedDrawingTurnsShapeNotAxesOrGrid) {
    clsSection section = OneSection(kRect);
    const RecordingPicture upright = Drawn(section);
    section.SetRotate(true);
    const RecordingPicture turned = Drawn(section);
    EXPECT_EQ(Outline(turned), (Points{{29, 68}, {29, 144}, {181, 144}, {181, 68}}));
    const auto lines = turned.Of(Kind::Line);
    const auto grid = GridLines(turned);
    ASSERT_EQ(grid.size() + 2, lines.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        EXPECT_EQ(grid[i].points, GridLines(upright)[i].points);
    EXPECT_EQ(lines[grid.size()].points, (Points{{105, 106}, {75, 106}}));
    EXPECT_EQ(lines[grid.size()].pen.colour, Rgb(255, 0, 0));
    EXPECT_EQ(lines[grid.size() + 1].points, (Points{{105, 106}, {105, 136}}));
    EXPECT_EQ(lines[grid.size() + 1].pen.colour, Rgb(0, 0, 255));
    // The width's line, tips (68, 202) and (144, 202), turns to x = 9; its
    // text "b=100" (30 wide) centred on (9, 106) would start at −6 and is
    // kept inside the picture.
    EXPECT_EQ(DimensionLines(turned).at(0).at(0), (ScreenPoint{9, 68}));
    EXPECT_EQ(DimensionLines(turned).at(0).at(4), (ScreenPoint{9, 144}));
    EXPECT_EQ(turned.Of(Kind::Print).at(0).points.at(0), (ScreenPoint{0, 100}));
}

// A turned section is laid out in the picture turned back, so that it fills
// a picture that is not square: 167 wide and 200 high, the rectangle
// 100 × 200 upright in 200 × 167 (s = min(140 / 100, 107 / 200) = 0.535,
// reference (100, [83.5]) = (100, 84)): corners x 100 ∓ 26.75 → 73, 127 and
// y 84 ± 53.5 → 138, 30; turned by (x, y) → (167 − y, x).
TEST(SectionPicture, TurnedSectionStaysInsideAnUprightPicture) {
    clsSection section = OneSection(kRect);
    section.SetRotate(true);
    RecordingPicture picture(167, 200);
    section.Draw(picture);
    EXPECT_EQ(Outline(picture), (Points{{29, 73}, {29, 127}, {137, 127}, {137, 73}}));
}

// An equal angle 100 × 10 without radii: A = 1900 mm², Cz = cy =
// (100·10·5 + 90·10·55) / 1900 = 28.684 mm. s = 1.51, the heel at
// ([(211 − 151) / 2], 211 − 30) = (30, 181): the centroid at
// ([30 + 43.31], [181 − 43.31]) = (73, 138).
TEST(SectionPicture, AngleStandsOnItsHeelWithAxesAtTheCentroid) {
    const RecordingPicture picture = Drawn(OneSection({"L", 100, 10, 100, 10}));
    EXPECT_EQ(Outline(picture).at(0), (ScreenPoint{30, 181}));
    const auto lines = picture.Of(Kind::Line);
    const auto grid = GridLines(picture);
    EXPECT_EQ(lines.at(grid.size()).points, (Points{{73, 138}, {43, 138}}));
    const auto prints = picture.Of(Kind::Print);
    EXPECT_EQ(prints.at(prints.size() - 3).points.at(0), (ScreenPoint{43, 125}));
    EXPECT_FALSE(prints.back().opaque);
}

TEST(SectionPicture, TubeWallIsOneWidePenCircle) {
    struct Case {
        double t;
        int pen; // [0.755·t], at least 1
        double radius;
    };
    const Case cases[] = {{10, 8, 0.755 * 95}, {0.5, 1, 0.755 * 99.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const auto circles = Drawn(OneSection({"P", 0, 0, 200, c.t})).Of(Kind::Circle);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].points[0], (ScreenPoint{106, 106}));
        EXPECT_DOUBLE_EQ(circles[0].radius, c.radius);
        EXPECT_EQ(circles[0].pen.width, c.pen);
        EXPECT_EQ(circles[0].fill.style, quarnel::view::BrushStyle::Hollow);
    }
}

TEST(SectionPicture, NothingToScaleLeavesThePreviousPicture) {
    const Dimensions cases[] = {{"R", 0, 0, 100}, {"I", 200, 6, 0, 10, 0, 10}, {"P", 0, 0, 0, 5}};
    for (const Dimensions& d : cases) {
        SCOPED_TRACE(d.shape);
        EXPECT_TRUE(Drawn(OneSection(d)).calls.empty());
    }
}

// An IPE 200 (s 0.755): the one web hole of 22 mm at the centre, 5.6 wide:
// x 106 ∓ 2.114 → 104, 108; y 106 ± 8.305 → 114, 98.
TEST(SectionPicture, HolesInTheirColoursOverTheOutline) {
    clsSection section = OneSection({"I", 200, 5.6, 100, 8.5, 100, 8.5, 12});
    section.AddHoles(1, 22, 0, 2, 22, 90);
    ASSERT_GE(section.Holes().size(), 4u);
    const auto polygons = Drawn(section).Of(Kind::Polygon);
    for (std::size_t i = 1; i < section.Holes().size(); ++i) {
        EXPECT_EQ(polygons.at(i).fill.colour, section.Holes()[i].Color);
        EXPECT_EQ(polygons.at(i).pen.colour, RecordingPicture::kShadow);
        EXPECT_EQ(polygons.at(i).points.size(), 4u);
    }
    EXPECT_EQ(polygons.at(1).points, (Points{{104, 114}, {108, 114}, {108, 98}, {104, 98}}));
    // A shape outside the eight draws nothing, holes neither.
    section.SetShape("X");
    EXPECT_TRUE(Drawn(section).calls.empty());
}

// A tube 200 × 10 (s 0.755, mid-wall radius 95) with four holes of 20 mm: each
// 10 (the wall) by 20. The hole at 0° has its centre at [106 + 71.725] = 178
// and its corners ([106 + 67.95], [106 + 7.55]) … = (174, 114) …, its width
// along the radius; the one at 90° (centre (106, 34), corner offsets ±4 and
// 8, −7) turns so that its 10 mm lie up the radius.
TEST(SectionPicture, TubeHolesLieAlongTheRadius) {
    clsSection section = OneSection({"P", 0, 0, 200, 10});
    section.AddHoles(4, 20, 1, 0, 0, 0);
    ASSERT_EQ(section.Holes().size(), 5u);
    const auto polygons = Drawn(section).Of(Kind::Polygon);
    EXPECT_EQ(polygons.at(0).points, (Points{{174, 98}, {182, 98}, {182, 114}, {174, 114}}));
    EXPECT_EQ(polygons.at(1).points, (Points{{98, 38}, {98, 30}, {113, 30}, {113, 38}}));
}
