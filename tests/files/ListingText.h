// Listing lines laid out in the test itself, field by field at their
// columns, and encoded as the solvers write them (Windows-1251, CR LF).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Utf8Text.h"

namespace files_test {

class ListingText {
public:
    // One line: each text placed from its 1-based column, columns ascending.
    using Fields = std::vector<std::pair<std::size_t, std::string>>;
    ListingText& Line(std::initializer_list<Fields::value_type> fields) {
        return Line(Fields(fields));
    }
    ListingText& Line(const Fields& fields) {
        std::string line;
        for (const auto& [column, text] : fields) {
            while (quarnel::platform::Len(line) + 1 < column)
                line += ' ';
            line += text;
        }
        return Raw(line);
    }
    ListingText& Raw(const std::string& line) {
        text_ += line + "\r\n";
        return *this;
    }
    ListingText& Empty(int lines = 1) {
        for (int i = 0; i < lines; ++i)
            Raw("");
        return *this;
    }
    std::string Bytes() const {
        return quarnel::platform::EncodeText(text_, quarnel::platform::CodePage::Windows1251);
    }

private:
    std::string text_;
};

} // namespace files_test
