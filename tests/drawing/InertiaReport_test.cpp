// The weighted section-property report of layers: the file against one
// written by hand in Windows-1251 with its values worked by hand, and the
// cases where the principal direction is decided by a rule.
#include "drawing/InertiaReport.h"
#include "drawing/clsLayer.h"

#include "PolyFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/TestPaths.h"

namespace quarnel {
namespace {

using drawing::clsLayer;
using drawing::InertiaReport;

// A layer of one b x h rectangle of weight 1 with its lower left corner at
// (x, y), calculated.
std::unique_ptr<clsLayer> Rectangle(const std::string& name, float x, float y, float b,
                                    float h) {
    auto layer = std::make_unique<clsLayer>();
    layer->Name = name;
    testing::AddObject(layer->Polygons, {{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}});
    layer->SelectAll();
    layer->SetQ(1);
    layer->Calculate();
    return layer;
}

// The value of the report's line that begins with the label.
std::string Value(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines)
        if (line.starts_with("     " + label)) return line.substr(12);
    return "missing";
}

// b = 2, h = 4 from (1, 2): A = 8, centroid (2, 4); Ixc = b h^3 / 12 = 10.67,
// Iyc = h b^3 / 12 = 2.67; Ix = Ixc + A yc^2 = 138.67, Iy = Iyc + A xc^2 =
// 34.67, Ixy = A xc yc = 64; taller than wide, so I1 = Ixc at alpha 0.
TEST(InertiaReport, OneRectangleGivesTheFileWrittenByHand) {
    const auto layer = Rectangle("Слой 0", 1, 2, 2, 4);
    InertiaReport report;
    report.Add(layer->Name, layer->Sums());
    const testing::TempFolder folder;
    // An older, longer report is replaced whole.
    const std::string path = folder.Write("plate.isk.txt", std::string(2000, 'x'));
    ASSERT_TRUE(report.Write(path, "/home/engineer/plate.dsk"));
    EXPECT_EQ(testing::TempFolder::Read(path),
              testing::TempFolder::Read(quarnel::testing::TestData() + "/drawing/rectangle-report.isk.txt"));
}

TEST(InertiaReport, NothingSelectedGivesZerosAndNoAngle) {
    const InertiaReport report;
    const std::vector<std::string> lines = report.Lines("Document");
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[11], "Слоеве:  ");
    for (std::size_t n = 15; n < 29; ++n)
        EXPECT_EQ(lines[n].substr(12), "      0.00") << n + 1;
    EXPECT_EQ(lines[23].substr(0, 12), "     alpha= ");
}

// Centred rectangles: the square has no distinct direction (alpha 0), a wide
// one has the y axis as its major axis (I1 = Iyc = h b^3 / 12, alpha 90).
TEST(InertiaReport, PrincipalDirectionOfCentredRectangles) {
    struct Case {
        float b, h;
        const char *i1, *i2, *alpha;
    } cases[] = {
        {2, 4, "     10.67", "      2.67", "      0.00"}, // 2·64/12, 4·8/12
        {4, 2, "     10.67", "      2.67", "     90.00"},
        {3, 3, "      6.75", "      6.75", "      0.00"}, // 81/12
    };
    for (const Case& c : cases) {
        const auto layer = Rectangle("R", -c.b / 2, -c.h / 2, c.b, c.h);
        InertiaReport report;
        report.Add(layer->Name, layer->Sums());
        const std::vector<std::string> lines = report.Lines("/w/a.dra");
        EXPECT_EQ(Value(lines, "I1 "), c.i1) << c.b << " x " << c.h;
        EXPECT_EQ(Value(lines, "I2 "), c.i2) << c.b << " x " << c.h;
        EXPECT_EQ(Value(lines, "alpha"), c.alpha) << c.b << " x " << c.h;
        EXPECT_EQ(Value(lines, "XC "), "      0.00");
        EXPECT_EQ(Value(lines, "Ixc "), Value(lines, "Ix "));
        EXPECT_EQ(Value(lines, "Iyc "), Value(lines, "Iy "));
    }
}

// Two rectangles on two layers add up: 2 x 2 at (0, 0) and 2 x 2 at (4, 0)
// give A = 8, XC = 3, YC = 1, Iyc = 2·(4/3 + 4·2²) = 34.67, Ixc = 2·4/3 =
// 2.67; an empty layer only adds its name.
TEST(InertiaReport, LayersAddUpAndAnEmptyOneOnlyNamesItself) {
    const auto left = Rectangle("Ляв", 0, 0, 2, 2);
    const auto right = Rectangle("Десен", 4, 0, 2, 2);
    clsLayer empty;
    empty.Name = "Празен";
    empty.Calculate();
    InertiaReport report;
    report.Add(left->Name, left->Sums());
    report.Add(empty.Name, empty.Sums());
    report.Add(right->Name, right->Sums());
    const std::vector<std::string> lines = report.Lines("/w/a.dra");
    EXPECT_EQ(lines[11], "Слоеве:  Ляв   Празен   Десен   ");
    EXPECT_EQ(Value(lines, "A "), "      8.00");
    EXPECT_EQ(Value(lines, "XC "), "      3.00");
    EXPECT_EQ(Value(lines, "YC "), "      1.00");
    EXPECT_EQ(Value(lines, "Iyc "), "     34.67");
    EXPECT_EQ(Value(lines, "Ixc "), "      2.67");
    EXPECT_EQ(Value(lines, "alpha"), "     90.00");
}

TEST(InertiaReport, FileNameReplacesTheExtensionsFirstLetter) {
    EXPECT_EQ(InertiaReport::FileName("/home/engineer/plate.dsk"),
              "/home/engineer/plate.isk.txt");
    EXPECT_EQ(InertiaReport::FileName("/home/engineer/RAMA.DRA"), "/home/engineer/RAMA.IRA.txt");
    EXPECT_EQ(InertiaReport::FileName("Document"), "Documint.txt");
}

TEST(InertiaReport, AFileThatCannotBeWrittenIsReportedFalse) {
    const InertiaReport report;
    EXPECT_FALSE(report.Write("/nonexistent-folder/x/plate.isk.txt", "plate.dsk"));
}

} // namespace
} // namespace quarnel
