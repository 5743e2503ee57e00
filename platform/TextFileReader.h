// Reads a text file of a single-byte code page line by line, as UTF-8.
//
// The whole file is read when it is opened. Lines end at CR LF, LF or a lone
// CR (files written on Windows and on Linux read alike); the line end is not
// part of the line. A last line without a line end is a line; a file that
// ends with a line end has no empty line after it. So AtEnd() becomes true
// right after the last line was read, and an empty file has no lines.
//
// Failure rules: Open gives false when the file cannot be read; ReadLine gives
// nullopt past the last line (a reader of a fixed format reports that as
// "62: Input past end of file").
#pragma once

#include "platform/CodePage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel::platform {

class TextFileReader {
public:
    // Reads the whole file. False (and no lines) when it cannot be read.
    bool Open(const std::string& path, CodePage page);
    // Takes the text of a file already in memory.
    void OpenBytes(std::string bytes, CodePage page);

    // The next line decoded to UTF-8.
    std::optional<std::string> ReadLine();
    // The next line as the file's own bytes (for Functions::OEM2ANSI).
    std::optional<std::string> ReadRawLine();

    bool AtEnd() const { return position_ >= bytes_.size(); }
    // The number of lines read so far (the 1-based number of the last one).
    std::size_t LineNumber() const { return lineNumber_; }

private:
    std::string bytes_;
    std::size_t position_ = 0;
    std::size_t lineNumber_ = 0;
    CodePage page_ = CodePage::Windows1251;
};

} // namespace quarnel::platform
