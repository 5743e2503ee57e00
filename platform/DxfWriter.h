// The one writer of DXF group-code pairs: each pair is the code right-aligned
// in three columns on its own line, then the value on the next. Numbers are
// written with a decimal point and as many digits as read back the same
// double, whatever the user's locale. Lines end in LF unless the writer is
// given another line end (CR LF for the files of the DXF export).
#pragma once

#include <string>
#include <string_view>

namespace quarnel::platform {

class DxfWriter {
public:
    explicit DxfWriter(std::string_view lineEnd = "\n") : lineEnd_(lineEnd) {}
    // A line of its own: an entity's or a section's keyword.
    void Line(std::string_view text);
    void Group(int code, std::string_view value);
    void Group(int code, double value);
    void Group(int code, int value);
    const std::string& Text() const { return text_; }

private:
    std::string lineEnd_;
    std::string text_;
};

} // namespace quarnel::platform
