#include "solvers/common/SolverSolution.h"

#include "solvers/common/ElementCombinations.h"
#include "solvers/common/ElementEndForces.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/LoadCaseSolution.h"
#include "solvers/common/ResultsListing.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverProgram.h"
#include "solvers/common/SolverStop.h"
#include "solvers/common/StiffnessSystem.h"

#include <cstdio>
#include <stdexcept>

namespace quarnel::solvers {

SupportReactions ComputeReactions(const SolverModel& model,
                                  const std::vector<double>& displacements) {
    SupportReactions reactions;
    reactions.supported.assign(static_cast<std::size_t>(model.JointCount()), false);
    reactions.values.assign(static_cast<std::size_t>(model.EquationCount()), 0.0);
    for (const SpringGroup& group : model.springs) {
        const auto& k = group.constants;
        // The joint's spring matrix: C1..C3 on the diagonal, C4 (1,2),
        // C5 (1,3), C6 (2,3).
        const double m[3][3] = {{k[0], k[3], k[4]}, {k[3], k[1], k[5]}, {k[4], k[5], k[2]}};
        const bool direct = k[0] > 0 || k[1] > 0 || k[2] > 0;
        for (int j : group.joints) {
            const std::size_t base = static_cast<std::size_t>(3 * (j - 1));
            if (direct) reactions.supported[static_cast<std::size_t>(j - 1)] = true;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    reactions.values[base + static_cast<std::size_t>(r)] -=
                        m[r][c] * displacements[base + static_cast<std::size_t>(c)];
        }
    }
    return reactions;
}

void StartLoadCase(int number, const LoadCase& loadCase, SolverConsole& console,
                   ListingWriter& listing) {
    PrintCaseHeader(number, loadCase, listing);
    char counter[32];
    std::snprintf(counter, sizeof counter, "%3d...", number);
    console.WriteLine(std::string("    ...Cъcтoяниe") + counter);
    console.WriteLine("       ...Bxoд нaтoвapвaнe...");
}

std::vector<EndForces> FinishLoadCase(const SolverProgram& program, const SolverModel& model,
                                      const StiffnessSystem& system,
                                      const LoadCaseSolution& solution, SolverConsole& console,
                                      ListingWriter& listing) {
    for (const std::string& warning : solution.heldLoadWarnings) {
        listing.Empty();
        listing.Heading(warning);
        console.WriteLine(warning);
    }
    PrintDisplacements(model, solution.displacements, program.jointFieldWidth, listing);
    const bool print = console.AskYesNo(10, "Зaпиc нa уcилия в eлeмeнтитe? д.");
    console.WriteLine();
    console.WriteLine("       ...Уcилия...");
    if (print) {
        const SupportReactions reactions = ComputeReactions(model, solution.displacements);
        PrintReactions(model, reactions.supported, reactions.values, program.jointFieldWidth,
                       listing);
        PrintEndForceHeading(model, listing);
    }
    std::vector<EndForces> forces;
    for (int e = 1; e <= model.ElementCount(); ++e) {
        const ElementEndForceLine line =
            ElementEndForces(model.IsFrame(), system.Element(e), solution.displacements,
                             solution.fixedEnd[static_cast<std::size_t>(e - 1)]);
        forces.push_back(CombinationForces(line));
        if (print) PrintEndForceLine(model.Element(e), line, listing);
    }
    return forces;
}

std::vector<std::vector<EndForces>> LoadCases(const SolverProgram& program,
                                              const SolverModel& model,
                                              const StiffnessSystem& system, SolverConsole& console,
                                              ListingWriter& listing) {
    std::vector<std::vector<EndForces>> caseForces;
    PrintCaseCount(model.LoadCaseCount(), listing);
    for (int n = 1; n <= model.LoadCaseCount(); ++n) {
        const LoadCase& loadCase = model.loadCases[static_cast<std::size_t>(n - 1)];
        StartLoadCase(n, loadCase, console, listing);
        PrintCaseLoads(model, loadCase, listing);
        console.WriteLine("       ...Oбpaтeн xoд...");
        const LoadCaseSolution solution = SolveLoadCase(model, system, loadCase, &console);
        caseForces.push_back(FinishLoadCase(program, model, system, solution, console, listing));
    }
    return caseForces;
}

StiffnessSystem AssembleSystem(const SolverModel& model, SolverConsole& console,
                               ListingWriter& listing) {
    console.WriteLine();
    console.WriteLine("    ...Фopмиpaнe нa глoбaлнaтa [ K ]...");
    StiffnessSystem system(model);
    console.WriteLine("    ...Oпopни уcлoвия...");
    PrintSprings(model, listing);
    PrintBandParameters(model, listing);
    return system;
}

void SolveModel(const SolverProgram& program, const SolverModel& model, SolverConsole& console,
                ListingWriter& listing) {
    // The routes of a building frame are kif's own solution steps.
    if (model.route != BuildingRoute::None)
        throw std::logic_error("a frame of a building project solved as an ordinary model");
    StiffnessSystem system = AssembleSystem(model, console, listing);
    console.WriteLine("    ...Пpaв xoд...");
    system.Factor({}, &console);
    const auto caseForces = LoadCases(program, model, system, console, listing);
    if (model.CombinationCount() > 0) {
        console.WriteLine("    ...Koмбиниpaнe нa уcилиятa...");
        ElementCombinations(model, caseForces, listing);
    }
    PrintEndOfListing(listing);
}

} // namespace quarnel::solvers
