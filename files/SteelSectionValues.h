// The geometric properties of a library (steel) section that the solver part
// of its section line carries. The section subsystem computes them; it
// installs its engine here where the program starts (files/ itself knows no
// formulas), and a document with steel sections cannot be written without it.
#pragma once

#include <functional>

#include "model/SteelSectionTable.h"

namespace quarnel::files {

struct SteelSectionValues {
    // Recomputes the computed fields of a row (A … Cz) from its shape and its
    // eight dimensions.
    using EngineFunction = std::function<void(SectionRecord&)>;
    static EngineFunction Engine;
    // The row with its computed fields recomputed by the engine; raises error
    // 91 (object not set) while no engine is installed.
    static SectionRecord Of(const SectionRecord& row);
};

} // namespace quarnel::files
