// clsSteel: flexural buckling of a compressed member and its in-plane
// eccentric compression — the buckling coefficient φ of the reduced
// slenderness λ̄ = λ·√(Ry/E), the coefficient φe of "fie.txt" by λ̄ and the
// reduced eccentricity mef = η·m, and the shape coefficient η.
//
// Each check writes |N| over its coefficient and the area, MPa; N < 0 is
// compression, and a member not compressed gets coefficients of 1 and
// stresses of 0.
#include "design/engines/clsSteel.h"

#include "sections/clsSection.h"

#include <algorithm>
#include <cmath>

namespace {

// The range of the relative eccentricity m that the φe table covers; beyond
// it the member is a beam.
constexpr float kLeastEccentricity = 0.1f;
constexpr float kLargestEccentricity = 20.0f;

bool Tabulated(float m) {
    return !(m < kLeastEccentricity || m > kLargestEccentricity);
}

// The type code of η for the shapes whose coefficient does not hang on the
// plates: 1 a solid rectangle, 4 a round section or a box of walls at least
// H/4 thick; 0 for the others.
uint8_t CompactType(const std::string& shape, float S, float H) {
    if (shape == "R") return 1;
    if (shape == "P" || shape == "O" || (shape == "B" && S >= H / 4)) return 4;
    return 0;
}

} // namespace

float clsSteel::PhiOf(float lambdaBar) {
    float phi = 0;
    Checked([&] {
        const float r = Ry / E;
        const double l = lambdaBar;
        if (lambdaBar <= 2.5f) phi = static_cast<float>(1 - (0.073 - 5.53 * r) * std::pow(l, 1.5));
        else if (lambdaBar <= 4.5f)
            phi = static_cast<float>(1.47 - 13 * r - (0.371 - 27.3 * r) * l + (0.0275 - 5.53 * r) * l * l);
        else phi = static_cast<float>(332 / (l * l * (52 - l)));
    });
    return phi;
}

float clsSteel::PhiE(float lambdaBar, float mef) {
    return TableLookup(lambdaBar, mef, TableFolder + "/fie.txt") / 1000;
}

void clsSteel::Compression() {
    Checked([&] {
        const clsSection& sec = Sec();
        const std::string shape = sec.Shape();
        const float A = static_cast<float>(sec.A()), Iy = static_cast<float>(sec.Iy()),
                    Iz = static_cast<float>(sec.Iz());
        const float s = std::sqrt(Ry / E);
        LambdaBar = 0;
        if (shape == "L") {
            // An angle free to buckle about its minor principal axis.
            const float longest = std::max(LefY, LefZ);
            if (longest / L > 0.9f) LambdaBar = longest / std::sqrt(static_cast<float>(sec.I2()) / A) * s;
        }
        const float lambdaY = LefY / std::sqrt(Iy / A), lambdaZ = LefZ / std::sqrt(Iz / A);
        const float limit = N > 0 ? 400.0f : 200.0f;
        bool tooSlender = false;
        if (lambdaY > limit) {
            ErrMessage = "Стройност lambda y > " + NumberText(limit);
            tooSlender = true;
        }
        if (lambdaZ > limit) {
            ErrMessage = "Стройност lambda z > " + NumberText(limit);
            tooSlender = true;
        }
        if (tooSlender) {
            IsError = true;
            return;
        }
        LambdaBarY = s * lambdaY;
        LambdaBarZ = s * lambdaZ;
        if (LambdaBar == 0) LambdaBar = std::max(LambdaBarY, LambdaBarZ);
        if (N >= 0) {
            PhiY = PhiZ = PhiMin = 1;
            SigN = 0;
            return;
        }
        PhiY = PhiOf(LambdaBarY);
        PhiZ = PhiOf(LambdaBarZ);
        PhiMin = PhiOf(LambdaBar);
        const float c = shape == "C" ? ChannelFactor(sec, lambdaY) : 1.0f;
        SigN = PhiMin > 0 ? std::fabs(N) / (c * PhiMin * A) : 0;
    });
}

