// The small portal many window tests draw on: joints (0, 0), (0, 3), (4, 3),
// (4, 0) and elements 1 (left column), 2 (beam) and 3 (right column), each
// from joint j to joint j + 1.
#pragma once

#include "model/clsFrame.h"

#include <cstdint>
#include <utility>

namespace quarnel::testing {

inline void AddPortal(clsFrame& frame) {
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {0.f, 3.f}, {4.f, 3.f}, {4.f, 0.f}})
        frame.SetJoint(0, x, y);
    for (std::int32_t j = 1; j <= 3; ++j) {
        std::int32_t element = 0;
        frame.AddElement(element, j, j + 1, 0, 0, 0, 0, false);
    }
}

} // namespace quarnel::testing
