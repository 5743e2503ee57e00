// clsSteel: a member compressed and bent about y — its buckling out of the
// plane of bending and its compression with bending about both axes, through
// the out-of-plane coefficient c of the relative eccentricity
// mx = |My|·A/(|N|·Wc), the flanges, the slenderness about z and φb.
#include "design/engines/clsSteel.h"

#include "model/Functions.h"
#include "sections/clsSection.h"

#include <algorithm>
#include <cmath>

float clsSteel::CoefficientC() {
    float c = 0;
    Checked([&] {
        const clsSection& sec = Sec();
        const Plates p = PlatesOf(sec);
        const float A = static_cast<float>(sec.A()), Iz = static_cast<float>(sec.Iz());
        const float mx = std::fabs(My) * A / (std::fabs(N) * Wc);
        const float flange1 = p.T1 * p.B1, flange2 = p.T2 * p.b2;
        // Section kind: 1 the larger flange compressed (or equal flanges),
        // 2 the smaller one, 3 closed.
        int kind = 0;
        if (p.shape == "P" || p.shape == "B") kind = 3;
        else if (p.shape == "I" && flange1 <= flange2) kind = 1;
        else kind = (flange1 == flange2) == (My > 0) ? 1 : 2;
        float I1 = std::pow(p.B1, 3) * p.T1 / 12, I2 = std::pow(p.b2, 3) * p.T2 / 12;
        if (I2 > I1) quarnel::Functions::Swap(I1, I2);
        if (I1 + I2 == 0) return;
        const float lambda = LefZ / std::sqrt(Iz / A);
        const float lambdaC = mx < 10 ? static_cast<float>(3.14 * std::sqrt(E / Ry)) : 0.0f;
        float beta = 1;
        if (mx < 10 && lambda > lambdaC) {
            beta = std::sqrt(PhiOf(3.14f) / PhiZ);
            if (kind == 2) beta = 0.5f * I1 > I2 ? 1.0f : 1 - (2 * I2 / I1 - 1) * (1 - beta);
        }
        const auto alphaOf = [&](double open1, double open2, double closed) {
            return kind == 1 ? open1 : (kind == 2 ? open2 : closed);
        };
        const auto slender = [&](float m) { return PhiB == 0 ? 1.0 : 1 / (1 + m * PhiZ / PhiB); };
        double value = 0;
        if (mx <= 1) {
            value = beta / (1 + alphaOf(0.7, 1 - I2 / I1, 0.6) * mx);
        } else if (mx <= 5) {
            value = beta / (1 + alphaOf(0.65 + 0.05 * mx, 1 - (0.35 - 0.05 * mx) * I2 / I1, 0.55 + 0.05 * mx) * mx);
        } else if (mx >= 10) {
            value = slender(mx);
        } else {
            const double c5 = beta / (1 + 5 * alphaOf(0.9, 1 - 0.1 * I2 / I1, 0.8));
            value = c5 * (2 - 0.2 * mx) + slender(10) * (0.2 * mx - 1);
        }
        c = static_cast<float>(value);
        if (lambda >= lambdaC) {
            const float cmax = CoefficientCmax(sec, p, kind, I1, I2, lambda);
            if (cmax != 0 && cmax < c) c = cmax;
        }
    });
    return c;
}

// The upper bound of c: 1 for a closed section, the bending-torsional value
// for a channel, tee or I, none (0) for the others. I1 and I2 are the lateral
// moments of inertia of the larger and the smaller flange, λ the slenderness
// about z.
float clsSteel::CoefficientCmax(const clsSection& sec, const Plates& p, int kind, float I1, float I2,
                                float lambda) const {
    if (p.shape == "P" || p.shape == "B") return 1;
    if (p.shape != "C" && p.shape != "T" && p.shape != "I") return 0;
    const double A = sec.A(), Iy = sec.Iy(), Iz = sec.Iz();
    double e = N >= 0 ? 0.0 : std::fabs(My / N);
    if (kind == 2) e = -e;
    const double h = p.H - (p.T1 + p.T2) / 2;
    double mu = 0.156 * sec.It() * lambda * lambda / (A * h * h);
    double rho = (Iz + Iy) / (A * h * h);
    double alphaY = 0, f = 1;
    if (p.B1 == p.b2 && p.T1 == p.T2) {
        mu += 2;
    } else {
        mu += 8.0 * I1 * I2 / (Iz * Iz);
        const double q = sec.Cz() - p.T1 / 2;
        const double h1 = std::min(q, h - q), h2 = std::max(q, h - q);
        alphaY = (h1 * I1 - h2 * I2) / (h * Iy);
        rho += alphaY * alphaY;
        const double S = std::max(p.B1, p.b2) / h, V = I1 / (I1 + I2);
        f = 1 + 2 * e * (2 * V - 1) * (0.47 + 0.035 * S * (S + 1 - 0.072 * S * S)) / (rho * h);
    }
    const double delta = 4 * f * rho / mu;
    const double eh = alphaY - e / h;
    return static_cast<float>(2 / (1 + delta + std::sqrt((1 - delta) * (1 - delta) + 16 / mu * eh * eh)));
}

void clsSteel::ComprBendYBuckZ() {
    Checked([&] {
        if (N >= 0 || My == 0) {
            CValue = 1;
            SigNMyCz = 0;
            return;
        }
        CValue = CoefficientC();
        const clsSection& sec = Sec();
        const std::string shape = sec.Shape();
        if (CValue < 0.0001f || sec.Iz() > sec.Iy() || shape == "C" || shape == "L") {
            SigNMyCz = 0;
            return;
        }
        SigNMyCz = std::fabs(N) / (CValue * PhiZ * static_cast<float>(sec.A()));
    });
}

void clsSteel::ComprBendYZ() {
    Checked([&] {
        const std::string shape = Sec().Shape();
        if (!(N < 0 && My != 0 && Mz != 0 && shape != "O" && shape != "P")) {
            PhiEXY = 1;
            SigNMyMz = 0;
            return;
        }
        CValue = CoefficientC();
        PhiEXY = static_cast<float>(PhiEZ * (0.6 * std::cbrt(CValue) + 0.4 * std::pow(CValue, 0.25)));
        if (shape == "C" || shape == "L") PhiEXY = static_cast<float>(PhiEXY * 1.25);
        const float area = PhiEXY * static_cast<float>(Sec().A());
        SigNMyMz = area != 0 ? std::fabs(N) / area : 0;
    });
}
