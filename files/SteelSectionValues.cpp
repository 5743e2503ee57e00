#include "files/SteelSectionValues.h"

#include <cmath>

namespace quarnel::files {

SteelSectionValues::EngineFunction SteelSectionValues::Engine;

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kFilletArea = 0.2146018366025525;      // area of a fillet: k r², k = 1 - pi/4
constexpr double kFilletCentroid = 0.22336793894575496; // its centroid from each face: k r
constexpr double kFilletInertia = 0.00754511564159655;  // its own inertia: k r⁴
constexpr double kQuarterPi = 0.7853981633974475;
constexpr double kPiOver64 = 0.04908738521234047;

double Sq(double x) {
    return x * x;
}

// The extra torsion stiffness of a T-junction (flange t, web tw, fillet R).
double JunctionTermT(double t, double tw, double R) {
    if (t <= 0) return 0;
    const double r = R / t, q = tw / t;
    const double D = (Sq(t + R) + (t / 4 + R) * tw) / (2 * R + t);
    const double c0 = 0.27 * r * r + 0.13153 * r - 0.06971 - 0.22813 * r * r * r;
    const double c1 = 0.27835 - 0.01878 * r - 0.71207 * r * r + 0.57542 * r * r * r;
    const double c2 = 0.545 * r * r - 0.09684 - 0.12082 * r - 0.4006 * r * r * r;
    return Sq(Sq(D)) * (c2 * q * q + c1 * q + c0);
}

// The same for a corner junction.
double JunctionTermL(double t, double tw, double R) {
    if (t <= 0) return 0;
    const double r = R / t, q = tw / t;
    const double D = 2 * (3 * R + t + tw - std::sqrt(2 * (2 * R + t) * (2 * R + tw)));
    const double c0 = 0.26445 * r - 0.11641 - 0.24677 * r * r + 0.12556 * r * r * r;
    const double c1 = 0.34597 - 0.53266 * r + 0.79741 * r * r - 0.40271 * r * r * r;
    const double c2 = 0.31816 * r - 0.15063 - 0.57695 * r * r + 0.29625 * r * r * r;
    return Sq(Sq(D)) * (c2 * q * q + c1 * q + c0);
}

double TorsionConstantOpen(const SectionRecord& s) {
    const bool tee = s.Shape == 'I' || s.Shape == 'T';
    double J = (s.B1 * std::pow(s.T1, 3) + s.b2 * std::pow(s.T2, 3) +
                (s.H - s.T1 - s.T2) * std::pow(s.S, 3)) /
               3;
    if (tee)
        J += JunctionTermT(s.T1, s.S, s.ri) + JunctionTermT(s.T2, s.S, s.ri);
    else
        J += JunctionTermL(s.T1, s.S, s.ri) + JunctionTermL(s.T2, s.S, s.ri);
    if (s.Shape == 'I') J -= 0.21 * (std::pow(s.T1, 4) + std::pow(s.T2, 4));
    if (s.Shape == 'T') J -= 0.21 * std::pow(s.T2, 4) + 0.105 * std::pow(s.S, 4);
    return J;
}

} // namespace

