#include "solvers/common/ElementStiffness.h"

#include "solvers/common/SolverStop.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace quarnel::solvers {

namespace {

// Entry (r, c) with the 1-based numbering of the formulas (K11 .. K66).
struct Entries {
    ElementMatrix& k;
    void set(int r, int c, double v) { k(r - 1, c - 1) = v; }
    void add(int r, int c, double v) { k(r - 1, c - 1) += v; }
};

// The entries shared by the frame matrices of types 2 and 3 for the ends:
// translations with axial stiffness kA and transverse stiffness kv, and the
// axial couplings, which are the same shape at both ends.
void SetFrameTranslations(Entries e, double s, double c, double kA, double kv) {
    const double k11 = kA * c * c + kv * s * s;
    const double k12 = c * s * (kA - kv);
    const double k22 = kA * s * s + kv * c * c;
    e.set(1, 1, k11);
    e.set(4, 4, k11);
    e.set(1, 2, k12);
    e.set(4, 5, k12);
    e.set(2, 2, k22);
    e.set(5, 5, k22);
    e.set(1, 4, -k11);
    e.set(1, 5, -k12);
    e.set(2, 4, -k12);
    e.set(2, 5, -k22);
}

} // namespace

ElementMatrix BarMatrix(double s, double c, double kA) {
    ElementMatrix k;
    SetFrameTranslations(Entries{k}, s, c, kA, 0.0);
    return k;
}

ElementMatrix HingedEndMatrix(bool frame, double s, double c, const BeamStiffness& b) {
    ElementMatrix k;
    Entries e{k};
    const double l = b.l;
    const double kb = 3 * b.a / (1 + 3 * b.phiS);
    if (frame) {
        SetFrameTranslations(e, s, c, b.kA, kb / (l * l));
        e.set(1, 3, s * kb / l);
        e.set(2, 3, -c * kb / l);
        e.set(3, 3, kb);
        e.set(3, 4, -s * kb / l);
        e.set(3, 5, c * kb / l);
        return k;
    }
    const double kt = b.kA;
    e.set(1, 1, s * s * kb + c * c * kt);
    e.set(1, 2, c * s * (kt - kb));
    e.set(2, 2, s * s * kt + c * c * kb);
    e.set(1, 3, s * kb / l);
    e.set(2, 3, -c * kb / l);
    e.set(3, 3, kb / (l * l));
    e.set(4, 4, c * c * kt);
    e.set(4, 5, c * s * kt);
    e.set(5, 5, s * s * kt);
    e.set(6, 6, kb / (l * l));
    e.set(1, 4, -c * c * kt);
    e.set(1, 5, -c * s * kt);
    e.set(2, 4, -c * s * kt);
    e.set(2, 5, -s * s * kt);
    e.set(1, 6, -s * kb / l);
    e.set(2, 6, c * kb / l);
    e.set(3, 6, -kb / (l * l));
    return k;
}

ElementMatrix FixedEndMatrix(bool frame, double s, double c, const BeamStiffness& b) {
    ElementMatrix k;
    Entries e{k};
    const double l = b.l;
    const double bb = b.a / (1 + 12 * b.phiS);
    const double r = 6 * bb / l; // moment per unit transverse displacement
    if (frame) {
        SetFrameTranslations(e, s, c, b.kA, 12 * bb / (l * l));
        e.set(1, 3, r * s);
        e.set(2, 3, -r * c);
        e.set(3, 3, b.a + 3 * bb);
        e.set(6, 6, b.a + 3 * bb);
        e.set(4, 6, -r * s);
        e.set(5, 6, r * c);
        e.set(1, 6, r * s);
        e.set(2, 6, -r * c);
        e.set(3, 4, -r * s);
        e.set(3, 5, r * c);
        e.set(3, 6, 3 * bb - b.a);
        return k;
    }
    const double kr = b.a + 3 * bb;
    const double kt = b.kA;
    const double m = 3 * bb - b.a;
    const double k11 = kr * s * s + kt * c * c;
    const double k12 = c * s * (kt - kr);
    const double k22 = kr * c * c + kt * s * s;
    e.set(1, 1, k11);
    e.set(4, 4, k11);
    e.set(1, 2, k12);
    e.set(4, 5, k12);
    e.set(2, 2, k22);
    e.set(5, 5, k22);
    e.set(1, 3, r * s);
    e.set(2, 3, -r * c);
    e.set(3, 3, 12 * bb / (l * l));
    e.set(6, 6, 12 * bb / (l * l));
    e.set(4, 6, -r * s);
    e.set(5, 6, r * c);
    e.set(1, 4, s * s * m - c * c * kt);
    e.set(1, 5, -c * s * (kt + m));
    e.set(2, 4, -c * s * (kt + m));
    e.set(2, 5, c * c * m - s * s * kt);
    e.set(1, 6, -r * s);
    e.set(2, 6, r * c);
    e.set(3, 4, r * s);
    e.set(3, 5, -r * c);
    e.set(3, 6, -12 * bb / (l * l));
    return k;
}

