// Columns checked as an engineer checks a design: the bars returned carry
// the column at the second-order moment that those bars themselves give, or
// the design says it cannot (a non-zero ErrorNumber). Each variant has a
// table of rectangular columns: slender and stocky, large and small
// eccentricity, a hogging moment, tension. The check of each variant is
// worked here from the rules of the method, apart from the design:
//
// National method (kN, cm; Eb in MPa times cm² is 0.1 kN, hence 0.64 for
// 6.4·Eb/10):
//   e0 = |M/N|, at least ea = max(L/600, H/30);
//   deltaE = e0/H, at least 0.5 - 0.01·LefY/H - 0.01·Rb; phiL = 1 + KG;
//   Ncr = 0.64·Eb/l0²·((0.11/(0.1 + deltaE) + 0.1)·I/phiL + (Es/Eb)·Is),
//   Is = As1·(H/2 - A1)² + As2·(H/2 - a2)², eta = 1/(1 - |N|/Ncr);
//   the resistance by the rectangular block: Rb over the zone x less the
//   bars inside it, a bar at depth y stressed to
//   sigma_u·(omega·y/x - 1)/(1 - omega·d/H) within -Rsc ... Rs,
//   omega = 0.85 - 0.008·Rb, sigma_u = max(Rsc, 400); x from the axial
//   equilibrium, the moment about the centroid from it.
// EN 1992-1-1 (5.8.7.2, nominal stiffness):
//   e0 = |M/N| + theta_i·l0/2, theta_i = alpha_h/200, alpha_h = 2/sqrt(l)
//   within 2/3 ... 1, at least max(H/30, 2 cm);
//   EI = Kc·Ecd·Ic + Es·Is, Kc = k1·k2/(1 + phi_ef), k1 = sqrt(fck/20),
//   k2 = n·lambda/170 <= 0.20, n = |N|/(A·fcd), phi_ef = Fi8t0·KG;
//   Ncr = pi²·EI/l0², eta = 1/(1 - |N|/Ncr);
//   the resistance by strain compatibility: parabola-rectangle concrete
//   (eps_c2 0.002, eps_cu = EpsBu, no tension), elastic-perfectly plastic
//   bars up to EpsSu, the planes of the three ultimate regions (bars at
//   EpsSu; top at -eps_cu; through the -eps_c2 point), integrated in thin
//   strips.
//
// The bending designs balance the moment within 1 %, so the bars carry it
// within that.
#include "clsDesignInspector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace {

constexpr double kPiSquared = 9.86960440108934;
constexpr double kTolerance = 0.01;
constexpr double kNoFactor = std::numeric_limits<double>::infinity(); // Ncr <= |N|

// A rectangle B x H with its bars, cm and cm².
struct Rectangle {
    double B, H, A1, a2, As1, As2;
};

// The section turned upside down for a hogging moment: the bars swap.
Rectangle Sagging(Rectangle s, double M) {
    if (M < 0) {
        std::swap(s.A1, s.a2);
        std::swap(s.As1, s.As2);
    }
    return s;
}

// The moment (kN·cm, compressing the top face) that the strain or stress
// states of one parameter t carry with the axial force N (kN, tension
// positive): the internal force falls as t grows, the state carrying N is
// found by bisection. False when N lies beyond the states.
bool MomentAtForce(double N, double tLo, double tHi, const std::function<double(double, double&)>& state,
                   double& moment) {
    double mLo = 0, mHi = 0;
    const double nLo = state(tLo, mLo), nHi = state(tHi, mHi);
    if (N > nLo || N < nHi) return false;
    for (int pass = 0; pass < 200; ++pass) {
        const double t = (tLo + tHi) / 2;
        double m = 0;
        if (state(t, m) > N)
            tLo = t;
        else
            tHi = t;
        moment = m;
    }
    return true;
}

// ---- National method ------------------------------------------------------

struct NationalColumn {
    double Rb = 14.5, Rs = 365, Rsc = 365, Eb = 30000, Es = 200000, KG = 0.8;
    double L, LefX, LefY;
};

