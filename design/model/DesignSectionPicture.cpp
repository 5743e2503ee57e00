/*
 * Converts an RC section row into the section record that the installed drawing function takes,
 * choosing its shape by which flanges are present.
 */
#include "design/model/DesignSectionPicture.h"

#include <cmath>

namespace quarnel::design {

DesignSectionPicture::Function DesignSectionPicture::Draw;

namespace {

double Centimetres(float value, double cmPerUnit) {
    // At 100 cm per unit, 0.2537 becomes 253.7, rounds to 254 and gives 25.4.
    return std::round(value * cmPerUnit * 10) / 10;
}

} // namespace

SectionRecord RcPictureSection(const RcSectionRecord& row, double cmPerUnit) {
    SectionRecord section;
    section.S = Centimetres(row.B, cmPerUnit);
    section.B1 = Centimetres(row.Bf1, cmPerUnit);
    section.b2 = Centimetres(row.Bf2, cmPerUnit);
    section.H = Centimetres(row.H, cmPerUnit);
    section.T1 = Centimetres(row.Hf1, cmPerUnit);
    section.T2 = Centimetres(row.Hf2, cmPerUnit);
    // A flange needs both width and thickness, judged after rounding.
    if (section.B1 != 0 && section.T1 != 0) {
        section.Shape = 'I';
    } else if (section.b2 != 0 && section.T2 != 0) {
        section.Shape = 'T';
    } else {
        section.Shape = 'R';
        // A rectangle carries its width in B1, with no web.
        section.B1 = section.S;
        section.S = 0;
    }
    return section;
}

} // namespace quarnel::design
