// The report template file (".rpt"): the pictures of a calculation report
// and how each is drawn, in Windows-1251 with CR LF.
//
//   <?xml version='1.0' encoding='windows-1251'?>
//   <REPORT>
//   <TITLE>
//   the template title
//   </TITLE>
//   page blocks, each as its page file holds it (report/ReportPageFile.h)
//   </REPORT>
//
// Readers skip every line up to the first "<REPORT>"; after it "<TITLE>"
// starts the title (up to "</TITLE>", its lines joined), "<IMAGE>" starts a
// page block (up to "</IMAGE>", or to the end of a file cut short), and every
// other line is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnel::report {

inline constexpr std::string_view TemplateDeclaration =
    "<?xml version='1.0' encoding='windows-1251'?>";

// A page block as read: its lines from "<IMAGE>" on, "</IMAGE>" included
// when `complete`.
struct TemplatePage {
    std::vector<std::string> lines;
    bool complete = false;
};

struct TemplateContent {
    bool hasReport = false; // a "<REPORT>" line was found
    std::string title;
    std::vector<TemplatePage> pages;
};

// The template's bytes: the frame around the page blocks, each given as its
// lines (UTF-8), written in the order given.
std::string TemplateBytes(std::string_view title,
                          const std::vector<std::vector<std::string>>& pages);

// The title and page blocks of a template's bytes. Cannot fail.
TemplateContent ReadTemplate(std::string_view bytes);

// The lines of a file's bytes (Windows-1251, any line end) as UTF-8.
std::vector<std::string> TextLines(std::string_view bytes);

} // namespace quarnel::report
