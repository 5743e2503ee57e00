// The finite-element model as a 3-D scene: bar elements become their
// cross-sections extruded along the element, plate areas flat or thick faces,
// the columns under a floor plate square posts, the supports and the links of
// a building frame short lines.
//
// A plane frame lies in a vertical plane through the plan point (X, Y), turned
// by A degrees from the plan x axis: its x runs along the plane, its y is the
// height. A grillage or plate lies horizontally at the level z, its x and y in
// plan. Lengths are the model's unit throughout; library steel dimensions
// (millimetres) are divided by 1000.
#pragma once

#include "view/Scene3D.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsFrame;

namespace quarnel::view {

// The cross-section of a drawn element as the scene extrudes it: the shape
// letter and the outline points (u, v), u across the member, v along the
// section's height, both measured from the element's axis.
struct SectionProfile {
    std::string Shape;
    std::vector<std::array<double, 2>> Points;
};

// The outline of the section an element names: its beam row under a plate
// (0 none), its section row and section kind (0 regular RC, 1 library steel,
// 2 arbitrary), the largest thickness of the plates next to it and whether
// sections are drawn with their thicknesses. Makes the library section
// current in the model's section table.
SectionProfile SectionOutline(clsFrame& frame, int32_t beam, int32_t section, int32_t secType,
                              double plateThickness, bool thick);

struct Scene3DOptions {
    float X = 0, Y = 0; // plan position of the model's origin
    float Z = 0;        // level of a grillage or plate
    // Frame: angle of its plane from the plan x axis, degrees. Grillage or
    // plate: the height of the columns below it.
    float A = 0;
    bool Alone = true;                 // the model by itself: joints, supports, a group per element
    float Hmin = -1e20f, Hmax = 1e20f; // height limits of elements and links
    float Offset = 0;                  // each element shortened at both ends by this fraction
    bool Areas = true, Beams = true, Columns = true; // the parts of a grillage shown
    bool Thick = true;                               // plates and sections with their thicknesses
};

// Adds the model to the scene and returns the names of the groups it made,
// in order, at entries 1..k (entry 0 is empty). Rewrites every plate area's
// corners counter-clockwise and rebuilds the joint-element index. A failure
// is reported; the groups made so far are returned and what was added stays.
std::vector<std::string> Get3D(clsFrame& frame, Scene3D& scene, const Scene3DOptions& options);

} // namespace quarnel::view
