// The computed properties of a section row. The section is an assembly of
// rectangular plates; a rolled one has a root fillet of radius ri in each
// re-entrant web-flange corner and a rounding of radius ro at each free
// plate edge (for the tube: inner and outer corner radii). Each fillet enters
// as a small area with its own centroid and moment of inertia.
#include "sections/clsSection.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The constants as the program has always stored them (its π is
// 3.14159265358979, not the full double value).
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kFilletArea = 0.2146018366025525;      // area of a fillet: k·r², k = 1 − π/4
constexpr double kFilletCentroid = 0.22336793894575496; // its centroid from each face: k·r
constexpr double kFilletInertia = 0.00754511564159655;  // its own inertia: k·r⁴
constexpr double kQuarterPi = 0.7853981633974475;
constexpr double kPiOver64 = 0.04908738521234047;
constexpr double kFourLessPi = 0.85840734641021; // rounded corners of a tube's perimeter

double Sq(double x) {
    return x * x;
}
double Cube(double x) {
    return x * x * x;
}
double Fourth(double x) {
    return Sq(Sq(x));
}

bool KnownShape(char shape) {
    return shape != 0 && std::string_view("LITBPROC").find(shape) != std::string_view::npos;
}

// x / d, or 0 where d is 0 (a torsion modulus of no thickness or perimeter).
double QuotientOrZero(double x, double d) {
    return d != 0 ? x / d : 0;
}

void ClearComputed(SectionRecord& r) {
    r.SymmetricY = r.SymmetricZ = false;
    r.A = r.Aqy = r.Aqz = r.Iy = r.Iz = r.Iyz = r.I1 = r.I2 = r.A1 = r.It = r.Wt = r.cy = r.Cz = 0;
}

} // namespace

