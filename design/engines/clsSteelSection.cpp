// clsSteel: the strength of the section — the normal stress at the corners
// of the net section, the shear stresses of the two shear forces and of
// torsion, and the reduced stress at the web-flange junctions.
#include "design/engines/clsSteel.h"

#include "model/ErrorMessageText.h"
#include "sections/clsSection.h"

#include <algorithm>
#include <cmath>

namespace {

float Sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// Shear across a wall of thickness t of a part with first moment s, with the
// reduction of a row of holes of pitch `pitch` and diameter d.
float WallShear(float Q, double s, double t, double I, float pitch, float d) {
    if (t == 0) return 0;
    float tau = std::fabs(Q) * static_cast<float>(s) / static_cast<float>(t) / static_cast<float>(I);
    if (pitch > d) tau = tau * pitch / (pitch - d);
    return tau;
}

} // namespace

void clsSteel::RotatePoint(float& p, float& q, float cosa, float sina) {
    const float p0 = p, q0 = q;
    p = p0 * cosa + q0 * sina;
    q = q0 * cosa - p0 * sina;
}

// Qy across the wall cut at position y from the left edge (gross Iz, the
// first moment of the part to the right of y).
float clsSteel::ShearStressY(float y) {
    return ShearStress(true, y);
}

// Qz across the wall cut at depth z below the top face (gross Iy, the first
// moment of the part deeper than z).
float clsSteel::ShearStressZ(float z) {
    return ShearStress(false, z);
}

float clsSteel::ShearStress(bool alongY, float at) {
    float tau = 0;
    Checked([&] {
        const clsSection& s = Sec();
        tau = alongY ? WallShear(Qy, s.Sz(at), s.TknsZ(at), s.Iz(), SF, df)
                     : WallShear(Qz, s.Sy(at), s.TknsY(at), s.Iy(), sw, dw);
    });
    return tau;
}

