// clsDesign: compressed members of a plane frame after EN 1992-1-1, by the
// method of the nominal stiffness.
//
// The first-order eccentricity |M/N| with the imperfection
// theta_i·l0/2 (theta_0 = 1/200 reduced by alpha_h), at least e_min, is
// amplified by eta = 1/(1 - |N|/Ncr), Ncr = pi²·EI/l0² with the nominal
// stiffness EI = Kc·Ecd·Ic + Es·Is, Kc = k1·k2/(1 + phi_ef):
// k1 = sqrt(fck/20), k2 = n·lambda/170 (at most 0.20), n = |N|/(A·fcd),
// phi_ef = Fi8t0·KG. Ncr depends on the bars themselves; the bars come from
// the same search as in the national column design.
//
// Units and signs as in clsDesign.h: e0 in cm, EI in kN·cm² (Eb and Es in
// MPa are 0.1 kN/cm²), N < 0 is compression.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPiSquared = 9.86960440108934;
constexpr double kK2Max = 0.20;

} // namespace

void clsDesign::ColumnDesign_EC() {
    ReportingFailures([&] { DesignColumnEC(); });
}

void clsDesign::DesignColumnEC() {
    if (!StartColumn()) return;
    const double A = SectionArea;
    MinRatio = 0.001f;
    if (M == 0) M = 0.001f;
    if (N >= 0 || std::fabs(N) <= 0.001 * Rb * A || LefX <= 0) {
        SectionDesign_EC();
        return;
    }
    CentroidHeight = GrossCentroidHeight();
    const double I = MajorInertia();
    // The imperfection: theta_0 = 1/200 times alpha_h = 2/sqrt(l in m).
    const double alphaH = std::clamp(2 / std::sqrt(L / 100.0), 2.0 / 3, 1.0);
    double e0 = std::fabs(M * 100 / N) + alphaH * 0.005 * LefX / 2;
    const double eMin = std::max(H / 30.0, 2.0);
    if (e0 < eMin) {
        Symmetry = true;
        e0 = eMin;
    }
    // The concrete's share of the nominal stiffness.
    const double n = std::fabs(N) * 10 / (A * Rb);
    const double lambda = LefX * std::sqrt(A / I);
    const double k2 = std::min(n * lambda / 170, kK2Max);
    const double EIc = I * (Eb / 10) * std::sqrt(Rbn / 20) * k2 / (1 + Fi8t0 * KG);
    // The bounds of one layer, over the mean depth of the two layers.
    const double hMean = H - (A1 + a2) / 2;
    const double AsMax = 0.08 * B * hMean;
    const double AsMin = MinRatio * B * hMean;
    double eta = 0;
    const SearchEnd end = SearchSecondOrder(
        {[&](double s1, double s2) { return SecondOrderFactorEC(EIc, s1, s2); },
         &clsDesign::DesignBendingEC, e0},
        AsMin, AsMax, eta);
    CheckMaxReinforcement(0.04);
    if (end != SearchEnd::Settled) ErrorNumber = 2;
    if (eta > 2.5) ErrorNumber = 13;
}

// Ncr of the section with the bars s1 (bottom) and s2 (top), and eta.
double clsDesign::SecondOrderFactorEC(double EIc, double s1, double s2) const {
    return AmplificationFactor((BarInertia(s1, s2) * Es / 10 + EIc) * kPiSquared / (LefX * LefX));
}
