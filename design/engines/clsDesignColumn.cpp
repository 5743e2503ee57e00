// clsDesign: compressed members of a plane frame after the national method.
//
// The first-order eccentricity e0 = |M/N|, at least the accidental one, is
// amplified by eta = 1/(1 - |N|/Ncr). The critical force Ncr depends on the
// bars themselves, so the design searches for bars that carry the moment
// their own Ncr gives (SearchSecondOrder, shared with the EN 1992-1-1
// variant). Buckling out of the plane of bending is checked with the
// tabulated coefficients phi of a centrally compressed member: it gives the
// total bars Astotw.
//
// Units and signs as in clsDesign.h: e0 in cm, Ncr in kN (Eb in MPa times
// cm² gives 0.1 kN), second moments of area in cm⁴; N < 0 is compression.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

int Sign(double v) {
    return (v > 0) - (v < 0);
}

constexpr int kSearchPasses = 101;
// The search ends when the bars' own second-order moment is within this
// share of the moment they were designed for.
constexpr double kSearchTolerance = 0.01;

} // namespace

void clsDesign::ColumnDesign() {
    ReportingFailures([&] { DesignColumn(); });
}

// The section values a column design starts from; false (ErrorNumber 1)
// for a section of no area. A member in tension takes no symmetric bars.
bool clsDesign::StartColumn() {
    if (SectionArea == 0) GetSecProps();
    if (SectionArea <= 0) {
        ErrorNumber = 1;
        return false;
    }
    if (N > 0) Symmetry = false;
    return true;
}

void clsDesign::DesignColumn() {
    if (!StartColumn()) return;
    const double A = SectionArea;
    // Seismic: more than half the characteristic squash load (0.05 = 0.5 x
    // 0.1 for MPa·cm² in kN).
    if (Seizm && 0.05 * A * Rbn < -N) ErrorNumber = 3;
    CentroidHeight = GrossCentroidHeight();
    const double I = MajorInertia();
    MinRatio = static_cast<float>(MinRatioBySlenderness(LefX / std::sqrt(I / A)));
    if (M == 0) M = 0.001f;
    // No compression worth the name, or no buckling length: a section.
    if (N >= 0 || std::fabs(N) <= 0.001 * Rb * A || LefX <= 0) {
        SectionDesign();
        return;
    }

    SlenderColumn column{};
    column.e0 = std::fabs(M * 100 / N);
    const double ea = std::max(L / 600, H / 30); // the accidental eccentricity
    if (column.e0 < ea) {
        column.e0 = ea;
        M = -N * ea / 100;
        Symmetry = true;
    }
    const double deltaEMin = 0.5 - 0.01 * LefY / H - 0.01 * Rb;
    column.deltaE = column.e0 / H > deltaEMin ? column.e0 / H : deltaEMin;
    column.phiL = 1 + KG;
    column.I = I;

    // The bounds of one layer, over the mean depth of the two layers.
    const double hMean = H - (A1 + a2) / 2;
    const double AsMax = 0.06 * B * hMean;
    const double AsMin = MinRatio * B * hMean;
    double eta = 0;
    const SearchEnd end = SearchSecondOrder(
        {[&](double s1, double s2) { return SecondOrderFactor(column, s1, s2); },
         &clsDesign::DesignBending, column.e0},
        AsMin, AsMax, eta);

    Astotw = static_cast<float>(OutOfPlaneBars(As1 + As2));
    CheckMaxReinforcement(0.03);
    if (end != SearchEnd::Settled) ErrorNumber = 2;
    if (eta > 2.5) ErrorNumber = 13;
}