SteelSectionValues SteelSectionValues::Compute(const SectionRecord& s) {
    SteelSectionValues v;
    const char k = s.Shape;
    const bool plates = k == 'I' || k == 'L' || k == 'T' || k == 'C' || k == 'B';
    const bool symY = k == 'C' || k == 'B' || k == 'R' || k == 'P' || k == 'O' ||
                      (k == 'I' && s.B1 == s.b2 && s.T1 == s.T2);
    const bool symZ = k == 'R' || k == 'I' || k == 'T' || k == 'B' || k == 'P' || k == 'O';
    const double ai = kFilletArea * s.ri * s.ri, ao = kFilletArea * s.ro * s.ro;
    const double ei = kFilletCentroid * s.ri, eo = kFilletCentroid * s.ro;
    const double ji = kFilletInertia * std::pow(s.ri, 4), jo = kFilletInertia * std::pow(s.ro, 4);
    const double kw = k == 'B' ? 2 : 1;
    const double Aw = kw * s.S * s.H;
    const double Af1 = (s.B1 - kw * s.S) * s.T1, Af2 = (s.b2 - kw * s.S) * s.T2;
    const double H = s.H, S = s.S, B1 = s.B1, T1 = s.T1, b2 = s.b2, T2 = s.T2;

    // Area.
    if (k == 'R') v.A = B1 * H;
    if (k == 'P') v.A = kQuarterPi * (B1 * B1 - Sq(B1 - 2 * T1));
    if (k == 'O') v.A = kQuarterPi * B1 * B1;
    if (plates) {
        const double ni = (k == 'I' || k == 'B') ? 4 : (k == 'L' ? 1 : 2);
        const double no = (k == 'I' || k == 'B') ? 4 : 2;
        v.A = Af1 + Aw + Af2 + ni * ai - no * ao;
    }
    if (v.A == 0) return v;

    // Centroid.
    if (symZ) {
        v.cy = B1 > b2 ? B1 / 2 : b2 / 2;
    } else {
        const double c = k == 'C' ? 2 : 1;
        double m = (S + B1) * Af1 / 2 + S * Aw / 2 + (S + b2) * Af2 / 2;
        m = m - c * (B1 - eo) * ao + c * (S + ei) * ai;
        if (k == 'L') m -= (S - eo) * ao;
        v.cy = m / v.A;
    }
    if (symY) {
        v.Cz = H != 0 ? H / 2 : v.cy;
    } else {
        double m = T1 * Af1 / 2 + H * Aw / 2 + (H - T2 / 2) * Af2;
        if (k != 'T') {
            const double c = k == 'I' ? 2 : 1;
            m = m - c * (T1 - eo) * ao + c * (T1 + ei) * ai;
        }
        if (k == 'I' || k == 'T') m = m - 2 * (H - T2 + eo) * ao + 2 * (H - T2 - ei) * ai;
        if (k == 'L') m -= (H - eo) * ao;
        v.Cz = m / v.A;
    }
    const double cy = v.cy, Cz = v.Cz;

    // Second moments.
    if (k == 'R' || k == 'B') {
        v.Iy = B1 * std::pow(H, 3) / 12;
        v.Iz = H * std::pow(B1, 3) / 12;
    }
    if (k == 'B') {
        v.Iy = v.Iy - (B1 - 2 * S) * std::pow(H - 2 * T1, 3) / 12 - 4 * (ao * Sq(Cz - eo) + jo) +
               4 * (ai * Sq(Cz - T1 - ei) + ji);
        v.Iz = v.Iz - (H - 2 * T1) * std::pow(B1 - 2 * S, 3) / 12 - 4 * (ao * Sq(cy - eo) + jo) +
               4 * (ai * Sq(cy - S - ei) + ji);
    }
    if (k == 'P') v.Iy = v.Iz = kPiOver64 * (std::pow(B1, 4) - std::pow(B1 - 2 * T1, 4));
    if (k == 'O') v.Iy = v.Iz = kPiOver64 * std::pow(B1, 4);
    if (k == 'I' || k == 'L' || k == 'T' || k == 'C') {
        double Iy = S * std::pow(H, 3) / 12 + (B1 - S) * std::pow(T1, 3) / 12 +
                    (b2 - S) * std::pow(T2, 3) / 12 + Aw * Sq(Cz - H / 2) + Af1 * Sq(Cz - T1 / 2) +
                    Af2 * Sq(H - Cz - T2 / 2);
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
        double Iz = std::pow(b2, 3) * T2 / 12 + std::pow(B1, 3) * T1 / 12 +
                    std::pow(S, 3) * (H - T1 - T2) / 12;
        if (!symZ) {
            Iz += B1 * T1 * Sq(cy - B1 / 2) + b2 * T2 * Sq(cy - b2 / 2) +
                  (H - T1 - T2) * S * Sq(cy - S / 2);
        }
        if (k == 'I' || k == 'T') {
            if (k == 'I') Iz -= 2 * (ao * Sq(B1 / 2 - eo) + jo);
            Iz += (k == 'I' ? 4 : 2) * (ai * Sq(S / 2 + ei) + ji);
            Iz -= 2 * (ao * Sq(b2 / 2 - eo) + jo);
        } else {
            const double c = k == 'C' ? 2 : 1;
            Iz = Iz + c * (ai * Sq(cy - S - ei) + ji) - c * (ao * Sq(B1 - cy - eo) + jo);
            if (k == 'L') Iz -= ao * Sq(cy - S + eo) + jo;
        }
        v.Iy = Iy;
        v.Iz = Iz;
    }

    // Torsion constant.
    if (k == 'O') v.It = kPi * std::pow(B1, 4) / 32;
    if (k == 'P') v.It = kPi * (std::pow(B1, 4) - std::pow(B1 - 2 * T1, 4)) / 32;
    if (k == 'R') {
        if (H == B1) {
            v.It = 0.1406 * std::pow(H, 4);
        } else {
            const double a = H > B1 ? H : B1, b = H > B1 ? B1 : H, q = b / a;
            v.It = a * std::pow(b, 3) * (1 - 0.63 * q + 0.052 * std::pow(q, 5)) / 3;
        }
    }
    if (k == 'B') {
        const double Ah = B1 * H - (B1 + H) * T1 + 2 * T1 * T1 - 2 * (ao + ai);
        const double p = 2 * (B1 + H - T1 - S) - 0.85840734641021 * (s.ro + s.ri);
        v.It = 4 * Ah * Ah * T1 / p;
    }
    if (k == 'I' || k == 'T' || k == 'L' || k == 'C') v.It = TorsionConstantOpen(s);

    // Shear areas.
    if (k == 'R') v.Aqy = v.Aqz = 5 * v.A / 6;
    if (k == 'O') v.Aqy = v.Aqz = 0.9 * v.A;
    if (k == 'P') v.Aqy = v.Aqz = v.A / 2;
    if (plates) {
        v.Aqy = 5 * (b2 * T2 + T1 * B1) / 6;
        if (k == 'I' || k == 'B') {
            v.Aqz = kw * S * (H - (T2 + T1) / 2);
        } else {
            v.Aqz = S * H;
            if (k == 'T') v.Aqy *= 5.0 / 6;
        }
    }
    return v;
}

} // namespace quarnel::files
