// The binary exchange files between the solvers (the first byte chooses: even
// the ".F" forces file that kif's route 2 reads for a frame of 3 storeys and
// 2 group-link joints with 1 static case, odd the ".K" storey matrix of a
// frame that mezor reads for a frame of 3 storeys; the rest is the file):
// a file is read whole, every value finite and every case of its size, or
// the run stops with its message; no sanitizer report.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "solvers/building/ReadVlsMatrix.h"
#include "solvers/common/SolverStop.h"
#include "solvers/frame/VlsForcesFile.h"

namespace {

using namespace quarnel::solvers;
namespace fs = std::filesystem;

constexpr int kStoreys = 3, kLinkJoints = 2, kLoadCases = 1;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "exchange file failure: %s\n", what.c_str());
    std::abort();
}

void RequireFinite(double value) {
    if (!std::isfinite(value)) Fault("a value that is not finite was read");
}

void Forces(const std::string& file) {
    const VlsForcesFile forces(file, kStoreys, kLinkJoints, kLoadCases);
    for (double angle : forces.Angles())
        RequireFinite(angle);
    if (forces.CaseCount() != forces.BuildingCaseCount() + kLoadCases) Fault("a case count");
    for (int i = 1; i <= forces.CaseCount(); ++i) {
        if (forces.StoreyForces(i).size() != kStoreys) Fault("storey forces of another size");
        if (forces.GroupLinkForces(i).size() != kLinkJoints) Fault("link forces of another size");
        for (double v : forces.StoreyForces(i))
            RequireFinite(v);
        for (double v : forces.GroupLinkForces(i))
            RequireFinite(v);
    }
}

void Matrix(const std::string& project) {
    std::vector<double> a(kStoreys * (kStoreys + 1) / 2);
    const building::VlsMatrixFile matrix = building::ReadVlsMatrix(project, 1, kStoreys, a);
    if (matrix.nx < 0) Fault("a negative count of link unknowns");
    for (double v : a)
        RequireFinite(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const fs::path folder = fs::absolute("fuzz_exchange");
    fs::create_directories(folder);
    const bool matrix = data[0] % 2 == 1;
    const fs::path file = folder / (matrix ? "building.k01" : "frame.f01");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
    try {
        if (matrix)
            Matrix((folder / "building.dvk").string());
        else
            Forces(file.string());
    } catch (const SolverStop&) {
        // the run stops with its message
    }
    fs::remove(file);
    return 0;
}
