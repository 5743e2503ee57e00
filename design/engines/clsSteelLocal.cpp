// clsSteel: local stability of the plates — the limit ratio of a flange
// outstand to its thickness with the least flange thicknesses, and the limit
// ratio of the web depth to its thickness with the least web thickness.
//
// The beam checks start the four outputs afresh; the column checks merge in,
// so the smaller limit and the larger required thickness stand. A web too
// slender for the beam check has −1 in both web outputs, which nothing
// replaces. The column web check asks for the reduced-web pass.
#include "design/engines/clsSteel.h"

#include "model/Functions.h"
#include "sections/clsSection.h"

#include <algorithm>
#include <cmath>

namespace {

bool OneOf(const std::string& shape, std::initializer_list<const char*> shapes) {
    return std::any_of(shapes.begin(), shapes.end(), [&](const char* s) { return shape == s; });
}

// The free outstand of a flange of width b on both sides of a web s thick.
float Outstand(float b, float s, float ri) {
    return (b - s) / 2 - ri;
}

} // namespace

void clsSteel::BeamFlangeBuckling() {
    MaxBefT = 0;
    minT1 = 0;
    minT2 = 0;
    Checked([&] {
        const clsSection& sec = Sec();
        const Plates p = PlatesOf(sec);
        if (My == 0 || !OneOf(p.shape, {"C", "B", "T", "I"})) return;
        const float base = 0.5f * std::sqrt(E / Ry);
        MaxBefT = base;
        const float Iz = static_cast<float>(sec.Iz()), cy = static_cast<float>(sec.cy());
        const float Wz = Mz <= 0 ? Iz / cy : Iz / ((My > 0 ? p.b2 : p.B1) - cy);
        const float sigma1 = std::fabs(My / Wc);
        const float sigma2 = std::fabs(Mz / Wz) + sigma1;
        const float sigmaC = std::max(sigma2, PhiB > 0 ? sigma1 / PhiB : sigma1);
        const float k = sigmaC == 0 ? 1.0f : std::clamp(std::sqrt(Ry / sigmaC), 1.0f, 1.25f);
        MaxBefT = k * base;
        if (My > 0) minT2 = Outstand(p.b2, p.S, p.ri) / MaxBefT;
        else if (p.shape != "T") minT1 = Outstand(p.B1, p.S, p.ri) / MaxBefT;
    });
}

void clsSteel::ColFlangeBuckling() {
    Checked([&] {
        const clsSection& sec = Sec();
        const Plates p = PlatesOf(sec);
        const float root = std::sqrt(E / Ry);
        if (p.shape == "P") {
            MaxBefT = 3.14f * root;
            minT1 = p.B1 / 2 / MaxBefT;
            return;
        }
        if (!(N < 0 && OneOf(p.shape, {"C", "L", "T", "I"}))) return;
        const float l = std::clamp(LambdaBar, 0.8f, 4.0f);
        float bef1 = p.B1 - p.S - p.ri, bef2 = 0, k = 0;
        if (p.shape == "I") {
            bef1 = Outstand(p.B1, p.S, p.ri);
            bef2 = Outstand(p.b2, p.S, p.ri);
            k = 0.36f + 0.1f * l;
        } else if (p.shape == "T") {
            bef2 = Outstand(p.b2, p.S, p.ri);
            k = 0.36f + 0.1f * l;
        } else if (p.shape == "L") {
            k = p.B1 > p.H ? 0.4f + 0.07f * l : 0.38f + 0.08f * l;
        } else {
            k = 0.38f + 0.08f * l;
        }
        float limit = k * root;
        const float phiMin = quarnel::Functions::Min({PhiY, PhiZ, PhiEYValue, PhiEZ, PhiEXY, CValue * PhiZ});
        if (phiMin < 0) {
            Show("fim<0");
            return;
        }
        limit *= std::clamp(std::sqrt(phiMin * Ry * static_cast<float>(sec.A()) / std::fabs(N)), 1.0f, 1.25f);
        if (limit < MaxBefT || MaxBefT == 0) {
            MaxBefT = limit;
            minT1 = std::max(minT1, bef1 / limit);
            minT2 = std::max(minT2, bef2 / limit);
        }
    });
}

