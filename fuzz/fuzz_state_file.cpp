// kif's "S" storey file of a building frame (the input is house.s01): a
// column of two 3 m storeys fixed at its base, condensed by route 1, and a
// forces file of the building's two winds and the frame's one load case as
// mezor writes it. kif's route 2 reads the storey records before its first
// case and finishes the frame: it ends with a whole listing of finite
// numbers, or stops with its "*****" message; no sanitizer report, no hang.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "solvers/frame/BuildingFrameDeck.h"

namespace {

using namespace quarnel::solvers::testing;
namespace fs = std::filesystem;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "storey file failure: %s\n", what.c_str());
    std::abort();
}

std::string Deck() {
    BuildingFrame frame;
    frame.joints = {{0, 0}, {0, 3}, {0, 6}};
    frame.bars = {{1, 2, 1}, {2, 3, 1}};
    frame.sections = {{0.3, 0.4, 0.2, 1e-4, 1e4, 1e30}};
    frame.fixed = {1};
    frame.block = "2\n1 1 2\n2 1 3\n0\n"; // storey 1 at joint 2, storey 2 at joint 3, no links
    frame.cases = {JointLoadCase({{3, 0, 5, 0}})};
    return frame.Deck();
}

// The forces file: the kind 2 (the winds), no forms, one static case; the
// storey forces of the wind in x, in y and of the static case.
std::string Forces() {
    std::string bytes = {2, 0, 1};
    for (double value : {10.0, 20.0, 6.0, 12.0, 0.0, 0.0}) {
        char real[8];
        std::memcpy(real, &value, sizeof real);
        bytes.append(real, sizeof real);
    }
    return bytes;
}

// The frame condensed once; every input is read over its route-1 files.
const TemporaryFolder& Condensed() {
    static const TemporaryFolder folder;
    static const bool condensed = [] {
        const SolverRunResult route1 = RunRoute(folder, "house.d01", Deck());
        if (route1.status != 0) Fault("route 1 stopped: " + route1.console);
        WriteBytes(folder.path() / "house.f01", Forces());
        return true;
    }();
    (void)condensed;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TemporaryFolder& folder = Condensed();
    WriteBytes(folder.path() / "house.s01", std::string(reinterpret_cast<const char*>(data), size));
    // No to every question of the three cases.
    const SolverRunResult run = RunRoute2(folder, "house.d01", Deck(), "n\nn\nn\nn\nn\nn\n");
    if (run.status == 1) {
        if (run.console.find("*****") == std::string::npos) Fault("a stop without its message");
        return 0;
    }
    if (run.status != 0) Fault("an exit status of " + std::to_string(run.status));
    if (run.listing.find("nan") != std::string::npos || run.listing.find("inf") != std::string::npos)
        Fault("a number that is not finite in the listing");
    return 0;
}
