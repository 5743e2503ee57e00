#pragma once

#include <string>

namespace quarnel::solvers {
class FieldNotationWriter;
}

namespace quarnel::solvers::building {

struct BuildingModel;

// The input echo that opens the results listing: the title fields and the
// project file name, the material and case data, the storey table, the VNK
// table and, with shear walls, their section tables.
void InputEcho(FieldNotationWriter& listing, const BuildingModel& model,
               const std::string& projectName);

} // namespace quarnel::solvers::building
