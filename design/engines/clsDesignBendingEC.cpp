// clsDesign: bending with axial force after EN 1992-1-1, by strain
// compatibility.
//
// The concrete follows the parabola-rectangle law (eps_c2 = 0.002, ultimate
// strain EpsBu), the bars an elastic-perfectly plastic law up to the limit
// strain EpsSu. A state of the section is a plane of strains that pivots
// about the limit strain of the bars, the ultimate strain of the concrete or
// the point of strain -0.002 of a wholly compressed section. The design
// iterates between the axial equilibrium, which fixes the strain plane for
// the current bars (StrainEquilibrium), and the two moment equations about
// the bar layers, which give new bars, until the axial force and the moment
// about the centroid are both in equilibrium within the tolerance Error.
//
// Units as in clsDesign.h. Strains are negative in compression; a strain
// plane (ec, es) is the strain of the top face and of the bottom bars at
// depth d. Stresses and forces are positive in tension, so the internal
// axial force is ConcreteForce + SteelForce1 + SteelForce2 and the concrete
// force of a compression zone is negative. Mcm is the design moment in
// kN·cm; ConcreteMomentEC is the first moment of the concrete force about
// the bottom face, kN·cm.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"
#include "model/ErrorMessageText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kEpsC2 = 0.002; // strain at the top of the parabola
// Each bisection halves an interval of at most EpsBu + EpsSu; 101 halvings
// are far below the resolution of a float strain.
constexpr int kBisectionPasses = 101;
// The relative moment beyond which pure bending takes compression bars.
constexpr double kMuLimit = 0.168;

} // namespace

void clsDesign::SectionDesign_EC() {
    ReportingFailures([&] { DesignSection(&clsDesign::DesignBendingEC, 0.0013f, 0.04); });
}

void clsDesign::MNDesign_EC() {
    ReportingFailures([&] { DesignBendingEC(); });
}

// A limit strain of 0 or less has no strain plane: a run-time failure.
bool clsDesign::CanUseStrainLimits() const {
    return EpsBu > 0 && EpsSu > 0;
}

// Returns false when the design stopped (ErrorNumber 1 or 2).
bool clsDesign::DesignBendingEC() {
    if (!CanUseStrainLimits()) quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall);
    ForceTolerance = Error * SectionArea * Rb * 0.1;
    MomentTolerance = Error * B * H * H * Rbt * 0.1;
    bool hogging = false;
    if (!StartBendingDesign(hogging)) return false;
    const double yc = CentroidHeight;
    const double d = EffectiveDepth;
    const double zs = d - a2; // lever arm between the layers
    // The starting bars and the design moment.
    const double AsMin = MinRatio * B * d;
    As1 = AsMin;
    double Mcm;
    if (std::fabs(M) < 0.001) {
        As2 = AsMin;
        Mcm = 0.001;
    } else {
        As2 = Symmetry || std::fabs(N) > ForceTolerance ? AsMin : 0;
        Mcm = std::fabs(M) * 100;
    }
    if (std::fabs(N) < 0.001) N = -0.001f;
    if (iniAs1 > AsMin) As1 = iniAs1;
    if (iniAs2 > AsMin) As2 = iniAs2;
    Iter = 0;
    // The relative moment with the characteristic strength (0.1: MPa in kN/cm²).
    const double b = Bf2 != 0 && Hf2 != 0 ? Bf2 : B;
    const double mu = Mcm / (b * d * d * 0.1 * Rbn);

    bool converged = true;
    for (;;) {
        ++BendingPasses;
        const bool okN = StrainEquilibrium();
        const double Sc = ConcreteMomentEC(EpsC, EpsS);
        const double Mi = SectionMomentEC(Sc);
        const bool okM = (okN && Mi > Mcm) || MomentConverged(Mi);
        double Ma = 0, Mb = 0; // concrete about As1 and about As2
        if (std::fabs(ConcreteForce) >= 0.001) {
            const double v = Sc / ConcreteForce - A1; // resultant above As1
            Ma = -ConcreteForce * v;
            Mb = (zs - v) * ConcreteForce;
        }
        // Moments about As2 give the force of As1, about As1 that of As2.
        SteelForce1 = static_cast<float>(((H - yc - a2) * N + Mcm - Mb) / zs);
        SteelForce2 = static_cast<float>(((yc - A1) * N - Mcm + Ma) / zs);
        if (Symmetry) {
            As2 = SteelForce2 / (DesignStress(SigS2) * 0.1);
            As1 = SteelForce1 / (DesignStress(SigS1) * 0.1);
            As1 = As2 = std::max(As1, As2);
        } else {
            const bool bottomYields = SigS1 == Rs || SigS1 == -Rsc;
            if (bottomYields && 0.001 <= X && X <= d) {
                if (std::fabs(N) < ForceTolerance && mu > kMuLimit)
                    As2 = (mu - kMuLimit) * B * Rbn * d * d / Rs / (d - a2);
            } else {
                As2 = std::max(0.0, SteelForce2 / (DesignStress(SigS2) * 0.1));
            }
            As1 = std::max(0.0, SteelForce1 / (DesignStress(SigS1) * 0.1));
        }
        if (okN && okM) break;
        if (!NextBendingPass()) {
            converged = false;
            break;
        }
    }
    FinishBars(AsMin);
    const double webArea = B * d;
    Mu1 = As1 < 0 ? 0 : As1 / webArea * 100;
    Mu2 = As2 < 0 ? 0 : As2 / webArea * 100;
    if (hogging) RestoreHogging();
    return converged;
}

