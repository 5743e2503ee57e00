#pragma once

// The coordinates typed on the command line. A line is read as
//   X;Y     absolute point                      (mode 1000)
//   _DX;DY  or @DX;DY, relative to the last point (mode 1001)
//   <A;L    polar from the last point, A in degrees, L a length (mode 1002)
//   L       a length along the current direction (mode 1003; X is 0)
// when its body (the text after a marker "_", "@" or "<") holds only digits,
// "-" and "." up to the first ";"; the two numbers are read with
// Functions::NumVal, so the second may use a decimal comma. A length is read
// from the whole text, marker included (a marker before it reads as 0). Any
// other line is a command.

#include <string>

namespace quarnel::shell {

struct CoordinateEntry {
    enum class Kind { Command, Point, Length };
    Kind kind = Kind::Command;
    float x = 0, y = 0;
    long mode = 0; // the view's typed-point mode, 1000 to 1003
};

CoordinateEntry ReadCoordinateEntry(const std::string& text);

} // namespace quarnel::shell
