#include "files/PreviewPage.h"

#include "model/HtmlText.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace quarnel::files {

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<std::string> ReadBytes(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The page's text by the code page its meta line names.
std::string DecodePage(const std::string& bytes) {
    const std::string lower = Lower(bytes.substr(0, 4096));
    const std::size_t charset = lower.find("charset=");
    if (charset != std::string::npos && lower.compare(charset + 8, 5, "utf-8") == 0) return bytes;
    return platform::DecodeText(bytes, platform::CodePage::Windows1251);
}

// The value of an attribute inside a tag's text, as written (quotes taken
// off); empty when the tag has none.
std::string Attribute(const std::string& tag, const std::string& name) {
    const std::string lower = Lower(tag);
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(lower[at - 1]));
        std::size_t next = at + name.size();
        while (next < lower.size() && lower[next] == ' ')
            ++next;
        if (!starts || next >= lower.size() || lower[next] != '=') {
            at = next;
            continue;
        }
        ++next;
        while (next < lower.size() && lower[next] == ' ')
            ++next;
        if (next >= tag.size()) return {};
        const char quote = tag[next];
        if (quote == '\'' || quote == '"') {
            const std::size_t end = tag.find(quote, next + 1);
            return tag.substr(next + 1, end == std::string::npos ? end : end - next - 1);
        }
        const std::size_t end = tag.find_first_of(" >", next);
        return tag.substr(next, end == std::string::npos ? end : end - next);
    }
    return {};
}

// The page with every tag that begins with `opening` (in lower case, as
// "<img") replaced by what `rewrite` makes of the tag, "<" to ">".
template <class Rewrite>
std::string RewriteTags(const std::string& html, std::string_view opening, Rewrite rewrite) {
    const std::string lower = Lower(html);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = lower.find(opening, from)) != std::string::npos;) {
        const std::size_t end = lower.find('>', at);
        if (end == std::string::npos) break;
        out += html.substr(from, at - from) + rewrite(html.substr(at, end + 1 - at));
        from = end + 1;
    }
    return out + html.substr(from);
}

// Every page division of a report after the first begins a printed page.
std::string BreakPages(const std::string& html) {
    bool first = true;
    return RewriteTags(html, "<div class=", [&first](const std::string& tag) {
        const std::string cls = Attribute(Lower(tag), "class");
        if (cls != "page" && cls != "firstpage") return tag;
        const bool breaks = !first;
        first = false;
        return breaks ? tag.substr(0, tag.size() - 1) + " style='page-break-before: always'>"
                      : tag;
    });
}

// A picture's size attribute as the viewer reads it: the number alone.
std::string Number(const std::string& value) {
    std::size_t end = 0;
    while (end < value.size() && (std::isdigit(static_cast<unsigned char>(value[end])) || value[end] == '.'))
        ++end;
    return value.substr(0, end);
}

// Every <img> tag written again with its source and its sizes as numbers;
// a size in per cent goes to the page's list of picture shares.
std::string FitImages(const std::string& html, PreviewPage& page) {
    return RewriteTags(html, "<img", [&page](const std::string& tag) {
        std::string out = "<img src='" + Attribute(tag, "src") + "'";
        PreviewPage::ImageShare share;
        for (const char* name : {"width", "height"}) {
            const std::string value = Attribute(tag, name);
            if (value.empty()) continue;
            const std::string number = Number(value);
            if (value.back() == '%' && !number.empty()) {
                share = {std::string_view(name) == "height", std::stod(number) / 100};
            } else if (!number.empty()) {
                out += " " + std::string(name) + "='" + number + "'";
            }
        }
        page.images.push_back(share);
        return out + ">";
    });
}

// Splits a page around its <input> tags; a closing </input> goes with its
// field.
void SplitFields(const std::string& html, PreviewPage& page) {
    const std::string lower = Lower(html);
    std::size_t from = 0;
    std::string part;
    for (std::size_t at; (at = lower.find("<input", from)) != std::string::npos;) {
        const std::size_t end = lower.find('>', at);
        if (end == std::string::npos) break;
        part += html.substr(from, at - from);
        page.parts.push_back(std::move(part));
        part.clear();
        page.fields.push_back(Attribute(html.substr(at, end - at), "value"));
        from = end + 1;
        if (lower.compare(from, 8, "</input>") == 0) from += 8;
    }
    page.parts.push_back(part + html.substr(from));
}

// Character references back to their text, for a field's plain value.
std::string Unescape(const std::string& html) {
    static constexpr std::pair<const char*, const char*> References[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"},
        {"&apos;", "'"}};
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        bool replaced = false;
        for (const auto& [reference, character] : References) {
            const std::string_view ref(reference);
            if (html.compare(i, ref.size(), ref) == 0) {
                text += character;
                i += ref.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) text += html[i++];
    }
    return text;
}

// The page without the style sheets it links for `media` only.
std::string WithoutStyleSheetsFor(const std::string& html, const std::string& media) {
    return RewriteTags(html, "<link", [&media](const std::string& tag) {
        return Lower(Attribute(tag, "media")) == media ? std::string() : tag;
    });
}

} // namespace

std::string PreviewPage::PrintHtml() const {
    return WithoutStyleSheetsFor(Html(), "screen");
}

std::string PreviewPage::Html() const {
    std::string html = parts.empty() ? std::string() : parts[0];
    for (std::size_t i = 0; i < fields.size(); ++i) {
        html += "<a href='" + std::string(FieldLink) + std::to_string(i) + "'>";
        html += fields[i].empty() ? "&nbsp;&nbsp;&nbsp;" : fields[i];
        html += "</a>" + parts[i + 1];
    }
    return html;
}

void PreviewPage::SetField(std::size_t index, const std::string& value) {
    if (index < fields.size()) fields[index] = HtmlEscape(value);
}

std::string PreviewPage::Field(std::size_t index) const {
    return index < fields.size() ? Unescape(fields[index]) : std::string();
}

PreviewPage ReadPreviewPage(const std::string& path) {
    PreviewPage page;
    const std::filesystem::path file(path);
    page.folder = file.parent_path().string() + "/";
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) return page;
    const std::string extension = Lower(file.extension().string());
    if (extension == ".htm" || extension == ".html") {
        page.kind = PreviewPage::Kind::Html;
        SplitFields(FitImages(BreakPages(DecodePage(*bytes)), page), page);
    } else {
        page.kind = PreviewPage::Kind::Text;
        page.text = platform::DecodeText(*bytes, platform::CodePage::Windows1251);
    }
    return page;
}

} // namespace quarnel::files
