// clsDesign: stirrups for shear after EN 1992-1-1, by the variable strut
// inclination (6.2).
//
// The member without shear reinforcement resists
//   VRd,c = (CRd,c·k·(100·rho_l·fck)^(1/3) + 0.15·sigma_cp)·b·d,
// at least (vmin + 0.15·sigma_cp)·b·d, with CRd,c = 0.18/gamma_c, k = 1 +
// sqrt(200/d [mm]) <= 2, rho_l = As_s/(b·d) <= 0.02, vmin =
// 0.035·k^1.5·sqrt(fck). Once reinforced, the stirrups carry the whole shear,
//   VRd,s = Asw/s·z·fywd·(cot theta + cot alpha)·sin alpha, z = 0.9·d,
// and the struts crush at
//   VRd,max = alpha_cw·b·z·nu_1·fcd·(cot theta + cot alpha)/(1 + cot² theta).
// The truss adds the tension force dFtd = 0.5·VEd·(cot theta - cot alpha) to
// the longitudinal bars As_s.
//
// Units and signs as in clsDesign.h: forces kN, lengths cm, strengths MPa
// (x 0.1 for kN/cm²), angles radians; Q in kN (its sign does not matter),
// N > 0 tension; Asw in cm² per metre and leg, ratios in percent.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFlattestStrut = 0.380506377112365; // cot theta = 2.5
constexpr double kSteepestStrut = 0.785398163397448; // cot theta = 1
// A raised As_s changes the strut angle the next pass takes from the bars,
// which can ask for the same area again and again by a rounding: the pass is
// repeated at most this often.
constexpr int kMostRepeats = 2;

} // namespace

void clsDesign::QDesign_EC() {
    ReportingFailures([&] { DesignShearEC(); });
}

// sigma_cp = -N/A, at most 0.2·fcd; MPa.
double clsDesign::ConcreteCompression() const {
    return std::min<double>(-N / SectionArea * 10, 0.2 * Rb);
}

// alpha_cw of the compression chord, from sigma_cp/fcd.
double clsDesign::StrutCompressionFactor() const {
    const double r = ConcreteCompression() / Rb;
    if (r <= 0) return 1;
    if (r <= 0.25) return 1 + r;
    if (r <= 0.5) return 1.25;
    return 2.5 * (1 - r);
}

// nu_1 = 0.6·(1 - fck/250): the strength of concrete cracked in shear.
double clsDesign::StrutStrengthFactor() const {
    return 0.6 * (1 - Rbn / 250);
}

// The strut angle theta whose cotangent x solves a·x² + b·x + c = 0 within
// 1 ... 2.5, the smaller root tried first; 0 when no root lies there. (For
// VEd·(1 + x²) = V0·(x + cot alpha) with alpha <= 90° the product of the
// roots is below 1, so the root found is the flatter one.) The roots are
// taken in the form that loses no digits when b² is much larger than 4·a·c.
double clsDesign::StrutCotangent(double a, double b, double c) {
    const double discriminant = b * b - 4 * a * c;
    if (a == 0 || discriminant < 0) return 0;
    const double q = -0.5 * (b + (b < 0 ? -1 : 1) * std::sqrt(discriminant));
    double x1 = c / q, x2 = q / a;
    if (x1 > x2) std::swap(x1, x2);
    if (x1 >= 1 && x1 <= 2.5) return std::atan(1 / x1);
    if (x2 >= 1 && x2 <= 2.5) return std::atan(1 / x2);
    return 0;
}

double clsDesign::Cotangent(double angle) {
    return 1 / std::tan(angle);
}

void clsDesign::DesignShearEC() {
    const double Qa = std::fabs(Q);
    const bool chooseStrut = Tita == 0;
    Tita = std::clamp(Tita, kFlattestStrut, kSteepestStrut);
    if (alfa == 0) {
        ErrorNumber = 6;
        return;
    }
    if (Qa == 0) return;
    const double d = EffectiveDepth;
    const double sigmaCp = ConcreteCompression();
    const double alphaCw = StrutCompressionFactor();
    const double nu1 = StrutStrengthFactor();
    const double CRdc = 0.18 / (Rbn / Rb); // gamma_c = fck/fcd
    const double sinAlpha = std::sin(alfa);
    const double cotAlpha = Cotangent(alfa);
    const double z = 0.9 * d;
    const double k = std::min(1 + std::sqrt(20 / d), 2.0);
    const double vMin = 0.035 * std::pow(k, 1.5) * std::sqrt(Rbn);
    for (int pass = 0;; ++pass) {
        Asw = 0;
        Muw = 0;
        const double rhoL = std::min(As_s / (B * d), 0.02);
        const double VRdc = std::max(CRdc * k * std::pow(100 * rhoL * Rbn, 0.3333) + 0.15 * sigmaCp,
                                     vMin + 0.15 * sigmaCp) *
                            B * d / 10;
        // VRd,max = V0·(cot theta + cot alpha)/(1 + cot² theta).
        const double V0 = alphaCw * B * z * nu1 * Rb / 10;
        if (chooseStrut) {
            // The flattest strut at which VRd,max = VEd; when the struts hold
            // at any angle, the angle the bars As_s can anchor.
            Tita = StrutCotangent(Qa, -V0, Qa - cotAlpha * V0);
            if (Tita == 0)
                Tita = std::clamp(std::atan(1 / (cotAlpha + Rs * As_s / (5 * Qa))), kFlattestStrut,
                                  kSteepestStrut);
        }
        const double cotTheta = Cotangent(Tita);
        const double VRdmax = V0 * (cotTheta + cotAlpha) / (1 + cotTheta * cotTheta);
        if (Qa > VRdmax) ErrorNumber = 5;
        if (nw == 0) quarnel::RaiseError(quarnel::ErrorNumber::DivisionByZero);
        // rho_w,min = 0.08·sqrt(fck)/fyk.
        Muw_min = 8 * std::sqrt(Rbn) / Rswn;
        const double AswMin = Muw_min * B * sinAlpha / nw;
        if (VRdc > Qa) {
            ErrorNumber = 7; // the concrete alone carries it
            Asw = AswMin;
        } else {
            Asw = std::max(Qa / (z * (cotTheta + cotAlpha) * sinAlpha) * 100 / (Rsw * nw / 10), AswMin);
        }
        Muw = Asw * nw / (B * sinAlpha);
        Muw_max = sinAlpha * (0.5 * alphaCw * nu1 * Rb / Rsw) / (1 - std::cos(alfa)) * 100;
        const double needed = 0.5 * Qa * (cotTheta - cotAlpha) * 10 / Rs; // dFtd/fyd, cm²
        if (needed > As_s) {
            As_s = static_cast<float>(needed);
            ErrorNumber = 11;
            ErrorTexts[11] = " Необходима надлъжна армировка Aslн = " + quarnel::Functions::FormatDot(As_s, "0.0") +
                             " cm2 > Asl";
            if (pass < kMostRepeats) continue;
        }
        s_max = 0.75 * d * (1 + cotAlpha);
        Qbmin = VRdc;
        Qmax = VRdmax;
        return;
    }
}
