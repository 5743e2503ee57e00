#pragma once

#include "solvers/common/ListingLine.h"

#include <iosfwd>

namespace quarnel::solvers {

// The results listing of one model: lines in the Windows-1251 code page, each
// ended by CR LF. Every table of the listing ends at an empty line, which the
// main program's reader relies on.
class ListingWriter {
public:
    explicit ListingWriter(std::ostream& out) : out_(out) {}

    void Write(const ListingLine& line);
    // `count` empty lines.
    void Empty(int count = 1);
    // A line of 15 blanks and a text: the form of most headings.
    void Heading(std::string_view utf8);

private:
    std::ostream& out_;
};

} // namespace quarnel::solvers
