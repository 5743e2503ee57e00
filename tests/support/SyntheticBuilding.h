// A synthetic building for the 3-D view's pictures and timings: storeys of
// columns on a regular plan, beams between them under the floor, walls
// between the columns and two floor plates per storey (an L over most of the
// plan and the rectangle that completes it), each storey a group.
#pragma once

#include "view/Scene3D.h"

namespace quarnel::testing {

struct BuildingPlan {
    int storeys = 20;
    int baysX = 5, baysY = 3;
    float bayX = 5, bayY = 4, height = 3; // metres
    int wallsPerStorey = 36;              // the first ones of the wall lines
};

// Fills the scene with the building; solids per storey: 2 plates,
// (baysX + 1)(baysY + 1) columns, as many beams as bays between columns and
// up to wallsPerStorey walls.
void FillBuilding(view::Scene3D& scene, const BuildingPlan& plan);

} // namespace quarnel::testing
