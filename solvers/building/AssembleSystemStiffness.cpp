#include "solvers/building/AssembleSystemStiffness.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/PackedMatrix.h"
#include "solvers/common/SolverStop.h"

#include <cmath>
#include <string>

namespace quarnel::solvers::building {

namespace {

// The one term of a one-storey wall j.
double WallStiffness(const BuildingModel& model, int j) {
    const BuildingVnk& wall = model.vnk[j - 1];
    if (wall.vnst != 1)
        throw SolverStop("  Шайба BHK " + std::to_string(j) + " на " + std::to_string(wall.vnst) +
                         " етажа: шайбите на повече от един етаж още не се решават от тази"
                         " версия на mezor!!!");
    const double i = wall.wi[0], a = wall.wa[0], h = model.hst[0];
    if (!(i > 0 && a > 0 && h > 0))
        throw SolverStop("  Шайба BHK " + std::to_string(j) +
                         ": инерционният момент, сечението за срязване и височината на етажа"
                         " трябва да са положителни!!!");
    return 3 * model.emod * i / (h * h * h) / (1 + 6 * (1 + model.pois) * i / (a * h * h));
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
        std::vector<double>& e = run.frameMatrices[j - 1];
        if (j <= model.nwall) e = {WallStiffness(model, j)};
        run.vgeo.push_back(Geometry(model, vnk));
        AddVnk(run.ksys, model.diagaddr, run.vgeo.back(), e, vnk.vnst);
    }
}

} // namespace quarnel::solvers::building