void clsSection::Properties(SectionRecord& r) {
    const char k = r.Shape;
    if (!KnownShape(k)) {
        ClearComputed(r);
        return;
    }
    const double H = r.H, S = r.S, B1 = r.B1, T1 = r.T1, b2 = r.b2, T2 = r.T2;
    const bool round = k == 'P' || k == 'O', solid = k == 'R' || round;
    // Fillets: areas, centroid offsets from the faces they join, own inertia.
    const double ai = kFilletArea * Sq(r.ri), ao = kFilletArea * Sq(r.ro);
    const double ei = kFilletCentroid * r.ri, eo = kFilletCentroid * r.ro;
    const double ji = kFilletInertia * Fourth(r.ri), jo = kFilletInertia * Fourth(r.ro);
    // Plates: the web at full height, the flanges less the web width.
    const double kw = k == 'B' ? 2 : 1;
    const double Aw = kw * S * H, Af1 = (B1 - kw * S) * T1, Af2 = (b2 - kw * S) * T2;

    r.SymmetricY = k == 'C' || k == 'B' || solid || (k == 'I' && B1 == b2 && T1 == T2);
    r.SymmetricZ = k != 'L' && k != 'C';

    if (k == 'R') {
        r.A = B1 * H;
    } else if (k == 'P') {
        r.A = kQuarterPi * (Sq(B1) - Sq(B1 - 2 * T1));
    } else if (k == 'O') {
        r.A = kQuarterPi * Sq(B1);
    } else {
        const double ni = k == 'I' || k == 'B' ? 4 : k == 'L' ? 1 : 2;
        const double no = k == 'I' || k == 'B' ? 4 : 2;
        r.A = Af1 + Aw + Af2 + ni * ai - no * ao;
    }
    if (r.A == 0) return;
    const double A = r.A;

    // Centroid across (cy) and down (Cz).
    if (r.SymmetricZ) {
        r.cy = B1 > b2 ? B1 / 2 : b2 / 2;
    } else {
        const double c = k == 'C' ? 2 : 1;
        double m = (S + B1) * Af1 / 2 + S * Aw / 2 + (S + b2) * Af2 / 2;
        m = m - c * (B1 - eo) * ao + c * (S + ei) * ai;
        if (k == 'L') m -= (S - eo) * ao; // the toe of the vertical leg
        r.cy = m / A;
    }
    if (r.SymmetricY) {
        r.Cz = H != 0 ? H / 2 : r.cy;
    } else {
        double m = T1 * Af1 / 2 + H * Aw / 2 + (H - T2 / 2) * Af2;
        if (k != 'T') { // toes and root fillets at the first flange
            const double c = k == 'I' ? 2 : 1;
            m = m - c * (T1 - eo) * ao + c * (T1 + ei) * ai;
        }
        if (k == 'I' || k == 'T') m = m - 2 * (H - T2 + eo) * ao + 2 * (H - T2 - ei) * ai;
        if (k == 'L') m -= (H - eo) * ao; // the toe of the vertical leg
        r.Cz = m / A;
    }
    const double cy = r.cy, Cz = r.Cz;

    // Moments of inertia about the centroidal axes.
    if (k == 'R' || k == 'B') {
        r.Iy = B1 * Cube(H) / 12;
        r.Iz = H * Cube(B1) / 12;
        if (k == 'B') {
            r.Iy += -(B1 - 2 * S) * Cube(H - 2 * T1) / 12 - 4 * (ao * Sq(Cz - eo) + jo) +
                    4 * (ai * Sq(Cz - T1 - ei) + ji);
            r.Iz += -(H - 2 * T1) * Cube(B1 - 2 * S) / 12 - 4 * (ao * Sq(cy - eo) + jo) +
                    4 * (ai * Sq(cy - S - ei) + ji);
        }
    } else if (k == 'P') {
        r.Iy = r.Iz = kPiOver64 * (Fourth(B1) - Fourth(B1 - 2 * T1));
    } else if (k == 'O') {
        r.Iy = r.Iz = kPiOver64 * Fourth(B1);
    } else {
        double Iy = S * Cube(H) / 12 + (B1 - S) * Cube(T1) / 12 + (b2 - S) * Cube(T2) / 12 +
                    Aw * Sq(Cz - H / 2) + Af1 * Sq(Cz - T1 / 2) + Af2 * Sq(H - Cz - T2 / 2);
        if (k != 'T') {
            const double c = k == 'I' ? 2 : 1;
            Iy = Iy - c * (ao * Sq(Cz - T1 + eo) + jo) + c * (ai * Sq(Cz - T1 - ei) + ji);
        }
        if (k == 'L') {
            Iy -= ao * Sq(H - Cz - eo) + jo;
        } else {
            const double c = k == 'C' ? 1 : 2;
            Iy = Iy - c * (ao * Sq(H - Cz - T2 + eo) + jo) + c * (ai * Sq(H - Cz - T2 - ei) + ji);
        }
        // Across, the flanges at full width and the web between them.
        double Iz = Cube(b2) * T2 / 12 + Cube(B1) * T1 / 12 + Cube(S) * (H - T1 - T2) / 12;
        if (!r.SymmetricZ)
            Iz += B1 * T1 * Sq(cy - B1 / 2) + b2 * T2 * Sq(cy - b2 / 2) +
                  (H - T1 - T2) * S * Sq(cy - S / 2);
        if (k == 'I' || k == 'T') {
            if (k == 'I') Iz -= 2 * (ao * Sq(B1 / 2 - eo) + jo);
            Iz += (k == 'I' ? 4 : 2) * (ai * Sq(S / 2 + ei) + ji);
            Iz -= 2 * (ao * Sq(b2 / 2 - eo) + jo);
        } else {
            const double c = k == 'C' ? 2 : 1;
            Iz = Iz + c * (ai * Sq(cy - S - ei) + ji) - c * (ao * Sq(B1 - cy - eo) + jo);
            if (k == 'L') Iz -= ao * Sq(cy - S + eo) + jo;
        }
        r.Iy = Iy;
        r.Iz = Iz;
    }

    // Product of inertia and principal axes.
    if (k == 'L') {
        r.Iyz = Af1 * (T1 / 2 - Cz) * ((S + B1) / 2 - cy) + Aw * (H / 2 - Cz) * (S / 2 - cy) +
                ai * (T1 + ei - Cz) * (S + ei - cy) - ao * (T1 - eo - Cz) * (B1 - eo - cy) -
                ao * (H - eo - Cz) * (S - eo - cy);
        const double R = std::sqrt(Sq(r.Iy - r.Iz) / 4 + Sq(r.Iyz));
        r.I1 = (r.Iz + r.Iy) / 2 + R;
        r.I2 = (r.Iz + r.Iy) / 2 - R;
        r.A1 = r.Iyz == 0 ? 0 : std::atan((r.Iy - r.I1) / r.Iyz);
    } else {
        r.Iyz = 0;
        r.I1 = std::max(r.Iy, r.Iz);
        r.I2 = std::min(r.Iy, r.Iz);
        r.A1 = r.Iz > r.Iy ? kHalfPi : 0;
    }

    // Torsion constant and modulus.
    if (k == 'O') {
        r.It = kPi * Fourth(B1) / 32;
        r.Wt = QuotientOrZero(2 * r.It, B1);
    } else if (k == 'P') {
        r.It = kPi * (Fourth(B1) - Fourth(B1 - 2 * T1)) / 32;
        r.Wt = QuotientOrZero(2 * r.It, B1);
    } else if (k == 'R') {
        if (H == B1) {
            r.It = 0.1406 * Fourth(H);
            r.Wt = 0.208 * Cube(H);
        } else {
            const double a = H > B1 ? H : B1, b = H > B1 ? B1 : H, q = b / a;
            r.It = a * Cube(b) * (1 - 0.63 * q + 0.052 * std::pow(q, 5)) / 3;
            r.Wt = a * Sq(b) * (1 - 0.63 * q + 0.25 * Sq(q)) / 3;
        }
    } else if (k == 'B') {
        // Thin-walled closed section of wall T1: the area inside the wall's
        // centre line and the centre line's length.
        const double Ah = B1 * H - (B1 + H) * T1 + 2 * Sq(T1) - 2 * (ao + ai);
        const double p = 2 * (B1 + H - T1 - S) - kFourLessPi * (r.ro + r.ri);
        r.It = QuotientOrZero(4 * Sq(Ah) * T1, p);
        r.Wt = p != 0 ? QuotientOrZero(r.It, T1 + 2 * Ah / p) : 0;
    } else {
        r.It = TorsionConstantOpen(k, B1, T1, b2, T2, H, S, r.ri);
        r.Wt = QuotientOrZero(r.It, TorsionThicknessOpen(k, T1, T2, S, r.ri));
    }

    // Shear areas for the forces along y and z.
    if (k == 'R') {
        r.Aqy = r.Aqz = 5 * A / 6;
    } else if (k == 'O') {
        r.Aqy = r.Aqz = 0.9 * A;
    } else if (k == 'P') {
        r.Aqy = r.Aqz = A / 2;
    } else {
        r.Aqy = 5 * (b2 * T2 + T1 * B1) / 6;
        if (k == 'I' || k == 'B') {
            r.Aqz = kw * S * (H - (T2 + T1) / 2);
        } else {
            r.Aqz = S * H;
            if (k == 'T') r.Aqy *= 5.0 / 6;
        }
    }
}
