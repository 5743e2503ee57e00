// The entries of the reinforcement colour scale: an area of reinforcement
// in cm² per metre typed as a plain number ("5.65"), as n bars of a
// diameter ("5d12": n · π/4 · D²) or as bars of a diameter at a spacing
// ("d10/20": 100/s · π/4 · D²), or as a sum of up to ten of them joined by
// "+" ("5d12+d10/20"). Diameters D in mm, spacings s in cm; the arithmetic is
// single precision with π/4 · 0.01 taken as 0.007853982. Numbers are read by
// Functions::NumVal (a decimal point or comma, what follows a number is
// ignored); a bar notation is a lower-case "d".
#pragma once

#include <string>
#include <string_view>

namespace quarnel::drawing {

// The most terms an entry may have.
inline constexpr int MaxReinforcementTerms = 10;

// The area of one term, −1 when it is no valid term: an empty term is 0; a
// "/" without a "d", "d" without a "/" after it or with nothing between
// them, a zero spacing, a "d" last, and a "d" after the first character
// together with a "/" are invalid. A number beyond single precision raises
// ProgramError 6 (Overflow).
float ParseReinforcementTerm(std::string_view term);

struct ReinforcementSum {
    enum class Outcome {
        Area,         // area holds the sum
        Invalid,      // a term is invalid
        TooManyTerms, // more than MaxReinforcementTerms
        Failed,       // the evaluation failed: description
    };
    Outcome outcome = Outcome::Area;
    float area = 0; // 0 unless outcome is Area
    std::string description;
};

// The area of an entry. A text of fewer than three characters is a plain
// number. A longer one is cut into terms at "+": a term runs from its start
// to the first "+" after its first character (kept in the term, where
// NumVal ignores it) or to the end, the next starts after that "+"; so
// "5++3" is "5+" and "+3". The terms are added in order.
ReinforcementSum ParseReinforcementSum(std::string_view text);

// What the scale shows for an entry: its area as "0.00" with the decimal
// separator given, or "Грешка!" when it has none.
std::string ReinforcementLabel(const ReinforcementSum& sum, char decimalSeparator);

} // namespace quarnel::drawing