// The parabola-rectangle law, MPa (compression negative).
double clsDesign::ConcreteStress(double eps) const {
    if (eps < -kEpsC2) return -Rb;
    const double r = 1 + eps / kEpsC2;
    return -Rb * (1 - r * r);
}

// Elastic-perfectly plastic, MPa, within -Rsc ... Rs.
double clsDesign::SteelStress(double eps) const {
    const double sigma = eps * Es;
    if (sigma > Rs) return Rs;
    return std::max<double>(sigma, -Rsc);
}

double clsDesign::StrainAtDepth(double ec, double es, double y) const {
    return ec - (ec - es) * y / EffectiveDepth;
}

// The depth of zero strain, within 1e-10 ... H, cm; a plane of nearly
// uniform strain is either all tension (0) or all compression (H).
double clsDesign::ZoneDepthFromStrains(double ec, double es) const {
    double x;
    if (std::fabs(ec - es) < 0.0001)
        x = ec > 0 ? 0 : H;
    else
        x = ec * EffectiveDepth / (ec - es);
    if (x > H) x = H;
    if (!(x > 0)) x = 1e-10;
    return x;
}

// Simpson's rule over the parts of the compression zone (top flange, web,
// bottom flange): the concrete force (kN), or with moment its first moment
// about the bottom face (kN·cm). A part that the depth of the strain -0.002
// crosses is integrated in two pieces, one on each side of the kink of the
// law, so that each piece is a parabola (or a constant) times a straight
// line and Simpson's rule is exact; across the kink one parabola would
// overstate the compression (by 1.65 % for a zone from -0.0035 to 0, and by
// up to a tenth of the moment of a wholly compressed section). The zone ends
// at a stress of 0 unless it is clamped at the bottom face; the moment
// leaves that end out (its arm is 0 there).
double clsDesign::ZoneIntegral(double ec, double es, bool moment) {
    struct Segment {
        double top, bottom, width;
    };
    const double x = ZoneDepthFromStrains(ec, es);
    Segment parts[3];
    int count;
    if (x <= Hf2) {
        parts[0] = {0, x, Bf2};
        count = 1;
    } else if (x <= H - Hf1) {
        parts[0] = {0, Hf2, Bf2};
        parts[1] = {Hf2, x, B};
        count = 2;
    } else {
        const double w = H - Hf1 - Hf2;
        parts[0] = {0, Hf2, Bf2};
        parts[1] = {Hf2, Hf2 + w, B};
        parts[2] = {Hf2 + w, x, Bf1};
        count = 3;
    }
    auto term = [&](double y) {
        const double sigma = ConcreteStress(StrainAtDepth(ec, es, y));
        return moment ? sigma * (H - y) : sigma;
    };
    auto simpson = [&](double top, double bottom, double width, double bottomTerm) {
        return (term(top) + 4 * term((top + bottom) / 2) + bottomTerm) * width * (bottom - top) / 6;
    };
    // The depth of the strain -0.002 (none for a uniform strain).
    const double kink = ec != es ? (ec + kEpsC2) * EffectiveDepth / (ec - es) : -1;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const Segment& s = parts[i];
        double bottom = 0;
        if (i < count - 1)
            bottom = term(s.bottom);
        else if (!moment && count > 1 && StrainAtDepth(ec, es, x) < 0)
            bottom = term(x);
        if (s.top < kink && kink < s.bottom)
            sum += simpson(s.top, kink, s.width, term(kink)) + simpson(kink, s.bottom, s.width, bottom);
        else
            sum += simpson(s.top, s.bottom, s.width, bottom);
    }
    return sum * 0.1;
}

