// The solution of kif and zup (the first byte chooses) over any deck that
// reads: the assembly, the elimination, the load cases, the combinations and
// the listing run to their end or stop with the "*****" message of a
// singular or unfit model; no sanitizer report, no hang.
#include <cstdint>

#include "fuzz/SolverInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarnel::fuzz::RunSolverInput(data, size, true);
    return 0;
}
