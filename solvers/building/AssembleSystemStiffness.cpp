#include "solvers/building/AssembleSystemStiffness.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/PackedMatrix.h"
#include "solvers/building/WallFocalRatios.h"
#include "solvers/building/WallMatrix.h"
#include "solvers/common/SolverStop.h"

#include <cmath>
#include <span>
#include <string>

namespace quarnel::solvers::building {

namespace {

// A wall's sections and storey heights must be positive, and the height of
// the storey above it, whose level the wall's top shear reaches; its base
// springs positive or -1 (none).
void CheckWall(const BuildingModel& model, int j) {
    const BuildingVnk& wall = model.vnk[static_cast<std::size_t>(j - 1)];
    for (int s = 0; s < wall.vnst; ++s) {
        const auto at = static_cast<std::size_t>(s);
        const bool above = s + 1 == wall.vnst && wall.vnst > 1 && wall.vnst < model.nst;
        if (!(wall.wi[at] > 0 && wall.wa[at] > 0 && model.hst[at] > 0 &&
              (!above || model.hst[at + 1] > 0)))
            throw SolverStop("  Шайба BHK " + std::to_string(j) +
                             ": инерционният момент, сечението за срязване и височината на етажа"
                             " трябва да са положителни!!!");
    }
    for (double spring : {wall.vcv, wall.vcf})
        if (!(spring > 0 || spring == -1.0))
            throw SolverStop("  Шайба BHK " + std::to_string(j) +
                             ": пружините в основата трябва да са положителни или -1 (без"
                             " пружина)!!!");
}

// The one term of a one-storey wall j.
double WallStiffness(const BuildingModel& model, int j) {
    const BuildingVnk& wall = model.vnk[static_cast<std::size_t>(j - 1)];
    const double i = wall.wi[0], a = wall.wa[0], h = model.hst[0];
    return 3 * model.emod * i / (h * h * h) / (1 + 6 * (1 + model.pois) * i / (a * h * h));
}

// The storey matrix of a wall of several storeys from its unit states, which
// become the wall's record of the matrix store: the term (k, l), k <= l, is
// the force at the top of storey l in unit state k.
std::vector<double> WallStoreyMatrix(const BuildingModel& model, int j,
                                     std::vector<double>& record) {
    WallFocalRatios ratios(model, j);
    record = WallMatrix(ratios, model.nst);
    const int n = ratios.Storeys();
    const auto row = static_cast<std::size_t>(model.nst + 2);
    std::vector<double> e(static_cast<std::size_t>(n * (n + 1) / 2));
    for (int k = 1; k <= n; ++k) {
        const std::span<const double> state(record.data() + static_cast<std::size_t>(k - 1) * row,
                                            row);
        for (int l = k; l <= n; ++l)
            e[static_cast<std::size_t>(l * (l + 1) / 2 - k)] = WallStoreyForce(ratios, state, l);
    }
    return e;
}

VnkGeometry Geometry(const BuildingModel& model, const BuildingVnk& vnk) {
    const double angle = vnk.valpha * (std::atan(1.0) / 45);
    VnkGeometry g{std::cos(angle), std::sin(angle), {}};
    for (int k = 0; k < model.nst; ++k)
        g.lever.push_back((vnk.vx - model.xm[k]) * g.sin - (vnk.vy - model.ym[k]) * g.cos);
    return g;
}

// Adds Tt E T of a VNK of n storeys, E packed, to the upper triangle.
void AddVnk(std::vector<double>& ksys, const std::vector<long long>& diagaddr,
            const VnkGeometry& g, const std::vector<double>& e, int n) {
    // The projection of storey k's degree of freedom m (0 u, 1 v, 2 phi).
    auto t = [&g](int k, int m) { return m == 0 ? g.cos : m == 1 ? g.sin : g.lever[k - 1]; };
    for (int k = 1; k <= n; ++k)
        for (int m = 0; m < 3; ++m) {
            const int row = 3 * (k - 1) + m + 1;
            for (int l = k; l <= n; ++l) {
                const double ekl = PackedTerm(e, k, l);
                for (int mc = l == k ? m : 0; mc < 3; ++mc) {
                    const int column = 3 * (l - 1) + mc + 1;
                    ksys[static_cast<std::size_t>(diagaddr[column - 1] - 1 + column - row)] +=
                        t(k, m) * ekl * t(l, mc);
                }
            }
        }
}

} // namespace

void AssembleSystemStiffness(BuildingRun& run) {
    const BuildingModel& model = run.model;
    run.ksys.assign(static_cast<std::size_t>(model.diagaddr[model.ndof] - 1), 0.0);
    run.vgeo.clear();
    for (int j = 1; j <= model.nvnk; ++j) {
        const BuildingVnk& vnk = model.vnk[j - 1];
        std::vector<double>& record = run.frameMatrices[static_cast<std::size_t>(j - 1)];
        std::vector<double> wall;
        if (j <= model.nwall) {
            CheckWall(model, j);
            if (vnk.vnst == 1)
                record = {WallStiffness(model, j)};
            else
                wall = WallStoreyMatrix(model, j, record);
        }
        run.vgeo.push_back(Geometry(model, vnk));
        AddVnk(run.ksys, model.diagaddr, run.vgeo.back(), wall.empty() ? record : wall, vnk.vnst);
    }
}

} // namespace quarnel::solvers::building
