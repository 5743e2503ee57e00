#include "platform/DxfWriter.h"

#include <charconv>
#include <cstdio>

namespace quarnel::platform {

void DxfWriter::Line(std::string_view text) {
    text_ += text;
    text_ += lineEnd_;
}

void DxfWriter::Group(int code, std::string_view value) {
    char field[16];
    std::snprintf(field, sizeof field, "%3d", code);
    Line(field);
    Line(value);
}

void DxfWriter::Group(int code, double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::string text(digits, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    Group(code, std::string_view(text));
}

void DxfWriter::Group(int code, int value) {
    Group(code, std::string_view(std::to_string(value)));
}

} // namespace quarnel::platform
