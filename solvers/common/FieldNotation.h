#pragma once

#include "solvers/common/ListingLine.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::solvers {

class ListingWriter;

// The field notation of the building solver's printed layouts, written into a
// results listing. A layout is a text of items separated by blanks or commas:
//   nX     n blanks
//   Iw     a whole number right-aligned in w columns
//   Fw.d   a fixed-point number in w columns, rounded to d decimals, with a
//          minus sign when negative and a 0 before the point when there is room
//   Ew.d   a number in exponent form 0.ddd...E+ee with d digits after the
//          point, right-aligned in w columns
//   A      a text as long as the text (bytes of the listing's code page)
//   /      ends the line
//   $      leaves the line open: the next layout continues it
//   "..."  a text of the program (UTF-8), written as it stands
// A count before I, F or E repeats the field (3F11.2). Each data field takes
// the next value of the list. A layout ends at its last item, or at the first
// data field for which no value is left; it then ends its line (unless "$"
// was reached), so a layout that ends in "/" leaves an empty line after its
// text and one that begins with "/" writes an empty line first. A list longer
// than the layout's fields starts the layout again on a new line.
//
// A number too wide for its field: Iw and Ew.d fill the field with asterisks;
// Fw.d is written in exponent form within the field (FormatFixedField), and
// with asterisks only where even that cannot fit. A value that rounds to zero
// carries no sign.
class FieldNotationWriter {
public:
    using Value = std::variant<long long, double, std::string>;

    explicit FieldNotationWriter(ListingWriter& listing) : listing_(listing) {}
    // A line left open is written when the writer goes.
    ~FieldNotationWriter() { Flush(); }
    FieldNotationWriter(const FieldNotationWriter&) = delete;
    FieldNotationWriter& operator=(const FieldNotationWriter&) = delete;

    // Writes the values through the layout. A layout that is not of the
    // notation, or a value of the wrong kind for its field, is a fault of the
    // program (std::logic_error).
    void Print(std::string_view layout, const std::vector<Value>& values = {});

    // Ends a line that "$" left open.
    void Flush();

private:
    void EndLine();

    ListingWriter& listing_;
    ListingLine line_;
    bool open_ = false; // line_ holds fields of a line not yet written
};

// A stop whose message is a layout of the notation: the layout is printed
// into the listing and the run stops (SolverStop, marked as in the listing)
// with the same lines for the console, ended by "\n" and followed by `code`
// when one is given.
[[noreturn]] void ListingStop(FieldNotationWriter& listing, std::string_view layout,
                              const std::vector<FieldNotationWriter::Value>& values = {},
                              std::string_view code = {});

// The fields of the notation as texts of exactly `width` characters.
std::string NotationInteger(long long value, int width);
std::string NotationFixed(double value, int width, int decimals);
std::string NotationExponent(double value, int width, int decimals);

} // namespace quarnel::solvers