void AddFoundation(ElementMatrix& k, bool frame, double kw, double width, double l, double s,
                   double c) {
    Entries e{k};
    const double q = kw * width * l / 420;
    // Couplings of the transverse displacement with the bending rotations.
    e.add(1, 3, 22 * l * q * s);
    e.add(2, 3, -22 * l * q * c);
    e.add(4, 6, -22 * l * q * s);
    e.add(5, 6, 22 * l * q * c);
    if (frame) {
        for (int end : {0, 3}) {
            e.add(end + 1, end + 1, 156 * q * s * s);
            e.add(end + 1, end + 2, -156 * q * c * s);
            e.add(end + 2, end + 2, 156 * q * c * c);
            e.add(end + 3, end + 3, 4 * l * l * q);
        }
        e.add(1, 4, 54 * q * s * s);
        e.add(1, 5, -54 * q * c * s);
        e.add(2, 4, -54 * q * c * s);
        e.add(2, 5, 54 * q * c * c);
        e.add(1, 6, -13 * l * q * s);
        e.add(2, 6, 13 * l * q * c);
        e.add(3, 4, 13 * l * q * s);
        e.add(3, 5, -13 * l * q * c);
        e.add(3, 6, -3 * l * l * q);
        return;
    }
    const double mt = kw * width * width * width * l / 36;
    const double rot = 4 * l * l * q;
    for (int end : {0, 3}) {
        e.add(end + 1, end + 1, c * c * mt + s * s * rot);
        e.add(end + 1, end + 2, c * s * (mt - rot));
        e.add(end + 2, end + 2, s * s * mt + c * c * rot);
        e.add(end + 3, end + 3, 156 * q);
    }
    const double rot2 = 3 * l * l * q;
    e.add(1, 4, c * c * mt / 2 - s * s * rot2);
    e.add(1, 5, c * s * (mt / 2 + rot2));
    e.add(2, 4, c * s * (mt / 2 + rot2));
    e.add(2, 5, s * s * mt / 2 - c * c * rot2);
    e.add(1, 6, 13 * l * q * s);
    e.add(2, 6, -13 * l * q * c);
    e.add(3, 4, -13 * l * q * s);
    e.add(3, 5, 13 * l * q * c);
    e.add(3, 6, 54 * q);
}

void TransformRigidZones(ElementMatrix& k, bool frame, const Eccentricities& ecc) {
    // T = diag(Ti, Tj); a displacement at the end of the flexible part is T
    // times the displacement of the joint.
    std::array<std::array<double, 6>, 6> t{};
    for (int r = 0; r < 6; ++r)
        t[r][r] = 1;
    const double ex[2] = {ecc.exi, ecc.exj};
    const double ey[2] = {ecc.eyi, ecc.eyj};
    for (int end = 0; end < 2; ++end) {
        const int o = 3 * end;
        if (frame) {
            t[o + 0][o + 2] = ey[end];
            t[o + 1][o + 2] = -ex[end];
        } else {
            t[o + 2][o + 0] = ey[end];
            t[o + 2][o + 1] = -ex[end];
        }
    }
    std::array<std::array<double, 6>, 6> kt{}; // K * T
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            for (int m = 0; m < 6; ++m)
                kt[r][c] += k(r, m) * t[m][c];
    ElementMatrix result;
    for (int r = 0; r < 6; ++r)
        for (int c = r; c < 6; ++c) {
            double v = 0;
            for (int m = 0; m < 6; ++m)
                v += t[m][r] * kt[m][c];
            result(r, c) = v;
        }
    k = result;
}

