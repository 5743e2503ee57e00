// The document reader: a file that opens is saved, opens again and saves
// byte for byte the same, and its model passes the model's invariants; a
// file that does not open is refused with the line where reading stopped and
// leaves the open document as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/RoundTrip.h"
#include "fuzz/InstalledClasses.h"
#include "model/clsFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarnel::fuzz::InstallDocumentClassesOnce();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const quarnel::files::testing::RoundTripResult r =
        quarnel::files::testing::CheckRoundTrip(bytes);
    if (!r.fault.empty()) {
        std::fprintf(stderr, "round-trip failure: %s\n", r.fault.c_str());
        std::abort();
    }
    return 0;
}
