/*
 * Builds the input of the building solver's tests and reads its output back. One part works
 * through files: it writes matrix, link and project bytes, runs the program in a folder and takes
 * its forces files apart. The other part, InMemoryRun, sets up the solver's data directly, so that
 * a single step can be called without files. Both pack a symmetric matrix by columns, each from
 * its diagonal up.
 */
#include "solvers/building/BuildingTestSupport.h"

#include "solvers/building/SolveGroupLinks.h"
#include "solvers/building/SolverMainBuilding.h"
#include "solvers/building/StaticCasePhases.h"
#include "solvers/building/StoreySystemPhases.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <cstdint>
#include <sstream>
#include "support/TestPaths.h"

namespace quarnel::solvers::building::testing {

namespace {

// The low byte goes first, so 258 is written as the bytes 2 and 1; bits above the sixteenth are
// dropped.
void AddInt16(std::string& bytes, int value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

void AddReals(std::string& bytes, const std::vector<double>& reals) {
    for (double real : reals) {
        // Shifting the bit pattern puts the low byte first whatever the byte order of the machine.
        const auto bits = std::bit_cast<std::uint64_t>(real);
        for (int i = 0; i < 8; ++i)
            bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

} // namespace

// The header takes four bytes: one for the storeys, two for nx and one for the states. The reals
// follow as given; their number is not checked against the header.
std::string VlsMatrixBytes(int storeys, int nx, int states, const std::vector<double>& reals) {
    std::string bytes;
    bytes += static_cast<char>(storeys);
    AddInt16(bytes, nx);
    bytes += static_cast<char>(states);
    AddReals(bytes, reals);
    return bytes;
}

// The number of links takes one byte and so does each link, all of them ahead of the reals.
std::string VlsLinkBytes(int storeys, int nr, const std::vector<int>& links,
                         const std::vector<double>& reals) {
    std::string bytes;
    bytes += static_cast<char>(storeys);
    AddInt16(bytes, nr);
    bytes += static_cast<char>(links.size());
    for (int link : links)
        bytes += static_cast<char>(link);
    AddReals(bytes, reals);
    return bytes;
}

// Every term is different, so one read from the wrong place shows: n = 3 gives 1 to 6.
std::vector<double> CountingMatrix(int n) {
    std::vector<double> terms;
    for (int i = 1; i <= n * (n + 1) / 2; ++i)
        terms.push_back(i);
    return terms;
}

std::string FixtureBytes(const std::string& name) {
    return ReadBytes(std::filesystem::path(quarnel::testing::TestData()) / "solvers" / "building" / name);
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
    // The working folder is restored before the listing is read, so that a relative folder still
    // leads to the same place.
    std::filesystem::current_path(previous);
    result.console = out.str();
    if (!listing.empty()) result.listing = ReadBytes(folder / listing);
    return result;
}

BuildingPhases AllPhases() {
    BuildingPhases phases;
    AddStoreySystemPhases(phases);
    AddStaticCasePhases(phases);
    AddGroupPhases(phases);
    return phases;
}

void WriteProject(const std::filesystem::path& folder, const std::string& name,
                  const std::string& bytes, const std::vector<int>& frames, int storeys,
                  int states) {
    WriteBytes(folder / name, bytes);
    const std::string base = name.substr(0, name.rfind('.'));
    // The case of the name's last letter decides that of the matrix files: house.dvk with frame 1
    // gives house.k01, and HOUSE.DVK gives HOUSE.K01.
    const bool upper = name.back() >= 'A' && name.back() <= 'Z';
    for (int vnk : frames) {
        const std::string number = std::string(vnk < 10 ? "0" : "") + std::to_string(vnk);
        WriteBytes(folder / (base + (upper ? ".K" : ".k") + number),
                   VlsMatrixBytes(storeys, 0, states, CountingMatrix(storeys)));
    }
}

// k[l - 1] is the stiffness of storey l. A floor is held by its own storey and the one above, so
// the diagonal is their sum, and the term to the floor below is minus its own stiffness. For k =
// {3, 2} the result is 5, 2, -2.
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

ForcesFile ReadForcesFile(const std::filesystem::path& file, int ns, int nx) {
    const std::string bytes = ReadBytes(file);
    std::size_t at = 0;
    ForcesFile forces;
    // Past the end a header byte reads as -1, whereas a real throws through at(); an empty file
    // thus gives three times -1 and no blocks.
    auto byte = [&] { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : -1; };
    auto real = [&] {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes.at(at++))) << (8 * i);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    };
    forces.nb = byte();
    forces.nf = byte();
    forces.nvl = byte();
    if (forces.nb >= 4)
        for (int m = 0; m < forces.nf; ++m)
            forces.theta.push_back(real());
    const bool wind = forces.nb == 2 || forces.nb == 3 || forces.nb == 6 || forces.nb == 7;
    // The value nb is a sum of flags: 4 brings nf blocks, 2 brings the two wind blocks and 1
    // brings a single block; nvl more follow. With nb = 7, nf = 2 and nvl = 1 there are 2 + 2 + 1
    // + 1 = 6 blocks, each with ns reals and then nx reals.
    const int count = (forces.nb >= 4 ? forces.nf : 0) + (wind ? 2 : 0) + forces.nb % 2 + forces.nvl;
    for (int b = 0; b < count; ++b) {
        forces.blocks.emplace_back();
        for (int l = 0; l < ns; ++l)
            forces.blocks.back().push_back(real());
        forces.links.emplace_back();
        for (int u = 0; u < nx; ++u)
            forces.links.back().push_back(real());
    }
    // Bytes left over are counted rather than refused, so a test can check that the file has
    // exactly the expected length.
    forces.unread = bytes.size() - at;
    return forces;
}

// Sums the storey forces of the frames into x force, y force and moment about the mass centre of
// each storey. A force of 10 in a frame at (7, 1) and 90 degrees, with the mass centre at x = 2,
// has the lever 5 and adds 10 in y and 50 to the moment. A frame shorter than the building adds
// nothing above its top.
std::vector<double> Projected(int nst, const std::vector<std::vector<double>>& b,
                              const std::vector<std::array<double, 3>>& frames,
                              const std::vector<double>& xm, const std::vector<double>& ym) {
    std::vector<double> sum(static_cast<std::size_t>(3 * nst), 0.0);
    for (std::size_t j = 0; j < b.size(); ++j) {
        const double a = frames[j][2] * std::numbers::pi / 180;
        for (std::size_t k = 0; k < b[j].size(); ++k) {
            const double r = (frames[j][0] - xm[k]) * std::sin(a) - (frames[j][1] - ym[k]) * std::cos(a);
            sum[3 * k] += b[j][k] * std::cos(a);
            sum[3 * k + 1] += b[j][k] * std::sin(a);
            sum[3 * k + 2] += b[j][k] * r;
        }
    }
    return sum;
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
    // Gives the 1-based place of each column's diagonal in the packed system matrix, and one entry
    // more for the end: a single storey with 3 degrees of freedom gets 1, 2, 4, 7.
    for (long long i = 1; i <= model.ndof + 1; ++i)
        model.diagaddr.push_back(i * (i - 1) / 2 + 1);
}

std::vector<double> LineNumbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> numbers;
    for (std::string word; in >> word;) {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // A word counts only if strtod uses it up entirely, so "12.5" is kept and "12kN" is left
        // out.
        if (end != word.c_str() && *end == '\0') numbers.push_back(value);
    }
    return numbers;
}

void InMemoryRun::AddFrame(double vx, double vy, double valpha,
                           const std::vector<double>& packed) {
    BuildingVnk vnk;
    vnk.vx = vx;
    vnk.vy = vy;
    vnk.valpha = valpha;
    // The storey count follows from the packed length: 6 terms make 3 storeys, since 3 * 4 / 2 =
    // 6.
    while (vnk.vnst * (vnk.vnst + 1) / 2 < static_cast<int>(packed.size()))
        ++vnk.vnst;
    run.model.vnk.push_back(vnk);
    // The matrix is added together with its record, so that both lists keep the same index for a
    // frame.
    run.frameMatrices.push_back(packed);
    ++run.model.nvnk;
}

void InMemoryRun::AddWall(double vx, double vy, double valpha, const std::vector<double>& wi,
                          const std::vector<double>& wa) {
    BuildingVnk vnk;
    // The wall's height in storeys is the length of wi as given, so it is taken before the lists
    // are filled up with zeros to the height of the building.
    vnk.vnst = static_cast<int>(wi.size());
    vnk.vx = vx;
    vnk.vy = vy;
    vnk.valpha = valpha;
    // A value of -1 stands for no base spring.
    vnk.vcv = vnk.vcf = -1;
    vnk.wi = wi;
    vnk.wa = wa;
    vnk.wi.resize(static_cast<std::size_t>(run.model.nst));
    vnk.wa.resize(static_cast<std::size_t>(run.model.nst));
    run.model.vnk.push_back(vnk);
    // The empty matrix holds the wall's place in the list; AssembleSystemStiffness fills it.
    run.frameMatrices.emplace_back();
    ++run.model.nvnk;
    ++run.model.nwall;
}

} // namespace quarnel::solvers::building::testing
