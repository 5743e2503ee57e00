// Page files and templates written out by hand for the tests: the lines
// given, each in Windows-1251 and ended by CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace quarnel::report::test {

inline std::string FileLines(std::initializer_list<std::string_view> lines) {
    std::string bytes;
    for (std::string_view line : lines)
        bytes += platform::EncodeText(line, platform::CodePage::Windows1251) + "\r\n";
    return bytes;
}

} // namespace quarnel::report::test
