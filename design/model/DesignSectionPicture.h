// The section pictures of the design results pages, drawn off screen by the
// section editor's drawing into PNG files: an RC section row without
// dimensions (the RC run), a steel library section as the section editor
// shows it (the steel run). The Qt side (design/model/windows) installs the
// drawing where the program starts; while none is installed the pages go
// without pictures.
#pragma once

#include <functional>
#include <string>

#include "model/FrameRecords.h"
#include "model/SteelSectionTable.h"

namespace quarnel::design {

struct DesignSectionPicture {
    // Compact: the outline and the dimension values only, on a square; Editor:
    // the section editor's picture area (2500 × 3000 twips) with its grid,
    // axes and dimensions.
    enum class Style { Compact, Editor };
    // Draws the section into the PNG file `pngPath`; true when written.
    using Function = std::function<bool(const SectionRecord& section, const std::string& pngPath,
                                        Style style)>;
    static Function Draw;
};

// The picture's section of an RC section row whose dimensions are in the
// model's length unit, `cmPerUnit` centimetres each: the dimensions in cm
// rounded to one decimal, web S = B, bottom flange B1 x T1 = Bf1 x Hf1, top
// flange b2 x T2 = Bf2 x Hf2. Shape "I" with a bottom flange, else "T" with
// a top flange, else "R", the solid rectangle of width B1 = B.
SectionRecord RcPictureSection(const RcSectionRecord& row, double cmPerUnit);

} // namespace quarnel::design
