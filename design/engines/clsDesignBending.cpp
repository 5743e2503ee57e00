// clsDesign: bending with axial force after the national limit-state method.
//
// The concrete carries a rectangular block of intensity Rb over the
// compression zone of depth X; a bar's stress follows from its depth
// relative to X (SteelStressAtDepth) and is limited to Rs in tension and Rsc
// in compression; beyond the limiting relative depth xiR the top bars As2 are
// designed as compression bars. The design iterates between the axial
// equilibrium, which fixes X for the current bars (a bisection), and the two
// moment equations about the bar layers, which give new bars, until the
// axial force and the moment about the centroid are both in equilibrium
// within the tolerance Error (widened every 20 passes).
//
// Units and signs as in clsDesign.h; Mcm is the design moment in kN·cm. In a
// stress state SteelForce1 is the force of As1 (tension positive),
// SteelForce2 that of As2 and ConcreteForce that of the concrete (both
// compression positive), so the internal axial force, tension positive, is
// SteelForce1 - ConcreteForce - SteelForce2.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"
#include "model/Global.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The equilibrium iteration ends here; its tolerance has then widened by
// 100 x 0.005.
constexpr int32_t kPassBound = 2000;
constexpr int kBisectionPasses = 101;

constexpr const char* kZoneDepthNotFound =
    "Няма сходимост при определяне на височината на натисковата зона!";
constexpr const char* kBendingNotConverged =
    "Няма сходимост при оразмеряване на огъване с осова сила!";
constexpr const char* kBendingInputUndefined =
    "Неопределени данни при оразмеряване на огъване с осова сила!";

} // namespace

void clsDesign::SectionDesign() {
    ReportingFailures([&] { DesignSection(&clsDesign::DesignBending, 0.0005f, 0.03); });
}

// A section design by one of the bending designs: the least layer for N >= 0,
// the design, then the most reinforcement of a layer, ratios of B·d.
void clsDesign::DesignSection(bool (clsDesign::*bending)(), float tensionMinRatio, double maxRatio) {
    if (N >= 0) MinRatio = tensionMinRatio;
    if (SectionArea == 0) GetSecProps();
    if ((this->*bending)()) CheckMaxReinforcement(maxRatio);
}

void clsDesign::MNDesign() {
    ReportingFailures([&] { DesignBending(); });
}

bool clsDesign::StartBendingDesign(bool& hogging) {
    As1 = As2 = SigS1 = SigS2 = Mu1 = Mu2 = 0;
    BendingPasses = 0;
    if (!CanDesignBending()) return false;
    // A hogging moment: the same design on the section turned upside down.
    hogging = M < 0;
    if (hogging) MirrorSection();
    CentroidHeight = GrossCentroidHeight();
    return true;
}

// Returns false when the design stopped (ErrorNumber 1 or 2).
bool clsDesign::DesignBending() {
    // The absolute tolerances and the limiting relative depth.
    ForceTolerance = Error * SectionArea * Rb * 0.1 / 100;
    MomentTolerance = Error * B * H * H * Rbt * 0.1;
    const double xiR = LimitZoneRatio();
    // Nothing designed yet.
    Astotw = 0;
    if (MinRatio < 0.0005f) MinRatio = 0.0005f;
    bool hogging = false;
    if (!StartBendingDesign(hogging)) return false;
    const double d = EffectiveDepth;
    // The starting bars, the design moment, a force of no magnitude.
    const double AsMin = MinRatio * B * d;
    As1 = AsMin;
    As2 = Symmetry || std::fabs(N) > ForceTolerance ? AsMin : 0;
    const double Mcm = std::fabs(M) < 0.001 ? 0.001 : std::fabs(M) * 100;
    if (iniAs1 > AsMin) As1 = iniAs1;
    if (iniAs2 > AsMin) As2 = iniAs2;
    if (std::fabs(N) < 0.001) N = -0.001f;
    Iter = 1;
    // The depth of a block of Rb centred on the compressive force.
    X = N < 0 ? H + 2 * Mcm / N : 0;

    bool converged = true; // false: ended at the pass bound
    if (X != 0 && -N <= X * B * Rb / 10) {
        // Small eccentricity: the concrete alone carries the force.
        SigS1 = SigS2 = -Rsc;
        As1 = std::max<double>(As1, AsMin);
        As2 = std::max<double>(As2, AsMin);
    } else {
        converged = BalanceBars(Mcm, xiR);
        FinishBars(AsMin);
    }
    // The ratios.
    const double webArea = B * d;
    Mu1 = As1 < 0 ? 0 : As1 / webArea * 100;
    Mu2 = As2 < 0 ? 0 : As2 / webArea * 100;
    if (hogging) RestoreHogging();
    return converged;
}