// Bars (As1, As2) that carry the moment |N|·e0·eta their own Ncr gives.
// The bending design of a moment gives the bars, and the more bars, the
// higher Ncr and the smaller their own moment; so the moment Md the bars
// are designed for is bisected between the moment of the least bars and
// that of the largest, keeping the upper end at bars whose own moment is at
// most Md:
// - the least bars carry the column when the design of their moment asks
//   for no more (within 0.1 cm² in all): both layers AsMin, or what that
//   design asked for where it is more;
// - the largest bars do not carry it when the design of their moment asks
//   for more in a layer: both layers AsMax, ended as BeyondMost;
// - otherwise the bisection ends when the bars' own moment is within 1 %
//   below Md, or when the bracket has closed on a step of the bending
//   design.
// The fields hold the bending design of the moment M the bars returned were
// designed for (As1, As2, Mu1, Mu2, X, SigS1, SigS2, M), and eta is the
// factor of those bars. Stopped: a bending design stopped at its guard.
clsDesign::SearchEnd clsDesign::SearchSecondOrder(const SecondOrder& column, double AsMin,
                                                  double AsMax, double& eta) {
    const float least = static_cast<float>(AsMin), most = static_cast<float>(AsMax);
    // The moment of the bars s1, s2, kN·m.
    auto momentOf = [&](double s1, double s2) {
        return std::fabs(N) * column.e0 * column.eta(s1, s2) / 100;
    };
    double designed = 0; // the moment of the bending design in the fields
    auto designAt = [&](double moment) {
        designed = moment;
        M = static_cast<float>(Sign(M) * moment);
        return (this->*column.bending)();
    };
    auto ratios = [&] {
        Mu1 = static_cast<float>(As1 / WebEffectiveArea * 100);
        Mu2 = static_cast<float>(As2 / WebEffectiveArea * 100);
    };

    double upper = momentOf(least, least);
    if (!designAt(upper)) return SearchEnd::Stopped;
    if (As1 + As2 < 2 * AsMin + 0.1) {
        As1 = std::max(As1, least);
        As2 = std::max(As2, least);
        ratios();
        eta = column.eta(As1, As2);
        return SearchEnd::Settled;
    }
    double lower = momentOf(most, most);
    if (!designAt(lower)) return SearchEnd::Stopped;
    if (As1 > most || As2 > most) {
        As1 = As2 = most;
        ratios();
        eta = column.eta(most, most);
        return SearchEnd::BeyondMost;
    }
    for (int pass = 0; pass < kSearchPasses && upper - lower > 0.001 * upper; ++pass) {
        const double mid = (lower + upper) / 2;
        if (!designAt(mid)) return SearchEnd::Stopped;
        const double own = momentOf(As1, As2);
        if (own > mid) {
            lower = mid;
            continue;
        }
        upper = mid;
        if (own >= (1 - kSearchTolerance) * mid) break;
    }
    if (designed != upper && !designAt(upper)) return SearchEnd::Stopped;
    eta = column.eta(As1, As2);
    return SearchEnd::Settled;
}

// Ncr of the section with the bars s1 (bottom) and s2 (top), and eta.
double clsDesign::SecondOrderFactor(const SlenderColumn& column, double s1, double s2) const {
    const double Ncr = 0.64 * Eb / (LefX * LefX) *
                       ((0.11 / (column.deltaE + 0.1) + 0.1) * column.I / column.phiL +
                        (Es / Eb) * BarInertia(s1, s2));
    return AmplificationFactor(Ncr);
}

// The second moment of the bars s1 (bottom) and s2 (top) about the
// centroid (CentroidHeight), cm⁴.
double clsDesign::BarInertia(double s1, double s2) const {
    const double yc = CentroidHeight;
    return s1 * (yc - A1) * (yc - A1) + s2 * (H - yc - a2) * (H - yc - a2);
}

// eta = 1/(1 - |N|/Ncr), or 8 when Ncr is not above 1.1·|N|.
double clsDesign::AmplificationFactor(double Ncr) const {
    const double Na = std::fabs(N);
    return Ncr > 1.1 * Na ? 1 / (1 - Na / Ncr) : 8;
}

// About the horizontal axis through the centroid (CentroidHeight), cm⁴.
double clsDesign::MajorInertia() const {
    const double yc = CentroidHeight;
    const double top = Bf2 - B, bottom = Bf1 - B; // overhang widths
    auto square = [](double v) { return v * v; };
    return B * H * H * H / 12 + B * H * square(yc - H / 2) + top * Hf2 * Hf2 * Hf2 / 12 +
           top * Hf2 * square(H - yc - Hf2 / 2) + bottom * Hf1 * Hf1 * Hf1 / 12 +
           bottom * Hf1 * square(yc - Hf1 / 2);
}

