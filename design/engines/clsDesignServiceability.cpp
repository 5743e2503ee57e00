// clsDesign: serviceability of a section with given bars after the
// limit-state method: the moment of crack formation, the width of the
// cracks, the curvature and the deflection of the member.
//
// The section is transformed with alpha = Es/Eb for the bars iniAs1 (A1
// above the bottom face) and iniAs2 (a2 below the top face). A crack forms
// when the moment about the far core point passes Wpl·Rbtn less the moment
// of the shrinkage force; Wpl is the elastic-plastic modulus of the bottom
// fibre (the tension zone fully plastic). In a cracked section the depth of
// the compression zone xi·d and the lever arm z follow the empirical
// formulas of the code, the bar stress in the crack gives the width
//   a = 20·delta_a·phi_l·eta·(3.5 - 100·mu)·sigma_s/Es·cbrt(d_bar),
// and the curvature sums the strains of the bars (averaged between the
// cracks by psi_s) and of the concrete. Short- and long-term loads combine
// as full short-term less long-term short-term plus long-term, KG being the
// long-term share.
//
// Units: lengths cm, areas cm², forces kN, moments kN·cm (M is taken as
// given, in kN·cm, unlike the design operations), stresses inside kN/cm²
// (a strength or modulus in MPa is divided by 10 where it meets them); the
// crack width is in mm for the bar diameter D1 in mm, curvatures in 1/cm,
// deflections in cm. N > 0 is tension; heights are measured up from the
// bottom face, depths x down from the top face.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"

#include <algorithm>
#include <cmath>

