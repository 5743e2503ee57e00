// clsDesign: stirrups for shear after the national method.
//
// The concrete carries Qb = Mb/c over the projection c of the inclined
// crack, Mb = 1.5·kn·Rbt·B·d² being the moment the concrete of the web takes
// across the crack (kn, the factor of the axial force, lowers it in tension
// and raises it in compression); vertical stirrups carry the rest, qsw =
// (Q - Qb)/c per unit length. The compressed strut between the cracks limits
// the shear to Qmax = 0.3·phiW1·phiB1·Rb·B·d whatever the stirrups.
//
// Units and signs as in clsDesign.h: Q in kN (its sign does not matter),
// qsw in kN/cm, Mb in kN·cm, Rbt·B·d taken in kN (x 0.1), Asw in cm² per
// metre and leg.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"

#include <algorithm>
#include <cmath>

void clsDesign::QDesign() {
    ReportingFailures([&] {
        const double Qa = std::fabs(Q);
        Asw = 0;
        Muw = 0;
        if (nw == 0) nw = 2;
        const double phiB1 = 1 - 0.01 * Rb;
        const double d = EffectiveDepth;
        const double concreteShear = 0.1 * Rbt * WebEffectiveArea; // Rbt·B·d, kN
        const double kn = AxialForceFactor(concreteShear);
        Qbmin = 0.6 * kn * concreteShear;
        const double Mb = 1.5 * kn * concreteShear * d;
        if (Qa < Qbmin)
            ErrorNumber = 7; // the concrete alone carries it
        else
            Asw = ShearStirrups(Qa, Mb);
        // The strut limit, raised by the stirrups that hold the web together.
        const double phiW1 = std::min<double>(1.3, 1 + 5 * (Esw / Eb) * nw * Asw / (B * 100));
        Qmax = 0.3 * phiW1 * phiB1 * 0.1 * Rb * WebEffectiveArea;
        if (Qa > Qmax) ErrorNumber = 5;
        Muw = nw * Asw / B;
        s_max = Qa > 0 ? 0.75 * Mb / Qa : 50;
    });
}

// kn: tension N > 0 lowers the concrete's share down to 0.2, compression
// raises it up to 1.5; concreteShear = Rbt·B·d in kN.
double clsDesign::AxialForceFactor(double concreteShear) const {
    if (N > 0) return std::max(0.2, 1 - 0.2 * N / concreteShear);
    return std::min(1.5, 1 - 0.1 * N / concreteShear);
}

// The stirrups, cm² per metre and leg, for the shear Qa (kN) above the
// concrete's least share; Mb in kN·cm.
double clsDesign::ShearStirrups(double Qa, double Mb) const {
    const double d = EffectiveDepth;
    // The projection of the crack: the one of least resistance 2·Mb/Qa, no
    // longer than the caller's limit c, within d ... 2.25·d.
    double projection = 2 * Mb / Qa;
    if (c > 0 && projection > c) projection = c;
    if (projection < d) projection = d;
    if (projection > 2.25 * d) projection = 2.25 * d;
    const double Qb = std::max(Mb / projection, static_cast<double>(Qbmin));
    const double qsw = std::max((Qa - Qb) / projection, Qbmin / (2 * d));
    return qsw * 100 / (nw * 0.8 * 0.1 * Rsw);
}