double clsDesign::ConcreteForceEC(double ec, double es) {
    return ec > 0 ? 0 : ZoneIntegral(ec, es, false);
}

double clsDesign::ConcreteMomentEC(double ec, double es) {
    return ec >= 0 ? 0 : ZoneIntegral(ec, es, true);
}

// The zone depth and the bar stresses and forces of the plane.
void clsDesign::StressStateEC(double ec, double es) {
    ++StressStates;
    X = static_cast<float>(ZoneDepthFromStrains(ec, es));
    SigS1 = static_cast<float>(SteelStress(es));
    SteelForce1 = SigS1 * 0.1f * As1;
    SigS2 = static_cast<float>(SteelStress(ec + (es - ec) * a2 / EffectiveDepth));
    SteelForce2 = SigS2 * 0.1f * As2;
}

// The internal axial force of the plane, kN, tension positive.
double clsDesign::InternalForceEC(double ec, double es) {
    StressStateEC(ec, es);
    ConcreteForce = static_cast<float>(ConcreteForceEC(ec, es));
    return ConcreteForce + SteelForce1 + SteelForce2;
}

// The internal moment of the plane about the centroid, kN·cm, positive
// when it compresses the top face.
double clsDesign::InternalMomentEC(double ec, double es) {
    StressStateEC(ec, es);
    const double Sc = ConcreteMomentEC(ec, es);
    ConcreteForce = static_cast<float>(ConcreteForceEC(ec, es));
    return SectionMomentEC(Sc);
}

// The moment of the present forces about the centroid, with Sc the first
// moment of the concrete force about the bottom face.
double clsDesign::SectionMomentEC(double Sc) const {
    const double yc = CentroidHeight;
    const double lever = ConcreteForce != 0 ? Sc / ConcreteForce - yc : 0;
    return (yc - A1) * SteelForce1 - (H - yc - a2) * SteelForce2 - ConcreteForce * lever;
}

// k = c/(H - c - A1), c the depth of the point whose strain stays -0.002
// in a wholly compressed section: the planes through that point have
// ec = (-0.002 - es)·k - 0.002.
double clsDesign::PivotRatio() const {
    const double c = (EpsBu - kEpsC2) * H / EpsBu;
    return c / (H - c - A1);
}