// The factor c of a channel that may buckle in a bending-torsional form,
// from its slenderness λy about y; 1 when the flexural form governs.
float clsSteel::ChannelFactor(const clsSection& sec, float lambdaY) const {
    if (!(3 * LambdaBarY > LambdaBarZ && LefB > LefY)) return 1;
    const double A = sec.A(), B1 = sec.B1(), n = sec.H() / B1;
    const double alpha = 4 * (n + 3) / ((n + 2) * (n + 6));
    const double rho = ((sec.Iz() + sec.Iy()) / A) / (B1 * B1) + alpha * alpha;
    const double omega = (2 * n + 39) / ((n + 6) * (n + 6));
    const double mu = 0.156 * lambdaY * lambdaY * sec.It() / A / (B1 * B1) + 8 * omega;
    const double delta = 4 * rho / mu;
    const double denominator = 1 + delta + std::sqrt((1 - delta) * (1 - delta) + 16 * alpha * alpha / mu);
    return denominator > 0 ? static_cast<float>(2 / denominator) : 1.0f;
}

// φe of the plane of My, with the relative eccentricity m = |My|·A/(|N|·Wc).
float clsSteel::PhiEY() {
    float phi = 0;
    Checked([&] {
        const clsSection& sec = Sec();
        const Plates p = PlatesOf(sec);
        const float A = static_cast<float>(sec.A()), Iy = static_cast<float>(sec.Iy());
        const float lambdaBar = LefY * std::sqrt(A / Iy) * std::sqrt(Ry / E);
        const float m = std::fabs(My) * A / (std::fabs(N) * Wc);
        if (!Tabulated(m)) return;
        const float flange1 = p.T1 * p.B1, flange2 = p.T2 * p.b2, web = p.S * p.H;
        uint8_t type = CompactType(p.shape, p.S, p.H);
        float ratio = 0;
        if (type == 0) {
            if ((p.shape == "I" && flange1 == flange2) || p.shape == "B" || p.shape == "C") {
                type = 5;
                ratio = flange1 / web;
            } else if (p.shape == "I") {
                type = 10;
                ratio = std::max(flange1, flange2) / web;
            } else if (p.shape == "T") {
                type = My < 0 ? 9 : 11;
                ratio = flange2 / web;
            } else if (p.shape == "L") {
                type = My < 0 ? 11 : 9;
                ratio = flange1 / web;
            }
        }
        phi = PhiE(lambdaBar, EtaOf(type, ratio, lambdaBar, m) * m);
    });
    return phi;
}

void clsSteel::ComprBendY() {
    Checked([&] {
        if (N >= 0 || My == 0) {
            PhiEYValue = 1;
            SigNMy = 0;
            return;
        }
        PhiEYValue = PhiEY();
        SigNMy = PhiEYValue > 0 ? std::fabs(N) / (PhiEYValue * static_cast<float>(Sec().A())) : 0;
    });
}

// Beyond the tabulated eccentricities SigNMz is 0, yet the biaxial check
// reads PhiEZ: it is then taken at the nearer bound of the table.
void clsSteel::ComprBendZ() {
    Checked([&] {
        if (N >= 0 || Mz == 0) {
            PhiEZ = 1;
            SigNMz = 0;
            return;
        }
        const clsSection& sec = Sec();
        const Plates p = PlatesOf(sec);
        const float A = static_cast<float>(sec.A()), Iz = static_cast<float>(sec.Iz()),
                    cy = static_cast<float>(sec.cy());
        const float W = Mz > 0 ? Iz / (std::max(p.B1, p.b2) - cy) : Iz / cy;
        const float m = std::fabs(Mz) * A / (std::fabs(N) * W);
        const float web = p.S * p.H;
        uint8_t type = CompactType(p.shape, p.S, p.H);
        float ratio = 0;
        if (type == 0) {
            if (p.shape == "B") {
                type = 5;
                ratio = web / (2 * p.B1 * p.T1);
            } else if (p.shape == "T" || p.shape == "I") {
                type = 8;
                ratio = web / (p.T2 * p.b2 + p.T1 * p.B1);
            } else if (p.shape == "C") {
                type = Mz < 0 ? 9 : 11;
                ratio = web / (2 * p.B1 * p.T1);
            } else if (p.shape == "L") {
                type = Mz < 0 ? 9 : 11;
                ratio = web / (p.T1 * p.B1);
            }
        }
        const float held = std::clamp(m, kLeastEccentricity, kLargestEccentricity);
        PhiEZ = PhiE(LambdaBarZ, EtaOf(type, ratio, LambdaBarZ, held) * held);
        SigNMz = Tabulated(m) && PhiEZ > 0 ? std::fabs(N) / (PhiEZ * A) : 0;
    });
}

