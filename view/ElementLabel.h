// The label written along an element, by the working stage (clsFrame::Job)
// and the label code (clsFrame::ElementLabels).
//
//   stage 0, 1: 1 number (its Id), 2 end-release type, 3 material row,
//               4 section ("3R" regular RC, the library caption, "2G" arbitrary)
//   stage 2:    1 number, 2 concrete, 3 longitudinal and 4 stirrup steel grade,
//               5 bottom and 6 top cover, 7 "S"/"A" symmetric reinforcement,
//               8 c, 9 nw, 10..13 (no text yet), 14 "P"/"B" plate strip or beam, 15 buckling
//               lengths; no text for an element with a library section
//   stage 3:    1 number, 2 library caption, 3 steel grade, 4 the steel check's
//               working-condition factor of the visible combination,
//               5 buckling lengths, 6 bending data, 7, 8 bolt holes at the
//               first and second end; no text for a regular RC section
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class clsFrame;

namespace quarnel::view {

// The label of element i; empty for an element without one. Nothing (no
// value) when the code has no label in the stage: then no element is labelled.
std::optional<std::string> ElementLabel(clsFrame& frame, int32_t i);

} // namespace quarnel::view