// Finds the plane (EpsC, EpsS) that carries N with the present bars and
// leaves its stress state; true when it does within the tolerance, or when
// the section carries more than N. First the bars stay at their limit
// strain and the top strain varies, then the bar strain varies with the top
// at its last strain or on the planes through the -0.002 point. Each
// bisection ends at a midpoint that carries N, at ends that do not enclose
// N, or when the interval is within the tolerance.
bool clsDesign::StrainEquilibrium() {
    const double tol = (EpsSu + kEpsC2) * 0.0001;
    const double k = PivotRatio();
    auto pivot = [&](double es) { return (-kEpsC2 - es) * k - kEpsC2; };
    auto Ni = [&] { return InternalForceEC(EpsC, EpsS); };
    auto bisect = [&](double lo, double hi, double Nlo, double Nhi, auto setMid) {
        for (int pass = 0; pass < kBisectionPasses; ++pass) {
            const double mid = (lo + hi) / 2;
            setMid(mid);
            const double Nm = Ni();
            if (std::fabs(lo - hi) < tol) return;
            if (Nlo < N && N < Nm) {
                hi = mid;
                Nhi = Nm;
            } else if (Nm < N && N < Nhi) {
                lo = mid;
                Nlo = Nm;
            } else {
                return;
            }
        }
    };

    // Pass 1: the bars at their limit strain.
    EpsS = EpsSu;
    double lo = -EpsBu;
    EpsC = lo;
    double Nlo = Ni();
    if (N > Nlo) {
        const double hi = N < 0 ? 0 : EpsSu;
        EpsC = hi;
        const double Nhi = Ni();
        if (N < Nhi) bisect(lo, hi, Nlo, Nhi, [&](double mid) { EpsC = mid; });
    }
    double Nf = Ni();
    bool flag = ForceConverged(Nf);
    if (flag) return true;

    // Pass 2: the bar strain varies.
    lo = std::max(N < 0 ? -kEpsC2 : 0.0, EpsC);
    const double ecStart = EpsC;
    EpsS = lo;
    Nlo = InternalForceEC(std::max(pivot(lo), ecStart), lo);
    if (N > Nlo) {
        const double hi = EpsSu;
        EpsS = hi;
        const double Nhi = Ni();
        const double concretePivot = -EpsBu * A1 / H; // below it the -0.002 point governs
        if (N < Nhi)
            bisect(lo, hi, Nlo, Nhi, [&](double mid) {
                EpsS = mid;
                EpsC = ecStart < -kEpsC2 && mid < concretePivot ? pivot(mid) : ecStart;
            });
    }
    Nf = Ni();
    flag = ForceConverged(Nf);
    return flag || std::fabs(Nf) > std::fabs(N);
}

// Walks the planes from uniform tension at EpsSu about the bar strain, the
// concrete strain and the -0.002 point to uniform -0.002 (points 0 to 35),
// then the same on the section turned upside down (70 down to 36).
int clsDesign::GetMuNuChart(std::vector<double>& Mu, std::vector<double>& Nu) {
    int last = 0;
    ReportingFailures([&] {
        if (!CanUseStrainLimits()) quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall);
        Mu.assign(71, 0);
        Nu.assign(71, 0);
        for (int h = 0; h < 2; ++h) {
            double ec = EpsSu, es = EpsSu;
            GetSecProps();
            const double k = PivotRatio();
            for (int j = 0; j <= 35 - h; ++j) {
                const int index = h == 0 ? j : 70 - j;
                Nu[index] = InternalForceEC(ec, es);
                Mu[index] = h == 0 ? InternalMomentEC(ec, es) : -InternalMomentEC(ec, es);
                if (j < 5) {
                    ec -= EpsSu / 5;
                } else if (j < 15) {
                    ec -= EpsBu / 10;
                } else if (j < 25) {
                    es -= EpsSu / 10;
                } else {
                    es -= 0.0002;
                    ec = (-kEpsC2 - es) * k - kEpsC2;
                }
            }
            MirrorSection();
            std::swap(As1, As2);
        }
        GetSecProps(); // the derived values of the section as given
        last = 70;
    });
    return last;
}
