// Writes a text file of a single-byte code page from UTF-8 text.
//
// Every text is encoded on the way out; a character the page cannot hold is
// written as "?", so a fixed-column line keeps its layout. Lines end with
// CR LF (the line end of the program's files) unless another is chosen.
//
// Failure rules: Open gives false when the file cannot be created; writes
// after a failure are ignored; Close gives false when anything was not
// written (disk full, no file), so a caller never reports a failed save as
// done.
#pragma once

#include "platform/CodePage.h"

#include <fstream>
#include <string>
#include <string_view>

namespace quarnel::platform {

class TextFileWriter {
public:
    // Creates the file, or empties an existing one.
    bool Open(const std::string& path, CodePage page, std::string_view lineEnd = "\r\n");

    // The text, encoded, without a line end.
    void Write(std::string_view utf8);
    // The text, encoded, and the line end.
    void WriteLine(std::string_view utf8 = {});
    // Bytes written as they are (a text kept in the file's own page).
    void WriteRaw(std::string_view bytes);

    // Closes the file; true when everything was written.
    bool Close();

private:
    std::ofstream out_;
    CodePage page_ = CodePage::Windows1251;
    std::string lineEnd_;
};

} // namespace quarnel::platform