void clsSteel::BeamWebBuckling() {
    minS = 0;
    maxHefS = 0;
    Checked([&] {
        const clsSection& sec = Sec();
        const Plates p = PlatesOf(sec);
        if (My == 0 || !OneOf(p.shape, {"B", "I"})) return;
        float hw = p.shape == "I" ? p.H - p.T1 - p.T2 - 2 * p.ri : p.H - 2 * p.T1 - 2 * p.ri;
        if (c_rib > 0) hw = c_rib * hw;
        float a = b_rib == 0 ? L : b_rib;
        const float root = std::sqrt(Ry / E);
        const float lambdaW = hw / p.S * root;
        const float lambdaLimit = SigLoc == 0 ? 3.5f : 2.5f;
        if (lambdaW < lambdaLimit && b_rib >= 0 && 2.5f * hw > b_rib) return;
        if (lambdaW > 6) {
            maxHefS = -1;
            minS = -1;
            return;
        }
        // The edge of the web at the compressed flange.
        const float Cz = static_cast<float>(sec.Cz());
        const bool lower = My > 0;
        const float bf = lower ? p.b2 : p.B1, tf = lower ? p.T2 : p.T1;
        const float y = lower ? p.H - Cz - p.T2 - p.ri : Cz - p.T1 - p.ri;
        const float sigma = std::fabs(My * y / static_cast<float>(sec.Iy()));
        float tau = Qz / (p.S * p.H);
        if (p.shape == "B") tau /= 2;

        if (a == 0 || a > 2 * hw) a = 2 * hw;
        const float lambdaEf = std::min(hw, a) / p.S * root;
        const float delta = LefB == 0 ? 30.0f : 0.8f * (bf / hw) * std::pow(tf / p.S, 3.0f);
        float sigmaCr = CoefficientCcr(delta) * Ry / (lambdaW * lambdaW);
        const float mu = std::max(a, hw) / std::min(a, hw);
        const float tauCr = static_cast<float>(10.3 * (1 + 0.76 / (mu * mu)) * 0.58 * Ry / (lambdaEf * lambdaEf));
        float r = 0;
        if (SigLoc == 0) {
            r = std::hypot(sigma / sigmaCr, tau / tauCr) / Gammac;
        } else {
            // With a local stress: σloc,cr = c1·Ry/λa², c1 at a/hw for a
            // short panel, else at half of it; a local stress above its limit
            // in a long panel takes σcr from c2.
            const float lambdaA = a / p.S * root;
            const float rho = a / hw;
            const float c1 = CoefficientC1(delta, rho < 0.8f ? rho : rho / 2);
            if (rho >= 0.8f && SigLoc > LocalStressLimit(delta, rho) * sigma)
                sigmaCr = CoefficientC2(std::min(rho, 2.0f)) * Ry / (lambdaW * lambdaW);
            const float sigmaLocCr = c1 * Ry / (lambdaA * lambdaA);
            r = std::hypot(sigma / sigmaCr + SigLoc / sigmaLocCr, tau / tauCr) / Gammac;
        }
        minS = r * p.S;
        maxHefS = hw / minS;
    });
}

void clsSteel::ColWebBuckling() {
    const bool reduced = WebReduction;
    Checked([&] {
        const clsSection& sec = Sec();
        const Plates p = PlatesOf(sec);
        if (!(N < 0 && OneOf(p.shape, {"C", "B", "T", "I"}))) return;
        const float root = std::sqrt(E / Ry);
        float hw = 0, f = 0;
        if (p.shape == "T") {
            // The stem of a tee.
            const float l = std::clamp(LambdaBar, 0.8f, 4.0f);
            hw = p.H - p.T2 - p.ri;
            if (c_rib > 0) hw = c_rib * hw;
            const float q = std::clamp(p.b2 / hw, 1.0f, 2.0f);
            f = (0.4f + 0.07f * l) * (1 + 0.25f * std::sqrt(2 - q)) * root;
        } else {
            if (reduced) hw = 1.3f * p.S * root;
            else hw = p.shape == "I" ? p.H - p.T1 - p.T2 - 2 * p.ri : p.H - p.T2 - p.ri;
            if (c_rib > 0) hw = c_rib * hw;
            // The stresses at the two ends of the web, σ2 the more compressed.
            const float A = static_cast<float>(sec.A()), Iy = static_cast<float>(sec.Iy()),
                        Cz = static_cast<float>(sec.Cz());
            float sigma1 = N / A + My * (Cz - p.T1 - p.ri) / Iy;
            float sigma2 = N / A - My * (p.H - Cz - p.T2 - p.ri) / Iy;
            if (p.shape != "I") {
                const float lateral = (p.shape == "B" ? std::fabs(Mz) : Mz) * static_cast<float>(sec.cy()) /
                                      static_cast<float>(sec.Iz());
                sigma1 -= lateral;
                sigma2 -= lateral;
            }
            if (sigma1 < sigma2) quarnel::Functions::Swap(sigma1, sigma2);
            if (sigma2 == 0) return;
            const float alpha = (sigma2 - sigma1) / sigma2, sigma = std::fabs(sigma2);
            float f1 = 0, f2 = 0;
            if (alpha < 1) {
                float k = p.shape == "I" ? 1.26f + 0.4f * LambdaBar : 1.26f + 0.2f * LambdaBar;
                if (p.shape == "B" && p.B1 == p.H) k *= 0.9f;
                f1 = std::min(k * root, 75.0f);
                f1 = std::min(f1 * std::sqrt(Ry * A * std::min(PhiY, PhiZ) / std::fabs(N)), 90.0f);
            }
            if (alpha > 0.5f) {
                const float beta = 1.4f * (2 * alpha - 1) * std::fabs(Qz / (p.H * p.S)) / sigma;
                f2 = 4.35f * std::sqrt((2 * alpha - 1) * E /
                                       ((2 - alpha + std::sqrt(alpha * alpha + 4 * beta * beta)) * sigma));
                f2 = std::min(f2, 3.8f * root);
                if (p.shape == "C") f2 *= 0.75f;
            }
            f = alpha <= 0.5f ? f1 : (alpha < 1 ? f1 + (f2 - f1) * (alpha - 0.5f) / 0.5f : f2);
        }
        if (maxHefS != -1 && (f < maxHefS || maxHefS == 0)) {
            maxHefS = f;
            minS = std::max(minS, hw / f);
            if (LocalBuckling && !reduced && p.S < minS) WebReduction = true;
        }
    });
    if (LocalBuckling && reduced) WebReduction = false;
}
