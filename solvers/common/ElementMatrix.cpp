#include "solvers/common/ElementMatrix.h"

#include <utility>

namespace quarnel::solvers {

int ElementMatrix::Index(int r, int c) {
    if (r > c) std::swap(r, c);
    if (c < 3) return r * 3 - r * (r - 1) / 2 + (c - r);
    if (r >= 3) return 6 + Index(r - 3, c - 3);
    return 12 + r * 3 + (c - 3);
}

} // namespace quarnel::solvers
