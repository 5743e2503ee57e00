#pragma once

#include "solvers/building/GroupModel.h"

namespace quarnel::solvers::building {

struct BuildingRun;

// Reads the next group block of the project file: the group line (the VNK
// count and the link count, two fields of 3 columns), then per link a line
// of its two VNK (3 columns each), its distances from them (10 columns, two
// implied decimals), its stiffness C (10 columns; -1 for none) and its X
// count (5 columns); a negative count is followed by that many numbers, 20
// fields of 3 columns a line. Derives the members in order of first
// appearance, stores every member's link list in run.linkLists and echoes the
// group into the listing. `number` is the group's number in the project.
//
// Between two shear walls the X count is taken as read. A member count
// other than the group line's, a VNK outside the project, a link of a VNK to
// itself, a stiffness C of 0, more links or X than the group's capacities, a
// VNK in two groups, a shear wall of one storey or with more than ten links
// in a group, a link with more X than a wall it joins has storeys and a
// negative X count between two walls stop the run with a console message.
Group ReadGroupLinks(BuildingRun& run, int number);

} // namespace quarnel::solvers::building
