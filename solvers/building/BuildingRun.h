#pragma once

#include "solvers/building/BuildingModel.h"
#include "solvers/building/GroupModel.h"
#include "solvers/building/WorkBlocks.h"

#include <span>
#include <string>
#include <vector>

namespace quarnel::solvers {
class FieldNotationWriter;
class SolverConsole;
class SolverDeck;
} // namespace quarnel::solvers

namespace quarnel::solvers::building {

// The plan geometry of one VNK in the storey system: it works only in its own
// vertical plane, at the angle whose cosine and sine these are, and its
// in-plane displacement at storey k is d = cos u(k) + sin v(k) + r(k) phi(k),
// with the lever arm about the storey's mass centre
// r(k) = (VX - XM(k)) sin - (VY - YM(k)) cos.
struct VnkGeometry {
    double cos = 1, sin = 0;
    std::vector<double> lever; // r(k) of every storey k of the building at [k-1]

    // The in-plane displacement d at storey k of the storey displacements u
    // (u, v, phi of every storey, as the system matrix orders them).
    double InPlane(std::span<const double> u, int k) const {
        const auto at = static_cast<std::size_t>(3 * (k - 1));
        return cos * u[at] + sin * u[at + 1] + lever[static_cast<std::size_t>(k - 1)] * u[at + 2];
    }
    // Adds a storey force f of the VNK at storey k, positive along (cos, sin),
    // to the storey forces y of the building: f cos along x, f sin along y
    // and the torque f r(k).
    void AddProjection(std::span<double> y, int k, double f) const {
        const auto at = static_cast<std::size_t>(3 * (k - 1));
        y[at] += f * cos;
        y[at + 1] += f * sin;
        y[at + 2] += f * lever[static_cast<std::size_t>(k - 1)];
    }
};

// The stiffness centre of a storey from the system matrix, and the direction
// of its first principal stiffness axis (radians from x, -pi/2 to pi/2).
// XK = YK = 1000 marks a storey whose own translational block is singular.
struct StiffnessCentre {
    double xk = 0, yk = 0;
    double angle = 0;
};

// What the phases of one building run share: the console, the listing, the
// project file being read, the model, the store of the frames' matrices and
// the work areas. Work files that no other program reads live here in memory.
// A member frame's link coupling vectors from its ".K" file: its link
// unknowns NX and, for each unknown u (from 0, in its own order), its storey
// forces C_u(t), t = 1..n, at [u n + t - 1].
struct FrameLinkVectors {
    bool read = false;
    int nx = 0;
    std::vector<double> values;
};

struct BuildingRun {
    BuildingRun(SolverConsole& console, FieldNotationWriter& listing, SolverDeck& project,
                std::string projectName)
        : console(console), listing(listing), project(project),
          projectName(std::move(projectName)) {}

    SolverConsole& console;
    FieldNotationWriter& listing; // the results listing
    SolverDeck& project;          // the project file, read forward by the phases
    std::string projectName;      // as given or typed: every other name comes from it

    BuildingModel model;
    // The packed condensed storey matrix of every frame VNK j at [j-1]: column
    // l of n, from its diagonal term up to row 1, the term (k, l), k <= l, at
    // l(l+1)/2 - k + 1 (from 1). A one-storey wall gets its one term with the
    // system matrix, a taller wall its unit states (WallMatrix: per state
    // k of the nst storeys the moments at the joints 1..nst+2).
    std::vector<std::vector<double>> frameMatrices;

    // The storey system matrix KSYS, ndof x ndof, in the project's force and
    // length units: the stiffness of the rigid storey diaphragms on the
    // degrees of freedom 3i-2 (u, along x), 3i-1 (v, along y) and 3i (phi,
    // radians, counter-clockwise from x towards y, about the mass centre) of
    // storey i, so that the storey forces along x, y and the torques are
    // KSYS times (u, v, phi). Every VNK enters through its VnkGeometry. The
    // upper triangle is packed by columns from the diagonal up: the term
    // (r, c), r <= c, at model.diagaddr[c-1] + c - r (from 1). After the
    // factorisation it holds the factors of LdltSturm.
    std::vector<double> ksys;
    // The geometry of every VNK j at [j-1].
    std::vector<VnkGeometry> vgeo;
    // The stiffness centre of every storey i at [i-1], from the system matrix
    // before its factorisation.
    std::vector<StiffnessCentre> centres;

    // With the earthquake case: the direction in plan of every eigen form j
    // at [j-1], radians counter-clockwise from x, -pi/2 to pi/2.
    std::vector<double> formDirections;

    // The static loads of the storey system, ndof values each, in the order
    // of its degrees of freedom: per vertical-load state s at [s-1] the sum of
    // the frames' forces on their held storeys; with the temperature case the
    // frames' forces K d for the slab expansion d (empty without it).
    std::vector<std::vector<double>> verticalLoadStates;
    std::vector<double> temperatureLoad;

    // With groups: every group with the X of its states, and the group links
    // of every VNK j at [j-1] (empty for a VNK in no group).
    std::vector<Group> groups;
    std::vector<LinkList> linkLists;
    // The link coupling vectors of every member frame j at [j-1], as its
    // ".K" file gives them after its matrix (MemberFrameLinks): read once,
    // used by every state and pass.
    std::vector<FrameLinkVectors> frameLinkVectors;

    std::vector<double> work = std::vector<double>(kWorkSize);
    std::vector<double> vmat = std::vector<double>(kVmatSize);
};

} // namespace quarnel::solvers::building
