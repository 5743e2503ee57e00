#include "platform/TextFileReader.h"

#include <fstream>
#include <iterator>

namespace quarnel::platform {

bool TextFileReader::Open(const std::string& path, CodePage page) {
    OpenBytes({}, page);
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return false;
    OpenBytes(std::move(bytes), page);
    return true;
}

void TextFileReader::OpenBytes(std::string bytes, CodePage page) {
    bytes_ = std::move(bytes);
    position_ = 0;
    lineNumber_ = 0;
    page_ = page;
}

std::optional<std::string> TextFileReader::ReadRawLine() {
    if (AtEnd()) return std::nullopt;
    const std::size_t end = bytes_.find_first_of("\r\n", position_);
    const std::size_t stop = end == std::string::npos ? bytes_.size() : end;
    std::string line = bytes_.substr(position_, stop - position_);
    position_ = stop;
    if (position_ < bytes_.size()) {
        const bool cr = bytes_[position_] == '\r';
        ++position_;
        if (cr && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
    }
    ++lineNumber_;
    return line;
}

std::optional<std::string> TextFileReader::ReadLine() {
    std::optional<std::string> line = ReadRawLine();
    if (line) *line = DecodeText(*line, page_);
    return line;
}

} // namespace quarnel::platform
