// Torsion of the open shapes "I", "T", "L", "C": the thin-plate terms b·t³/3
// of the plates, a junction term α·D⁴ for each flange-web junction (D the
// diameter of the largest circle inscribed in the junction, α a polynomial
// fit in r = R/t and q = tw/t) and end corrections at the free plate ends.
// All lengths in mm.
#include "sections/clsSection.h"

#include <cmath>

namespace {

double Sq(double x) {
    return x * x;
}

double Cube(double x) {
    return x * x * x;
}

// α = c2·q² + c1·q + c0, each c a cubic in r.
struct JunctionFit {
    double c0[4], c1[4], c2[4]; // coefficients of 1, r, r², r³

    double Alpha(double r, double q) const {
        auto cubic = [r](const double(&c)[4]) {
            return c[0] + c[1] * r + c[2] * r * r + c[3] * Cube(r);
        };
        return cubic(c2) * q * q + cubic(c1) * q + cubic(c0);
    }
};

constexpr JunctionFit kTeeFit{{-0.06971, 0.13153, 0.27, -0.22813},
                              {0.27835, -0.01878, -0.71207, 0.57542},
                              {-0.09684, -0.12082, 0.545, -0.4006}};
constexpr JunctionFit kCornerFit{{-0.11641, 0.26445, -0.24677, 0.12556},
                                 {0.34597, -0.53266, 0.79741, -0.40271},
                                 {-0.15063, 0.31816, -0.57695, 0.29625}};

} // namespace

double clsSection::JunctionTermT(double t, double tw, double R) {
    if (t <= 0) return 0;
    // A quarter of the flange thickness t (not of tw) in the numerator.
    const double D = (Sq(t + R) + (t / 4 + R) * tw) / (2 * R + t);
    return Sq(Sq(D)) * kTeeFit.Alpha(R / t, tw / t);
}

double clsSection::JunctionTermL(double t, double tw, double R) {
    if (t <= 0) return 0;
    const double D = 2 * (3 * R + t + tw - std::sqrt(2 * (2 * R + t) * (2 * R + tw)));
    return Sq(Sq(D)) * kCornerFit.Alpha(R / t, tw / t);
}

double clsSection::TorsionConstantOpen(char shape, double B1, double T1, double b2, double T2,
                                       double H, double S, double ri) {
    // Both flanges at full width, the web between them.
    double J = (B1 * Cube(T1) + b2 * Cube(T2) + (H - T1 - T2) * Cube(S)) / 3;
    // A flange of thickness 0 brings no junction ("T" has only its second
    // flange, "L" only its first).
    const bool tee = shape == 'I' || shape == 'T';
    const auto junction = tee ? JunctionTermT : JunctionTermL;
    J += junction(T1, S, ri) + junction(T2, S, ri);
    if (shape == 'I') J -= 0.21 * (Sq(Sq(T1)) + Sq(Sq(T2)));
    if (shape == 'T') J -= 0.21 * Sq(Sq(T2)) + 0.105 * Sq(Sq(S));
    return J;
}

double clsSection::TorsionThicknessOpen(char shape, double T1, double T2, double S, double ri) {
    const double t = T1 > T2 ? T1 : T2;
    if (t <= 0) return 0;
    const double r = ri / t, q = S / t;
    double k;
    if (shape == 'I' || shape == 'T')
        k = (1.00124 + 0.0554 * r + 0.0554 * r * r) + q * (0.00401 - 0.12065 * r - 0.0528 * r * r) +
            q * q * (0.1389 + 0.11549 * r - 0.15337 * r * r);
    else if (r < 0.1 || r > 0.3)
        k = 1.7261 - 0.18 * r + 0.09761 * r * r;
    else
        k = 3.73 - 9.264 * r + 10.24 * r * r;
    return k * t;
}
