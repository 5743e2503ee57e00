#pragma once

// The lines of the text files that the foundation commands read and write
// outside the document window: documents, solver listings and their own
// companions, all Windows-1251 with CR LF line ends. A line is kept as the
// file's own bytes, so that what is copied stays byte for byte as it was;
// its text is decoded only where a column is read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::project {

// The lines of the bytes, without their line ends (CR LF, LF or a lone CR).
std::vector<std::string> SplitLines(std::string_view bytes);

// The bytes of the lines, each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// A line's bytes as UTF-8 text, and UTF-8 text as a line's bytes.
std::string LineText(std::string_view raw);
std::string LineBytes(std::string_view text);

// The number in `length` columns of the text from the 1-based `start`, 0
// when the field is blank or does not lie in the line. A field that holds
// anything but a number (the asterisks of a value too wide for its field)
// raises 13 with `where` and the line in its text.
double NumberField(std::string_view text, std::size_t start, std::size_t length,
                   const std::string& where);

} // namespace quarnel::project
