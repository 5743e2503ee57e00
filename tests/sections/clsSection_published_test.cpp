// Properties of rolled sections against the published section tables. Each
// printed value is met within the rounding of its last printed digit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "OneSection.h"
#include "sections/clsSection.h"

namespace {

// A printed value and the unit of its last digit, in the table's units.
struct Printed {
    double value, digit;
};

// Within half a unit of the last printed digit (and a hair for the binary
// representation of the printed number).
void ExpectPrinted(double computed, Printed printed, const std::string& what) {
    EXPECT_NEAR(computed, printed.value, printed.digit / 2 * (1 + 1e-9)) << what;
}

void ExpectWithin(double computed, double published, double relative, const std::string& what) {
    EXPECT_NEAR(computed, published, std::abs(published) * relative) << what;
}

clsSection Rolled(const char* shape, double H, double S, double B1, double T1, double b2, double T2,
                  double ri, double ro) {
    return sections_test::OneSection({shape, H, S, B1, T1, b2, T2, ri, ro});
}

// European I and H sections: dimensions h, b, tw, tf, r of EN 10365 and the
// properties printed in the ArcelorMittal sales programme "Structural shapes
// and merchant bars" (cm², cm⁴, cm³, cm). The rolled flanges have no toe
// rounding.
struct IBeam {
    const char* name;
    double h, b, tw, tf, r;
    Printed A, Iy, Wely, iy, Iz;
    double It; // cm⁴
};

// clang-format off
const IBeam kIBeams[] = {
    {"IPE 200", 200, 100, 5.6, 8.5, 12, {28.48, 0.01}, {1943, 1}, {194.3, 0.1}, {8.26, 0.01}, {142.4, 0.1}, 6.98},
    {"IPE 300", 300, 150, 7.1, 10.7, 15, {53.81, 0.01}, {8356, 1}, {557.1, 0.1}, {12.46, 0.01}, {603.8, 0.1}, 20.12},
    {"IPE 400", 400, 180, 8.6, 13.5, 21, {84.46, 0.01}, {23130, 10}, {1156, 1}, {16.55, 0.01}, {1318, 1}, 51.08},
    {"HEA 200", 190, 200, 6.5, 10, 18, {53.83, 0.01}, {3692, 1}, {388.6, 0.1}, {8.28, 0.01}, {1336, 1}, 20.98},
    {"HEA 300", 290, 300, 8.5, 14, 27, {112.5, 0.1}, {18260, 10}, {1260, 1}, {12.74, 0.01}, {6310, 10}, 85.17},
    {"HEB 200", 200, 200, 9, 15, 18, {78.08, 0.01}, {5696, 1}, {569.6, 0.1}, {8.54, 0.01}, {2003, 1}, 59.28},
    {"HEB 300", 300, 300, 11, 19, 27, {149.1, 0.1}, {25170, 10}, {1678, 1}, {12.99, 0.01}, {8563, 1}, 185.0},
};
// clang-format on

TEST(PublishedSections, RolledIAndHSections) {
    for (const IBeam& p : kIBeams) {
        SCOPED_TRACE(p.name);
        const clsSection t = Rolled("I", p.h, p.tw, p.b, p.tf, p.b, p.tf, p.r, 0);
        const double A = t.A() / 1e2, Iy = t.Iy() / 1e4, Iz = t.Iz() / 1e4;
        ExpectPrinted(A, p.A, "A");
        ExpectPrinted(Iy, p.Iy, "Iy");
        ExpectPrinted(Iy / (p.h / 20), p.Wely, "Wel,y");
        ExpectPrinted(std::sqrt(Iy / A), p.iy, "iy");
        ExpectPrinted(Iz, p.Iz, "Iz");
        // The junction fit behind the torsion constant here is not the one
        // behind the tables, so It agrees only to a few per cent.
        ExpectWithin(t.It() / 1e4, p.It, 0.07, "It");
    }
}

// Equal-leg angles: dimensions of EN 10056-1 (root radius r1, toe radius r2)
// and the properties of the ArcelorMittal sales programme: A (cm²), the
// centroid's distance e from the back of a leg (cm), Iy = Iz about the axes
// parallel to the legs and the principal Iu, Iv (cm⁴). The toe rounding is
// modelled more simply than in the tables, so the principal values agree to
// 0.6 %.
struct Angle {
    const char* name;
    double a, t, r1, r2;
    Printed A, e, Iy;
    double Iu, Iv;
};

// clang-format off
const Angle kAngles[] = {
    {"L 100x100x10", 100, 10, 12, 6, {19.15, 0.01}, {2.82, 0.01}, {176.7, 0.1}, 280.7, 72.65},
    {"L 120x120x12", 120, 12, 13, 6.5, {27.54, 0.01}, {3.40, 0.01}, {367.7, 0.1}, 583.7, 151.7},
};
// clang-format on

TEST(PublishedSections, EqualAngles) {
    for (const Angle& p : kAngles) {
        SCOPED_TRACE(p.name);
        const clsSection t = Rolled("L", p.a, p.t, p.a, p.t, 0, 0, p.r1, p.r2);
        ExpectPrinted(t.A() / 1e2, p.A, "A");
        ExpectPrinted(t.cy() / 10, p.e, "e across");
        ExpectPrinted(t.Cz() / 10, p.e, "e down");
        ExpectPrinted(t.Iy() / 1e4, p.Iy, "Iy");
        ExpectPrinted(t.Iz() / 1e4, p.Iy, "Iz");
        ExpectWithin(t.I1() / 1e4, p.Iu, 0.006, "Iu");
        ExpectWithin(t.I2() / 1e4, p.Iv, 0.006, "Iv");
    }
}

// Hot-finished structural hollow sections of EN 10210-2, whose properties are
// computed with the outer corner radius 1.5·t and the inner radius t:
// A (cm²), I (cm⁴), Wel (cm³) as the standard's tables print them.
TEST(PublishedSections, HotFinishedHollowSections) {
    {
        SCOPED_TRACE("SHS 100x100x5");
        const clsSection t = Rolled("B", 100, 5, 100, 5, 100, 5, 5, 7.5);
        ExpectPrinted(t.A() / 1e2, {18.7, 0.1}, "A");
        ExpectPrinted(t.Iy() / 1e4, {279, 1}, "I");
        ExpectPrinted(t.Iz() / 1e4, {279, 1}, "I");
        ExpectPrinted(t.Iy() / 1e4 / 5, {55.9, 0.1}, "Wel");
    }
    struct Round {
        const char* name;
        double d, t;
        Printed A, I, Wel;
    };
    for (const Round& p :
         {Round{"CHS 168.3x8.0", 168.3, 8.0, {40.3, 0.1}, {1297, 1}, {154, 1}},
          Round{"CHS 114.3x6.3", 114.3, 6.3, {21.4, 0.1}, {313, 1}, {54.7, 0.1}}}) {
        SCOPED_TRACE(p.name);
        const clsSection t = Rolled("P", 0, 0, p.d, p.t, 0, 0, 0, 0);
        ExpectPrinted(t.A() / 1e2, p.A, "A");
        ExpectPrinted(t.Iy() / 1e4, p.I, "I");
        ExpectPrinted(t.Iy() / 1e4 / (p.d / 20), p.Wel, "Wel");
    }
}

} // namespace
