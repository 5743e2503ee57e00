// The model of one solver run of kif or zup, as the input deck gives it.
//
// The deck reader (SolverDeckReader) fills every table from the document file:
// the model block (kind, titles, counts, joints, materials, sections, rigid
// zones, elements), the support and spring block, the storeys and group links
// of a building frame, the loads of every load case and the combination
// coefficients. Everything that reaches this model has been checked against
// the model's own counts and the capacities of the program, so that any joint,
// element, material, section or rigid-zone number held here indexes its table
// safely (the accessors below still check, as a second line).
//
// Numbering: joints, elements, materials, sections, rigid zones, load cases and
// combinations are numbered from 1 as in the deck. The tables are vectors
// counted from 0: joint j is joints[j - 1]; the accessors Joint(j), Element(e)
// ... take the deck's numbers.
//
// Degrees of freedom: joint j owns the equations 3j-2, 3j-1, 3j (1-based):
//   plane frame  U (along x), V (along y), PHI (rotation)
//   grillage     PHI X, PHI Y (rotations about x and y), W (out of the plane).
//
// Units: those of the deck's units line (kN, m, °C; tf, m, °C; kip, ft, °F);
// the solvers never convert. Lengths in the length unit, forces in the force
// unit, moduli in force / length², temperatures in degrees, alpha per degree.
//
// Sign conventions of the load data: values are kept exactly as the deck
// writes them (after the implied decimals of their fields); the load routines
// turn them into the load vector b of K·d = −b. Plane frame: Fx positive along
// +x, Fy positive along −y, M positive turning +x towards −y (so that the
// displacements print as U, −V, PHI); grillage: Mx, My about the global axes,
// Fz along +W. Spring constants: −1 in the deck (rigid) is kept as
// kRigidSpring.
//
// Texts copied from the deck (titles, units, case titles, element labels) are
// the deck's own bytes (single-byte code page), written back to the listing
// unchanged; their lengths count bytes, which are characters in that page.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quarnel::solvers {

// A rigid support is a spring of this stiffness.
inline constexpr double kRigidSpring = 1.0e20;

// Six end forces of an element: three at joint i, then three at joint j, in
// the order of the element's equations.
using EndForces = std::array<double, 6>;

enum class StructureKind { PlaneFrame = 1, Grillage = 2 };

// Route of a building frame in kif: 0 an ordinary model, 1 the condensed
// stiffness for the building solver, 2 the final forces.
enum class BuildingRoute { None = 0, Stiffness = 1, FinalForces = 2 };

struct SolverJoint {
    double x = 0;
    double y = 0;
};

struct SolverMaterial {
    double modulus = 0;   // E, force / length²
    double poisson = 0;   // ν
    double expansion = 0; // α, per degree
};

// The six section values of a section type.
struct SolverSection {
    double width = 0;     // B, width at the bottom fibre
    double height = 0;    // H
    double centroid = 0;  // y, distance of the centroid from the bottom fibre
    double inertia = 0;   // I, second moment of area for bending
    double area = 0;      // A (plane frame) or It·SFIt, the torsion constant (grillage)
    double shearArea = 0; // Aq
};

// Offsets of the element ends from joints i and j (DX, DY) and the lengths by
// which the flexible part runs on beyond the offset points along its axis.
struct SolverRigidZone {
    double dxi = 0;
    double dyi = 0;
    double dxj = 0;
    double dyj = 0;
    double li = 0;
    double lj = 0;
};

enum class EndRelease { BothHinged = 1, HingeAtJ = 2, BothFixed = 3 };

struct SolverElement {
    std::string label; // the 4 characters of columns 2-5 of the element line
    int jointI = 0;
    int jointJ = 0;
    int release = 3;    // end-release type, 1..3 (EndRelease)
    int material = 0;   // 1..materials
    int section = 0;    // 1..T sections + other sections
    int rigidZone = 0;  // 0 none, else 1..rigid zones
    double winkler = 0; // Winkler constant of the elastic foundation, force / length³
};

// One spring group: constants C1..C6 (C1, C2, C3 direct on the joint's three
// equations; C4 first with second, C5 first with third, C6 second with third),
// −1 of the deck replaced by kRigidSpring; the joints that carry it.
struct SpringGroup {
    std::array<double, 6> constants{};
    std::vector<int> joints;
};

// Building frame (kif): a storey in contact with the frame and its joints.
struct StoreyContact {
    int storey = 0;
    std::vector<int> joints;
};

