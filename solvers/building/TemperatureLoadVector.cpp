#include "solvers/building/TemperatureLoadVector.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/PackedMatrix.h"
#include "solvers/common/SolverStop.h"

namespace quarnel::solvers::building {

double SlabExpansion(const BuildingRun& run, int j, int l) {
    const BuildingModel& model = run.model;
    const BuildingVnk& vnk = model.vnk[static_cast<std::size_t>(j - 1)];
    const VnkGeometry& g = run.vgeo[static_cast<std::size_t>(j - 1)];
    const auto storey = static_cast<std::size_t>(l - 1);
    return model.alpha * model.tst[storey] *
           ((vnk.vx - model.xm[storey]) * g.cos + (vnk.vy - model.ym[storey]) * g.sin);
}

void TemperatureLoadVector(BuildingRun& run) {
    const BuildingModel& model = run.model;
    run.temperatureLoad.assign(static_cast<std::size_t>(model.ndof), 0.0);
    if (model.nwall != 0)
        throw SolverStop("\n\n!!! Пpoгpaмaтa paбoти зa TEMПEPATУPA caмo c BHK - paмки !!!");
    for (int j = 1; j <= model.nvnk; ++j) {
        const int n = model.vnk[static_cast<std::size_t>(j - 1)].vnst;
        std::vector<double> d(static_cast<std::size_t>(n));
        for (int l = 1; l <= n; ++l)
            d[static_cast<std::size_t>(l - 1)] = SlabExpansion(run, j, l);
        const std::vector<double> forces =
            PackedTimes(run.frameMatrices[static_cast<std::size_t>(j - 1)], d);
        for (int k = 1; k <= n; ++k)
            run.vgeo[static_cast<std::size_t>(j - 1)].AddProjection(
                run.temperatureLoad, k, forces[static_cast<std::size_t>(k - 1)]);
    }
}

} // namespace quarnel::solvers::building
