#include "solvers/building/VerticalLoadVectors.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/ReadVlsMatrix.h"
#include "solvers/common/SolverStop.h"

namespace quarnel::solvers::building {

std::vector<double> FrameHeldForces(BuildingRun& run, int j, int s) {
    const int n = run.model.vnk[static_cast<std::size_t>(j - 1)].vnst;
    VlsMatrixFile matrix = ReadVlsMatrix(run.projectName, j, n, run.vmat);
    matrix.file.SkipReals(1LL * matrix.nx * n); // the link vectors
    std::vector<double> held(static_cast<std::size_t>(n));
    for (int state = 1; state <= s; ++state)
        for (double& value : held)
            value = matrix.file.Real();
    return held;
}

void VerticalLoadVectors(BuildingRun& run) {
    const BuildingModel& model = run.model;
    if (model.nwall != 0)
        throw SolverStop("\n\n!!!Пpoгpaмaтa paбoти зa BEPTИKAЛEH TOBAP само c BHK - paмки!!!");
    run.verticalLoadStates.clear();
    for (int s = 1; s <= model.nvl; ++s) {
        std::vector<double> y(static_cast<std::size_t>(model.ndof), 0.0);
        for (int j = 1; j <= model.nvnk; ++j) {
            const std::vector<double> held = FrameHeldForces(run, j, s);
            for (int k = 1; k <= static_cast<int>(held.size()); ++k)
                run.vgeo[static_cast<std::size_t>(j - 1)].AddProjection(
                    y, k, held[static_cast<std::size_t>(k - 1)]);
        }
        run.verticalLoadStates.push_back(std::move(y));
    }
}

} // namespace quarnel::solvers::building
