#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace quarnel::solvers::building {

// A symmetric matrix of order n packed by columns, each from its diagonal up
// to row 1: the term (k, l), k <= l (from 1), at l(l+1)/2 - k (from 0).
inline double PackedTerm(std::span<const double> packed, int k, int l) {
    if (k > l) std::swap(k, l);
    return packed[static_cast<std::size_t>(l * (l + 1) / 2 - k)];
}

// K x, K the packed matrix of the order of x.
inline std::vector<double> PackedTimes(std::span<const double> packed,
                                       std::span<const double> x) {
    const int n = static_cast<int>(x.size());
    std::vector<double> y(x.size(), 0.0);
    for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l)
            y[static_cast<std::size_t>(k - 1)] +=
                PackedTerm(packed, k, l) * x[static_cast<std::size_t>(l - 1)];
    return y;
}

} // namespace quarnel::solvers::building
