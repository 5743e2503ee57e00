// The fixed-column fields of the document file, as its writers form them.
#pragma once

#include <string>

namespace quarnel::files {

// Every field below reads back as it was written: the text is the one that
// writing the value read from it gives again, so a document saved, opened
// and saved again is byte for byte the same. A value that is not finite raises 6 (Overflow):
// no document is written that its reader would refuse.

// Functions::FormatFixed of a Single: `decimals` decimals right-aligned in
// `width` columns (Fw.d).
std::string Fixed(float value, long width, long decimals);

// A field that keeps its value and a blank in front of it, in `width`
// columns. A blank, then Fw.d in the other width - 1 columns: the Fw.d text
// itself for every value that leaves a blank of its own, and for one that
// would fill the field and so run into the field before it (the solvers split
// such lines at blanks) its last decimals dropped (" 12345.60000" for a shear
// area of 12345.6 in F12.6). Where that form does not read back as the value
// itself but the exponent form in the same columns does, or where it would
// not keep the value to within 0.1 per cent (a spring constant of 0.4 in
// F10.0, of 1111111111 in F10.0), the exponent form: a blank in front and as
// many digits as fit, up to six significant ones (" 4.000E-01",
// " 1.111E+09"). Every form reads back through Functions::NumVal and the
// solvers' reader, in fixed columns or split at blanks.
std::string FixedKeepingValue(float value, long width, long decimals);

// A field of a quantity the file keeps to its decimals (a joint's
// coordinate in F10.3): a blank, then Fw.d in the other width - 1 columns,
// for every value that form holds to half a unit of its last decimal, so a
// coordinate a rotation left a hair from zero is "     0.000"; a value that
// would fill the field keeps a blank in front and drops its last decimals,
// as FixedKeepingValue does. Only a value the fixed form cannot hold (too
// large for the columns) takes the exponent form.
std::string FixedToDecimals(float value, long width, long decimals);

// A whole number right-aligned in `width` columns (Iw). One that needs more
// columns would push the fields after it out of theirs, so that the solvers
// and the reader take every later number of its line from the wrong
// columns: it raises 6 (Overflow) naming the value and the width, and no
// document is written.
std::string Whole(long long value, long width);

} // namespace quarnel::files
