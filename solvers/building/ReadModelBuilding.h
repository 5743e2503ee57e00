#pragma once

namespace quarnel::solvers::building {

struct BuildingRun;

// Reads the head of the project file into run.model: the counts and the
// earthquake, wind and temperature marks, the material and seismic data, the
// titles and units, the storeys, the VNK with the shear walls' sections, and
// the condensed storey matrix of every frame VNK into run.frameMatrices; then
// echoes the input into the listing. The project file is left at its first
// group record (or, without groups, at its first wind record).
//
// A count above the solver's capacities, a wall with base springs in a
// project with groups, a frame whose matrix file is missing, damaged or of
// another storey count, and a line that is missing or holds no number where
// one is read stop the run with a console message.
void ReadModelBuilding(BuildingRun& run);

} // namespace quarnel::solvers::building
