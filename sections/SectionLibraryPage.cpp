#include "sections/SectionLibraryPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"
#include "sections/clsSection.h"

namespace quarnel::sections {

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Upper(x) == Upper(y); });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// ---- A small reader of the pages' XHTML --------------------------------------

struct Node {
    std::string name; // the element's name in lower case; empty for a text
    std::string text; // a text node's text, entities decoded
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::unique_ptr<Node>> children;

    std::string Attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return v;
        return {};
    }
    bool Has(std::string_view key) const {
        return std::ranges::any_of(attributes, [&](const auto& a) { return a.first == key; });
    }
};

bool IsVoidElement(std::string_view name) {
    static constexpr std::string_view kVoid[] = {"area", "base", "br",   "col",   "embed",
                                                 "hr",   "img",  "input", "link", "meta",
                                                 "param", "source", "track", "wbr"};
    return std::ranges::find(kVoid, name) != std::end(kVoid);
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Decodes the character references and the entities of the pages (those of
// XML and &nbsp;, which becomes a blank); an unknown one stays as written.
std::string Decode(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::size_t end = raw[i] == '&' ? raw.find(';', i) : std::string_view::npos;
        if (end == std::string_view::npos || end - i > 10) {
            out += raw[i];
            continue;
        }
        const std::string_view entity = raw.substr(i + 1, end - i - 1);
        static constexpr std::pair<std::string_view, char> kNamed[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
        const auto* named = std::ranges::find(kNamed, entity, &std::pair<std::string_view, char>::first);
        if (named != std::end(kNamed)) {
            out += named->second;
        } else if (entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            const std::string digits(entity.substr(hex ? 2 : 1));
            char* stop = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            if (digits.empty() || *stop != '\0' || code > 0x10FFFF) {
                out.append(raw.substr(i, end - i + 1));
                i = end;
                continue;
            }
            platform::AppendUtf8(out, code == 0xA0 ? U' ' : static_cast<char32_t>(code));
        } else {
            out.append(raw.substr(i, end - i + 1));
        }
        i = end;
    }
    return out;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::unique_ptr<Node> Document() {
        auto document = std::make_unique<Node>();
        document->name = "#document";
        open_.push_back(document.get());
        while (pos_ < text_.size()) {
            if (text_[pos_] == '<' && Markup()) continue;
            const std::size_t next = text_.find('<', pos_ + 1);
            AddText(text_.substr(pos_, next == std::string_view::npos ? next : next - pos_));
            pos_ = next == std::string_view::npos ? text_.size() : next;
        }
        return document;
    }

private:
    // Reads the markup at pos_; false when the "<" starts none (it is text).
    bool Markup() {
        const std::string_view rest = text_.substr(pos_);
        if (rest.starts_with("<!--")) return SkipPast("-->");
        if (rest.starts_with("<![CDATA[")) {
            const std::size_t end = text_.find("]]>", pos_);
            const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
            AddRawText(text_.substr(pos_ + 9, stop - pos_ - 9));
            pos_ = end == std::string_view::npos ? text_.size() : end + 3;
            return true;
        }
        if (rest.starts_with("<!") || rest.starts_with("<?")) return SkipPast(">");
        if (rest.starts_with("</")) {
            pos_ += 2;
            const std::string name = Lower(Name());
            SkipPast(">");
            Close(name);
            return true;
        }
        if (rest.size() < 2 || !std::isalpha(static_cast<unsigned char>(rest[1]))) return false;
        ++pos_;
        auto element = std::make_unique<Node>();
        element->name = Lower(Name());
        const bool closed = Attributes(*element);
        Node* node = element.get();
        CloseImplied(node->name);
        open_.back()->children.push_back(std::move(element));
        if (node->name == "script" || node->name == "style") {
            if (!closed) SkipRaw(node->name);
        } else if (!closed && !IsVoidElement(node->name)) {
            open_.push_back(node);
        }
        return true;
    }

    std::string_view Name() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    }

    // The attributes up to the end of the start tag; true for "/>".
    bool Attributes(Node& element) {
        while (pos_ < text_.size()) {
            SkipBlanks();
            if (pos_ >= text_.size()) break;
            if (text_[pos_] == '>') {
                ++pos_;
                return false;
            }
            if (text_.substr(pos_).starts_with("/>")) {
                pos_ += 2;
                return true;
            }
            std::string key = Lower(Name());
            if (key.empty()) {
                ++pos_; // a stray character
                continue;
            }
            SkipBlanks();
            std::string value;
            if (pos_ < text_.size() && text_[pos_] == '=') {
                ++pos_;
                SkipBlanks();
                value = Decode(Value());
            }
            element.attributes.emplace_back(std::move(key), std::move(value));
        }
        return false;
    }

    std::string_view Value() {
        if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
            const char quote = text_[pos_++];
            const std::size_t end = text_.find(quote, pos_);
            const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
            const std::string_view value = text_.substr(pos_, stop - pos_);
            pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            return value;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != '>') ++pos_;
        return text_.substr(start, pos_ - start);
    }

    bool SkipPast(std::string_view end) {
        const std::size_t found = text_.find(end, pos_);
        pos_ = found == std::string_view::npos ? text_.size() : found + end.size();
        return true;
    }

    void SkipRaw(const std::string& name) {
        while (pos_ < text_.size()) {
            const std::size_t found = text_.find("</", pos_);
            if (found == std::string_view::npos) break;
            pos_ = found + 2;
            if (Lower(Name()) == name) {
                SkipPast(">");
                return;
            }
        }
        pos_ = text_.size();
    }

    // The end tags a table may leave out: a cell ends at the next cell, a row
    // at the next row, a head or body at the next one.
    void CloseImplied(const std::string& name) {
        static const std::vector<std::string_view> cell{"td", "th"}, row{"td", "th", "tr"},
            group{"td", "th", "tr", "thead", "tbody", "tfoot"};
        const std::vector<std::string_view>* closed = name == "td" || name == "th" ? &cell
                                                      : name == "tr"                ? &row
                                                      : name == "thead" || name == "tbody" || name == "tfoot"
                                                          ? &group
                                                          : nullptr;
        if (!closed) return;
        while (open_.size() > 1 && std::ranges::find(*closed, open_.back()->name) != closed->end())
            open_.pop_back();
    }

    // An end tag closes its element and every element opened inside it; one
    // without an open element of its name is passed over.
    void Close(const std::string& name) {
        for (std::size_t i = open_.size(); i-- > 1;)
            if (open_[i]->name == name) {
                open_.resize(i);
                return;
            }
    }

    void AddText(std::string_view raw) { AddRawText(Decode(raw)); }
    void AddRawText(std::string_view text) {
        auto node = std::make_unique<Node>();
        node->text = std::string(text);
        open_.back()->children.push_back(std::move(node));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<Node*> open_;
};

// ---- Looking things up in the read page ------------------------------------

void AppendText(const Node& node, std::string& out) {
    if (node.name.empty()) out += node.text;
    for (const auto& child : node.children) AppendText(*child, out);
}

// The text of an element without its markup, blanks made one, trimmed.
std::string TextOf(const Node& node) {
    std::string raw;
    AppendText(node, raw);
    std::string out;
    for (const char c : raw) {
        if (IsBlank(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

template <class Test> const Node* FindFirst(const Node& node, const Test& test) {
    for (const auto& child : node.children) {
        if (child->name.empty()) continue;
        if (test(*child)) return child.get();
        if (const Node* found = FindFirst(*child, test)) return found;
    }
    return nullptr;
}

const Node* ElementNamed(const Node& within, std::string_view name) {
    return FindFirst(within, [&](const Node& n) { return n.name == name; });
}

const Node* ElementWithId(const Node& within, std::string_view id) {
    return FindFirst(within, [&](const Node& n) { return n.Has("id") && n.Attribute("id") == id; });
}

std::vector<const Node*> ChildrenNamed(const Node& parent, std::initializer_list<std::string_view> names) {
    std::vector<const Node*> found;
    for (const auto& child : parent.children)
        if (std::ranges::find(names, child->name) != names.end()) found.push_back(child.get());
    return found;
}

const Node* FirstChildNamed(const Node& parent, std::string_view name) {
    const auto children = ChildrenNamed(parent, {name});
    return children.empty() ? nullptr : children.front();
}

std::vector<std::string> CellTexts(const Node& row) {
    std::vector<std::string> cells;
    for (const Node* cell : ChildrenNamed(row, {"td", "th"})) cells.push_back(TextOf(*cell));
    return cells;
}

} // namespace

double ColumnValue(const LibraryColumns& columns, std::string_view name) {
    for (const LibraryColumn& column : columns)
        if (SameName(column.Name, name)) return Functions::NumVal(column.Value);
    return 0;
}

void ApplyLibraryColumns(clsSection& section, const LibraryColumns& columns) {
    const auto value = [&](std::string_view name) { return ColumnValue(columns, name); };
    // The root fillet: r1, else r.
    const auto root = [&] { return value("r1") != 0 ? value("r1") : value("r"); };
    SectionRecord row = section.Row();
    row.H = row.S = row.B1 = row.T1 = row.b2 = row.T2 = row.ri = row.ro = 0;
    row.Rolled = false;
    const std::string shape = section.Shape();
    switch (shape.size() == 1 ? shape[0] : 0) {
    case 'L':
        row.H = value("h");
        row.S = row.T1 = value("t");
        row.B1 = value("b");
        if (row.H == 0) row.H = row.B1;
        row.ri = value("r1");
        row.ro = value("r2");
        row.Rolled = true;
        break;
    case 'I':
    case 'C':
        row.H = value("h");
        row.S = value("s");
        row.B1 = row.b2 = value("b");
        row.T1 = row.T2 = value("t");
        row.ri = root();
        row.ro = value("r2");
        row.Rolled = true;
        break;
    case 'T':
        row.H = value("h");
        row.S = value("s");
        row.b2 = value("b");
        row.T2 = value("t");
        row.ri = root();
        row.ro = value("r2");
        row.Rolled = true;
        break;
    case 'B':
        row.H = value("h");
        row.S = row.T1 = row.T2 = value("t");
        row.B1 = row.b2 = value("b");
        row.ri = value("ri");
        row.ro = value("ro");
        if (row.H == 0) row.H = row.B1;
        break;
    case 'R':
        row.H = value("h");
        row.S = value("t");
        row.B1 = value("b") != 0 ? value("b") : value("t");
        break;
    case 'P':
        row.B1 = value("d");
        row.T1 = value("t");
        break;
    case 'O': row.B1 = value("d"); break;
    default: break;
    }
    // Dimensions whose properties are beyond the range of numbers (a page
    // edited by hand) are refused, and the section keeps its row.
    SectionRecord computed = row;
    clsSection::Properties(computed);
    for (double property : {computed.A, computed.Aqy, computed.Aqz, computed.Iy, computed.Iz,
                            computed.Iyz, computed.I1, computed.I2, computed.It, computed.Wt,
                            computed.cy, computed.Cz})
        if (!std::isfinite(property))
            RaiseError(ErrorNumber::Overflow,
                       "Размерите на сечението дават свойства извън обхвата на числата.");
    section.Row() = row;
}

SectionLibraryPage SectionLibraryPage::Parse(std::string_view xhtml) {
    SectionLibraryPage page;
    const std::unique_ptr<Node> document = Reader(xhtml).Document();
    if (const Node* title = ElementNamed(*document, "title")) page.title_ = TextOf(*title);
    const Node* body = ElementNamed(*document, "body");
    if (!body) return page;
    if (const Node* sel = ElementWithId(*body, "sel")) page.selected_ = TextOf(*sel);
    const Node* table = FindFirst(*body, [](const Node& n) {
        return n.name == "table" && n.Attribute("id") == "data";
    });
    if (!table) return page;
    page.hasTable_ = true;
    page.shape_ = table->Attribute("class");
    std::erase_if(page.shape_, IsBlank);
    if (const Node* head = FirstChildNamed(*table, "thead")) {
        const auto headRows = ChildrenNamed(*head, {"tr"});
        if (headRows.size() >= 2) page.columnNames_ = CellTexts(*headRows[1]);
    }
    const Node* tbody = FirstChildNamed(*table, "tbody");
    for (const Node* tr : ChildrenNamed(tbody ? *tbody : *table, {"tr"}))
        page.rows_.push_back({tr->Attribute("id"), CellTexts(*tr)});
    return page;
}

SectionLibraryPage SectionLibraryPage::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) RaiseError(ErrorNumber::FileNotFound);
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

void SectionLibraryPage::Select(const std::string& number) {
    if (selected_) selected_ = number;
}

const SectionLibraryPage::Row* SectionLibraryPage::FindRow(std::string_view id) const {
    const auto found = std::ranges::find(rows_, id, &Row::id);
    return found == rows_.end() ? nullptr : &*found;
}

LibraryColumns SectionLibraryPage::Columns(const Row& row) const {
    LibraryColumns columns;
    for (std::size_t i = 0; i < columnNames_.size(); ++i)
        columns.push_back({columnNames_[i], i < row.cells.size() ? row.cells[i] : std::string()});
    return columns;
}

} // namespace quarnel::sections