// η by the type code of the section (the code's table of shape
// coefficients), the plate ratio, λ̄ and m; the bounds λ̄ ≤ 5 and m ≤ 5
// include 5. Types with values per ratio are interpolated in the ratio.
float clsSteel::EtaOf(uint8_t type, float ratio, float lambdaBar, float m) {
    float eta = 0;
    Checked([&] {
        const double l = lambdaBar, e = m;
        const bool stocky = lambdaBar <= 5, smallM = m <= 5;
        const auto perRatio = [&](const std::vector<float>& ratios, std::initializer_list<double> values) {
            std::vector<float> ys;
            for (const double v : values) ys.push_back(static_cast<float>(v));
            return Interpolate(ratio, ratios, ys);
        };
        switch (type) {
        case 1: eta = 1; break;
        case 2: eta = 0.85f; break;
        case 3: eta = stocky ? static_cast<float>(0.75 + 0.02 * l) : 0.85f; break;
        case 4: eta = stocky && smallM ? static_cast<float>(1.35 - 0.05 * e - 0.01 * (5 - e) * l) : 1.1f; break;
        case 5:
            if (!stocky) eta = perRatio({0.25f, 0.5f, 1.0f}, {1.2, 1.25, 1.3});
            else if (!smallM) eta = perRatio({0.25f, 0.5f, 1.0f}, {1.2, 1.25, 1.4 - 0.02 * l});
            else
                eta = perRatio({0.25f, 0.5f, 1.0f}, {1.45 - 0.05 * e - 0.01 * (5 - e) * l,
                                                     1.75 - 0.1 * e - 0.02 * (5 - e) * l,
                                                     1.9 - 0.1 * e - 0.02 * (6 - e) * l});
            break;
        case 8:
            eta = stocky && smallM ? perRatio({0.25f, 0.5f, 1.0f}, {0.75 + 0.05 * e + 0.01 * (5 - e) * l,
                                                                  0.5 + 0.1 * e + 0.02 * (5 - e) * l,
                                                                  0.25 + 0.15 * e + 0.03 * (6 - e) * l})
                                 : 1.0f;
            break;
        case 9:
            eta = stocky && smallM ? perRatio({0.5f, 1.0f}, {1.25 - 0.05 * e - 0.01 * (5 - e) * l,
                                                           1.5 - 0.1 * e - 0.02 * (5 - e) * l})
                                 : 1.0f;
            break;
        case 10:
            if (!smallM) eta = perRatio({0.5f, 1.0f, 2.0f}, {1.4, 1.6, 1.8});
            else if (!stocky) eta = perRatio({0.5f, 1.0f, 2.0f}, {1.4, 1.35 + 0.05 * e, 1.3 + 0.1 * e});
            else eta = perRatio({0.5f, 1.0f, 2.0f}, {1.4, 1.6 - 0.01 * (5 - e) * l, 1.8 - 0.02 * (5 - e) * l});
            break;
        case 11:
            // Beyond m = 5 the ratios 1.5 and 2.0 keep the values of m = 5.
            if (smallM)
                eta = perRatio({0.5f, 1.0f, 1.5f, 2.0f},
                               {1.45 + 0.04 * e, 1.8 + 0.12 * e, 2 + 0.25 * e + 0.1 * l, 3 + 0.25 * e + 0.1 * l});
            else eta = perRatio({0.5f, 1.0f, 1.5f, 2.0f}, {1.65, 2.4, 3.25 + 0.1 * l, 4.25 + 0.1 * l});
            break;
        default: eta = 0;
        }
    });
    return eta;
}
