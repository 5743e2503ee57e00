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
    // Solves the columns of neq values in `r` one after the other and keeps
    // each as the X of the next state.
    void Solve(std::vector<double> r) {
        const auto neq = static_cast<std::size_t>(group_.neq);
        for (std::size_t at = 0; at < r.size(); at += neq) {
            std::vector<double> x(r.begin() + static_cast<std::ptrdiff_t>(at),
                                  r.begin() + static_cast<std::ptrdiff_t>(at + neq));
            SkylineReduceBack(run_.work, x, pointers_, group_.neq);
            group_.x.push_back(std::move(x));
        }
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
    for (int st = 1; st <= group.nstg; ++st) {
        std::vector<double> r = GroupRightSides(run, group, st, 0);
        run.console.WriteLine("       ...Cили \"X\" зa преместване на етаж " + TwoColumns(st) +
                              "...");
        solver.Solve(std::move(r));
    }
    GroupStoreyStiffening(run, group);
    if (model.tflag == 1) {
        solver.Solve(GroupRightSides(run, group, 0, 0));
        GroupLinkStateCorrection(run, group, 0, group.x.back());
    }
    for (int s = 1; s <= model.nvl; ++s) {
        solver.Solve(GroupRightSides(run, group, group.nstg, s));
        GroupLinkStateCorrection(run, group, s, group.x.back());
    }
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
