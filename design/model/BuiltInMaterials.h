// The built-in design material tables: what the RC design and the steel
// check use when the document has no design data file. Each table is in the
// form the model keeps (row 0 blank, rows from 1), ready to replace the
// model's table whole.
//
// Units: concrete classes and reinforcement kinds E in 10^3 MPa, strengths in
// MPa, EpsU the ultimate strain; steel grades E and strengths in MPa, the
// largest thickness T (in the EpsU field) in mm. Use counts are 0.
#pragma once

#include <vector>

#include "model/FrameRecords.h"

namespace quarnel::design {

// The 14 concrete classes B5 to B60.
const std::vector<DesignMaterialRecord>& BuiltInConcreteClasses();
// The 5 reinforcement kinds AI, AII, AIII, TIV, AIV.
const std::vector<DesignMaterialRecord>& BuiltInReinforcementKinds();
// The 36 steel grades, rows of one grade name by growing thickness.
const std::vector<DesignMaterialRecord>& BuiltInSteelGrades();

} // namespace quarnel::design