// The moment the rectangle carries with N by the rectangular block, kN·cm.
bool BlockResistance(const Rectangle& s, const NationalColumn& c, double N, double& moment) {
    const double d = s.H - s.A1, yc = s.H / 2;
    const double omega = 0.85 - 0.008 * c.Rb, sigmaU = std::max(c.Rsc, 400.0);
    auto stress = [&](double y, double x) {
        if (x <= 0.001) return c.Rs;
        const double sigma = sigmaU * (omega * y / x - 1) / (1 - omega * d / s.H);
        return std::clamp(sigma, -c.Rsc, c.Rs);
    };
    // t is the zone depth x, 0 ... H.
    auto state = [&](double x, double& m) {
        double area = s.B * x, first = s.B * x * (s.H - x / 2); // about the bottom face
        if (x > s.a2) {
            area -= s.As2;
            first -= s.As2 * (s.H - s.a2);
        }
        if (x > d) {
            area -= s.As1;
            first -= s.As1 * s.A1;
        }
        const double Fc = -0.1 * c.Rb * area; // tension positive
        const double F1 = 0.1 * stress(d, x) * s.As1, F2 = 0.1 * stress(s.a2, x) * s.As2;
        const double arm = area != 0 ? first / area - yc : 0;
        m = -Fc * arm - F1 * (s.A1 - yc) - F2 * (s.H - s.a2 - yc);
        return Fc + F1 + F2;
    };
    return MomentAtForce(N, 0, s.H, state, moment);
}

// The design moment of the bars of s, kN·cm, and their eta (infinite at
// Ncr <= |N|).
double NationalDesignMoment(const Rectangle& s, const NationalColumn& c, double M, double N,
                            double& eta) {
    const double ea = std::max(c.L / 600, s.H / 30);
    const double e0 = std::max(std::fabs(M * 100 / N), ea);
    const double deltaE = std::max(e0 / s.H, 0.5 - 0.01 * c.LefY / s.H - 0.01 * c.Rb);
    const double I = s.B * std::pow(s.H, 3) / 12;
    const double Is = s.As1 * std::pow(s.H / 2 - s.A1, 2) + s.As2 * std::pow(s.H / 2 - s.a2, 2);
    const double Ncr = 0.64 * c.Eb / (c.LefX * c.LefX) *
          ((0.11 / (0.1 + deltaE) + 0.1) * I / (1 + c.KG) + c.Es / c.Eb * Is);
    eta = Ncr > std::fabs(N) ? 1 / (1 - std::fabs(N) / Ncr) : kNoFactor;
    return std::fabs(N) * e0 * eta;
}

struct Case {
    const char* name;
    double B, H, a; // cover of both layers
    double l0, M, N;
    bool designed; // certainly within reach (stocky, or light)
};

// What a design returned with the second-order factor eta and the moment Md
// (kN·cm) of its own bars, and the moment `resisted` those bars carry with
// N (`carried` false: not even N). A design without error carries Md, and
// the moment it reports is the one the bars were designed for: not below
// Md, and carried. An error 13 is raised by the bars returned.
void ExpectCarriedOrReported(const Case& k, const clsDesign& design, double eta, double Md,
                             bool carried, double resisted) {
    if (k.designed) {
        EXPECT_EQ(design.ErrorNumber, 0);
    }
    EXPECT_EQ(design.M < 0, k.M < 0) << "the moment keeps its sign";
    if (design.ErrorNumber == 13) {
        EXPECT_GT(eta, 2.5 * (1 - kTolerance));
    }
    if (design.ErrorNumber != 0) return;
    EXPECT_LE(eta, 2.5 * (1 + kTolerance));
    const double reported = std::fabs(design.M) * 100;
    EXPECT_GE(reported, (1 - 1e-5) * Md);
    ASSERT_TRUE(carried) << "N beyond the section";
    EXPECT_GE(resisted, (1 - kTolerance) * reported)
        << "As1 " << design.As1 << " As2 " << design.As2;
}

clsDesign NationalDesign(const Case& k) {
    clsDesign design = Beam(static_cast<float>(k.M), static_cast<float>(k.N));
    design.B = static_cast<float>(k.B);
    design.H = static_cast<float>(k.H);
    design.A1 = design.a2 = static_cast<float>(k.a);
    design.Eb = 30000;
    design.Es = 200000;
    design.KG = 0.8f;
    design.Rbn = 18.5f;
    design.L = design.LefX = design.LefY = static_cast<float>(k.l0);
    design.GetSecProps();
    design.ColumnDesign();
    return design;
}

// Concrete Rb 14.5, bars 365 MPa (Beam), Eb 30 000, Es 200 000, KG 0.8,
// the member as long as its buckling lengths.
const Case kNationalCases[] = {
    // lambda 86.6, the least layer 0.2086 % of 40·36 = 3.00 cm²:
    // deltaE = max(4/40, 0.5 - 0.25 - 0.145) = 0.105, and
    // Ncr = 0.0192·(0.6366·213 333/1.8 + 6.667·2·3.00·16²) = 1645 kN, below
    // 1.1·1500: eta 8 at the least bars.
    {"slender, 40x40, l0 10 m", 40, 40, 4, 1000, 60, -1500, false},
    {"slender, 40x40, l0 6 m", 40, 40, 4, 600, 100, -1000, false},
    {"very slender, 40x40, l0 15 m", 40, 40, 4, 1500, 40, -800, false},
    {"slender, large eccentricity", 30, 50, 5, 600, 150, -500, false},
    {"slender, hogging", 40, 40, 4, 600, -100, -1000, false},
    {"slender, the accidental eccentricity", 40, 40, 4, 800, 5, -1200, false},
    // 3 m: lambda 26; the block alone carries 1.45·40·40 = 2320 kN.
    {"stocky, small eccentricity", 40, 40, 4, 300, 20, -1500, true},
    {"stocky, large eccentricity", 40, 40, 4, 300, 200, -400, true},
    {"stocky, near the squash load", 40, 40, 4, 300, 30, -2600, false},
};

