// clsDesign: torsion with shear after EN 1992-1-1 (6.3).
//
// The moment is shared among the parts as in the national design
// (clsDesignTorsion.cpp). Each part b x h (b <= h) is a thin-walled closed
// section of wall tef = A/u (at most b/2, at least twice the axis distance
// aw of its stirrups) around the area Ak = (b - tef)·(h - tef) enclosed by
// the centre line of the wall. It resists
//   TRd,max = 2·nu·alpha_cw·fcd·Ak·tef·sin theta·cos theta  (struts crushing),
//   TRd,c   = 2·Ak·tef·fctd                                 (no cracking),
// and with the shear of the part the interactions TEd/TRd,max + VEd/VRd,max
// <= 1 and TEd/TRd,c + VEd/VRd,c <= 1 (concrete alone) are checked. The shear
// flow qt = TEd/(2·Ak) gives the closed stirrups qt·tan theta/fywd and the
// longitudinal bars qt·uk·cot theta/fyd along the perimeter uk = 2·(b + h -
// 2·tef) of the centre line. A strip of a plate has no closed stirrups: its
// bars take the flow over the whole enclosed area.
//
// Units: a part's moment Tp in kN·cm, its shear Qp in kN, sides in cm,
// strengths and stresses in MPa (x 0.1 for kN/cm²), stirrups in cm² per
// metre and leg, bars in cm² in all; Tita, theta, in radians.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"
#include "model/ErrorMessageText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979;

// numerator/denominator, a reported failure when the denominator is 0.
double Ratio(double numerator, double denominator) {
    if (denominator == 0) quarnel::RaiseError(quarnel::ErrorNumber::DivisionByZero);
    return numerator / denominator;
}

} // namespace

void clsDesign::TDesign_EC() {
    ReportingFailures([&] { ShareTorsion(&clsDesign::TorsionPartEC); });
}

// Never drops a part: a part without an enclosed area is reported with
// ErrorNumber 8 and designed with nothing.
bool clsDesign::TorsionPartEC(double Tp, double Qp, double b, double h, bool plate, float& stirrups,
                              float& bars, float& tau) {
    stirrups = bars = 0;
    if (Tp == 0) return true;
    if (b > h) std::swap(b, h);
    const double tef = std::max(std::min(b * h / (2 * b + 2 * h), b / 2), 2.0 * aw);
    const double Ak = (h - tef) * (b - tef);
    // A wall thicker than the part leaves no enclosed area (Ak <= 0).
    if (Ak <= 0) {
        ErrorNumber = 8;
        return true;
    }
    if (Q == 0) Tita = kPi / 4;
    const double cotTheta = Cotangent(Tita);
    const double TRdmax =
        std::sin(2 * Tita) * StrutStrengthFactor() * StrutCompressionFactor() * Rb / 10 * Ak * tef;
    const double TRdc = 2 * Ak * tef * Rbt / 10;
    const double v = Ratio(Qp, Qmax) + Ratio(Tp, TRdmax);
    const double w = Ratio(Qp, Qbmin) + Ratio(Tp, TRdc);
    if (v > 1) ErrorNumber = 10;
    if (w <= 1) {
        ErrorNumber = 9; // the concrete alone carries it
        tau = 0;
    } else {
        double qt; // shear flow, kN/cm
        if (plate) {
            qt = Tp / Ak;
            bars = cotTheta * 2 * b * qt / (Rs / 10);
        } else {
            qt = Tp / (2 * Ak);
            stirrups = qt * 100 / (cotTheta * Rsw / 10);
            bars = cotTheta * 2 * (b + h - 2 * tef) * qt / (Rs / 10);
        }
        tau = qt / tef * 10;
    }
    MaxQT = std::max<double>(MaxQT, v);
    MinQT = std::max<double>(MinQT, w);
    return true;
}
