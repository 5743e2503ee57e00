// The whole mezor run on a synthetic project at the solver's limits: 50
// storeys, 99 frames, 18 eigen forms, earthquake, wind and temperature, 10
// vertical-load states and one group of 100 links with 5,000 unknowns X
// (a profile of 862,500 terms of the 1,000,000 its matrix may hold). Prints
// the time of every phase and of the whole run, best of five.
#include "solvers/building/BuildingPhases.h"
#include "solvers/building/SolveGroupLinks.h"
#include "solvers/building/SolverMainBuilding.h"
#include "solvers/building/StaticCasePhases.h"
#include "solvers/building/StoreySystemPhases.h"
#include "solvers/common/ExchangeWriter.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace quarnel::solvers;
using namespace quarnel::solvers::building;
using Clock = std::chrono::steady_clock;

constexpr int kStoreys = 50;
constexpr int kFrames = 99;
constexpr int kForms = 18;
constexpr int kStates = 10;
constexpr int kChainLinks = kFrames - 1; // links j - (j+1)
// Links 99 (1-3) and 100 (2-4) close the chain's first rings.
constexpr int kLinks = kChainLinks + 2;
constexpr int kUnknownsPerLink = kStoreys;

struct Link {
    int vnk1, vnk2;
};

std::vector<Link> Links() {
    std::vector<Link> links;
    for (int j = 1; j <= kChainLinks; ++j)
        links.push_back({j, j + 1});
    links.push_back({1, 3});
    links.push_back({2, 4});
    return links;
}

// The links of frame j, ascending.
std::vector<int> FrameLinks(const std::vector<Link>& links, int j) {
    std::vector<int> numbers;
    for (int l = 1; l <= static_cast<int>(links.size()); ++l)
        if (links[l - 1].vnk1 == j || links[l - 1].vnk2 == j) numbers.push_back(l);
    return numbers;
}

std::string Number(int j) {
    return std::string(j < 10 ? "0" : "") + std::to_string(j);
}

void WriteProject(const std::filesystem::path& folder, const std::vector<Link>& links) {
    std::ostringstream text;
    text << " " << kStoreys << "  " << kFrames << "  0\r\n 30000000.  0.2  0.00001  1\r\nEWT\r\n"
         << " 1.0  0.25  0.15  2  " << kForms
         << "  1.3  1.0  0.8  2.5  0.4  0.8  1.0  0.0\r\n"
         << "Client\r\n\r\nObject\r\n\r\nEngineer\r\nReviewer\r\nkN, m, deg\r\n";
    char line[128];
    for (int i = 1; i <= kStoreys; ++i) {
        std::snprintf(line, sizeof line, "%10.1f%10.1f%10.2f%10.2f%10.1f%10.1f%10.1f%10.1f\r\n",
                      100.0, 10000.0, 0.1 * std::sin(i), 0.1 * std::cos(i), 3.0, 0.0, 0.0,
                      20.0 + 0.1 * i);
        text << line;
    }
    for (int j = 1; j <= kFrames; ++j) {
        const double at = 0.5 * (j - 50);
        std::snprintf(line, sizeof line, " %d  %.2f  %.2f  %.1f\r\n", kStoreys,
                      j % 2 == 0 ? at : 0.0, j % 2 == 1 ? at : 0.0, j % 2 == 0 ? 90.0 : 0.0);
        text << line;
    }
    std::snprintf(line, sizeof line, "%3d%3d\r\n", kFrames, kLinks);
    text << line;
    for (const Link& link : links) {
        std::snprintf(line, sizeof line, "%3d%3d%10.2f%10.2f%10.0f%5d\r\n", link.vnk1, link.vnk2,
                      0.0, 0.0, -1.0, kUnknownsPerLink);
        text << line;
    }
    for (int i = 1; i <= kStoreys; ++i)
        text << " 10.0  0.0  1.0  0.0  10.0  -1.0\r\n";
    std::ofstream(folder / "bench.dvk", std::ios::binary) << text.str();
}

