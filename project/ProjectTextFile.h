// A text file that the building project commands read line by line: the
// frame documents, joint names and plate reactions beside the project, in
// the program's code page (Windows-1251), given as an open stream.
//
// Failure rules: reading past the last line raises 62 (Input past end of
// file); a free-format value that holds no number reads as 0; a whole number
// beyond the range of a Long raises 6 (Overflow).
#pragma once

#include "platform/TextFileReader.h"

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace quarnel::project {

// A number read where the file holds a whole number (a count, a joint, a
// storey): rounded to the nearest whole number, half to even.
std::int32_t WholeValue(double value);

class ProjectTextFile {
public:
    // Reads the whole stream.
    explicit ProjectTextFile(std::istream& file);

    bool AtEnd() const { return reader_.AtEnd() && rest_.empty(); }
    // The next line (UTF-8), whatever the free-format reads left of the
    // line before.
    std::string Line();
    // The next free-format value, as a list of numbers is read: values are
    // parted by blanks, tabs, commas and line ends, and continue on the next
    // lines when the line is used up.
    double Number();

private:
    platform::TextFileReader reader_;
    std::string rest_; // what the free-format reads left of the current line
};

} // namespace quarnel::project
