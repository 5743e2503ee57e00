#pragma once

#include "solvers/common/SolverModel.h"

#include <string>

namespace quarnel::solvers {

// A square grillage of n x n joints, 1.0 apart, numbered along one side row
// after row; beams between neighbours, the edge joints held in W; one load
// case with a force on every joint.
SolverModel GridModel(int n);

// A plane frame of `bays` bays and `rows` rows of joints (the lowest row
// clamped), numbered storey after storey; columns and beams fixed at their
// ends; one load case with horizontal forces and uniform loads on the beams.
SolverModel StoreyFrameModel(int rows, int bays);

// The input deck of a model as the main program writes it (CR LF lines),
// for whole runs of the solver programs.
std::string DeckText(const SolverModel& model);

} // namespace quarnel::solvers
