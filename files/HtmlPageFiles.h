// What every HTML page of the program shares (the results page, the
// calculation report): the first lines of its head and the files copied from
// the program's "report" folder into the folder beside the page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnel::files {

// The document type, "<HTML>", "<HEAD>", the Windows-1251 meta line and the
// page's title, one line each.
std::vector<std::string> PageHeadLines(std::string_view title);

// Copies the file `name` of `sourceFolder` into the page's folder `media`,
// replacing an older copy. A missing source raises 53 after a status line
// naming it; a copy that cannot be written (the old one open in another
// program, no permission) raises 70.
void CopyPageFile(const std::string& sourceFolder, const std::string& name,
                  const std::string& media);

} // namespace quarnel::files
