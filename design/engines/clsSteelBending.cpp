// clsSteel: lateral-torsional buckling of a member bent about its strong
// axis y — the modulus of the compressed fibre Wc and the coefficient φb of
// the beam check, both kept for the compression and flange checks.
//
// A positive My compresses the fibre on the side of flange 2 (b2, T2), at
// H − Cz below the centroid; a negative My that of flange 1 (B1, T1), at Cz.
// LoadPos 1 is the lower flange loaded, 2 the upper; BendLoadType 1 a
// concentrated load at mid-span, 2 loads at the quarter points, 3 a
// distributed load, 4 pure bending.
#include "design/engines/clsSteel.h"

#include "model/Functions.h"
#include "sections/clsSection.h"

#include <algorithm>
#include <cmath>

namespace {

// The single-precision thresholds of the code's φb formulas.
constexpr float kElastic = 0.85f;  // φ beyond which the elastic value is reduced
constexpr float kShareBlend = 0.9f; // larger-flange share beyond which ψ blends into a tee's
constexpr float kTeeShare = 0.7f;
constexpr float kTeeCap = 0.95f;

// ψ of a doubly symmetric section without intermediate restraint, by the
// load type (3 distributed, any other concentrated or pure bending) and the
// loaded flange: a + b·α for α ≤ 40, c + d·α − e·α² beyond.
double PsiFree(int32_t loadType, uint8_t loadPos, double alpha) {
    struct Row {
        double a, b, c, d, e;
    };
    const bool upper = loadPos == 2;
    const Row row = loadType == 3 ? (upper ? Row{1.6, 0.08, 3.15, 0.04, 2.7e-5} : Row{3.8, 0.08, 5.35, 0.04, 2.7e-5})
                                  : (upper ? Row{1.75, 0.09, 3.3, 0.053, 4.5e-5} : Row{5.05, 0.09, 6.6, 0.053, 4.5e-5});
    return alpha <= 40 ? row.a + row.b * alpha : row.c + row.d * alpha - row.e * alpha * alpha;
}

// The factor of ψ1 with exactly one intermediate restraint.
double OneRestraintFactor(int32_t loadType, uint8_t loadPos) {
    const bool upper = loadPos == 2;
    if (loadType == 3) return upper ? 1.14 : 1.3;
    if (loadType == 1) return 1.75;
    return upper ? 1.14 : 1.6;
}

} // namespace

void clsSteel::Bending() {
    Checked([&] {
        Wc = CompressedModulus();
        const std::string shape = Sec().Shape();
        if (LefB == 0 || My == 0 || shape == "O" || shape == "P") {
            PhiB = 1;
            sigMy = 0;
            return;
        }
        if (LoadPos != 1) LoadPos = 2;
        PhiB = BeamPhiB();
        if (PhiB <= 0) {
            sigMy = 0;
            return;
        }
        sigMy = std::fabs(My) / (PhiB * Wc);
        if (PhiB < 1) sigMy = static_cast<float>(sigMy / 0.95);
    });
}

float clsSteel::CompressedModulus() {
    float modulus = 0;
    Checked([&] {
        const clsSection& s = Sec();
        const std::string shape = s.Shape();
        const float h = static_cast<float>(shape == "P" || shape == "O" ? s.B1() : s.H());
        const float Iy = static_cast<float>(s.Iy()), Cz = static_cast<float>(s.Cz());
        modulus = My > 0 ? Iy / (h - Cz) : Iy / Cz;
    });
    return modulus;
}

float clsSteel::BeamPhiB() {
    float phi = 0;
    Checked([&] {
        const clsSection& s = Sec();
        const Plates p = PlatesOf(s);
        if (LefB == 0 || (p.shape != "C" && p.shape != "T" && p.shape != "I")) return;
        // Intermediate restraints of the compressed flange, halves to even;
        // two or more act alike, so a huge ratio needs no conversion.
        const float span = L / LefB - 1;
        const int restraints = span < 0 ? 0 : (span < 2.5f ? static_cast<int>(std::nearbyint(span)) : 2);
        const float h = s.Rolled() ? p.H : p.H - (p.T1 + p.T2) / 2;
        const float Iy = static_cast<float>(s.Iy()), Iz = static_cast<float>(s.Iz());
        const float ratio = E / Ry;

        // A compressed flange stocky enough needs no check.
        const float b = My >= 0 ? p.b2 : p.B1, t = My >= 0 ? p.T2 : p.T1;
        float bt = t > 0 ? b / t : 0;
        const float r = b / h;
        if (bt < 35 && r < 1 && r > 0.1667f) {
            bt = std::max(bt, 15.0f);
            double delta = 0;
            if (BendLoadType == 4) delta = 0.41 + (0.73 - 0.016 * bt) * r;
            else if (LoadPos == 2) delta = 0.35 + (0.76 - 0.02 * bt) * r;
            else delta = 0.57 + (0.92 - 0.02 * bt) * r;
            const double limit = (delta + 0.0032 * bt) * std::sqrt(ratio);
            if (b > 0 && LefB / b <= limit) {
                phi = 1;
                return;
            }
        }

        if ((p.shape == "I" && p.T1 == p.T2 && p.B1 == p.b2) || p.shape == "C") {
            // Doubly symmetric: φ1 from ψ by the torsion parameter α.
            double alpha = 0;
            if (p.shape == "I" && s.Rolled()) {
                alpha = 1.54 * (s.It() / Iz) * std::pow(LefB / h, 2);
            } else {
                alpha = 8 * std::pow(LefB * p.T1 / (h * p.B1), 2) *
                        (1 + 0.5 * h * std::pow(p.S, 3) / (p.B1 * std::pow(p.T1, 3)));
            }
            double psi = 0;
            if (restraints == 0) {
                psi = PsiFree(BendLoadType, LoadPos, alpha);
            } else {
                psi = alpha <= 40 ? 2.25 + 0.07 * alpha : 3.6 + 0.04 * alpha - 3.5e-5 * alpha * alpha;
                if (p.shape == "C") psi *= 0.7;
                if (restraints == 1) psi *= OneRestraintFactor(BendLoadType, LoadPos);
            }
            const float phi1 = static_cast<float>(psi * (Iz / Iy) * std::pow(h / LefB, 2) * ratio);
            phi = phi1 <= kElastic ? phi1 : static_cast<float>(0.68 + 0.21 * phi1);
        } else {
            phi = SinglySymmetricPhiB(s, p, h);
        }
        phi = std::min(phi, 1.0f);
    });
    return phi;
}

