// The text of a DXF file written by hand for the import tests: pairs of a
// group code, right-aligned in three characters as AutoCAD writes it, and a
// value, each on its own line.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace quarnel::drawing::test {

inline std::string Dxf(std::initializer_list<std::pair<int, const char*>> pairs,
                       const char* lineEnd = "\r\n") {
    std::string text;
    for (const auto& [code, value] : pairs) {
        char field[8];
        std::snprintf(field, sizeof field, "%3d", code);
        text.append(field).append(lineEnd).append(value).append(lineEnd);
    }
    return text;
}

} // namespace quarnel::drawing::test
