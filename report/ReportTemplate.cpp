#include "report/ReportTemplate.h"

#include "files/DeckText.h"
#include "platform/TextFileReader.h"

namespace quarnel::report {

std::string TemplateBytes(std::string_view title,
                          const std::vector<std::vector<std::string>>& pages) {
    files::DeckWriter out;
    for (std::string_view line : {TemplateDeclaration, std::string_view("<REPORT>"),
                                  std::string_view("<TITLE>"), title, std::string_view("</TITLE>")})
        out.Line(line);
    for (const auto& page : pages)
        for (const std::string& line : page)
            out.Line(line);
    out.Line("</REPORT>");
    return out.Bytes();
}

std::vector<std::string> TextLines(std::string_view bytes) {
    platform::TextFileReader in;
    in.OpenBytes(std::string(bytes), platform::CodePage::Windows1251);
    std::vector<std::string> lines;
    while (auto line = in.ReadLine())
        lines.push_back(std::move(*line));
    return lines;
}

TemplateContent ReadTemplate(std::string_view bytes) {
    const std::vector<std::string> lines = TextLines(bytes);
    TemplateContent content;
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != "<REPORT>")
        ++i;
    if (i == lines.size()) return content;
    content.hasReport = true;
    for (++i; i < lines.size(); ++i) {
        if (lines[i] == "<TITLE>") {
            while (++i < lines.size() && lines[i] != "</TITLE>")
                content.title += lines[i];
        } else if (lines[i] == "<IMAGE>") {
            TemplatePage& page = content.pages.emplace_back();
            page.lines.push_back(lines[i]);
            while (!page.complete && ++i < lines.size()) {
                page.lines.push_back(lines[i]);
                page.complete = lines[i] == "</IMAGE>";
            }
        }
    }
    return content;
}

} // namespace quarnel::report