// φb of an "I" with unequal flanges or of a "T" (one axis of symmetry).
float clsSteel::SinglySymmetricPhiB(const clsSection& s, const Plates& p, float h) {
    const double I1 = std::pow(p.B1, 3) * p.T1 / 12, I2 = std::pow(p.b2, 3) * p.T2 / 12;
    if (I1 + I2 == 0) return 0;
    const bool tee = p.shape == "T";
    const double Jt = (tee ? 1.2 : 1.25) *
                      (std::pow(p.S, 3) * (p.H - p.T1 - p.T2) + p.B1 * std::pow(p.T1, 3) + p.b2 * std::pow(p.T2, 3)) / 3;
    const float share = static_cast<float>(std::max(I1, I2) / (I1 + I2));
    const double lh2 = std::pow(LefB / h, 2);
    const double mu =
        share < 1 && !tee ? share * (1 - share) * (9.87 + 0.385 * lh2 * Jt * (I1 + I2) / (I1 * I2)) : 0;
    const double alpha = 1.54 * (Jt / s.Iz()) * lh2;

    double D = 4.315, CI = 0.101 * mu, CT = 0.0253 * alpha, k = 0.734;
    if (BendLoadType == 1 || BendLoadType == 2) {
        D = 3.265, CI = 0.33 * mu, CT = 0.0826 * alpha;
    } else if (BendLoadType == 3) {
        D = 2.247, CI = 0.481 * mu, CT = 0.1202 * alpha, k = 1.145;
    }
    const double rho = std::max(p.B1, p.b2) / h;
    const double beta = (0.47 + 0.035 * rho * (1 + rho - 0.072 * rho * rho)) * (2.0 * share - 1);
    const bool largerCompressed = (My > 0) == (I2 > I1);
    const bool transverse = BendLoadType >= 1 && BendLoadType <= 3;
    double B = 0;
    if (largerCompressed) B = transverse ? share + k * beta + 1 - LoadPos : beta;
    else B = transverse ? (2 - LoadPos) - (share + k * beta) : -beta;
    const double psiI = D * (B + std::sqrt(B * B + CI)), psiT = D * (B + std::sqrt(B * B + CT));
    double psi = psiI;
    if (tee || share == 1) psi = psiT;
    else if (share > kShareBlend) psi = psiI + (psiT - psiI) * (share - 0.9) / 0.1;
    if (tee && BendLoadType != 4 && alpha < 40) {
        float f = static_cast<float>(0.8 + 0.004 * alpha);
        const float bt = I1 < I2 ? p.B1 : p.b2;
        if (bt > 0 && share > kTeeShare && LefB / bt >= 5 && LefB / bt <= 25)
            f = static_cast<float>(f * (1.025 - 0.015 * LefB / bt));
        psi *= std::min(f, kTeeCap);
    }
    // φ at the two flange axes, the larger flange's first.
    const double q = psi * (s.Iz() / s.Iy()) * 2 * h / (LefB * LefB) * (E / Ry);
    float phi1 = static_cast<float>((s.Cz() - p.T1 / 2) * q);
    float phi2 = static_cast<float>((p.H - p.T2 / 2 - s.Cz()) * q);
    if (I1 < I2) quarnel::Functions::Swap(phi1, phi2);
    if (largerCompressed)
        return phi2 <= kElastic ? phi1 : static_cast<float>(phi1 * (0.21 + 0.68 * (share / phi1 + (1 - share) / phi2)));
    return phi2 <= kElastic ? phi2 : static_cast<float>(0.68 + 0.21 * phi2);
}
