#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::solvers::building {

// Capacities of the building solver, tested when the project is read.
constexpr int kMaxStoreys = 50;              // storey arrays: 150 degrees of freedom
constexpr int kMaxStoreysWithWalls = 48;     // a wall's heights run two storeys above the top
constexpr int kMaxVnk = 99;                  // exchange files carry a two-digit VNK number
constexpr int kMaxForms = 18;                // eigen forms
constexpr int kMaxVerticalLoadStates = 127;  // vertical-load states of the frames

// The console message that refuses a count above its capacity, in the form of
// the storey check: "  Maкcимaлeн бpoй eтaжи e 100!!!".
inline std::string MaximumMessage(std::string_view what, int limit) {
    return "  Maкcимaлeн бpoй " + std::string(what) + " e " + std::to_string(limit) + "!!!";
}

// One vertical load-bearing structure (VNK): a plane frame whose condensed
// storey matrix comes from its exchange file, or a shear wall described in the
// project file itself (VNK 1 to NWALL).
struct BuildingVnk {
    int vnst = 0;        // storeys spanned: 1 to vnst
    double vx = 0, vy = 0;
    double valpha = 0;   // plan angle, degrees
    int nx = 0;          // frames: the group-link unknowns of its matrix file
    // Walls only: the springs at the base (-1 means none) and, per storey k
    // of the wall at [k-1], the moment of inertia and the shear area of the
    // wall section.
    double vcv = 0, vcf = 0;
    std::vector<double> wi, wa;
};

// The building as the project file describes it: storeys are rigid floor
// diaphragms with three degrees of freedom each, numbered storey by storey
// from the lowest: 3i-2 displacement along x, 3i-1 along y, 3i rotation about
// the vertical axis through the storey's mass centre (counter-clockwise from
// x towards y positive). Storey i is at [i-1] of the storey vectors, VNK j at
// [j-1] of vnk.
struct BuildingModel {
    int nst = 0;    // storeys
    int nvnk = 0;   // VNK
    int nwall = 0;  // VNK 1..nwall are shear walls
    int ngr = 0;    // groups of VNK
    int etype = 0;  // 0 none, 1 earthquake, 2 wind, 3 both
    int tflag = 0;  // 1: temperature case
    int ndof = 0;   // 3 nst
    int nvl = 0;    // vertical-load states of the frames

    double emod = 0, pois = 0;
    double g2 = 0;  // 2 (1 + pois): the shear modulus is emod / g2
    double alpha = 0; // temperature coefficient
    double c = 0, r = 0, kc = 0; // importance, response and seismicity coefficients
    double crk = 0;              // c kc r
    int soilGroup = 0;
    int nroot = 0;  // eigen forms asked for; 0 without the earthquake case
    double kor = 0; // factor for the accidental eccentricity of the masses
    // The spectrum: dynamic coefficient at period 0, its bounds, the period
    // where the rising branch reaches the upper bound, and the numerator,
    // exponent and addend of the falling branch.
    double beta0 = 0, betaMin = 0, betaMax = 0, t1 = 0, sa = 0, sn = 0, sc = 0;

    // Client, object, entered by and date, reviewer: 25 bytes each, as in the
    // project file (Windows-1251).
    std::array<std::string, 4> titles;
    std::string units; // 25 bytes
    bool imperial = false; // the units are kip, ft

    std::vector<double> mass; // per degree of freedom: Q, Q, IQ of each storey
    std::vector<double> xm, ym; // mass centres
    std::vector<double> hst;    // storey heights
    std::vector<double> bx, by; // two further storey values, only echoed
    std::vector<double> tst;    // storey temperatures

    std::vector<BuildingVnk> vnk;

    // Positions (from 1) of the diagonal terms of the packed system matrix,
    // for the degrees of freedom 1..ndof+1: i(i-1)/2 + 1 at [i-1].
    std::vector<long long> diagaddr;

    bool Earthquake() const { return etype == 1 || etype == 3; }
};

} // namespace quarnel::solvers::building