TEST(ColumnDesignCheck, NationalBarsCarryTheirOwnSecondOrderMoment) {
    for (const Case& k : kNationalCases) {
        SCOPED_TRACE(k.name);
        const clsDesign design = NationalDesign(k);
        const NationalColumn c{.L = k.l0, .LefX = k.l0, .LefY = k.l0};
        const Rectangle s = Sagging({k.B, k.H, k.a, k.a, design.As1, design.As2}, k.M);
        double eta = 0;
        const double Md = NationalDesignMoment(s, c, k.M, k.N, eta);
        double resisted = 0;
        const bool carried = BlockResistance(s, c, k.N, resisted);
        ExpectCarriedOrReported(k, design, eta, Md, carried, resisted);
    }
}

TEST(ColumnDesignCheck, NationalTensionIsASectionThatCarriesItsMoment) {
    // N 200 kN in tension with M 100 kN·m: no second-order moment; the
    // bars carry M with N.
    const clsDesign design = NationalDesign({"tension", 40, 40, 4, 600, 100, 200, true});
    EXPECT_EQ(design.ErrorNumber, 0);
    double resisted = 0;
    ASSERT_TRUE(BlockResistance({40, 40, 4, 4, design.As1, design.As2},
                                {.L = 600, .LefX = 600, .LefY = 600}, 200, resisted));
    EXPECT_GE(resisted, (1 - kTolerance) * 100 * 100);
}

// ---- EN 1992-1-1 ----------------------------------------------------------

struct EcColumn {
    double fcd = 20, fck = 30, fyd = 434.8, Ecd = 27000, Es = 200000, epsCu = 0.0035,
           epsUd = 0.045, Fi8t0 = 2, KG = 0.7;
    double L, l0;
};

bool StrainResistance(const Rectangle& s, const EcColumn& c, double N, double& moment) {
    const double d = s.H - s.A1, yc = s.H / 2;
    const double epsC2 = 0.002;
    auto concrete = [&](double eps) {
        if (eps >= 0) return 0.0;
        if (eps <= -epsC2) return -c.fcd;
        const double r = 1 + eps / epsC2;
        return -c.fcd * (1 - r * r);
    };
    auto bar = [&](double eps) { return std::clamp(eps * c.Es, -c.fyd, c.fyd); };
    // The plane of t as its strains at the top face and at depth d:
    // 0 ... 1 the bars at eps_ud, the top from eps_ud to -eps_cu; 1 ... 2
    // the top at -eps_cu, the bars up to the plane of 0 at the bottom face;
    // 2 ... 3 through -eps_c2 at the depth (1 - eps_c2/eps_cu)·H, the
    // bottom face from 0 to -eps_c2.
    auto plane = [&](double t, double& top, double& slope) { // strain = top + slope·y
        if (t <= 1) {
            top = c.epsUd - t * (c.epsUd + c.epsCu);
            slope = (c.epsUd - top) / d;
        } else if (t <= 2) {
            top = -c.epsCu;
            const double es = c.epsUd + (t - 1) * (-c.epsCu * s.A1 / s.H - c.epsUd);
            slope = (es - top) / d;
        } else {
            const double depth = (1 - epsC2 / c.epsCu) * s.H;
            const double bottom = -(t - 2) * epsC2;
            slope = (bottom + epsC2) / (s.H - depth);
            top = -epsC2 - slope * depth;
        }
    };
    auto state = [&](double t, double& m) {
        double top = 0, slope = 0;
        plane(t, top, slope);
        constexpr int kStrips = 4000;
        const double h = s.H / kStrips;
        double F = 0;
        m = 0;
        for (int i = 0; i < kStrips; ++i) {
            const double y = (i + 0.5) * h;
            const double f = 0.1 * concrete(top + slope * y) * s.B * h;
            F += f;
            m -= f * (s.H - y - yc);
        }
        const double F1 = 0.1 * bar(top + slope * d) * s.As1;
        const double F2 = 0.1 * bar(top + slope * s.a2) * s.As2;
        m -= F1 * (s.A1 - yc) + F2 * (s.H - s.a2 - yc);
        return F + F1 + F2;
    };
    return MomentAtForce(N, 0, 3, state, moment);
}

