// Small models for the tests of the model core.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/clsFrame.h"

namespace model_test {

// Joints at the points (numbered from 1 in order) and elements between the
// given joint pairs; the selection is cleared afterwards.
inline void Build(clsFrame& f, const std::vector<std::pair<float, float>>& points,
                  const std::vector<std::pair<int32_t, int32_t>>& bars) {
    for (const auto& [x, y] : points)
        f.SetJoint(0, x, y);
    for (const auto& [a, b] : bars) {
        int32_t i = 0;
        f.AddElement(i, a, b, 0, 0, 0, 0, false);
    }
    f.DeSelectAll();
}

// A row of n + 1 joints on the x axis, 1 m apart, with n elements.
inline void BuildBeamRow(clsFrame& f, int32_t n) {
    std::vector<std::pair<float, float>> points;
    std::vector<std::pair<int32_t, int32_t>> bars;
    for (int32_t k = 0; k <= n; ++k)
        points.emplace_back(static_cast<float>(k), 0.0f);
    for (int32_t k = 1; k <= n; ++k)
        bars.emplace_back(k, k + 1);
    Build(f, points, bars);
}

// The concentrated loads on all elements together.
inline int32_t PointLoadCount(const clsFrame& f) {
    int32_t n = 0;
    for (int32_t i = 1; i <= f.ElementCount(); ++i)
        n += Rows(f.ElementTable[i].PointLoads);
    return n;
}

// One cable through SetCableForces: its vertices as (x, y, fx, fy).
inline void PutCable(clsFrame& f, int32_t loadCase,
                     const std::vector<std::array<float, 4>>& vertices,
                     const std::string& targets) {
    SingleList x, y, fx, fy;
    for (const auto& v : vertices) {
        x.push_back(v[0]);
        y.push_back(v[1]);
        fx.push_back(v[2]);
        fy.push_back(v[3]);
    }
    f.SetCableForces(loadCase, static_cast<int32_t>(vertices.size()) - 1, x, y, fx, fy, targets);
}

inline LongList List(std::initializer_list<int32_t> rows) {
    LongList l{0};
    l.insert(l.end(), rows);
    return l;
}

} // namespace model_test
