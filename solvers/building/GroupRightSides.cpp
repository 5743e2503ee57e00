/*
 * Builds the right sides of a group's link equations by summing, over the member VNK, the
 * displacements at their link unknowns. Frames read theirs from their link file, while walls
 * derive them from the moments in their matrix record. Both return one value per unknown in the
 * order of the member's link list, which lets GroupRightSides pair them by index with
 * MemberUnknowns, apply the link signs and scatter them into the group's numbering.
 */
#include "solvers/building/GroupRightSides.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/GroupUnknowns.h"
#include "solvers/building/TemperatureLoadVector.h"
#include "solvers/building/VlsLinkFile.h"

namespace quarnel::solvers::building {

namespace {

// The member's displacements w at its unknowns, times the modulus.
std::vector<double> MemberDisplacements(const BuildingRun& run, const Group& group, int v,
                                        int storey, int state) {
    // The file is read strictly forwards: nr values for each storey, then the flexibility, then nr
    // values for each vertical-load state. Every branch must skip exactly what precedes its
    // record, or it reads the wrong numbers.
    VlsLinkFile file(run, group, v);
    const int nr = file.Unknowns();
    const double emod = run.model.emod;
    std::vector<double> w(static_cast<std::size_t>(nr), 0.0);
    if (state > 0) {
        file.SkipStoreyBlock();
        file.SkipFlexibility();
        file.Skip(1LL * (state - 1) * nr);
        for (double& value : w)
            value = -emod * file.Real();
    } else if (storey > 0) {
        // For storey 3 with nr = 4 this passes over 8 values.
        file.Skip(1LL * (storey - 1) * nr);
        for (double& value : w)
            value = emod * file.Real();
    } else {
        // The expansion differs by storey, so each storey's record is scaled by its own d and
        // summed into w.
        for (int s = 1; s <= file.Storeys(); ++s) {
            const double d = SlabExpansion(run, v, s);
            for (double& value : w)
                value += emod * file.Real() * d;
        }
    }
    return w;
}

// A wall's displacements w at its unknowns for the unit state `storey`,
// times E: the rotation across storey t of the wall's axis (its moments
// M(t), M(t+1) at the storey's ends, (M(t) + M(t+1)) H / (2 I)) times the
// link's distance a.
std::vector<double> WallDisplacements(const BuildingRun& run, const Group& group, int v,
                                      int storey) {
    const BuildingModel& model = run.model;
    const BuildingVnk& wall = model.vnk[static_cast<std::size_t>(v - 1)];
    const std::vector<double>& record = run.frameMatrices[static_cast<std::size_t>(v - 1)];
    // Each unit state takes nst + 2 moments in the record: with nst = 5, storey 3 starts at index
    // 14. The storey must be at least 1 here.
    const std::size_t state =
        static_cast<std::size_t>(storey - 1) * static_cast<std::size_t>(model.nst + 2);
    std::vector<double> w;
    for (const MemberLink& entry : run.linkLists[static_cast<std::size_t>(v - 1)]) {
        const GroupLink& link = group.Link(entry.Link());
        for (int t = 1; t <= link.count; ++t) {
            const auto at = static_cast<std::size_t>(t - 1);
            w.push_back((record[state + at] + record[state + at + 1]) * model.hst[at] / 2 *
                        entry.distance / wall.wi[at]);
        }
    }
    return w;
}

} // namespace

std::vector<double> GroupRightSides(const BuildingRun& run, const Group& group, int storey,
                                    int state) {
    // A storey case holds its three columns one after another in r: with neq = 4, unknown 3 goes
    // to indexes 2, 6 and 10.
    const bool storeyCase = storey > 0 && state == 0;
    const auto neq = static_cast<std::size_t>(group.neq);
    std::vector<double> r((storeyCase ? 3 : 1) * neq, 0.0);
    for (int v : group.members) {
        if (storeyCase && storey > run.model.vnk[static_cast<std::size_t>(v - 1)].vnst) continue;
        // Walls take part in the storey states only: temperature and
        // vertical loads are refused for projects with walls.
        const std::vector<double> w = v <= run.model.nwall
                                          ? WallDisplacements(run, group, v, storey)
                                          : MemberDisplacements(run, group, v, storey, state);
        const std::vector<MemberUnknown> unknowns =
            MemberUnknowns(group, run.linkLists[static_cast<std::size_t>(v - 1)]);
        const VnkGeometry& g = run.vgeo[static_cast<std::size_t>(v - 1)];
        for (std::size_t u = 0; u < unknowns.size(); ++u) {
            const auto at = static_cast<std::size_t>(unknowns[u].unknown - 1);
            // The two VNK of a link add to the same unknown with opposite signs, so equal
            // displacements at both ends cancel and only the relative one remains.
            const double share = unknowns[u].sign * w[u];
            if (!storeyCase) {
                r[at] += share;
                continue;
            }
            r[at] += share * g.cos;
            r[neq + at] += share * g.sin;
            r[2 * neq + at] += share * g.lever[static_cast<std::size_t>(storey - 1)];
        }
    }
    // The link forces have to close the displacement summed above, so it changes sign on its way
    // to the right side.
    for (double& value : r)
        value = -value;
    return r;
}

} // namespace quarnel::solvers::building