// Building frame (kif): a group link at abscissa x and the joints it ties.
struct GroupLink {
    int number = 0;
    double x = 0;
    std::vector<int> joints;
};

// Temperature at the top and at the bottom fibre of the listed elements.
struct TemperatureGroup {
    double top = 0;
    double bottom = 0;
    std::vector<int> elements;
};

// Loads on joints: plane frame Fx, Fy, M; grillage Mx, My, Fz.
struct JointLoadGroup {
    std::array<double, 3> values{};
    std::vector<int> joints;
};

// A distributed load from q1 at distance `start` from the element's first
// offset point to q2 at start + length (length 0: to the end of the element).
struct DistributedLoadGroup {
    double q1 = 0;
    double q2 = 0;
    double start = 0;
    double length = 0;
    std::vector<int> elements;
};

// A concentrated load at distance `at` from the element's first offset point:
// plane frame Fx, Fy, M; grillage Mx, My, F (vertical force).
struct ConcentratedLoadGroup {
    std::array<double, 3> values{};
    double at = 0;
    std::vector<int> elements;
};

// The loads of one static load case, each block in the order of the deck.
// distributed[0] is the span load of kind 1 (plane frame: along global X;
// grillage: twisting moment about the element axis), distributed[1] kind 2
// (plane frame: along global Y; grillage: vertical force).
struct LoadCase {
    std::string title; // 40 bytes of the title line, blank-padded
    std::vector<TemperatureGroup> temperatures;
    std::vector<JointLoadGroup> jointLoads;
    std::array<std::vector<DistributedLoadGroup>, 2> distributed;
    std::vector<ConcentratedLoadGroup> concentrated;
};

struct SolverModel {
    // The deck's file name as the user gave it (UTF-8): the building-frame
    // routes name their exchange files after it.
    std::string inputName;
    StructureKind kind = StructureKind::PlaneFrame;
    BuildingRoute route = BuildingRoute::None;
    double torsionFactor = 1; // SFIt: grillage torsion coefficient, 1 for frames

    // The six title lines and the units line, each up to 61 bytes.
    std::array<std::string, 7> titles;

    std::vector<SolverJoint> joints;
    std::vector<SolverMaterial> materials;
    int tSectionCount = 0; // sections 1..tSectionCount are T sections, the rest other sections
    std::vector<SolverSection> sections;
    std::vector<SolverRigidZone> rigidZones;
    std::vector<SolverElement> elements;
    std::vector<SpringGroup> springs;

    // Building frame (kif) only.
    std::vector<StoreyContact> storeys;
    std::vector<GroupLink> groupLinks;

    std::vector<LoadCase> loadCases;
    // One row per combination, CombinationColumns() coefficients each: for a
    // building frame earthquake, wind, temperature, then the load cases;
    // otherwise one per load case.
    std::vector<std::vector<double>> combinations;

    // Band data: the largest |j − i| of one element and the first element
    // that has it (0 when there are no elements).
    int largestJointDifference = 0;
    int bandElement = 0;

    bool IsFrame() const { return kind == StructureKind::PlaneFrame; }
    int JointCount() const { return static_cast<int>(joints.size()); }
    int ElementCount() const { return static_cast<int>(elements.size()); }
    int LoadCaseCount() const { return static_cast<int>(loadCases.size()); }
    int CombinationCount() const { return static_cast<int>(combinations.size()); }
    int CombinationColumns() const;

    // Neq = 3 × joints; HalfBand = 3 × (largest difference + 1);
    // BandSize = Neq·HalfBand − HalfBand·(HalfBand − 1)/2.
    int EquationCount() const { return 3 * JointCount(); }
    int HalfBand() const { return 3 * (largestJointDifference + 1); }
    long long BandSize() const;

    const SolverJoint& Joint(int j) const { return joints.at(static_cast<std::size_t>(j - 1)); }
    const SolverMaterial& Material(int m) const {
        return materials.at(static_cast<std::size_t>(m - 1));
    }
    const SolverSection& Section(int s) const {
        return sections.at(static_cast<std::size_t>(s - 1));
    }
    const SolverElement& Element(int e) const {
        return elements.at(static_cast<std::size_t>(e - 1));
    }
    // The rigid zone of an element; all zeros for zone type 0.
    SolverRigidZone RigidZoneOf(const SolverElement& element) const;
    // Z, the length between the element's offset points (joint i + (DXi, DYi)
    // to joint j + (DXj, DYj)); the extensions Li and Lj are not part of it.
    double OffsetLength(const SolverElement& element) const;
};

} // namespace quarnel::solvers