namespace {

double Sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

double clsDesign::ModularRatio() const {
    return Es / Eb;
}

clsDesign::CompressedFlange clsDesign::CompressionFlange() const {
    if (Bf2 * Hf2 != 0) return {Bf2, Hf2};
    if (iniAs2 > 0) return {B, 2 * a2}; // the top bars stand for a flange
    return {B, 0};
}

double clsDesign::ReducedArea() const {
    return (Bf1 - B) * Hf1 + B * H + (Bf2 - B) * Hf2 + (iniAs2 + iniAs1) * ModularRatio();
}

double clsDesign::ReducedCentroidHeight() const {
    const double first = B * H * H / 2 + (Bf1 - B) * Hf1 * Hf1 / 2 + (H - Hf2 / 2) * Hf2 * (Bf2 - B) +
                         ((H - a2) * iniAs2 + A1 * iniAs1) * ModularRatio();
    return first / ReducedArea();
}

double clsDesign::ReducedInertia() const {
    const double y = ReducedCentroidHeight();
    const double top = H - Hf2 / 2;
    return B * H * H * H / 3 + (Bf1 - B) * Hf1 * Hf1 * Hf1 / 3 +
           (Bf2 - B) * (Hf2 * Hf2 * Hf2 / 12 + top * top * Hf2) +
           ((H - a2) * (H - a2) * iniAs2 + A1 * A1 * iniAs1) * ModularRatio() - y * y * ReducedArea();
}

double clsDesign::ReducedModulus() const {
    return ReducedInertia() / ReducedCentroidHeight();
}

// The shrinkage of the concrete pressing on the bars, kN.
double clsDesign::ShrinkageForce() const {
    if (ShrCreep == 0) return 0;
    const double stress = Rbn <= 25.5 ? 4 : Rbn < 32 ? 5 : 6; // kN/cm²
    return (iniAs1 + iniAs2) * stress;
}

// The tension zone at Rbtn over its whole depth against the elastic
// compression zone: the first moments about the axis at depth x, in units
// of the stress.
double clsDesign::PlasticBalance(double x) const {
    const double below = H - x;
    double tension;
    if (Bf1 * Hf1 != 0 && below > Hf1)
        tension = (below * B + Hf1 * (Bf1 - B)) * below / 2;
    else if (Bf1 * Hf1 != 0)
        tension = below * below * Bf1 / 2;
    else
        tension = below * below * B / 2;
    double compression;
    if (Bf2 * Hf2 == 0)
        compression = x * x * B / 2;
    else if (x > Hf2)
        compression = x * x * B / 2 + (x - Hf2 / 2) * Hf2 * (Bf2 - B);
    else
        compression = x * x * Bf2 / 2;
    return tension - compression - ((x - a2) * iniAs2 - (below - A1) * iniAs1) * ModularRatio();
}

// The depth at which PlasticBalance changes sign, by bisection on 0 ... H;
// 0 when it has one sign over the whole depth.
double clsDesign::PlasticNeutralAxis() const {
    double f0 = PlasticBalance(0), fH = PlasticBalance(H);
    if (Sign(f0) == Sign(fH)) return 0;
    double lo = 0, hi = H, x = H / 2;
    double f = PlasticBalance(x);
    while (std::fabs(f) >= 0.01 && hi - lo >= 0.0001) {
        if (Sign(f) == Sign(f0) && Sign(f) != Sign(fH)) {
            lo = x;
            f0 = f;
        } else {
            hi = x;
            fH = f;
        }
        x = (lo + hi) / 2;
        f = PlasticBalance(x);
    }
    return x;
}

double clsDesign::PlasticModulus() const {
    const double x = PlasticNeutralAxis();
    if (x == H) return 0;
    double Ib0; // the compressed concrete about the axis
    if (Bf2 * Hf2 == 0)
        Ib0 = x * x * x * B / 3;
    else if (x > Hf2)
        Ib0 = x * x * x * B / 3 + (Bf2 - B) * Hf2 * Hf2 * Hf2 / 12 +
              (x - Hf2 / 2) * (x - Hf2 / 2) * (Bf2 - B) * Hf2;
    else
        Ib0 = x * x * x * Bf2 / 3;
    const double below = H - x;
    const double W =
        2 * (Ib0 + ModularRatio() * (iniAs1 * (below - A1) * (below - A1) + iniAs2 * (x - a2) * (x - a2))) /
        below;
    double St; // the tension zone about the axis
    if (Bf1 * Hf1 != 0 && below > Hf1)
        St = below * below * B / 2 + (below - Hf1 / 2) * Hf1 * (Bf1 - B);
    else if (Bf1 * Hf1 != 0)
        St = below * below * Bf1 / 2;
    else
        St = below * below * B / 2;
    return W + St;
}

// On entry Mr is the moment; on return the moment about the core point,
// Mrp the moment of the shrinkage force and Mcrc the moment of crack
// formation. True when cracks form.
bool clsDesign::CrackFormation(double& Mr, double& Mrp, double& Mcrc) const {
    const double P = ShrinkageForce();
    const double Ared = ReducedArea();
    const double Wred = ReducedModulus();
    const double Wpl = PlasticModulus();
    const double alpha = ModularRatio();
    const double yc = CentroidHeight;
    const double bars = iniAs1 + iniAs2;
    const double e0 = bars > 0 ? (iniAs1 * (yc - A1) - iniAs2 * (H - yc - a2)) / bars : 0;
    const double At = (Bf1 - B) * Hf1 + alpha * iniAs1;
    const double Ac = alpha * iniAs2 + (Bf2 - B) * Hf2;
    const double G = ((2 * H - Hf2) * Ac / H + B * H) * (0.3 * Rbn / 10) -
                     (Ared - (H - Hf2) * Ac / H) * (Rbt / 10);
    double phi = 1;
    if (-(P + N) > G) { // a large compression
        double k;
        if (Bf2 * Hf2 > 0)
            k = 1.0;
        else if (Bf1 * Hf1 > 0)
            k = std::min(1 - At / (H * B), 0.9);
        else
            k = 0.9;
        const double ratio = (1 - G / (-N - P)) / (1 - k * G / (0.6 * Ared * Rbn / 10));
        phi = 1 - ratio * ratio;
    }
    double r; // distance of the core point from the centroid
    if (N <= P)
        r = Ared > 0 ? phi * Wred / Ared : 0;
    else if (N > 0)
        r = Wpl / (2 * alpha * bars + SectionArea);
    else
        r = Ared > 0 ? Wred / Ared : 0;
    Mr += N * r;
    Mrp = P * (r + e0);
    Mcrc = Wpl * Rbtn / 10 - Mrp;
    return Mr > Mcrc;
}

// The compression zone and lever arm of the cracked section under m with
// the elasticity coefficient nu of the compressed concrete. For a curvature
// the moment about the bars is at least 0 and the relative eccentricity in
// xi at least 0.5; a crack width takes both as they are.
clsDesign::CrackedZone clsDesign::CrackedSection(double m, double nu, bool curvature) const {
    CrackedZone zone;
    const double d = EffectiveDepth;
    const double alpha = ModularRatio();
    const CompressedFlange flange = CompressionFlange();
    zone.mu = iniAs1 / (B * d);
    zone.Ms = m - N * (CentroidHeight - A1);
    if (curvature) zone.Ms = std::max(zone.Ms, 0.0);
    zone.es = N != 0 ? std::fabs(zone.Ms / N) : 0;
    const double delta = std::max(zone.Ms, 0.0) / (B * d * d * Rbn / 10);
    zone.phiF = std::min(((flange.width - B) * flange.thickness + alpha * iniAs2 / (2 * nu)) / (B * d), 1.0);
    const double lambda = zone.phiF * (1 - flange.thickness / (2 * d));
    double xi = 1 / (1.8 + (1 + 5 * (delta + lambda)) / (10 * zone.mu * alpha));
    if (N != 0) {
        const double e = curvature ? std::max(zone.es / d, 0.5) : zone.es / d;
        xi -= Sign(N) * (zone.phiF + 1.5) / (5 * Sign(N) + 11.5 * e);
    }
    xi = std::min(std::max(xi, a2 / d), 1.0);
    zone.xi = xi;
    zone.z = d * (1 - (xi * xi + zone.phiF * flange.thickness / d) / (2 * (zone.phiF + xi)));
    if (N < 0) zone.z = std::min(zone.z, 0.97 * zone.es);
    return zone;
}

double clsDesign::CrackWidth(double m, double nu, double phiL) {
    const CrackedZone zone = CrackedSection(m, nu, false);
    Mu1 = static_cast<float>(zone.mu);
    const double muC = std::min(zone.mu, 0.02);
    const double d = EffectiveDepth;
    double z = zone.z;
    double sigmaS; // the bars in the crack, kN/cm²
    if (N > 0 && m == 0) {
        sigmaS = N / (iniAs1 + iniAs2);
    } else if (N > 0) {
        if (0.8 * d > zone.es) z = d - a2;
        sigmaS = N * (z - (CentroidHeight - A1 - m / N)) / (iniAs1 * z);
    } else if (N == 0) {
        sigmaS = m / (iniAs1 * z);
    } else {
        sigmaS = N * (z - (ReducedCentroidHeight() - A1 - m / N)) / (iniAs1 * z);
    }
    const double deltaA = N > 0 ? 1.2 : 1.0;
    const double eta = Type1 == "N" ? 1.0 : 1.3;
    return 200 * deltaA * phiL * eta * (sigmaS / Es) * (3.5 - 100 * muC) * std::cbrt(D1);
}

float clsDesign::Crack() {
    float width = 0;
    ReportingFailures([&] {
        const double Ared = ReducedArea();
        double Mr = M, Mrp = 0, Mcrc = 0;
        const bool cracks = CrackFormation(Mr, Mrp, Mcrc);
        M_crc = static_cast<float>(Mcrc);
        if (!cracks && !(Ared * Rbtn / 10 < N)) return;
        const double muC = std::min<double>(iniAs1 / WebEffectiveArea, 0.02);
        const double full = CrackWidth(M, 0.45, 1);
        const double longTermShort = CrackWidth(M * KG, 0.45, 1);
        const double longTerm = CrackWidth(M * KG, ni_lt, 1.6 - 15 * muC);
        width = static_cast<float>(full - longTermShort + longTerm);
    });
    return width;
}

double clsDesign::CrackedCurvature(double m, double nu, double psiL) const {
    const CrackedZone zone = CrackedSection(m, nu, true);
    const double d = EffectiveDepth;
    double Mr = m, Mrp = 0, Mcrc = 0;
    CrackFormation(Mr, Mrp, Mcrc);
    const double phiM = std::min(Rbtn / 10 * PlasticModulus() / Mr, 1.0);
    double psiS = 1.25 - phiM * psiL;
    if (N != 0) {
        const double e = std::max(zone.es / d, 1.2 / psiL);
        psiS -= (1 - phiM * phiM) / ((3.5 - 1.8 * phiM) * e);
    }
    psiS = std::min(psiS, 1.0);
    return 10 * (zone.Ms / (d * zone.z) *
                     (psiS / (Es * iniAs1) + 0.9 / ((zone.phiF + zone.xi) * B * d * Eb * nu)) +
                 psiS * N / (d * Es * iniAs1));
}

double clsDesign::UncrackedCurvature(double m) const {
    return ((fib2_lt - 1) * KG + 1) * 10 * m / (0.85 * Eb * ReducedInertia());
}

double clsDesign::Deflection(double m) {
    double curvature = 0;
    ReportingFailures([&] { curvature = SectionCurvature(m); });
    return curvature;
}

double clsDesign::SectionCurvature(double m) const {
    double Mr = m, Mrp = 0, Mcrc = 0;
    if (!CrackFormation(Mr, Mrp, Mcrc)) return UncrackedCurvature(m);
    const double psi = Type1 == "N" ? 1.1 : 1.0;
    return CrackedCurvature(m, 0.45, psi) - CrackedCurvature(m * KG, 0.45, psi) +
           CrackedCurvature(m * KG, ni_lt, 0.8);
}

// The unit-load integral of the curvature by Simpson's rule, M being the
// largest moment: a simply supported beam under a symmetric load (parabolic
// moment, the unit load at midspan) in 16 strips, a cantilever (moment
// growing with the square of the distance x from the free end, the unit
// load at the free end) in 8.
float clsDesign::Deformation() {
    float deflection = 0;
    ReportingFailures([&] {
        if (L == 0 || (beamtype != 1 && beamtype != -1)) return;
        const bool simple = beamtype == 1;
        const int strips = simple ? 16 : 8;
        const double h = L / strips;
        double sum = 0;
        for (int i = 0; i <= strips; ++i) {
            const double x = h * i;
            X = static_cast<float>(x);
            const double t = x / L;
            const double moment = simple ? 4 * M * (t - t * t) : M * t * t;
            const double unit = simple ? (i <= strips / 2 ? x : L - x) / 2 : x;
            const int weight = i == 0 || i == strips ? 1 : i % 2 == 1 ? 4 : 2;
            sum += weight * unit * SectionCurvature(moment);
        }
        deflection = static_cast<float>(h / 3 * sum);
    });
    return deflection;
}
