#include "files/TemplateIndex.h"

#include "platform/TextFileReader.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {

namespace {

// The template's lines, each without its surrounding blanks.
class TemplateLines {
public:
    bool Open(const std::string& path) {
        return reader_.Open(path, platform::CodePage::Windows1251);
    }
    std::optional<std::string> Next() {
        std::optional<std::string> line = reader_.ReadLine();
        if (line) *line = platform::Trim(*line);
        return line;
    }
    // Reads up to the line; false at the end of the file.
    bool SkipTo(const std::string& tag) {
        while (const std::optional<std::string> line = Next())
            if (*line == tag) return true;
        return false;
    }

private:
    platform::TextFileReader reader_;
};

} // namespace

std::string TemplateDescription(const std::string& path) {
    TemplateLines lines;
    if (!lines.Open(path) || !lines.SkipTo("<REPORT>") || !lines.SkipTo("<TITLE>")) return {};
    std::string description;
    while (const std::optional<std::string> line = lines.Next()) {
        if (*line == "<IMAGE>" || *line == "</TITLE>") return description;
        description += *line;
    }
    return {};
}

std::optional<std::vector<std::string>> TemplatePageTitles(const std::string& path) {
    TemplateLines lines;
    if (!lines.Open(path)) return std::nullopt;
    std::vector<std::string> titles;
    if (!lines.SkipTo("<REPORT>")) return titles;
    std::optional<std::string> title; // of the block being read
    bool inBlock = false, inTitle = false;
    const auto endBlock = [&] {
        if (inBlock)
            titles.push_back(title ? *title : "Страница " + std::to_string(titles.size() + 1));
        inBlock = inTitle = false;
        title.reset();
    };
    while (const std::optional<std::string> line = lines.Next()) {
        if (*line == "</REPORT>") break;
        if (*line == "<IMAGE>") {
            endBlock();
            inBlock = true;
        } else if (!inBlock) {
            continue;
        } else if (*line == "</IMAGE>") {
            endBlock();
        } else if (inTitle) {
            if (*line == "</TITLE>")
                inTitle = false;
            else
                *title += *line;
        } else if (*line == "<TITLE>" && !title) {
            title.emplace();
            inTitle = true;
        }
    }
    endBlock();
    return titles;
}

} // namespace quarnel::files
