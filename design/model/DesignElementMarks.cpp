/*
 * Translates the user's choice and a section kind into Id marks, and puts the row numbers back
 * when the guard object goes out of scope.
 */
#include "design/model/DesignElementMarks.h"

#include <vector>

#include "model/clsFrame.h"

namespace quarnel::design {

void MarkElements(clsFrame& frame, bool selected, uint8_t secType) {
    const LongList& chosen = frame.SelElements;
    if (selected && Rows(chosen) < 1) return;
    // Without `selected` every entry starts true, so the selection loop changes nothing.
    std::vector<bool> marked(static_cast<std::size_t>(frame.ElementCount()) + 1, !selected);
    // Rows outside the element table would index past `marked`.
    for (int32_t k = 1; k <= Rows(chosen); ++k)
        if (chosen[k] >= 1 && chosen[k] <= frame.ElementCount())
            marked[static_cast<std::size_t>(chosen[k])] = true;
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        ElementRecord& e = frame.ElementTable[static_cast<std::size_t>(i)];
        e.Id = marked[static_cast<std::size_t>(i)] && e.SecType == secType ? i : -1;
    }
}

IdsRestored::~IdsRestored() { frame_.RestoreElementIDs(); }

} // namespace quarnel::design
