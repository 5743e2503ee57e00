#pragma once

#include <vector>

namespace quarnel::solvers::building {

struct BuildingModel;

// The coefficients of one shear wall as a continuous vertical member over its
// storey levels, for the three-moment equations with shear deformation.
// Joints are numbered from the base: joint 1 is the base, joint k the level
// at the top of storey k-1; storey s lies between joints s and s+1. Every
// flexibility is carried multiplied by the modulus of elasticity E, so that
// moments come out in the project's force and length units. With H, I and A
// the height, moment of inertia and shear area of storey s and G2 = E / G:
//   f(s)  = H / (3 I) + G2 / (A H)   the end rotation of the storey's span
//                                    under a unit moment at that end;
//   F1(s) = H / (6 I) - G2 / (A H)   the rotation at its other end;
//   F2(k) = f(k-1) + f(k) at an inner joint; at the base f(1) plus E / VCF
//           for a rotational base spring VCF; 1 at the top joint n+1 and
//           above it, where the wall ends (its moment there is 0);
//   D1(k) the focal ratio of joint k counted from the base, D1(2) =
//         F2(1) / F1(1), D1(k) = (F2(k-1) - F1(k-2) / D1(k-1)) / F1(k-1):
//         a moment M at joint k carries -M / D1(k) to joint k-1;
//   D2(j) the focal ratio counted from the top, D2(n+1) = 1e10, D2(j) =
//         (F2(j) - F1(j) / D2(j+1)) / F1(j-1): a moment at joint j-1 carries
//         -M / D2(j) to joint j;
//   B1(k) = I / H and B2(k) = A H of the storey below joint k, 1e10 at the
//         base joint and the two joints above the top.
// Above the wall's top (to joint nst+3) the focal ratios are 1. The heights
// of the two storeys above the building's top storey are 1e10, so that a
// storey there has no stiffness. D2(1) is not defined.
class WallFocalRatios {
public:
    WallFocalRatios(const BuildingModel& model, int wall);

    int Storeys() const { return n_; }
    // Values by joint k from 1 (F1 by storey s from 1, heights by storey).
    double B1(int k) const { return b1_[static_cast<std::size_t>(k)]; }
    double B2(int k) const { return b2_[static_cast<std::size_t>(k)]; }
    double F1(int s) const { return f1_[static_cast<std::size_t>(s)]; }
    double F2(int k) const { return f2_[static_cast<std::size_t>(k)]; }
    double D1(int k) const { return d1_[static_cast<std::size_t>(k)]; }
    double D2(int k) const { return d2_[static_cast<std::size_t>(k)]; }
    double Height(int s) const { return hst_[static_cast<std::size_t>(s)]; }
    double Inertia(int s) const { return wi_[static_cast<std::size_t>(s - 1)]; }
    double ShearArea(int s) const { return wa_[static_cast<std::size_t>(s - 1)]; }
    double Emod() const { return emod_; }
    double G2() const { return g2_; }

    // The unit states of the wall are solved with the top storey's carry-over
    // removed, so that the top joint stays free of moment.
    void ReleaseTopCarryOver() { f1_[static_cast<std::size_t>(n_)] = 0; }

private:
    int n_ = 0;
    double emod_ = 0, g2_ = 0;
    std::vector<double> b1_, b2_, f1_, f2_, d1_, d2_, hst_; // [0] unused
    std::vector<double> wi_, wa_;
};

// The wall's flexibility between its storeys for the group links, times E:
// W(j, k), j <= k, is the rotation that the wall's axis takes across storey
// j (its curvature integrated over the storey) when a uniform unit moment
// acts along storey k, the storey levels held and the wall's moments made
// continuous. A link at distance a from the wall's axis with a vertical
// unknown X at storey k loads the wall with the moment X a along the storey
// and moves by a times that rotation. Packed by columns from the diagonal
// up: W(j, k) at k(k-1)/2 + k - j (from 0). The base spring VCV adds E / VCV
// to W(1, 1).
std::vector<double> WallFlexibility(const BuildingModel& model, int wall);

} // namespace quarnel::solvers::building