// The same after EN 1992-1-1.
double EcDesignMoment(const Rectangle& s, const EcColumn& c, double M, double N, double& eta) {
    const double alphaH = std::clamp(2 / std::sqrt(c.L / 100), 2.0 / 3, 1.0);
    const double e0 =
        std::max(std::fabs(M * 100 / N) + alphaH / 200 * c.l0 / 2, std::max(s.H / 30, 2.0));
    const double A = s.B * s.H, Ic = s.B * std::pow(s.H, 3) / 12;
    const double n = std::fabs(N) / (A * c.fcd / 10);
    const double lambda = c.l0 / std::sqrt(Ic / A);
    const double Kc = std::sqrt(c.fck / 20) * std::min(n * lambda / 170, 0.20) / (1 + c.Fi8t0 * c.KG);
    const double Is = s.As1 * std::pow(s.H / 2 - s.A1, 2) + s.As2 * std::pow(s.H / 2 - s.a2, 2);
    const double EI = Kc * c.Ecd / 10 * Ic + c.Es / 10 * Is; // kN·cm²
    const double Ncr = kPiSquared * EI / (c.l0 * c.l0);
    eta = Ncr > std::fabs(N) ? 1 / (1 - std::fabs(N) / Ncr) : kNoFactor;
    return std::fabs(N) * e0 * eta;
}

clsDesign EcDesign(const Case& k) {
    clsDesign design = Beam(static_cast<float>(k.M), static_cast<float>(k.N));
    design.B = static_cast<float>(k.B);
    design.H = static_cast<float>(k.H);
    design.A1 = design.a2 = static_cast<float>(k.a);
    design.Rb = 20;
    design.Rbt = 1.35f;
    design.Rbn = 30;
    design.Rs = design.Rsc = 434.8f;
    design.Es = 200000;
    design.EpsBu = 0.0035f;
    design.EpsSu = 0.045f;
    design.Eb = 27000;
    design.Fi8t0 = 2;
    design.KG = 0.7f;
    design.L = design.LefX = design.LefY = static_cast<float>(k.l0);
    design.GetSecProps();
    design.ColumnDesign_EC();
    return design;
}

// fcd 20, fck 30, fyd 434.8 MPa, Ecd 27 000, Es 200 000, eps_cu 0.0035,
// eps_ud 0.045, creep 2 with 70 % of the load long-term.
const Case kEcCases[] = {
    {"slender, 40x40, l0 6 m", 40, 40, 4, 600, 50, -1000, false},
    {"slender, 30x50, l0 10 m", 30, 50, 5, 1000, 18, -1800, false},
    {"slender, large eccentricity", 40, 40, 4, 500, 120, -800, false},
    {"slender, hogging", 40, 40, 4, 500, -120, -800, false},
    {"very slender, 40x40, l0 12 m", 40, 40, 4, 1200, 30, -600, false},
    // 3 m: lambda 26; the concrete alone carries 20·40·40/10 = 3200 kN.
    {"stocky, small eccentricity", 40, 40, 4, 300, 20, -2000, true},
    {"stocky, large eccentricity", 40, 40, 4, 300, 200, -300, true},
    {"stocky, near the squash load", 40, 40, 4, 300, 30, -3800, false},
};

TEST(ColumnDesignCheck, EcBarsCarryTheirOwnSecondOrderMoment) {
    for (const Case& k : kEcCases) {
        SCOPED_TRACE(k.name);
        const clsDesign design = EcDesign(k);
        const EcColumn c{.L = k.l0, .l0 = k.l0};
        const Rectangle s = Sagging({k.B, k.H, k.a, k.a, design.As1, design.As2}, k.M);
        double eta = 0;
        const double Md = EcDesignMoment(s, c, k.M, k.N, eta);
        double resisted = 0;
        const bool carried = StrainResistance(s, c, k.N, resisted);
        ExpectCarriedOrReported(k, design, eta, Md, carried, resisted);
    }
}

TEST(ColumnDesignCheck, EcTensionIsASectionThatCarriesItsMoment) {
    const clsDesign design = EcDesign({"tension", 40, 40, 4, 600, 100, 300, true});
    EXPECT_EQ(design.ErrorNumber, 0);
    double resisted = 0;
    ASSERT_TRUE(StrainResistance({40, 40, 4, 4, design.As1, design.As2}, {.L = 600, .l0 = 600}, 300,
                                 resisted));
    EXPECT_GE(resisted, (1 - kTolerance) * 100 * 100);
}

} // namespace
