// The one writer of DXF group-code pairs: each pair is the code right-aligned
// in three columns on its own line, then the value on the next. Numbers are
// written with a decimal point and as many digits as read back the same
// double, whatever the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace quarnel::platform {

class DxfWriter {
public:
    void Group(int code, std::string_view value);
    void Group(int code, double value);
    void Group(int code, int value);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace quarnel::platform
