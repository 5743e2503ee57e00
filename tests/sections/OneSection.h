// A one-row section table holding a section of the given shape and
// dimensions (mm), its properties computed.
#pragma once

#include "sections/clsSection.h"

namespace sections_test {

struct Dimensions {
    const char* shape;
    double H = 0, S = 0, B1 = 0, T1 = 0, b2 = 0, T2 = 0, ri = 0, ro = 0;
};

inline clsSection OneSection(const Dimensions& d) {
    clsSection t;
    t.Add();
    t.SetShape(d.shape);
    t.SetH(d.H);
    t.SetS(d.S);
    t.SetB1(d.B1);
    t.SetT1(d.T1);
    t.Setb2(d.b2);
    t.SetT2(d.T2);
    t.Setri(d.ri);
    t.Setro(d.ro);
    t.Properties();
    return t;
}

} // namespace sections_test