// The least and the provided bars after the iteration.
void clsDesign::FinishBars(double AsMin) {
    if (std::fabs(N) > ForceTolerance && As2 < AsMin) As2 = static_cast<float>(AsMin);
    if (As1 < AsMin) As1 = static_cast<float>(AsMin);
    As2 = std::max(As2, iniAs2);
    As1 = std::max(As1, iniAs1);
}

// Back to the section as given after the design of a hogging moment on the
// section turned upside down.
void clsDesign::RestoreHogging() {
    std::swap(As1, As2);
    std::swap(Mu1, Mu2);
    std::swap(SigS1, SigS2);
    MirrorSection();
}

// The iteration between the axial equilibrium, which sets X for the current
// bars, and the moment equations about the two layers, which set the bars
// for X; false when it ends at the pass bound (ErrorNumber 2).
bool clsDesign::BalanceBars(double Mcm, double xiR) {
    const double yc = CentroidHeight;
    const double d = EffectiveDepth;
    const double zs = d - a2; // lever arm between the layers
    double v = 0; // height of the concrete resultant above As1
    for (;;) {
        ++BendingPasses;
        const bool okN = ZoneDepthByBisection();
        double Ma = 0, Mb = 0; // concrete about As1 and about As2
        if (ConcreteForce >= 0.001) {
            v = CompressionZoneMoment() / CompressionArea - A1;
            Ma = v * ConcreteForce;
            Mb = (zs - v) * ConcreteForce;
        }
        const double Mi = (H - yc - a2) * SteelForce2 + (yc - A1) * SteelForce1 +
                          (v + A1 - yc) * ConcreteForce;
        const bool okM = (okN && Mi > Mcm) || MomentConverged(Mi);
        // Moments about As2 give the tension of As1, about As1 that of As2.
        SteelForce1 = ((H - yc - a2) * N + Mb + Mcm) / zs;
        SteelForce2 = (N * (yc - A1) - Mcm + Ma) / zs;
        if (Symmetry) {
            As2 = SteelForce2 / (DesignStress(SigS2) * 0.1);
            As1 = SteelForce1 / (DesignStress(SigS1) * 0.1);
            As1 = As2 = std::max(As1, As2);
        } else {
            if (X / d > xiR || X < 0.001)
                As2 = std::max(0.0, SteelForce2 / (DesignStress(SigS2) * 0.1));
            As1 = std::max(0.0, SteelForce1 / (DesignStress(SigS1) * 0.1));
        }
        if (okN && okM) return true;
        if (!NextBendingPass()) return false;
    }
}

// Widens the tolerance every 20 passes; false at the pass bound, where the
// design stops (ErrorNumber 2, reported).
bool clsDesign::NextBendingPass() {
    if (++Iter == 20) {
        Iter = 0;
        Error += 0.005f;
    }
    if (BendingPasses < kPassBound) return true;
    ErrorNumber = 2;
    quarnel::Global::Message(kBendingNotConverged);
    return false;
}

// Undefined forces, strengths or dimensions stop the design at once
// (ErrorNumber 2), a section of no area too (ErrorNumber 1).
bool clsDesign::CanDesignBending() {
    for (const float value : {M, N, Rb, Rbt, Rs, Rsc, B, H, Bf1, Hf1, Bf2, Hf2, A1, a2, iniAs1, iniAs2,
                              Error, SectionArea, WebArea, BottomFlangeArea, TopFlangeArea,
                              EffectiveDepth})
        if (!std::isfinite(value)) {
            ErrorNumber = 2;
            quarnel::Global::Message(kBendingInputUndefined);
            return false;
        }
    if (SectionArea <= 0) {
        ErrorNumber = 1;
        return false;
    }
    return true;
}

// omega, the characteristic of the compression zone of the concrete.
double clsDesign::Omega() const {
    return 0.85 - 0.008 * Rb;
}

// sigma_u, the stress of the compressed bars at the crushing of the
// concrete, MPa.
double clsDesign::UltimateSteelStress() const {
    return std::max<double>(Rsc, 400);
}

