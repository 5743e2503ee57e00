// One file or folder name made from a text that names something else (a page
// title, a section's name), so that the name stays one entry of the folder it
// is put into: no path separator, no parent or hidden entry, no character
// that a file system or a file manager refuses or misreads.
#pragma once

#include <string>
#include <string_view>

namespace quarnel::platform {

// The longest name made, in bytes: a file system entry holds 255, and the
// caller may still add an ending.
inline constexpr std::size_t SafeFileNameBytes = 200;

// The text (UTF-8) with every control character and each of / \ : * ? " < > |
// made "_", a leading dot made "_" and every dot that follows a dot made "_"
// (so no "." or ".." and no hidden name), blanks at either end dropped, and
// cut to SafeFileNameBytes at a character boundary. A text that leaves
// nothing gives "_".
std::string SafeFileName(std::string_view text);

} // namespace quarnel::platform
