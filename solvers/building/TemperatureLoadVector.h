#pragma once

namespace quarnel::solvers::building {

struct BuildingRun;

// The displacement that the floor slab of storey l imposes on VNK j in its
// plane when it expands with the storey temperature about its mass centre:
// ALPHA TST(l) ((VX - XM(l)) cos + (VY - YM(l)) sin), in length units.
double SlabExpansion(const BuildingRun& run, int j, int l);

// The temperature load vector run.temperatureLoad: for every frame the storey
// forces K d that hold it at its slab expansions d, projected on the storeys
// (force and length units). Shear walls are not taken: a project with walls
// stops with a console message.
void TemperatureLoadVector(BuildingRun& run);

} // namespace quarnel::solvers::building
