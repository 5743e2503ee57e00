// The entries of the reinforcement colour scale. Areas worked by hand with
// π/4 · 0.01 = 0.007853982 cm² per mm² of diameter:
//   n d D   = n · 0.007853982 · D²        (5d12: 5 · 0.007853982 · 144 = 5.6549)
//   d D/s   = 100 / s · 0.007853982 · D²  (d10/20: 5 · 0.7853982 = 3.9270)

#include "drawing/ReinforcementEntry.h"

#include <gtest/gtest.h>

using namespace quarnel::drawing;
using Outcome = ReinforcementSum::Outcome;

TEST(ReinforcementEntry, Sums) {
    struct Case {
        const char* entry;
        const char* label; // with a decimal point
        Outcome outcome;
    };
    const Case cases[] = {
        {"5d12", "5.65", Outcome::Area},
        {"d10/20", "3.93", Outcome::Area},
        {"5.65+d10/20", "9.58", Outcome::Area}, // 5.65 + 3.927 = 9.577
        {"12", "12.00", Outcome::Area},
        {"", "0.00", Outcome::Area},
        {"7", "7.00", Outcome::Area},
        {"5++3", "8.00", Outcome::Area},       // "5+" and "+3"
        {"2d10+3d12+", "4.96", Outcome::Area}, // 1.5708 + 3.3929 = 4.9637
        {"d8/12.5", "4.02", Outcome::Area},    // 8 · 0.5026548 = 4.0212
        {"2,5", "2.50", Outcome::Area},        // a decimal comma
        {"d10/0", "Грешка!", Outcome::Invalid},
        {"d10/", "Грешка!", Outcome::Invalid},
        {"/20", "Грешка!", Outcome::Invalid},
        {"5d2/4", "Грешка!", Outcome::Invalid},
        {"12/4", "Грешка!", Outcome::Invalid},
        {"d/20", "Грешка!", Outcome::Invalid}, // nothing between "d" and "/"
        {"d10", "Грешка!", Outcome::Invalid},  // no spacing
        {"12d", "Грешка!", Outcome::Invalid},  // no diameter
        {"5+d10/0", "Грешка!", Outcome::Invalid},
        {"1+1+1+1+1+1+1+1+1+1", "10.00", Outcome::Area},
        {"1+1+1+1+1+1+1+1+1+1+1", "Грешка!", Outcome::TooManyTerms},
        {"1E39", "Грешка!", Outcome::Failed},   // beyond single precision
        {"2d1E21", "Грешка!", Outcome::Failed}, // 1.57E40, the area beyond it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const ReinforcementSum sum = ParseReinforcementSum(c.entry);
        EXPECT_EQ(sum.outcome, c.outcome);
        EXPECT_EQ(ReinforcementLabel(sum, '.'), c.label);
        if (c.outcome != Outcome::Area) {
            EXPECT_EQ(sum.area, 0);
        }
    }
    EXPECT_EQ(ParseReinforcementSum("1E39").description, "Overflow");
}

TEST(ReinforcementEntry, TermsAndSeparator) {
    EXPECT_FLOAT_EQ(ParseReinforcementTerm("5d12"), 5 * 0.007853982f * 144);
    EXPECT_FLOAT_EQ(ParseReinforcementTerm("d10/20+"), 100.0f / 20 * 0.007853982f * 100);
    EXPECT_EQ(ParseReinforcementTerm(""), 0);
    EXPECT_EQ(ParseReinforcementTerm("5D12"), 5e12f); // "D" is an exponent, not a bar
    EXPECT_EQ(ParseReinforcementTerm("4/2"), -1);
    EXPECT_EQ(ReinforcementLabel(ParseReinforcementSum("5d12"), ','), "5,65");
}
