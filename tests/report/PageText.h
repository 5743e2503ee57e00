// Page files and templates written out by hand for the tests: the lines
// given, each in Windows-1251 and ended by CR LF; and files read and
// written whole.
#pragma once

#include <fstream>
#include <initializer_list>
#include <iterator>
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

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace quarnel::report::test