ElementRecord FormElement(const ElementDefinition& def, bool frame) {
    const std::string element = "***** Елемент " + std::to_string(def.number);
    if (def.releaseType < 1 || def.releaseType > 3)
        throw SolverStop(element + ": невалиден тип на краищата " +
                         std::to_string(def.releaseType) + " (допустими са 1, 2 и 3)!");
    ElementRecord rec;
    rec.jointI = def.jointI;
    rec.jointJ = def.jointJ;
    rec.zone = def.zone;
    rec.type = static_cast<EndRelease>(def.releaseType);
    const SolverRigidZone& zn = def.zone;
    rec.rigid = zn.dxi != 0 || zn.dyi != 0 || zn.dxj != 0 || zn.dyj != 0;

    const double dx = def.xj + zn.dxj - def.xi - zn.dxi;
    const double dy = def.yj + zn.dyj - def.yi - zn.dyi;
    rec.z = std::hypot(dx, dy);
    if (!(rec.z > 0)) throw SolverStop(element + ": нулева дължина!");
    rec.c = dx / rec.z;
    rec.s = dy / rec.z;
    rec.flexible = rec.z + zn.li + zn.lj;
    if (!(rec.flexible > 0)) throw SolverStop(element + ": коравите зони са по-дълги от елемента!");
    rec.ecc = {zn.dxi - zn.li * rec.c, zn.dyi - zn.li * rec.s, zn.dxj + zn.lj * rec.c,
               zn.dyj + zn.lj * rec.s};

    rec.e = def.material.modulus;
    rec.g = rec.e / (2 * (1 + def.material.poisson));
    rec.alpha = def.material.expansion;
    rec.section = def.section;
    rec.winkler = def.winkler;

    BeamStiffness b;
    b.l = rec.flexible;
    b.a = rec.e * def.section.inertia / b.l;
    b.kA = (frame ? rec.e : rec.g) * def.section.area / b.l;
    b.phiS = b.a == 0 ? 0 : b.a / (rec.g * def.section.shearArea * b.l);

    switch (rec.type) {
    case EndRelease::BothHinged:
        rec.k = BarMatrix(rec.s, rec.c, b.kA);
        break;
    case EndRelease::HingeAtJ:
        rec.k = HingedEndMatrix(frame, rec.s, rec.c, b);
        break;
    case EndRelease::BothFixed:
        rec.k = FixedEndMatrix(frame, rec.s, rec.c, b);
        if (def.winkler > 0)
            AddFoundation(rec.k, frame, def.winkler, def.section.width, b.l, rec.s, rec.c);
        break;
    }
    if (rec.ecc.any()) TransformRigidZones(rec.k, frame, rec.ecc);
    return rec;
}

ElementRecord FormElement(const SolverModel& model, int e) {
    const SolverElement& element = model.Element(e);
    ElementDefinition def;
    def.number = e;
    def.jointI = element.jointI;
    def.jointJ = element.jointJ;
    const SolverJoint& i = model.Joint(element.jointI);
    const SolverJoint& j = model.Joint(element.jointJ);
    def.xi = i.x;
    def.yi = i.y;
    def.xj = j.x;
    def.yj = j.y;
    def.releaseType = element.release;
    def.material = model.Material(element.material);
    def.section = model.Section(element.section);
    def.zone = model.RigidZoneOf(element);
    def.winkler = element.winkler;
    return FormElement(def, model.IsFrame());
}

void PrintElementMatrix(std::ostream& out, const ElementMatrix& k) {
    out << '\n';
    for (int r = 0; r < 6; ++r) {
        out << std::string(13 * r, ' ');
        for (int c = r; c < 6; ++c) {
            char field[32];
            std::snprintf(field, sizeof field, "%13.5E", k(r, c));
            out << field;
        }
        out << '\n';
    }
}

} // namespace quarnel::solvers
