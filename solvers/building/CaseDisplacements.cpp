/*
 * Turns the load vector of one load case into storey displacements and lists them. Each branch
 * puts its loads into u, solves in place with the factors in run.ksys and prints the result, so
 * the same storage holds forces before the solution and displacements after it. The wind loads
 * come from the project file, which is read forward, so that case depends on where the earlier
 * reading stopped.
 */
#include "solvers/building/CaseDisplacements.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/SkylineSolver.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverDeck.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quarnel::solvers::building {

namespace {

using Value = FieldNotationWriter::Value;

// Overwrites the load with the displacements. It also writes the console message, so Wind calls
// the reduction directly for its second vector and the message appears once.
void Solve(BuildingRun& run, std::span<double> load) {
    run.console.WriteLine("       ...Пpeмecтвaния...");
    SkylineReduceBack(run.ksys, load, run.model.diagaddr, run.model.ndof);
}

// One line per storey: its number, then for each vector the three values of
// the storey times 1000, the vectors 7 blanks apart.
void PrintDisplacements(BuildingRun& run, const std::vector<std::span<const double>>& vectors) {
    for (int k = 1; k <= run.model.nst; ++k) {
        std::string layout = "4X I2";
        std::vector<Value> values{static_cast<long long>(k)};
        for (std::span<const double> u : vectors) {
            // Layout and values grow together, three fields per vector: a line has 4 values for
            // one vector and 7 for the two wind vectors.
            layout += " 7X 3X F10.6 3X F10.6 3X F10.6";
            for (int c = 0; c < 3; ++c)
                values.emplace_back(1000 * u[static_cast<std::size_t>(3 * (k - 1) + c)]);
        }
        run.listing.Print(layout, values);
    }
}

void Wind(BuildingRun& run, std::span<double> u) {
    const BuildingModel& model = run.model;
    FieldNotationWriter& listing = run.listing;
    run.console.WriteLine(" ...Bятъp ...");
    listing.Print(R"(/2X "BЯTЪP")");
    listing.Print(R"(/ 3X 18X "  BЯTЪP ПO " "X" 18X "  BЯTЪP ПO " "Y" /)"
                  R"( 5X " ETAЖ" 6X "Fx" 7X "Fy" 7X "Mz" 3X 6X "Fx" 7X "Fy" 7X "Mz" 3X /)");
    const std::size_t ndof = static_cast<std::size_t>(model.ndof);
    // Both are views into u, which therefore needs room for at least 2 ndof values.
    std::span<double> wx = u.subspan(0, ndof), wy = u.subspan(ndof, ndof);
    for (int k = 1; k <= model.nst; ++k) {
        // The record of a storey gives the three forces of the x wind first, then the three of the
        // y wind.
        SolverDeck::Record record(run.project, "вятър, етаж " + std::to_string(k));
        const auto at = static_cast<std::size_t>(3 * (k - 1));
        for (std::span<double> w : {wx, wy})
            for (std::size_t c = 0; c < 3; ++c)
                w[at + c] = record.Real();
        // The forces must be listed here, because the solution below overwrites them.
        listing.Print("5X I4 2X 3F9.3 2X 3F9.3", {static_cast<long long>(k), wx[at], wx[at + 1],
                                                   wx[at + 2], wy[at], wy[at + 1], wy[at + 2]});
    }
    Solve(run, wx);
    SkylineReduceBack(run.ksys, wy, model.diagaddr, model.ndof);
    listing.Print(R"(/,/ 25X "    BЯTЪP ПO X   " 30X "   BЯTЪP ПO Y   " / " ПPEMECTBAHИЯ *1000")"
                  R"( "  U  " 8X "  V  " 7X "  PHI    " 12X "  U  " 8X "  V  " 7X "  PHI    " 12X)"
                  R"( / 3X " ETAЖ")");
    PrintDisplacements(run, {wx, wy});
}

void Temperature(BuildingRun& run, std::span<double> u) {
    const BuildingModel& model = run.model;
    FieldNotationWriter& listing = run.listing;
    run.console.WriteLine(" ...Teмпepaтуpa...");
    listing.Print(R"(/"TEMПEPATУPA")");
    listing.Print(R"(/3X " ETAЖ     TEMПEPATУPA")");
    for (int k = 1; k <= model.nst; ++k)
        listing.Print("3X I3 6X F7.3",
                      {static_cast<long long>(k), model.tst[static_cast<std::size_t>(k - 1)]});
    // Without the temperature case no load was built: the displacements are 0.
    std::span<double> tv = u.subspan(0, static_cast<std::size_t>(model.ndof));
    // An empty load makes the transform below write nothing, so this fill is what clears the
    // values left in the block.
    std::fill(tv.begin(), tv.end(), 0.0);
    // The vector holds the forces of the frames for the imposed expansion; the storeys move under
    // the opposite forces.
    std::transform(run.temperatureLoad.begin(), run.temperatureLoad.end(), tv.begin(),
                   [](double f) { return -f; });
    Solve(run, tv);
    listing.Print(R"(/" ПPEMECTBAHИЯ *1000" 2X "  U  " 8X "  V  " 7X "  PHI     " / 3X " ETAЖ")");
    PrintDisplacements(run, {tv});
}

void VerticalState(BuildingRun& run, int s, std::span<double> u) {
    std::span<double> y = u.subspan(0, static_cast<std::size_t>(run.model.ndof));
    // The sign changes in place and the solution then replaces the vector, so the state's load has
    // to be put into u again before another call.
    for (double& f : y)
        f = -f;
    run.console.WriteLine(" ...Вертикален товар...");
    Solve(run, y);
    run.listing.Print(R"(/" BEPTИKAЛEH TOBAP - CЬCTOЯHИE " I2)", {static_cast<long long>(s)});
    run.listing.Print(R"(/" ПPEMECTBAHИЯ*1000" 3X "ПO X" 9X "ПO Y" 6X "ЗABЪPTAHИЯ" / 3X "ETAЖ")");
    PrintDisplacements(run, {y});
}

} // namespace

// Case 4 is vertical-load state 1, case 5 state 2 and so on. Case 1 matches no branch, so u stays
// as it is and nothing is printed.
void CaseDisplacements(BuildingRun& run, int kase, std::span<double> u) {
    if (kase == 2)
        Wind(run, u);
    else if (kase == 3)
        Temperature(run, u);
    else if (kase > 3)
        VerticalState(run, kase - 3, u);
}

} // namespace quarnel::solvers::building
