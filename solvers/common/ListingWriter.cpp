#include "solvers/common/ListingWriter.h"

#include <ostream>

namespace quarnel::solvers {

void ListingWriter::Write(const ListingLine& line) {
    out_ << line.bytes() << "\r\n";
}

void ListingWriter::Empty(int count) {
    for (int i = 0; i < count; ++i)
        out_ << "\r\n";
}

void ListingWriter::Heading(std::string_view utf8) {
    Write(ListingLine().Blanks(15).Text(utf8));
}

} // namespace quarnel::solvers
