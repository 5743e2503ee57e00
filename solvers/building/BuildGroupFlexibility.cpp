#include "solvers/building/BuildGroupFlexibility.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/GroupUnknowns.h"
#include "solvers/building/VlsLinkFile.h"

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

} // namespace

void BuildGroupFlexibility(BuildingRun& run, const Group& group,
                           const std::vector<long long>& pointers) {
    std::fill(run.work.begin(), run.work.begin() + (pointers.back() - 1), 0.0);
    Dik dik(run.work, pointers);
    const double emod = run.model.emod;
    for (int v : group.members) {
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
