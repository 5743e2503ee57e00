#include "solvers/common/FixedEndForces.h"

#include "solvers/common/SolverStop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quarnel::solvers {

namespace {

// The fixed-end formulas of a bar of length l with the load at a, b = l - a.
LocalEndValues BarFormulas(EndRelease type, double l, double a, double na, double t, double mc) {
    const double b = l - a;
    LocalEndValues v;
    v.ni = -na * b / l;
    v.nj = -na * a / l;
    switch (type) {
    case EndRelease::BothHinged:
        v.vi = t * b / l - mc / l;
        v.vj = t * a / l + mc / l;
        break;
    case EndRelease::HingeAtJ: {
        const double l2 = l * l, l3 = l2 * l;
        v.vi = t * b * (3 * l2 - b * b) / (2 * l3) - 3 * mc * (l2 - b * b) / (2 * l3);
        v.vj = t - v.vi;
        v.mi = -t * a * b * (l + b) / (2 * l2) + mc * (l2 - 3 * b * b) / (2 * l2);
        break;
    }
    case EndRelease::BothFixed: {
        const double l2 = l * l, l3 = l2 * l;
        v.vi = t * b * b * (3 * a + b) / l3 - 6 * mc * a * b / l3;
        v.vj = t * a * a * (a + 3 * b) / l3 + 6 * mc * a * b / l3;
        v.mi = -t * a * b * b / l2 + mc * b * (2 * a - b) / l2;
        v.mj = t * a * a * b / l2 + mc * a * (2 * b - a) / l2;
        break;
    }
    }
    return v;
}

LocalEndValues& operator+=(LocalEndValues& sum, const LocalEndValues& v) {
    sum.ni += v.ni;
    sum.nj += v.nj;
    sum.vi += v.vi;
    sum.vj += v.vj;
    sum.mi += v.mi;
    sum.mj += v.mj;
    return sum;
}

LocalEndValues Scaled(const LocalEndValues& v, double f) {
    return {v.ni * f, v.nj * f, v.vi * f, v.vj * f, v.mi * f, v.mj * f};
}

LoadSpan SpanOf(const ElementRecord& element) {
    return {element.flexible, std::max(0.0, -element.zone.li), std::max(0.0, -element.zone.lj)};
}

// Local values at the flexible ends to global values at the joints.
EndForces ToGlobal(const ElementRecord& el, bool frame, const LocalEndValues& v) {
    const double c = el.c, s = el.s;
    const Eccentricities& e = el.ecc;
    EndForces f{};
    if (frame) {
        f = {c * v.ni - s * v.vi, s * v.ni + c * v.vi, v.mi,
             c * v.nj - s * v.vj, s * v.nj + c * v.vj, v.mj};
        f[2] += e.eyi * f[0] - e.exi * f[1];
        f[5] += e.eyj * f[3] - e.exj * f[4];
    } else {
        f = {c * v.ni - s * v.mi, s * v.ni + c * v.mi, v.vi,
             c * v.nj - s * v.mj, s * v.nj + c * v.mj, v.vj};
        f[0] += e.eyi * f[2];
        f[1] -= e.exi * f[2];
        f[3] += e.eyj * f[5];
        f[4] -= e.exj * f[5];
    }
    return f;
}

void AddToSystem(const ElementRecord& el, int e, const EndForces& f, std::vector<double>& rhs,
                 std::vector<EndForces>& fixedEnd) {
    for (int d = 0; d < 3; ++d) {
        rhs[3 * (el.jointI - 1) + d] += f[d];
        rhs[3 * (el.jointJ - 1) + d] += f[d + 3];
    }
    EndForces& slot = fixedEnd[e - 1];
    for (int k = 0; k < 6; ++k)
        slot[k] += f[k];
}

} // namespace

LocalEndValues ConcentratedLocal(EndRelease type, const LoadSpan& span, double x, double na,
                                 double t, double mc) {
    const double l = span.length;
    LocalEndValues v;
    if (x < 0 && x >= -span.armI) { // on the rigid part before the flexible one
        v.ni = -na;
        v.vi = t;
        v.mi = -mc - x * t;
        return v;
    }
    if (x > l && x <= l + span.armJ) { // on the rigid part after it
        v.nj = -na;
        v.vj = t;
        v.mj = -mc - (x - l) * t;
        return v;
    }
    return BarFormulas(type, l, x, na, t, mc);
}