void clsSteel::SectionCheck() {
    Checked([&] {
        const clsSection& s = Sec();
        const auto [shape, H, S, B1, T1, b2, T2, ri] = PlatesOf(s);
        const auto f = [](double v) { return static_cast<float>(v); };
        const float Cynt = f(s.Cynt()), Cznt = f(s.Cznt());
        const bool open = shape == "I" || shape == "T";
        const bool principal = shape == "L" && LefB > 0;

        // Bending axes: the resultant for a round section, the principal
        // axes for an angle free to twist, else the section's own axes.
        float M1 = My, M2 = -Mz, I1 = f(s.Iynt()), I2 = f(s.Iznt()), h = H, bmax = std::max(B1, b2);
        float cosa = 0, sina = 0;
        if (shape == "P" || shape == "O") {
            M1 = std::sqrt(My * My + Mz * Mz);
            M2 = 0;
            h = B1;
            bmax = 0;
        } else if (principal) {
            float alpha = 0;
            s.GetI1I2nt(I1, I2, alpha);
            cosa = std::cos(alpha);
            sina = std::sin(alpha);
            // The moment vector (My, Mz) turns with the axes; M2 keeps the
            // sign of −Mz.
            M2 = Mz;
            RotatePoint(M1, M2, cosa, sina);
            M2 = -M2;
        }
        const float sigN = N / f(s.Ant());
        // The normal stress at a point (w, d) of the section.
        const auto stressAt = [&](float w, float d) {
            float y = Cynt - w, z = Cznt - d;
            if (principal) RotatePoint(y, z, cosa, sina);
            return sigN + M1 / I1 * z + M2 / I2 * y;
        };

        float p[4] = {};
        if (principal) {
            p[0] = std::fabs(stressAt(0, 0));
            p[1] = std::fabs(stressAt(B1, 0));
            p[2] = std::fabs(stressAt(0, H));
        } else {
            const float s1t = M1 / I1 * Cznt, s2l = M2 / I2 * Cynt;
            const float s1b = (Cznt - h) * M1 / I1, s2r = (Cynt - bmax) * M2 / I2;
            // The M2 stress at the edge of a narrower flange.
            const float kTop = open ? B1 / bmax : 1, kBottom = open ? b2 / bmax : 1;
            p[0] = std::fabs(sigN + s1t + s2l * kTop);
            p[1] = std::fabs(sigN + s1t + s2r * kTop);
            p[2] = std::fabs(sigN + s1b + s2l * kBottom);
            p[3] = shape == "L" ? 0 : std::fabs(sigN + s1b + s2r * kBottom);
        }
        SigMax = *std::max_element(p, p + 4);

        TauXZ = ShearStressZ(f(s.Cz()));
        const float If1 = B1 * B1 * B1 * T1 / 12, If2 = b2 * b2 * b2 * T2 / 12;
        // The flange at the face of the web and its root fillet.
        const float y0 = std::max(B1, b2) / 2 - S / 2 - 0.3f * ri;
        if (open) {
            if (If1 + If2 == 0) quarnel::RaiseError(quarnel::ErrorNumber::DivisionByZero);
            TauXY = ShearStressY(y0) * std::max(If1, If2) / (If1 + If2);
        } else {
            TauXY = ShearStressY(f(s.cy()));
        }
        TauT = T / f(s.Wt());

        // The reduced stress at a junction of depth d, position w, under the
        // shear tau: the lateral bending term adds to the normal stress.
        const auto reduced = [&](float d, float w, float tau) {
            float sigma = sigN + M1 / I1 * (Cznt - d);
            sigma += Sign(sigma) * std::fabs(M2 / I2 * (Cynt - w));
            return std::sqrt(sigma * sigma + 3 * tau * tau);
        };
        float tauC = 0;
        bool reducedSet = false;
        if (shape == "O" || shape == "P") {
            tauC = std::sqrt(TauXZ * TauXZ + TauXY * TauXY) + TauT;
        } else if (shape == "R") {
            tauC = std::sqrt(TauXZ * TauXZ + TauXY * TauXY);
            const float tauT = TauT + (H > B1 ? TauXZ : TauXY);
            if (tauT > tauC) tauC = tauT;
        } else if (open) {
            const float d = H - T2 - 0.3f * ri;
            const float tauW = ShearStressZ(d);
            tauC = tauW / 2 + ShearStressY(y0) * If2 / (If1 + If2);
            SigRed = reduced(d, y0, tauW);
            if (shape == "I") {
                const float dTop = T1 + 0.3f * ri;
                const float tauTop = ShearStressZ(dTop);
                if (If1 > If2) tauC = ShearStressY(y0) * If1 / (If1 + If2) + tauTop / 2;
                SigRed = std::max(SigRed, reduced(dTop, y0, tauTop));
            }
            reducedSet = true;
        } else if (shape == "L" || shape == "C" || shape == "B") {
            const float w = S + 0.3f * ri, d = T1 + 0.3f * ri;
            tauC = ShearStressZ(d) + ShearStressY(w) + TauT;
            float y = Cynt - w, z = Cznt - d;
            if (principal) RotatePoint(y, z, cosa, sina);
            float s1 = M1 / I1 * z, s2 = M2 / I2 * y;
            if (shape == "B") {
                s1 = Sign(sigN) * std::fabs(s1);
                s2 = Sign(sigN) * std::fabs(s2);
            } else if (shape == "C") {
                s1 = Sign(sigN + s2) * std::fabs(s1);
            }
            const float sigma = sigN + s1 + s2;
            SigRed = std::sqrt(sigma * sigma + 3 * tauC * tauC);
            reducedSet = true;
        }
        TauMax = std::max({TauXY, TauXZ, TauT, tauC});
        // Shapes without junctions: the same measure from the extremes, so
        // that no earlier section's value is left behind.
        if (!reducedSet) SigRed = std::sqrt(SigMax * SigMax + 3 * TauMax * TauMax);
    });
}
