// clsDesign: torsion with shear after the national method.
//
// The torsional moment is shared among the parts that take it (the web and
// the flanges switched on by TwOn, Tf1On, Tf2On) in proportion to their
// torsion constants. Each part is a rectangle b x h (b <= h) with closed
// stirrups at the axis distance aw from its faces: the core bc x hc = (b -
// 2aw) x (h - 2aw) carries the torsion as a thin tube, the shear flow qt =
// Tp/(2·Ak) giving the stirrups and the longitudinal bars with the factor
// 0.9 on the design strengths. A strip of a plate has no closed stirrups:
// its bars take the flow over the lever arm hc alone. A part without a core
// cannot take torsion: it is dropped and the whole moment is shared again
// among the parts left.
//
// Units: T in kN·m, a part's moment Tp in kN·cm, its shear Qp in kN, sides
// in cm, stresses in MPa (kN/cm² x 10), stirrups in cm² per metre and leg,
// bars in cm² in all.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"

#include <algorithm>
#include <cmath>
#include <utility>

void clsDesign::TDesign() {
    ReportingFailures([&] { ShareTorsion(&clsDesign::TorsionPart); });
}

// The sharing both torsion designs use; `design` designs one part.
void clsDesign::ShareTorsion(TorsionPartDesign design) {
    Tauw = Tauf1 = Tauf2 = 0;
    // A flange in the tension zone takes no torsion.
    if (M > 0 && H - Hf1 > X && X != 0) Tf1On = false;
    if (M < 0 && H - Hf2 > X && X != 0) Tf2On = false;
    if (!TwOn && !Tf1On && !Tf2On) TwOn = true;

    struct Part {
        double constant; // torsion constant, cm⁴; 0 once dropped
        float b, h;
        double Qp;
        bool plate;
        float *stirrups, *bars, *tau;
    };
    // Designed in this order; the web's failure is the one kept.
    Part parts[] = {
        {Tf1On ? TorsionConstant(Bf1, Hf1) : 0, Bf1, Hf1, 0, Plate, &Asf1, &Astotf1, &Tauf1},
        {Tf2On ? TorsionConstant(Bf2, Hf2) : 0, Bf2, Hf2, 0, Plate, &Asf2, &Astotf2, &Tauf2},
        {TwOn ? TorsionConstant(B, H) : 0, B, H, std::fabs(Q), Plate && Hf1 == 0 && Hf2 == 0,
         &Aswt, &Astotw, &Tauw},
    };
    for (;;) {
        double shared = 0;
        int left = 0;
        for (const Part& part : parts)
            if (part.constant > 0) {
                shared += part.constant;
                ++left;
            }
        if (left == 0) {
            Aswt = Asf1 = Asf2 = 0;
            Astotw = Astotf1 = Astotf2 = 0;
            ErrorNumber = 11;
            return;
        }
        MaxQT = MinQT = 0;
        const double perConstant = std::fabs(T) * 100 / shared;
        bool dropped = false;
        for (Part& part : parts)
            if (!(this->*design)(perConstant * part.constant, part.Qp, part.b, part.h, part.plate,
                                 *part.stirrups, *part.bars, *part.tau)) {
                part.constant = 0;
                dropped = true;
            }
        if (!dropped) return;
    }
}

// One part of moment Tp and shear Qp: its stirrups, its bars in all and its
// shear stress; raises MaxQT and MinQT. False when the part has no room for
// the reinforcement that takes torsion (it is then to be dropped).
bool clsDesign::TorsionPart(double Tp, double Qp, double b, double h, bool plate, float& stirrups,
                            float& bars, float& tau) {
    stirrups = bars = 0;
    if (Tp == 0) return true;
    if (b > h) std::swap(b, h);
    const double bc = b - 2 * aw, hc = h - 2 * aw; // the core inside the stirrups
    const double Ak = bc * hc;
    const double Aq = (h - aw) * b; // the area that takes the shear
    const double tauMin = 0.6 * Rbt;
    const double tauMax = std::min(0.3 * Rb, 5.1);
    const double Wt = b * b * h * 1.6 / (3 + 2.6 / (h / b + 0.45));
    tau = static_cast<float>(10 * (std::fabs(Qp) / Aq + 1.2 * Tp / Wt));
    MaxQT = std::max<double>(MaxQT, tau / tauMax);
    MinQT = std::max<double>(MinQT, tau / tauMin);
    const bool core = bc > 0 && hc > 0;
    if (tau > tauMax || !core) ErrorNumber = 10;
    // A plate's bars need only the lever arm hc.
    if (plate ? hc <= 0 : !core) return false;
    if (tau < tauMin) {
        ErrorNumber = 9; // the concrete alone carries it
        return true;
    }
    if (plate) {
        const double qt = Tp / (hc * b);
        bars = qt * 2 * b / (0.09 * Rs);
    } else {
        const double qt = Tp / (2 * Ak);
        stirrups = qt * 100 / (0.09 * Rsw);
        bars = qt * 2 * (bc + hc) / (0.09 * Rs);
    }
    return true;
}
