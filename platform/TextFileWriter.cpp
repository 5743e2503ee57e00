#include "platform/TextFileWriter.h"

namespace quarnel::platform {

bool TextFileWriter::Open(const std::string& path, CodePage page, std::string_view lineEnd) {
    if (out_.is_open()) out_.close();
    out_.clear();
    out_.open(path, std::ios::binary | std::ios::trunc);
    page_ = page;
    lineEnd_ = lineEnd;
    return out_.is_open();
}

void TextFileWriter::Write(std::string_view utf8) {
    WriteRaw(EncodeText(utf8, page_));
}

void TextFileWriter::WriteLine(std::string_view utf8) {
    Write(utf8);
    WriteRaw(lineEnd_);
}

void TextFileWriter::WriteRaw(std::string_view bytes) {
    if (out_) out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool TextFileWriter::Close() {
    if (!out_.is_open()) return false;
    out_.close();
    return static_cast<bool>(out_);
}

} // namespace quarnel::platform
