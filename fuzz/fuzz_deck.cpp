// The solvers' deck reader, kif's and zup's (the first byte chooses), over
// any deck: it reads the model, its supports, loads and combinations, or
// stops with its "*****" message; nothing else may happen.
#include <cstdint>

#include "fuzz/SolverInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarnel::fuzz::RunSolverInput(data, size, false);
    return 0;
}
