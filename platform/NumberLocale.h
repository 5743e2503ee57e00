// The numbers of every file the program writes and reads carry a decimal
// point, whatever the user's locale. A Qt program takes the user's locale for
// the C library at start (QCoreApplication sets LC_ALL from the environment),
// and under a comma locale such as bg_BG the C library's number formatting
// and parsing would then write and read decimal commas: documents and answer
// files the solvers misread. The programs call this right after creating
// their application object; the user-facing texts keep the user's locale.
#pragma once

namespace quarnel::platform {

// Puts the C library's numbers back to the "C" locale (LC_NUMERIC only).
void KeepDecimalPoint();

// The decimal separator of the user's regional settings (the locale the
// environment names: LC_ALL, LC_NUMERIC, LANG), for the numbers of the pages
// a user reads; "." when the environment names no usable locale. Taken once,
// at the first call.
char UserDecimalSeparator();

} // namespace quarnel::platform
