// The fixed-column fields of the document file, as its writers form them.
#pragma once

#include <string>

namespace quarnel::files {

// Functions::FormatFixed of a Single: `decimals` decimals right-aligned in
// `width` columns (Fw.d).
std::string Fixed(float value, long width, long decimals);

// Fw.d for a value that the fixed form keeps to within 0.1 per cent (and for
// 0) with a blank in front of it. A value that it would lose (a spring
// constant of 0.4 in F10.0, an inertia of 1.2E-07 in F15.8) or that would fill
// the whole field and so run into the field before it (a shear area of 12345
// in F12.6: the solvers split such a line at blanks) takes the exponent form
// in the same columns, with a blank in front and up to six significant digits
// (" 4.000E-01", " 1.23450E+04"). Both forms read back through
// Functions::NumVal and the solvers' reader, in fixed columns or split at
// blanks.
std::string FixedKeepingValue(float value, long width, long decimals);

} // namespace quarnel::files
