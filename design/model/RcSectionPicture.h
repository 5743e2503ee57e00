// The section pictures of the reinforced-concrete design results page: one
// row of the model's RC section table drawn off screen, without dimensions,
// into a PNG file. The drawing is the section editor's; its Qt side
// (design/model/windows) installs it where the program starts. While none is
// installed the page goes without pictures.
#pragma once

#include <functional>
#include <string>

#include "model/FrameRecords.h"
#include "model/SteelSectionTable.h"

namespace quarnel::design {

struct RcSectionPicture {
    // Draws the section into the PNG file `pngPath`; true when written.
    using Function = std::function<bool(const SectionRecord& section, const std::string& pngPath)>;
    static Function Draw;
};

// The picture's section of an RC section row whose dimensions are in the
// model's length unit, `cmPerUnit` centimetres each: the dimensions in cm
// rounded to one decimal, web S = B, bottom flange B1 x T1 = Bf1 x Hf1, top
// flange b2 x T2 = Bf2 x Hf2. Shape "I" with a bottom flange, else "T" with
// a top flange, else "R", the solid rectangle of width B1 = B.
SectionRecord RcPictureSection(const RcSectionRecord& row, double cmPerUnit);

} // namespace quarnel::design