// xiR = X/d beyond which the tension bars no longer yield.
double clsDesign::LimitZoneRatio() const {
    const double omega = Omega();
    const double xiR = omega / (1 + (Rs / UltimateSteelStress()) * (1 - omega / 1.1));
    return Seizm ? xiR * 0.85 : xiR;
}

// The stress of a bar at depth y below the top face for the current X, MPa,
// tension positive, within -Rsc ... Rs.
double clsDesign::SteelStressAtDepth(double y) const {
    if (X <= 0.001) return Rs;
    const double omega = Omega();
    // In pure bending a zone shallower than the top bars leaves them unstressed.
    const double Xe = X < a2 && std::fabs(N) < 0.002 && !Symmetry ? omega * a2 : X;
    const double sigma =
        UltimateSteelStress() * (omega * y / Xe - 1) / (1 - omega * EffectiveDepth / H);
    if (sigma > Rs) return Rs;
    if (sigma < -Rsc) return -Rsc;
    return sigma;
}

// The net concrete area of the zone of depth X, cm² (the bars inside it
// taken out).
double clsDesign::CompressionZoneArea() const {
    double area;
    if (X < Hf2)
        area = Bf2 * X;
    else if (H - Hf1 > X)
        area = B * X + TopFlangeArea;
    else
        area = SectionArea - (H - X) * Bf1;
    if (X > a2) area -= As2;
    if (X > H - A1) area -= As1;
    return area;
}

// The first moment of the same net area about the bottom face, cm³.
double clsDesign::CompressionZoneMoment() const {
    double moment;
    if (X < Hf2) {
        moment = (H - X / 2) * Bf2 * X;
    } else {
        moment = (H - X / 2) * B * X + (H - Hf2 / 2) * TopFlangeArea;
        if (!(H - Hf1 > X)) {
            const double f = X - (H - Hf1); // the zone's share of the bottom flange
            moment += (Hf1 - f / 2) * f * (Bf1 - B);
        }
    }
    if (X > a2) moment -= (H - a2) * As2;
    if (X > H - A1) moment -= A1 * As1;
    return moment;
}

void clsDesign::StressState() {
    ++StressStates;
    SigS1 = SteelStressAtDepth(EffectiveDepth);
    SteelForce1 = SigS1 * 0.1 * As1;
    SigS2 = SteelStressAtDepth(a2);
    SteelForce2 = -SigS2 * 0.1 * As2;
    CompressionArea = CompressionZoneArea();
    ConcreteForce = Rb * 0.1 * CompressionArea;
}

// The internal axial force of the stress state at the current X, kN,
// tension positive.
double clsDesign::InternalForce() {
    StressState();
    return SteelForce1 - ConcreteForce - SteelForce2;
}

// Sets X so that the section carries N with the current bars; true when it
// does within the tolerance. The internal force falls as X grows.
bool clsDesign::ZoneDepthByBisection() {
    double lo = 0, hi = H;
    X = 0;
    double N0 = InternalForce();
    if (ForceConverged(N0)) return true;
    if (N > N0) return false; // more tension than the bars give
    X = H;
    double N1 = InternalForce();
    if (ForceConverged(N1)) return true;
    if (N < N1) return false; // more compression than the section gives
    for (int pass = 0; pass < kBisectionPasses; ++pass) {
        X = static_cast<float>((lo + hi) / 2);
        const double Nm = InternalForce();
        if (ForceConverged(Nm)) return true;
        if (N1 < N && N < Nm) {
            lo = X;
            N0 = Nm;
        } else if (Nm < N && N < N0) {
            hi = X;
            N1 = Nm;
        } else {
            return false;
        }
    }
    quarnel::Global::Message(kZoneDepthNotFound);
    return false;
}

// Error as a percentage of N, or the absolute tolerance for a small N.
bool clsDesign::ForceConverged(double Ni) const {
    if (std::fabs(N) <= ForceTolerance) return std::fabs(Ni) < ForceTolerance;
    return std::fabs(N - Ni) < std::fabs(N) * Error / 100;
}

// Error as a fraction of M, or the absolute tolerance for a small M.
bool clsDesign::MomentConverged(double Mi) const {
    const double Ma = std::fabs(M) * 100;
    if (Ma <= MomentTolerance) return std::fabs(Mi) < MomentTolerance;
    return std::fabs(Ma - Mi) < Ma * Error;
}

double clsDesign::DesignStress(double sigma) const {
    return sigma > 0 ? Rs : -Rsc;
}
