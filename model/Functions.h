// The shared helpers of the program: the one number parser, the fixed-width
// number writers, companion-file names, the code-page converters of solver and
// DXF texts, small geometry and list routines, bitmap to PNG and a colour blend.
//
// Texts are UTF-8; every width, position and length below counts characters
// (see platform/Utf8Text.h), so a Cyrillic letter takes one column.
//
// Failure rules. Each function says how it fails:
// - "reports": the function traps its own failure, shows
//   "<number>: <description> in function '<name>'." (" in sub '<name>'." for
//   the converters) in the plain message box (Global::PlainBox) and returns
//   the result it holds at that point, as stated.
// - "raises": the failure leaves the function as a ProgramError
//   (model/ErrorMessageText.h) for the caller's boundary to report.
// - the rest cannot fail.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "model/ErrorMessageText.h"

namespace quarnel::Functions {

// ---- Number parsing -------------------------------------------------------

// The one number parser. Every "," counts as a decimal point. Blanks, tabs
// and line feeds anywhere in the text are ignored; then an optional sign,
// digits with at most one decimal point and an optional exponent (E or D, an
// optional sign, digits) are read, up to the first character that cannot
// continue the number. "&H" and "&O" read a hexadecimal or octal whole number.
// A text without a number gives 0.
//   "1,5" -> 1.5   "12 5" -> 125   "3.2m" -> 3.2   "1,234.5" -> 1.234   "1E3" -> 1000
// Raises 6 (Overflow) for a number beyond the range of a double; a number
// too small for a double reads as 0.
double NumVal(std::string_view text);

// A fixed-column field: a number, or empty when the field did not lie in the
// line. Every numeric use reads an empty field as 0, and so does the
// conversion to double.
class FieldValue {
public:
    FieldValue() = default;
    explicit FieldValue(double value) : value_(value), empty_(false) {}

