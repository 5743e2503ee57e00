// mezor's ".V" link file of a frame in a group (the input is house.v01): a
// building of two storeys and three frames, the first two tied by one group
// link of two X, each frame's ".K" file and the second frame's ".V" file as
// kif's route 1 writes them. mezor solves the whole building, reading the
// file for the group's flexibility, its right sides and the frames' final
// forces: it ends with every frame's forces file finite, or stops with its
// message; no sanitizer report, no hang.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "solvers/building/BuildingTestSupport.h"

namespace {

using namespace quarnel::solvers::building::testing;
namespace fs = std::filesystem;

constexpr int kStoreys = 2, kLinkUnknowns = 2;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "link file failure: %s\n", what.c_str());
    std::abort();
}

// Storey mass 100 at the origin, 3 m storeys; frames 1 and 2 along x at
// y = ±2, frame 3 along y; a wind in x and in y; one group of frames 1 and 2.
std::string Project() {
    std::string text = " 2  3  0\r\n 21000000.  0.2  0.00001  1\r\n*W*\r\n"
                       " 1.0  0.25  0.15  2  2  1.3  1.0  0.8  2.5  0.4  0.8  1.0  0.0\r\n"
                       "Client\r\n\r\nObject\r\n\r\nEngineer\r\nReviewer\r\nkN, m, deg\r\n";
    for (int s = 0; s < kStoreys; ++s)
        text += "     100.0    1000.0      0.00      0.00       3.0       0.0       0.0       0.0\r\n";
    text += " 2  0.00  2.00  0.0\r\n 2  0.00  -2.00  0.0\r\n 2  0.00  0.00  90.0\r\n";
    // The group of two members and its link: VNK I, VNK II, their distances,
    // no spring (-1), two X.
    text += "  2  1\r\n  1  2      0.00      0.00        -1    2\r\n";
    for (int s = 1; s <= kStoreys; ++s)
        text += " " + std::to_string(10.0 * s) + " 0.0 0.0 0.0 " + std::to_string(5.0 * s) +
                " 0.0\r\n";
    return text;
}

// A linked frame's files: its shear-frame storey matrix and, per unknown u
// (the X of storey u), the displacement 0.1 at u under the unit displacement
// of storey u; its flexibility 0.01 at each unknown, none across.
void WriteLinkedFrame(const fs::path& folder, int vnk) {
    std::vector<double> matrix = ShearFrame({1000.0, 1000.0});
    const double g[kLinkUnknowns][kStoreys] = {{0.1, 0.0}, {0.0, 0.1}};
    for (const auto& vector : g)
        matrix.insert(matrix.end(), std::begin(vector), std::end(vector));
    const std::string number = "0" + std::to_string(vnk);
    WriteBytes(folder / ("house.k" + number), VlsMatrixBytes(kStoreys, kLinkUnknowns, 0, matrix));
    std::vector<double> link;
    for (int t = 0; t < kStoreys; ++t)
        for (const auto& vector : g)
            link.push_back(-vector[t]);
    for (double f : {0.01, 0.01, 0.0}) // f(1,1); f(2,2), f(1,2)
        link.push_back(f);
    WriteBytes(folder / ("house.v" + number), VlsLinkBytes(kStoreys, kLinkUnknowns, {1}, link));
}

void RequireFiniteForces(const fs::path& file, int links) {
    const ForcesFile forces = ReadForcesFile(file, kStoreys, links);
    for (const auto* blocks : {&forces.blocks, &forces.links})
        for (const std::vector<double>& block : *blocks)
            for (double value : block)
                if (!std::isfinite(value)) Fault("a force that is not finite in " + file.string());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fs::absolute("fuzz_link_file");
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteBytes(folder / "house.dvk", Project());
    WriteLinkedFrame(folder, 1);
    WriteLinkedFrame(folder, 2);
    WriteBytes(folder / "house.k03", VlsMatrixBytes(kStoreys, 0, 0, ShearFrame({1000.0, 1000.0})));
    WriteBytes(folder / "house.v01", std::string(reinterpret_cast<const char*>(data), size));
    const MezorResult run = RunMezor(folder, {"house.dvk"}, "", "", AllPhases());
    if (run.status == 1) {
        if (run.console.empty()) Fault("a stop without a message");
        return 0;
    }
    if (run.status != 0) Fault("an exit status of " + std::to_string(run.status));
    RequireFiniteForces(folder / "house.f01", kLinkUnknowns);
    RequireFiniteForces(folder / "house.f02", kLinkUnknowns);
    RequireFiniteForces(folder / "house.f03", 0);
    return 0;
}
