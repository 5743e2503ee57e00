// What the report dialog lists of a report template (".rpt", files/HtmlReport.h):
// its description and the titles of its page blocks, read from the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quarnel::files {

// The template's description: after "<REPORT>", the lines after the next
// "<TITLE>" joined without separator up to "<IMAGE>" or "</TITLE>". Empty
// when the file cannot be read or ends first.
std::string TemplateDescription(const std::string& path);

// One title per page block ("<IMAGE>" after "<REPORT>", up to "</REPORT>"),
// in template order, so that entry i stands for block i: the block's title
// lines joined without separator, or "Страница " and the block's position
// for a block without a title. Nullopt when the file cannot be read; empty
// without "<REPORT>".
std::optional<std::vector<std::string>> TemplatePageTitles(const std::string& path);

} // namespace quarnel::files
