#include "solvers/building/BuildingTestSupport.h"

#include "solvers/building/SolverMainBuilding.h"

#include <bit>
#include <cstdint>
#include <sstream>

namespace quarnel::solvers::building::testing {

std::string VlsMatrixBytes(int storeys, int nx, int states, const std::vector<double>& reals) {
    std::string bytes;
    bytes += static_cast<char>(storeys);
    bytes += static_cast<char>(nx & 0xFF);
    bytes += static_cast<char>((nx >> 8) & 0xFF);
    bytes += static_cast<char>(states);
    for (double real : reals) {
        const auto bits = std::bit_cast<std::uint64_t>(real);
        for (int i = 0; i < 8; ++i)
            bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::vector<double> CountingMatrix(int n) {
    std::vector<double> terms;
    for (int i = 1; i <= n * (n + 1) / 2; ++i)
        terms.push_back(i);
    return terms;
}

std::string FixtureBytes(const std::string& name) {
    return ReadBytes(std::filesystem::path(QUARNEL_TEST_DATA) / "solvers" / "building" / name);
}

std::string WithLine(const std::string& project, int line, const std::string& text) {
    std::size_t begin = 0;
    for (int i = 1; i < line; ++i)
        begin = project.find("\r\n", begin) + 2;
    const std::size_t end = project.find("\r\n", begin);
    return project.substr(0, begin) + text + project.substr(end);
}

MezorResult RunMezor(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                     const std::string& input, const std::string& listing,
                     const BuildingPhases& phases) {
    std::istringstream in(input);
    std::ostringstream out;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    MezorResult result;
    result.status = SolverMainBuilding(arguments, phases, in, out);
    std::filesystem::current_path(previous);
    result.console = out.str();
    if (!listing.empty()) result.listing = ReadBytes(folder / listing);
    return result;
}

void WriteProject(const std::filesystem::path& folder, const std::string& name,
                  const std::string& bytes, const std::vector<int>& frames, int storeys,
                  int states) {
    WriteBytes(folder / name, bytes);
    const std::string base = name.substr(0, name.rfind('.'));
    const bool upper = name.back() >= 'A' && name.back() <= 'Z';
    for (int vnk : frames) {
        const std::string number = std::string(vnk < 10 ? "0" : "") + std::to_string(vnk);
        WriteBytes(folder / (base + (upper ? ".K" : ".k") + number),
                   VlsMatrixBytes(storeys, 0, states, CountingMatrix(storeys)));
    }
}

std::vector<double> ShearFrame(const std::vector<double>& k) {
    const int n = static_cast<int>(k.size());
    std::vector<double> packed;
    for (int l = 1; l <= n; ++l) {
        packed.push_back(k[l - 1] + (l < n ? k[l] : 0.0));
        for (int r = l - 1; r >= 1; --r)
            packed.push_back(r == l - 1 ? -k[l - 1] : 0.0);
    }
    return packed;
}

InMemoryRun::InMemoryRun(const std::vector<Storey>& storeys, std::string_view rest)
    : deck(rest) {
    BuildingModel& model = run.model;
    model.nst = static_cast<int>(storeys.size());
    model.ndof = 3 * model.nst;
    model.emod = 1;
    for (const Storey& storey : storeys) {
        model.mass.insert(model.mass.end(), {storey.q, storey.q, storey.iq});
        model.xm.push_back(storey.xm);
        model.ym.push_back(storey.ym);
        model.hst.push_back(storey.hst);
        model.tst.push_back(storey.tst);
    }
    for (long long i = 1; i <= model.ndof + 1; ++i)
        model.diagaddr.push_back(i * (i - 1) / 2 + 1);
}

void InMemoryRun::AddFrame(double vx, double vy, double valpha,
                           const std::vector<double>& packed) {
    BuildingVnk vnk;
    vnk.vx = vx;
    vnk.vy = vy;
    vnk.valpha = valpha;
    while (vnk.vnst * (vnk.vnst + 1) / 2 < static_cast<int>(packed.size()))
        ++vnk.vnst;
    run.model.vnk.push_back(vnk);
    run.frameMatrices.push_back(packed);
    ++run.model.nvnk;
}

void InMemoryRun::AddWall(double vx, double vy, double valpha, const std::vector<double>& wi,
                          const std::vector<double>& wa) {
    BuildingVnk vnk;
    vnk.vnst = static_cast<int>(wi.size());
    vnk.vx = vx;
    vnk.vy = vy;
    vnk.valpha = valpha;
    vnk.vcv = vnk.vcf = -1;
    vnk.wi = wi;
    vnk.wa = wa;
    vnk.wi.resize(static_cast<std::size_t>(run.model.nst));
    vnk.wa.resize(static_cast<std::size_t>(run.model.nst));
    run.model.vnk.push_back(vnk);
    run.frameMatrices.emplace_back();
    ++run.model.nvnk;
    ++run.model.nwall;
}

} // namespace quarnel::solvers::building::testing