// Frame j: a shear frame of storey stiffness k; the displacement at the
// unknown of a link at storey s for a unit displacement of storey t decays
// with |t - s|; its flexibility at its unknowns is 0.01 on the diagonal and
// 0.002 0.5^|u - w| besides (positive definite).
void WriteFrame(const std::filesystem::path& folder, int j, int links) {
    const int nr = links * kUnknownsPerLink;
    const double k = 1.0e5 * (1 + 0.01 * j);
    auto g = [&](int u, int t) { // u from 0, t from 1
        const int s = u % kUnknownsPerLink + 1;
        return 0.001 * std::pow(0.5, std::abs(t - s)) * (1 + 0.1 * (j % 7));
    };
    std::ofstream matrixFile(folder / ("bench.k" + Number(j)), std::ios::binary);
    ExchangeWriter matrix(matrixFile);
    matrix.Byte(kStoreys);
    matrix.Int16(static_cast<std::int16_t>(nr));
    matrix.Byte(kStates);
    for (int l = 1; l <= kStoreys; ++l) {
        matrix.Real(l < kStoreys ? 2 * k : k);
        for (int r = l - 1; r >= 1; --r)
            matrix.Real(r == l - 1 ? -k : 0.0);
    }
    for (int u = 0; u < nr; ++u)
        for (int t = 1; t <= kStoreys; ++t)
            matrix.Real(g(u, t));
    for (int s = 1; s <= kStates; ++s)
        for (int t = 1; t <= kStoreys; ++t)
            matrix.Real(0.5 * s - 0.01 * t);
    if (nr == 0) return;
    std::ofstream linkFile(folder / ("bench.v" + Number(j)), std::ios::binary);
    ExchangeWriter link(linkFile);
    link.Byte(kStoreys);
    link.Int16(static_cast<std::int16_t>(nr));
    const std::vector<int> numbers = FrameLinks(Links(), j);
    link.Byte(static_cast<std::uint8_t>(numbers.size()));
    for (int number : numbers)
        link.Byte(static_cast<std::uint8_t>(number));
    for (int t = 1; t <= kStoreys; ++t)
        for (int u = 0; u < nr; ++u)
            link.Real(-g(u, t));
    for (int u = 0; u < nr; ++u)
        for (int w = u; w >= 0; --w)
            link.Real((u == w ? 0.01 : 0.0) + 0.002 * std::pow(0.5, u - w));
    for (int s = 1; s <= kStates; ++s)
        for (int u = 0; u < nr; ++u)
            link.Real(1.0e-5 * s * (u % 3 - 1));
}

// Every phase of the run timed, the times summed by phase.
class PhaseTimes {
public:
    template <typename R, typename... A>
    void Time(std::function<R(A...)>& phase, const std::string& name) {
        phase = [this, inner = phase, name](A... arguments) -> R {
            const Clock::time_point start = Clock::now();
            struct Stop {
                PhaseTimes& times;
                const std::string& name;
                Clock::time_point start;
                ~Stop() { times.seconds_[name] += std::chrono::duration<double>(Clock::now() - start).count(); }
            } stop{*this, name, start};
            return inner(arguments...);
        };
        order_.push_back(name);
    }
    void Clear() { seconds_.clear(); }
    double Seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? 0.0 : found->second;
    }
    const std::vector<std::string>& Order() const { return order_; }

private:
    std::map<std::string, double> seconds_;
    std::vector<std::string> order_;
};

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnel-bench-building-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::vector<Link> links = Links();
    WriteProject(folder, links);
    for (int j = 1; j <= kFrames; ++j)
        WriteFrame(folder, j, static_cast<int>(FrameLinks(links, j).size()));

    BuildingPhases phases;
    AddStoreySystemPhases(phases);
    AddStaticCasePhases(phases);
    AddGroupPhases(phases);
    PhaseTimes times;
    times.Time(phases.assembleSystemStiffness, "system matrix");
    times.Time(phases.buildVerticalLoadStates, "vertical-load states");
    times.Time(phases.buildTemperatureLoad, "temperature load");
    times.Time(phases.processGroups, "group (5,000 X)");
    times.Time(phases.stiffnessCentres, "stiffness centres");
    times.Time(phases.seismicAnalysis, "eigen forms and seismic forces");
    times.Time(phases.printStiffnessCentres, "stiffness-centre tables");
    times.Time(phases.caseDisplacements, "case displacements (all passes)");
    times.Time(phases.finalForces, "final forces and forces files");

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::map<std::string, double> best;
    double bestRun = 1e30;
    for (int repetition = 0; repetition < 5; ++repetition) {
        times.Clear();
        std::istringstream in;
        std::ostringstream out;
        const Clock::time_point start = Clock::now();
        const int status = SolverMainBuilding({"bench.dvk"}, phases, in, out);
        const double run = std::chrono::duration<double>(Clock::now() - start).count();
        if (status != 0) {
            std::cerr << "mezor stopped:\n" << out.str();
            return 1;
        }
        if (run < bestRun) {
            bestRun = run;
            best.clear();
            for (const std::string& name : times.Order())
                best[name] = times.Seconds(name);
        }
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);

    std::printf("mezor, %d storeys, %d frames, %d forms, E W T, %d vertical-load states,\n"
                "one group of %d links, %d X (best of five)\n\n",
                kStoreys, kFrames, kForms, kStates, kLinks, kLinks * kUnknownsPerLink);
    double phasesTotal = 0;
    for (const std::string& name : times.Order()) {
        std::printf("  %-34s %9.1f ms\n", name.c_str(), 1000 * best[name]);
        phasesTotal += best[name];
    }
    std::printf("  %-34s %9.1f ms\n", "input, echo and the rest", 1000 * (bestRun - phasesTotal));
    std::printf("  %-34s %9.1f ms\n", "whole run", 1000 * bestRun);
    return 0;
}
