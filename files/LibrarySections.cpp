#include "files/LibrarySections.h"

#include "model/clsFrame.h"

namespace quarnel::files {

int32_t LibraryRow(clsFrame& frame, int32_t id) {
    SteelSectionTable& table = frame.SSections();
    for (int32_t row = 1; row <= table.Count(); ++row)
        if (table.Row(row).ID == id) return row;
    return 0;
}

} // namespace quarnel::files
