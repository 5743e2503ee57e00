// How elements name library sections: by the section's identifier, which is
// its row after the identifiers were reset.
#pragma once

#include <cstdint>

class clsFrame;

namespace quarnel::files {

// The row of the library section with that identifier, 0 when none has it.
int32_t LibraryRow(clsFrame& frame, int32_t id);

} // namespace quarnel::files
