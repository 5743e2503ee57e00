// The I 200 of the steel design tests: h 200, flanges 100 × 10, web 6 mm, no
// fillets.
#pragma once

#include "model/SteelSectionTable.h"

namespace design_test {

inline SectionRecord I200() {
    SectionRecord s;
    s.Caption = "I 200";
    s.Shape = 'I';
    s.H = 200;
    s.S = 6;
    s.B1 = s.b2 = 100;
    s.T1 = s.T2 = 10;
    return s;
}

} // namespace design_test
