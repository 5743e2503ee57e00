// Text of a document put into a generated HTML page.
//
// The pages are Windows-1251 text, so a text is made safe in two ways: the
// characters that HTML gives a meaning ("&", "<", ">", '"', "'") become their
// character references, and a character that the page cannot hold (a Latin
// letter with an accent, a Greek letter, a symbol) becomes a numeric
// reference ("&#945;") instead of a "?". The result is plain ASCII and
// Cyrillic, ready for the Windows-1251 writer.
#pragma once

#include <string>
#include <string_view>

namespace quarnel {

std::string HtmlEscape(std::string_view utf8);

} // namespace quarnel
