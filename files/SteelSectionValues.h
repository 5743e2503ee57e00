// The geometric properties of a library (steel) section that the solver part
// of its section line carries. The section subsystem supplies the engine that
// computes them (SteelSectionValues::Engine); until it does, the default
// engine here computes them from the shape and the eight dimensions.
#pragma once

#include <functional>

#include "model/SteelSectionTable.h"

namespace quarnel::files {

// Dimensions in mm, areas in mm², second moments and It in mm⁴. y runs across
// the section, z down its height from the outer face of the first flange; Iy
// is about the horizontal centroidal axis (the strong axis of an "I").
struct SteelSectionValues {
    double A = 0;  // area
    double It = 0; // torsion constant
    double Iy = 0, Iz = 0;
    double Aqy = 0, Aqz = 0; // shear areas for forces along y and z
    double cy = 0, Cz = 0;   // centroid

    using EngineFunction = std::function<SteelSectionValues(const SectionRecord&)>;
    // The engine in use: the section subsystem's once it installs one.
    static EngineFunction Engine;
    static SteelSectionValues Of(const SectionRecord& row) {
        return Engine ? Engine(row) : Compute(row);
    }
    // The properties of the eight shapes L, I, T, C, B, P, R, O with their
    // root (ri) and toe (ro) fillets; another letter gives zeros.
    static SteelSectionValues Compute(const SectionRecord& row);
};

} // namespace quarnel::files
