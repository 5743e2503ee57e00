#include "solvers/building/BuildGroupFlexibility.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/GroupUnknowns.h"
#include "solvers/building/VlsLinkFile.h"
#include "solvers/building/WallFocalRatios.h"

#include <algorithm>
#include <stdexcept>

namespace quarnel::solvers::building {

namespace {

// The skyline matrix: the term (r, c), r <= c (from 1), inside column c's
// profile.
class Dik {
public:
    Dik(std::vector<double>& a, const std::vector<long long>& pointers)
        : a_(a), pointers_(pointers) {}

    void Add(int r, int c, double value) {
        if (r > c) std::swap(r, c);
        const long long diagonal = pointers_[static_cast<std::size_t>(c - 1)];
        if (c - r >= pointers_[static_cast<std::size_t>(c)] - diagonal)
            throw std::logic_error("BuildGroupFlexibility: a term outside the profile");
        a_[static_cast<std::size_t>(diagonal - 1 + c - r)] += value;
    }

private:
    std::vector<double>& a_;
    const std::vector<long long>& pointers_;
};

// A wall's terms: unknown t of a link at the wall is the link's vertical
// force in storey t, which bends the wall by its moment X a along the storey
// (a the link's distance from the wall's axis) and presses it by X; so two
// unknowns at the wall (storeys t, t', links of signs s, s' and distances
// a, a') add s s' a a' W(t, t') and, at one storey, s s' H / (1.2 WA), the
// wall's axial flexibility (1.2 WA its area), all times E.
void AddWall(const BuildingRun& run, const Group& group, int v, Dik& dik) {
    const BuildingModel& model = run.model;
    const BuildingVnk& wall = model.vnk[static_cast<std::size_t>(v - 1)];
    const std::vector<double> w = WallFlexibility(model, v);
    auto flexibility = [&w](int t, int u) {
        if (t > u) std::swap(t, u);
        return w[static_cast<std::size_t>(u * (u - 1) / 2 + u - t)];
    };
    const LinkList& list = run.linkLists[static_cast<std::size_t>(v - 1)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const GroupLink& link = group.Link(list[i].Link());
        for (std::size_t e = 0; e <= i; ++e) {
            const GroupLink& earlier = group.Link(list[e].Link());
            const double factor =
                list[i].Sign() * list[e].Sign() * list[i].distance * list[e].distance;
            for (int j = 1; j <= link.count; ++j)
                for (int t = 1; t <= (e == i ? j : earlier.count); ++t)
                    dik.Add(earlier.first + t, link.first + j, factor * flexibility(t, j));
        }
    }
    for (int s = 1; s <= wall.vnst; ++s) {
        const double axial = model.hst[static_cast<std::size_t>(s - 1)] /
                             (1.2 * wall.wa[static_cast<std::size_t>(s - 1)]);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const GroupLink& link = group.Link(list[i].Link());
            if (s > link.count) continue;
            for (std::size_t e = 0; e <= i; ++e) {
                const GroupLink& earlier = group.Link(list[e].Link());
                if (s > earlier.count) continue;
                dik.Add(earlier.first + s, link.first + s, list[i].Sign() * list[e].Sign() * axial);
            }
        }
    }
}

} // namespace

void BuildGroupFlexibility(BuildingRun& run, const Group& group,
                           const std::vector<long long>& pointers) {
    std::fill(run.work.begin(), run.work.begin() + (pointers.back() - 1), 0.0);
    Dik dik(run.work, pointers);
    const double emod = run.model.emod;
    for (int v : group.members) {
        if (v <= run.model.nwall) {
            AddWall(run, group, v, dik);
            continue;
        }
        VlsLinkFile file(run, group, v);
        file.SkipStoreyBlock();
        const std::vector<MemberUnknown> unknowns =
            MemberUnknowns(group, run.linkLists[static_cast<std::size_t>(v - 1)]);
        // Column u holds f(u, u), f(u-1, u) ... f(1, u).
        for (std::size_t u = 0; u < unknowns.size(); ++u)
            for (std::size_t r = u + 1; r-- > 0;)
                dik.Add(unknowns[r].unknown, unknowns[u].unknown,
                        unknowns[r].sign * unknowns[u].sign * emod * file.Real());
    }
    for (const GroupLink& link : group.links)
        if (link.c != -1.0)
            for (int j = 1; j <= link.count; ++j)
                dik.Add(link.first + j, link.first + j, emod / link.c);
}

} // namespace quarnel::solvers::building