// About the vertical axis of symmetry, cm⁴.
double clsDesign::MinorInertia() const {
    return B * B * B * (H - Hf1 - Hf2) / 12 + Bf2 * Bf2 * Bf2 * Hf2 / 12 + Bf1 * Bf1 * Bf1 * Hf1 / 12;
}

// The least area of one layer for the slenderness lambda, a fraction of B·d:
// a straight line through 0.05 % at 17, 0.10 % at 35, 0.20 % at 83 and
// 0.25 % at 104, and never less than two bars in the section (12 mm, or
// 14 mm in the seismic situation), both in percent. Beyond 104, ErrorNumber
// 12 and 0.25 %.
double clsDesign::MinRatioBySlenderness(double lambda) {
    double p; // percent
    if (lambda <= 17)
        p = 0.05;
    else if (lambda <= 35)
        p = 0.05 + (lambda - 17) * 0.002777777778;
    else if (lambda <= 83)
        p = 0.1 + (lambda - 35) * 0.002083333333;
    else if (lambda <= 104)
        p = 0.2 + (lambda - 83) * 0.002380952381;
    else {
        ErrorNumber = 12;
        return 0.25 / 100;
    }
    const double twoBars = Seizm ? 3.0772 : 2.2608; // cm²
    p = std::max(p, 100 * twoBars / SectionArea);
    return p / 100;
}

// The total bars of a member centrally compressed out of the plane of
// bending, cm², given the total Ast of the design in the plane: N <=
// phi·(Rb·A + Rsc·As), phi read from the tables by LefY/B and KG; the table
// of the reinforced section is chosen by how far Ast falls short.
double clsDesign::OutOfPlaneBars(double Ast) {
    const double A = SectionArea;
    const double Na = std::fabs(N);
    const double muY = MinRatioBySlenderness(LefY / std::sqrt(MinorInertia() / A));
    double p = LefY / B / 2 - 3; // the table row of l0/b = LefY/B
    double phiSb = LongTermTableLookup(p, KG, PhiSteelTable);
    double phi = phiSb;
    double As = 0;
    auto barsFor = [&](double factor) { return (Na / factor - Rb * A / 10) * 10 / Rsc; };
    for (int pass = 0; pass < 2; ++pass) {
        As = barsFor(phi);
        if (p > 3) {
            // Slender: between the concrete's coefficient and the
            // reinforced section's, by the share of the bars.
            const double phiB = LongTermTableLookup(p, KG, PhiConcreteTable);
            phi = std::min(phiSb, phiB + 2 * (phiSb - phiB) * As * Rsc / (Rb * A));
            As = barsFor(phi);
        }
        As = std::max(As, 2 * muY * A);
        if (pass == 1 || std::fabs(As - Ast) / As < 0.333) break;
        // Far from the bars in the plane: the table of bars along the sides.
        phiSb = phi = LongTermTableLookup(p, KG, PhiSteelSideTable);
    }
    return As;
}

// The coefficient at the row position p (0 ... 7 for l0/b = 6 ... 20) and
// the long-term share q, interpolated both ways; p and q are clamped in
// place to the table.
double clsDesign::LongTermTableLookup(double& p, float& q, const CoefficientTable& table) {
    if (!(p >= 0)) p = 0; // an undefined position too
    if (p >= 7) p = 6.9999;
    if (q < 0) q = 0;
    if (q >= 1) q = 0.9999f;
    const int i = static_cast<int>(p);
    const double g = TableRow(table, i, q), h = TableRow(table, i + 1, q);
    return g + (p - i) * (h - g);
}

double clsDesign::TableRow(const CoefficientTable& table, int i, double q) {
    return table[i][0] + (table[i][1] - table[i][0]) * q;
}
