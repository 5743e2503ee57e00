#include "solvers/frame/BuildingFrameRoute2.h"

#include "solvers/common/ElementCombinations.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/LoadCaseSolution.h"
#include "solvers/common/ResultsListing.h"
#include "solvers/common/SolverCompanionName.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverSolution.h"
#include "solvers/common/SolverStop.h"
#include "solvers/common/StiffnessSystem.h"
#include "solvers/frame/ElementLimitForces.h"
#include "solvers/frame/GroupLinkCombinations.h"
#include "solvers/frame/GroupLinkLimitForces.h"
#include "solvers/frame/GroupWorkFiles.h"
#include "solvers/frame/PrintGroupLinkForces.h"
#include "solvers/frame/StoreysAndGroupLinks.h"
#include "solvers/frame/VlsForcesFile.h"
#include "solvers/frame/VlsStateFile.h"
#include "solvers/frame/WriteVlsFrameFiles.h"

#include <span>

namespace quarnel::solvers {

namespace {

// The combination table of route 2 has room for this many load cases.
constexpr int kMaxLoadCases = 17;
// Storey joints shown per line, and in all.
constexpr std::size_t kStoreyJointsPerLine = 6;
constexpr std::size_t kStoreyJointsShown = 18;

enum class CaseKind { Form, WindX, WindY, Temperature, Static };

struct RouteCase {
    CaseKind kind;
    int number; // the form or the static case, from 1
};

// The cases in the order of the forces file.
std::vector<RouteCase> CasesOf(const VlsForcesFile& forces, int loadCases) {
    std::vector<RouteCase> cases;
    if (forces.HasEarthquake())
        for (int f = 1; f <= forces.FormCount(); ++f)
            cases.push_back({CaseKind::Form, f});
    if (forces.HasWind()) {
        cases.push_back({CaseKind::WindX, 1});
        cases.push_back({CaseKind::WindY, 2});
    }
    if (forces.HasTemperature()) cases.push_back({CaseKind::Temperature, 1});
    for (int c = 1; c <= loadCases; ++c)
        cases.push_back({CaseKind::Static, c});
    return cases;
}

// The group-link slot of a case.
int GroupLinkSlot(const RouteCase& routeCase) {
    return routeCase.kind == CaseKind::Temperature ? kGroupLinkTemperature : routeCase.number;
}

void StartBuildingCase(const RouteCase& routeCase, SolverConsole& console,
                       ListingWriter& listing) {
    ListingLine line;
    line.Blanks(15);
    std::string progress;
    switch (routeCase.kind) {
    case CaseKind::Form: {
        line.Text("CЪCTOЯHИE ЗEMETPЪC - ФOPMA").Int(2, routeCase.number);
        const std::string number = ListingLine().Int(2, routeCase.number).bytes();
        progress = "...Cъcтoяниe Зeмeтpъc - Фopмa" + number + "...";
        break;
    }
    case CaseKind::WindX:
        line.Text("CЪCTOЯHИE BЯTЪP ПO X:");
        progress = "...Cъcтoяниe Bятъp пo X...";
        break;
    case CaseKind::WindY:
        line.Text("CЪCTOЯHИE BЯTЪP ПO Y:");
        progress = "...Cъcтoяниe Bятъp пo Y...";
        break;
    case CaseKind::Temperature:
        line.Text("CЪCTOЯHИE TEMПEPATУPA");
        progress = "...Cъcтoяниe Teмпepaтуpa...";
        break;
    case CaseKind::Static:
        break;
    }
    listing.Empty(2);
    listing.Write(line);
    console.WriteLine("    " + progress);
    console.WriteLine("       ...Bxoд нaтoвapвaнe...");
}

// Sets the storey forces of one case into `rhs` and prints them.
void ApplyStoreyForces(const StoreysAndGroupLinks& data, const VlsStateFile& state,
                       std::span<const double> forces, std::vector<double>& rhs,
                       ListingWriter& listing) {
    listing.Empty();
    listing.Heading("ETAЖHИ CИЛИ:");
    listing.Empty();
    ListingLine heading;
    heading.Blanks(15).Text("ETAЖ     CИЛA");
    for (std::size_t i = 0; i < kStoreyJointsPerLine; ++i)
        heading.Blanks(3).Text("BЪЗEЛ    Fx  ");
    listing.Write(heading);
    listing.Empty();
    for (std::size_t k = 0; k < data.storeys.size(); ++k) {
        const auto& record = data.storeys[k];
        const double p = forces[static_cast<std::size_t>(record.storey - 1)];
        const std::vector<double>& shares = state.shares[k];
        ListingLine line;
        line.Blanks(15).Int(3, record.storey).Fixed(10, 3, p);
        for (std::size_t i = 0; i < record.equations.size(); ++i) {
            const int equation = record.equations[i];
            rhs[static_cast<std::size_t>(equation - 1)] = -p * shares[i];
            if (i >= kStoreyJointsShown) continue;
            if (i > 0 && i % kStoreyJointsPerLine == 0) {
                listing.Write(line);
                line = ListingLine().Blanks(28);
            }
            line.Int(6, (equation + 2) / 3).Fixed(10, 3, p * shares[i]);
        }
        listing.Write(line);
    }
}

// Adds the load pairs of the group-link forces g of one case into `rhs` and
// returns the vertical force of the links at each of their joints.
std::vector<double> ApplyGroupLinkForces(const SolverModel& model,
                                         const StoreysAndGroupLinks& data,
                                         std::span<const double> g, std::vector<double>& rhs) {
    const auto x = [&model](int joint) { return model.Joint(joint).x; };
    std::vector<double> q(g.size());
    for (std::size_t m = 0; m < g.size(); ++m) {
        const int j = data.linkJoint[m];
        const int p = data.linkPrevJoint[m];
        const double xl = data.LinkX(m);
        rhs[static_cast<std::size_t>(3 * j - 2)] += g[m];
        rhs[static_cast<std::size_t>(3 * j - 1)] -= (xl - x(j)) * g[m];
        if (p != 0) {
            rhs[static_cast<std::size_t>(3 * p - 2)] -= g[m];
            rhs[static_cast<std::size_t>(3 * p - 1)] += (xl - x(p)) * g[m];
        }
        const bool last = m + 1 == g.size() || data.linkIndex[m + 1] != data.linkIndex[m];
        q[m] = last ? -g[m] : g[m + 1] - g[m];
    }
    return q;
}

} // namespace

void SolveBuildingFrameRoute2(const SolverProgram& program, const SolverModel& model,
                              SolverConsole& console, ListingWriter& listing) {
    if (!model.IsFrame())
        throw SolverStop("***** Маршрут 2 е за рамки от система ВНК: моделът е гредоскара!");
    if (model.LoadCaseCount() > kMaxLoadCases)
        throw SolverStop("***** Маршрут 2 приема най-много 17 товарни състояния!");
    StiffnessSystem system = AssembleSystem(model, console, listing);
    const StoreysAndGroupLinks data(model);
    PrintStoreysAndGroupLinks(data, listing);
    console.WriteLine("    ...Пpaв xoд...");
    system.Factor({}, &console);

    const VlsStateFile state(SolverCompanionName(model.inputName, kVlsStateLetter), data);
    const VlsForcesFile forces(SolverCompanionName(model.inputName, 'F'), data.topStorey,
                               data.groupLinkJointTotal, model.LoadCaseCount());
    const std::vector<RouteCase> cases = CasesOf(forces, model.LoadCaseCount());
    GroupWorkFiles work(model.ElementCount());
    std::vector<GroupLinkForceRecord> records(static_cast<std::size_t>(data.groupLinkJointTotal),
                                              GroupLinkForceRecord{});
    std::vector<std::vector<EndForces>> groupForces; // the cases of the group under way
    std::vector<std::vector<EndForces>> staticForces;

    PrintCaseCount(static_cast<int>(cases.size()), listing);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RouteCase& routeCase = cases[i];
        const int index = static_cast<int>(i) + 1;
        const bool isStatic = routeCase.kind == CaseKind::Static;
        const LoadCase noLoads;
        const LoadCase& loadCase =
            isStatic ? model.loadCases.at(static_cast<std::size_t>(routeCase.number - 1)) : noLoads;
        if (isStatic)
            StartLoadCase(routeCase.number, loadCase, console, listing);
        else
            StartBuildingCase(routeCase, console, listing);

        std::vector<double> rhs(static_cast<std::size_t>(model.EquationCount()), 0.0);
        ApplyStoreyForces(data, state, forces.StoreyForces(index), rhs, listing);
        if (data.groupLinkJointTotal > 0) {
            const std::vector<double> q =
                ApplyGroupLinkForces(model, data, forces.GroupLinkForces(index), rhs);
            PrintGroupLinkForces(data.groupLinks, q, listing);
            const int slot = GroupLinkSlot(routeCase);
            for (std::size_t m = 0; m < q.size(); ++m)
                records[m][static_cast<std::size_t>(slot - 1)] = q[m];
        }
        if (isStatic) PrintCaseLoads(model, loadCase, listing);
        console.WriteLine("       ...Oбpaтeн xoд...");
        const LoadCaseSolution solution = SolveLoadCase(model, system, loadCase, &console, &rhs);
        std::vector<EndForces> caseForces =
            FinishLoadCase(program, model, system, solution, console, listing);

        const bool lastForm =
            routeCase.kind == CaseKind::Form && routeCase.number == forces.FormCount();
        switch (routeCase.kind) {
        case CaseKind::Static:
            staticForces.push_back(std::move(caseForces));
            break;
        case CaseKind::Temperature:
            for (int e = 1; e <= model.ElementCount(); ++e)
                work.WriteTemperature(e, caseForces[static_cast<std::size_t>(e - 1)]);
            break;
        case CaseKind::Form:
        case CaseKind::WindX:
        case CaseKind::WindY:
            groupForces.push_back(std::move(caseForces));
            if (lastForm || routeCase.kind == CaseKind::WindY) {
                const LimitForceGroup group = lastForm ? LimitForceGroup::Earthquake(forces.Angles())
                                                       : LimitForceGroup::Wind();
                const bool print = console.AskYesNo(7, "Зaпиc нa гpaнични уcилия? д.");
                console.WriteLine();
                ElementLimitForces(model, group, groupForces, print, listing, work);
                GroupLinkLimitForces(data.groupLinks, group, records, print, listing);
                groupForces.clear();
            }
            break;
        }
    }

    if (model.CombinationCount() > 0) {
        console.WriteLine("    ...Koмбиниpaнe нa уcилиятa...");
        ElementCombinations(model, staticForces, listing, &work);
        if (data.groupLinkJointTotal > 0)
            GroupLinkCombinations(data.groupLinks, model.combinations, model.LoadCaseCount(),
                                  records, listing);
    }
    PrintEndOfListing(listing);
}

} // namespace quarnel::solvers
