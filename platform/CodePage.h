// The single-byte code pages of the files, to and from UTF-8.
//
// Text in memory is UTF-8; a file is decoded when it is read and encoded when
// it is written, through these functions only.
// - Windows1251: the Windows Cyrillic page of the document files, HTML pages
//   and settings. Byte 0x98, which the page leaves unassigned, maps to U+0098
//   so that every byte survives a round trip.
// - Mik: the Bulgarian DOS page of the console solvers: the Cyrillic letters
//   А to я at 0x80 to 0xBF, box drawing at 0xC0 to 0xDF (with № at 0xD5 and §
//   at 0xD6), Greek and mathematical signs at 0xE0 to 0xFF as in DOS page 437.
//   The page has no Ё, ё or Ukrainian and Serbian letters.
// Both pages hold ASCII unchanged at 0x00 to 0x7F.
//
// Failure rules: decoding never fails (every byte has a character). Encoding
// writes a character the page cannot hold as one "?", so a fixed-column line
// keeps its layout; a malformed UTF-8 byte also becomes one "?".
#pragma once

#include <string>
#include <string_view>

namespace quarnel::platform {

enum class CodePage { Windows1251, Mik };

// The character of one byte of the page.
char32_t ByteToChar(unsigned char byte, CodePage page);

// True when the page holds the character; then `byte` receives its code.
bool CharToByte(char32_t cp, CodePage page, unsigned char& byte);

// Bytes of the page to UTF-8.
std::string DecodeText(std::string_view bytes, CodePage page);

// UTF-8 to bytes of the page; "?" for every character the page cannot hold.
std::string EncodeText(std::string_view utf8, CodePage page);

} // namespace quarnel::platform