LocalEndValues DistributedLocal(EndRelease type, const LoadSpan& span, double x0, double x1,
                                double na0, double t0, double na1, double t1) {
    // The concentrated values are polynomials of degree 3 at most between
    // these points, the intensity is linear: three Gauss points per piece
    // integrate them exactly.
    std::vector<double> cuts = {x0};
    for (double p : {-span.armI, 0.0, span.length, span.length + span.armJ})
        if (p > x0 && p < x1) cuts.push_back(p);
    cuts.push_back(x1);
    std::sort(cuts.begin(), cuts.end());
    static const double kNode[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    static const double kWeight[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    LocalEndValues sum;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double mid = (cuts[k] + cuts[k + 1]) / 2, half = (cuts[k + 1] - cuts[k]) / 2;
        for (int g = 0; g < 3; ++g) {
            const double x = mid + half * kNode[g];
            const double r = (x - x0) / (x1 - x0);
            const double na = na0 + (na1 - na0) * r, t = t0 + (t1 - t0) * r;
            sum += Scaled(ConcentratedLocal(type, span, x, na, t, 0.0), kWeight[g] * half);
        }
    }
    return sum;
}

EndForces ConcentratedFixedEnd(const ElementRecord& el, bool frame, const std::array<double, 3>& p,
                               double at) {
    const double c = el.c, s = el.s;
    double na, t, mc;
    if (frame) {
        na = c * p[0] - s * p[1];
        t = s * p[0] + c * p[1];
        mc = p[2];
    } else {
        na = c * p[0] + s * p[1];
        t = p[2];
        mc = -s * p[0] + c * p[1];
    }
    const LocalEndValues v = ConcentratedLocal(el.type, SpanOf(el), at + el.zone.li, na, t, mc);
    return ToGlobal(el, frame, v);
}

EndForces DistributedFixedEnd(const ElementRecord& el, bool frame, int kind, double q1, double q2,
                              double start, double length) {
    if (start > el.z) return {};
    const double loaded = length == 0 || start + length > el.z ? el.z - start : length;
    if (!(loaded > 0)) return {};
    // Components (along the axis, across it) of a unit intensity.
    double ua, ut;
    if (frame) {
        ua = kind == 1 ? el.c : -el.s;
        ut = kind == 1 ? el.s : el.c;
    } else {
        ua = kind == 1 ? 1.0 : 0.0;
        ut = kind == 1 ? 0.0 : 1.0;
    }
    const double x0 = start + el.zone.li;
    const LocalEndValues v =
        DistributedLocal(el.type, SpanOf(el), x0, x0 + loaded, ua * q1, ut * q1, ua * q2, ut * q2);
    return ToGlobal(el, frame, v);
}

EndForces TemperatureFixedEnd(const ElementRecord& el, bool frame, double top, double bottom,
                              int number) {
    const SolverSection& sec = el.section;
    double m = 0;
    if (bottom != top) {
        if (sec.height == 0)
            throw SolverStop("***** Елемент " + std::to_string(number) +
                             ": температурна разлика при сечение с височина 0!");
        m = el.e * sec.inertia * el.alpha * (bottom - top) / sec.height;
    }
    LocalEndValues v;
    if (frame) {
        const double n = el.e * sec.area * el.alpha * (top + bottom) / 2;
        v.ni = n;
        v.nj = -n;
    }
    switch (el.type) {
    case EndRelease::BothHinged:
        break;
    case EndRelease::HingeAtJ:
        v.mi = -1.5 * m;
        v.vi = 1.5 * m / el.flexible;
        v.vj = -v.vi;
        break;
    case EndRelease::BothFixed:
        v.mi = -m;
        v.mj = m;
        break;
    }
    return ToGlobal(el, frame, v);
}

void AddCaseLoads(const SolverModel& model, const std::vector<ElementRecord>& elements,
                  const LoadCase& loadCase, std::vector<double>& rhs,
                  std::vector<EndForces>& fixedEnd) {
    const bool frame = model.IsFrame();
    auto element = [&](int e) -> const ElementRecord& { return elements.at(e - 1); };
    for (const TemperatureGroup& group : loadCase.temperatures)
        for (int e : group.elements)
            AddToSystem(element(e), e,
                        TemperatureFixedEnd(element(e), frame, group.top, group.bottom, e), rhs,
                        fixedEnd);
    for (const JointLoadGroup& group : loadCase.jointLoads)
        for (int j : group.joints) {
            const int d = 3 * (j - 1);
            rhs[d] -= group.values[0];
            rhs[d + 1] += frame ? group.values[1] : -group.values[1];
            rhs[d + 2] += frame ? -group.values[2] : group.values[2];
        }
    for (int kind = 1; kind <= 2; ++kind)
        for (const DistributedLoadGroup& g : loadCase.distributed[kind - 1])
            for (int e : g.elements)
                AddToSystem(
                    element(e), e,
                    DistributedFixedEnd(element(e), frame, kind, g.q1, g.q2, g.start, g.length),
                    rhs, fixedEnd);
    for (const ConcentratedLoadGroup& g : loadCase.concentrated)
        for (int e : g.elements)
            AddToSystem(element(e), e, ConcentratedFixedEnd(element(e), frame, g.values, g.at), rhs,
                        fixedEnd);
}

} // namespace quarnel::solvers