    bool IsEmpty() const { return empty_; }
    double Value() const { return value_; }
    operator double() const { return value_; }

private:
    double value_ = 0;
    bool empty_ = true;
};

// Reads the field of `length` characters from the 1-based character position
// `start`: NumVal of the field when start > 0 and the field lies wholly in
// the text (Len(text) + 1 >= start + length), else empty.
//   NumValMid("12345", 4, 2) -> 45;  ("12345", 4, 3) and ("12345", 0, 2) -> empty
// Raises 5 for a negative length of a field that lies in the text; raises as
// NumVal does.
FieldValue NumValMid(std::string_view text, long start, long length);

// ---- Number writing -------------------------------------------------------

// The value's decimal digits right-aligned in `width` characters, with a
// leading "-" for a negative value; a longer text is returned whole.
//   FL(42, 5) -> "   42";  FL(123456, 3) -> "123456"
// Reports a negative width (5) and returns the digits without blanks.
std::string FL(std::int64_t value, long width);

// Formats a value with a number mask:
//   "0" a digit always written, "#" a digit written only when needed (in the
//   integer part: no leading zeros; after the point: no trailing zeros),
//   "." the decimal point (always written when the mask has one),
//   "E+" / "E-" an exponent with its sign always / only when negative,
//   followed by digit placeholders ("0" the least number of exponent digits).
// Masks: integer placeholders, optionally "." with zeros then "#"s, optionally
// the exponent: "#0.000", "0.", "0.00", "0.0#E+0##". The mantissa of the
// exponent form has as many integer digits as the mask has integer
// placeholders. The result always carries a decimal point, never a comma.
// Rounding is half away from zero, on the shortest decimal form of the value
// in its own type (so the float 1.005f gives "1.01" with "0.00"); a value
// that rounds to zero is written without a minus sign.
// Raises 5 for a mask outside these forms, 6 for an infinite or NaN value.
std::string FormatDot(double value, std::string_view mask);
std::string FormatDot(float value, std::string_view mask);
template <std::integral T> std::string FormatDot(T value, std::string_view mask) {
    return FormatDot(static_cast<double>(value), mask);
}

// The fixed-width writer of every text file and table: exactly `width`
// characters. The value is written with `decimals` decimals (mask "#0.000";
// "0." with the point for 0 decimals), right-aligned with blanks. When that
// is too long but the integer part with its sign fits in the width, the text
// is cut to the width (the decimals that do not fit are dropped, not rounded
// again); else the exponent form "0.0#E+0##" is used; and when even that is
// too long, or the value is infinite or NaN, the result is `width` "#".
//   (3.14159, 10, 3) -> "     3.142"   (123.456, 5, 3) -> "123.4"
//   (12345678, 5, 2) -> "#####"        (0, 3, 3) -> "0.0"   (2.7, 4, 0) -> "  3."
// Reports a negative width (5) and returns "".
std::string FormatFixed(double value, long width, long decimals);
std::string FormatFixed(float value, long width, long decimals);
template <std::integral T> std::string FormatFixed(T value, long width, long decimals) {
    return FormatFixed(static_cast<double>(value), width, decimals);
}

// "" (no blanks) for the value 0, FormatFixed otherwise.
std::string FormatNZ(double value, long width, long decimals);
std::string FormatNZ(float value, long width, long decimals);
template <std::integral T> std::string FormatNZ(T value, long width, long decimals) {
    return FormatNZ(static_cast<double>(value), width, decimals);
}

// The ordinary text of a single-precision value, as grids and input boxes
// show numbers: at most seven significant digits, no trailing zeros, no
// blanks, a decimal point; the exponent form "d.ddddddE+dd" when the
// decimal exponent is 7 or more or below -4.
//   2.5f -> "2.5"   1234567 -> "1234567"   12345678 -> "1.234568E+07"
//   0.0001f -> "0.0001"   0.00001f -> "1E-05"   -0.0f -> "0"
// Infinite and NaN values give "inf", "-inf" and "nan".
std::string SingleText(float value);

// Left-aligned in `width` characters: padded with blanks or cut.
// Reports a negative width (5) and returns "".
std::string PadRight(std::string_view text, long width);

// ---- Companion files ------------------------------------------------------

// The companion file of a document: the path with the first letter of its
// three-letter extension replaced by `letter` ("x.dra", 'p' -> "x.pra";
// "x.d00", 'p' -> "x.p00"), in the case of the letter it replaces
// ("X.DRA" -> "X.PRA"); see platform/CompanionName.h, which the solvers share.
// The letters: b backup, n joint names, p result listing, m RC design data,
// c maximum reinforcement, y steel design data, a / o RC / steel design
// results page (".html" appended by the caller), i storey mass properties.
// Raises 5 for a path shorter than three characters.
std::string CompanionFile(std::string_view path, char letter);

// ---- Code-page converters -------------------------------------------------

// Turns a solver text (title lines of a document, lines of a result listing,
// texts of a building project), given as the file's raw bytes, into UTF-8:
// a byte 128 to 191 is a Cyrillic letter of the DOS page and is taken as the
// Windows-1251 byte 64 higher; every other byte is taken as Windows-1251. So
// Cyrillic letters of either page read correctly. Cannot fail.
void OEM2ANSI(std::string& text);

// Turns a text of an older file, given as its raw bytes, into UTF-8: a text
// that holds any byte 192 to 255 is Windows-1251 already (those bytes are its
// letters; the DOS page has box-drawing there) and is taken as it is; any
// other goes through OEM2ANSI. So a Windows text of "№", "–" or "«»" beside
// its letters is not turned into DOS letters. Cannot fail.
std::string OldPageText(std::string_view raw);

// Turns a DXF text given as UTF-8 bytes into our text. A Cyrillic letter of
// two bytes (lead 208 or 209) is the letter it names (the Windows-1251 code
// 208, c -> c + 48; 209, c -> c + 112); any other well-formed UTF-8
// character stays as it is; a byte that begins no UTF-8 character is read as
// Windows-1251.
// Reports a pair whose code by that rule lies above 255 (so 209 followed by
// 144 or more: ѐ, ё and the letters after them), or a lead byte 208 or 209 at
// the end (5), and leaves the text unchanged.
void Utf8ToAnsi(std::string& text);

// ---- Geometry -------------------------------------------------------------
// Coordinates in any one length unit; angles in radians, counter-clockwise
// from the +x axis (y up).

// The direction of the segment from point 1 to point 2, between -pi/2 and
// 3pi/2 (pi taken as 3.14159265358979); 0 when the points coincide.
double Angle(double x1, double y1, double x2, double y2);

// The signed distance of (x, y) from the line through points 1 and 2,
// positive on the left of the direction from 1 to 2; the distance from point
// 1 when the two points coincide (components below 1e-6 count as zero).
double Dist(double x1, double y1, double x2, double y2, double x, double y);

// Dist without its sign.
double AbsDist(double x1, double y1, double x2, double y2, double x, double y);

// The foot of the perpendicular from (x, y) on the line through points 1 and 2
// (x, y are moved). For a vertical line (|x1 - x2| < 0.0001) only x is set.
void PerpendicularFoot(double x1, double y1, double x2, double y2, double& x, double& y);
void PerpendicularFoot(double x1, double y1, double x2, double y2, float& x, float& y);

// pi/2 for x >= 1, -pi/2 for x <= -1, else atan(x / sqrt(1 - x^2)).
double ArcSin(double x);
// pi/2 - ArcSin(x).
double ArcCos(double x);

// ---- Lists and values -----------------------------------------------------

namespace detail {
// The element of a list that wins the walk from element 0: an element for
// which `better(element, current)` holds becomes the result. Reports an empty
// list (9) and returns the value type's zero.
template <class Range, class Better>
auto Extreme(const Range& list, const char* name, Better better) {
    using Value = std::ranges::range_value_t<Range>;
    Value result{};
    Guard(
        [&] {
            if (std::ranges::empty(list)) RaiseError(ErrorNumber::SubscriptOutOfRange);
            result = *std::ranges::begin(list);
            for (const auto& element : list)
                if (better(element, result)) result = element;
        },
        Boundary::NumberHelper(name));
    return result;
}
} // namespace detail

// The greatest / least element (the last of equal ones). Reports an empty
// list (9) and returns 0.
template <std::ranges::forward_range Range> auto Max(const Range& list) {
    return detail::Extreme(list, "Max", [](const auto& a, const auto& b) { return a >= b; });
}
template <std::ranges::forward_range Range> auto Min(const Range& list) {
    return detail::Extreme(list, "Min", [](const auto& a, const auto& b) { return a <= b; });
}
template <class T> T Max(std::initializer_list<T> list) {
    return Max(std::vector<T>(list));
}
template <class T> T Min(std::initializer_list<T> list) {
    return Min(std::vector<T>(list));
}

// -1, 0 or 1 by the sign of the value.
inline int Sgn(double value) {
    return (value > 0) - (value < 0);
}

// a when a > b, else b / b when a >= b, else a.
inline double Max2(double a, double b) {
    return a > b ? a : b;
}
inline double Min2(double a, double b) {
    return a >= b ? b : a;
}

// Exchange two variables.
template <class T> void Swap(T& a, T& b) {
    T held = a;
    a = b;
    b = held;
}
inline void SwapLong(std::int32_t& a, std::int32_t& b) {
    Swap(a, b);
}

// Reverse a list in place: element i gets what element (last - i) held.
template <class T> void Invert(std::vector<T>& list) {
    std::reverse(list.begin(), list.end());
}
inline void InvertLong(std::vector<std::int32_t>& list) {
    Invert(list);
}

// ---- Pictures ---------------------------------------------------------------

// Converts the bitmap file at `path` to PNG, in-process: the PNG lies beside
// it, named as the path with its last three characters replaced by "png";
// an existing file of that name is replaced; the bitmap is removed and `path`
// becomes the PNG's name; the result is true.
// An empty path, or one that names no file, gives false at once. A bitmap
// that cannot be read (platform/BmpReader.h) or a PNG that cannot be written
// shows "Неуспешно компресиране на <path>" in the plain box and gives false;
// the bitmap and `path` stay as they were (a PNG of the same name that
// existed before is gone). Raises 5 for a path shorter than three characters.
bool BmpToPng(std::string& path);

// ---- Colours -------------------------------------------------

// The colour halfway between two RGB colours (red + 256 green + 65536 blue):
// each component the mean of the two, halves rounded to the even neighbour
// (255 and 0 give 128, 1 and 0 give 0).
std::int32_t BlendColor(std::int32_t c1, std::int32_t c2);

} // namespace quarnel::Functions
