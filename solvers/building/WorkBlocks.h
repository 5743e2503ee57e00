#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quarnel::solvers::building {

// Sizes of the work areas, in double-precision values.
constexpr std::size_t kWorkSize = 1'000'000; // WORK: eigen-solution and load-case arrays
constexpr std::size_t kVmatSize = 2'600;     // VMAT: one VNK matrix at a time

// A block of WORK: `length` values from index `start` (from 0).
struct WorkBlock {
    std::size_t start = 0;
    std::size_t length = 0;

    std::span<double> In(std::vector<double>& work) const {
        return std::span<double>(work).subspan(start, length);
    }
};

// WORK divided into its consecutive blocks A to H for one run:
//   A  nc ndof             the eigen forms (nc = min(2 nroot, nroot + 8))
//   B  ndof s              the displacements of one pass (s = max(nroot, 2))
//   C  m4 s                D  s nst m0
//   E  4 nst (nroot + 2)   F  nst (4 nvl + 40)
//   G  (nroot + 2) nst m0  H  nst m0 (nvl + 4)
// m4 is the largest number of link unknowns of one group, m0 the largest
// number of group links on one member VNK (both 0 without groups).
struct WorkBlocks {
    int nc = 0;
    int s = 0;
    WorkBlock a, b, c, d, e, f, g, h;
    std::size_t end = 0; // the index after block H

    // The division for a run; a run whose blocks do not fit into WORK stops
    // with a message.
    static WorkBlocks Divide(int nroot, int nst, int nvl, int m0, int m4);
};

} // namespace quarnel::solvers::building
