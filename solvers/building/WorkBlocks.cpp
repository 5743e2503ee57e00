#include "solvers/building/WorkBlocks.h"

#include "solvers/common/SolverStop.h"

#include <algorithm>
#include <string>

namespace quarnel::solvers::building {

WorkBlocks WorkBlocks::Divide(int nroot, int nst, int nvl, int m0, int m4) {
    WorkBlocks blocks;
    blocks.nc = nroot == 0 ? 0 : std::min(2 * nroot, nroot + 8);
    blocks.s = std::max(nroot, 2);
    const long long ndof = 3LL * nst;
    const long long s = blocks.s;
    const long long lengths[] = {
        blocks.nc * ndof,      s * ndof,
        m4 * s,                s * nst * m0,
        4LL * nst * (nroot + 2), nst * (4LL * nvl + 40),
        (nroot + 2LL) * nst * m0, 1LL * nst * m0 * (nvl + 4),
    };
    long long total = 0;
    for (long long length : lengths)
        total += length;
    if (total > static_cast<long long>(kWorkSize))
        throw SolverStop("  Работната област е " + std::to_string(kWorkSize) +
                         " стойности, а сградата иска " + std::to_string(total) + "!!!");
    WorkBlock* const order[] = {&blocks.a, &blocks.b, &blocks.c, &blocks.d,
                                &blocks.e, &blocks.f, &blocks.g, &blocks.h};
    std::size_t start = 0;
    for (int i = 0; i < 8; ++i) {
        *order[i] = {start, static_cast<std::size_t>(lengths[i])};
        start += order[i]->length;
    }
    blocks.end = start;
    return blocks;
}

} // namespace quarnel::solvers::building
