// Character-counting text helpers over UTF-8.
//
// Text in memory is UTF-8. Every fixed-column reader and writer counts
// characters, never bytes, so that a Cyrillic letter (two bytes in UTF-8)
// takes one column as it does in the single-byte code page of the file.
//
// Conventions:
// - A "character" is one Unicode code point. A byte that does not begin a
//   well-formed UTF-8 sequence (a stray continuation byte, a truncated or
//   overlong sequence) counts as one character of its own and is kept as it
//   is when text is sliced; nothing is dropped or replaced.
// - Positions are 1-based as in the file formats (`Mid(text, 1, 3)` is the
//   first three characters); counts and widths are numbers of characters.
// - No function here fails: out-of-range positions and counts give the
//   nearest sensible text (an empty one, or the whole text), as stated.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarnel::platform {

// The number of bytes of the character that starts at byte `pos` of `text`
// (1 for a malformed byte, 0 at or past the end).
std::size_t CharSize(std::string_view text, std::size_t pos);

// Decodes the character at byte `pos` and moves `pos` past it. A malformed
// byte decodes to U+FFFD. `pos` must be below text.size().
char32_t NextChar(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `cp` to `out` (U+FFFD for a value that is no
// Unicode scalar value).
void AppendUtf8(std::string& out, char32_t cp);

// True when every byte of the text belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view text);

// The number of characters of the text.
std::size_t Len(std::string_view text);

// The byte offset of the character with the 0-based index `index`
// (text.size() when the text has fewer characters).
std::size_t ByteOffset(std::string_view text, std::size_t index);

// `length` characters from the 1-based character position `start`. A start
// of 0 or past the end gives an empty text; a length that runs past the end
// is cut at the end. Mid(text, start) takes the rest.
std::string Mid(std::string_view text, std::size_t start,
                std::size_t length = std::string_view::npos);

// The first / last `count` characters (the whole text when it is shorter).
std::string Left(std::string_view text, std::size_t count);
std::string Right(std::string_view text, std::size_t count);

// Left-aligned in `width` characters: padded on the right with blanks, or cut
// to its first `width` characters.
std::string PadRight(std::string_view text, std::size_t width);

// Right-aligned in `width` characters: padded on the left with blanks; a
// longer text is returned whole (a number is never cut).
std::string PadLeft(std::string_view text, std::size_t width);

// Without the blanks at both ends (blanks only; tabs and other characters stay).
std::string Trim(std::string_view text);

} // namespace quarnel::platform
