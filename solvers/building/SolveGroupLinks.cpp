#include "solvers/building/SolveGroupLinks.h"

#include "solvers/building/BuildGroupFlexibility.h"
#include "solvers/building/BuildingRun.h"
#include "solvers/building/DikProfile.h"
#include "solvers/building/GroupLinkStateCorrection.h"
#include "solvers/building/GroupRightSides.h"
#include "solvers/building/GroupStoreyStiffening.h"
#include "solvers/building/ReadGroupLinks.h"
#include "solvers/building/SkylineSolver.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverConsole.h"

#include <algorithm>

namespace quarnel::solvers::building {

namespace {

class GroupSolver {
public:
    GroupSolver(BuildingRun& run, Group& group, std::vector<long long> pointers)
        : run_(run), group_(group), pointers_(std::move(pointers)) {}

    void Factorise() {
        LdltSturm(std::span(run_.work).first(static_cast<std::size_t>(pointers_.back() - 1)),
                  pointers_, group_.neq, run_.listing);
    }
    // Solves the `columns` columns of neq values in `r` together and keeps
    // each, in their order, as the X of the next state.
    void Solve(std::vector<double> r, int columns) {
        const auto neq = static_cast<std::size_t>(group_.neq);
        if (neq > 0) SkylineReduceBack(run_.work, r, pointers_, group_.neq, columns);
        for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c)
            group_.x.emplace_back(r.begin() + static_cast<std::ptrdiff_t>(c * neq),
                                  r.begin() + static_cast<std::ptrdiff_t>((c + 1) * neq));
    }

private:
    BuildingRun& run_;
    Group& group_;
    std::vector<long long> pointers_;
};

std::string TwoColumns(int value) {
    return NotationInteger(value, 2);
}

void SolveGroup(BuildingRun& run, Group& group) {
    const BuildingModel& model = run.model;
    std::vector<long long> pointers = DikProfile(group.links);
    CheckDikSize(pointers, group.number);
    BuildGroupFlexibility(run, group, pointers);
    GroupSolver solver(run, group, std::move(pointers));
    run.console.WriteLine("       ...Изчиcлявaнe cтoйнocтитe нa \"X\"...");
    solver.Factorise();
    // The right-hand sides of the unit states, then of the static states,
    // each solved as one block.
    std::vector<double> unit;
    for (int st = 1; st <= group.nstg; ++st) {
        const std::vector<double> r = GroupRightSides(run, group, st, 0);
        unit.insert(unit.end(), r.begin(), r.end());
        run.console.WriteLine("       ...Cили \"X\" зa преместване на етаж " + TwoColumns(st) +
                              "...");
    }
    solver.Solve(std::move(unit), 3 * group.nstg);
    GroupStoreyStiffening(run, group);
    std::vector<int> states;
    std::vector<double> loaded;
    for (int s = model.tflag == 1 ? 0 : 1; s <= model.nvl; ++s) {
        const std::vector<double> r = GroupRightSides(run, group, s == 0 ? 0 : group.nstg, s);
        loaded.insert(loaded.end(), r.begin(), r.end());
        states.push_back(s);
    }
    const std::size_t first = group.x.size();
    solver.Solve(std::move(loaded), static_cast<int>(states.size()));
    for (std::size_t k = 0; k < states.size(); ++k)
        GroupLinkStateCorrection(run, group, states[k], group.x[first + k]);
}

} // namespace

GroupSizes SolveGroupLinks(BuildingRun& run) {
    const BuildingModel& model = run.model;
    run.linkLists.assign(static_cast<std::size_t>(model.nvnk), {});
    run.groups.clear();
    GroupSizes sizes;
    for (int g = 1; g <= model.ngr; ++g) {
        run.listing.Print(R"(/ " ГPУПA " I2)", {static_cast<long long>(g)});
        run.console.WriteLine("    ...гpупa" + TwoColumns(g) + "...");
        Group group = ReadGroupLinks(run, g);
        SolveGroup(run, group);
        sizes.m0 = std::max(sizes.m0, group.maxl);
        sizes.m4 = std::max(sizes.m4, group.neq);
        run.groups.push_back(std::move(group));
    }
    return sizes;
}

void AddGroupPhases(BuildingPhases& phases) {
    phases.processGroups = SolveGroupLinks;
}

} // namespace quarnel::solvers::building
