#pragma once

#include <string>
#include <string_view>

namespace quarnel::solvers {

// One line of the results listing, built left to right in fixed columns and
// kept as the bytes of the listing's code page (Windows-1251). Columns count
// from 1; a field placed with At() begins at that column. A line ends after
// its last written field: blanks are only written before a later field.
//
// Numbers are right-aligned in their field. Reals are written in fixed-point
// form with a minus sign directly before the first digit; a value that rounds
// to zero is written without a sign. A real too wide for its field is written
// in exponent form within the field (as many mantissa digits as fit with a
// blank before them, so that it never runs into the field before it); only a
// field too narrow even for that is filled with asterisks. An integer wider
// than its field is written whole.
class ListingLine {
public:
    // Moves to a column (blanks up to it). A line already past the column
    // stays as it is: the next field follows directly.
    ListingLine& At(int column);
    ListingLine& Blanks(int count);
    // A text of the program, UTF-8, written in the listing's code page.
    ListingLine& Text(std::string_view utf8);
    // Bytes copied from the deck, written unchanged.
    ListingLine& Raw(std::string_view bytes);
    ListingLine& Int(int width, long long value);
    ListingLine& Fixed(int width, int decimals, double value);
    // Exponent form with one digit before the point: 1.000000E+20.
    ListingLine& Exp(int width, int decimals, double value);

    // The line as written: blanks skipped after the last field are not part
    // of it.
    const std::string& bytes() const { return bytes_; }
    // The column after the last field or skipped blank.
    int Position() const { return static_cast<int>(bytes_.size()) + pending_ + 1; }

private:
    std::string& field();

    std::string bytes_;
    int pending_ = 0; // blanks skipped, written only before a later field
};

// The fixed-point field of ListingLine::Fixed as a text of `width` characters
// (or wider only in the asterisk-free integer case, never for reals).
std::string FormatFixedField(double value, int width, int decimals);
std::string FormatExpField(double value, int width, int decimals);

// UTF-8 text in the listing's code page (Windows-1251).
std::string ToListingPage(std::string_view utf8);

} // namespace quarnel::solvers
