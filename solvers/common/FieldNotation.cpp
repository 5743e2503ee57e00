#include "solvers/common/FieldNotation.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverStop.h"

#include "platform/CodePage.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace quarnel::solvers {

namespace {

enum class Kind { Blanks, Integer, Fixed, Exponent, Text, Quoted, LineEnd, KeepOpen };

struct Item {
    Item(Kind kind, int width = 0, int decimals = 0, std::string text = {})
        : kind(kind), width(width), decimals(decimals), text(std::move(text)) {}

    Kind kind;
    int width;
    int decimals;
    std::string text; // Quoted: the program's text
};

bool IsData(Kind kind) {
    return kind == Kind::Integer || kind == Kind::Fixed || kind == Kind::Exponent ||
           kind == Kind::Text;
}

[[noreturn]] void BadLayout(std::string_view layout, std::string_view why) {
    throw std::logic_error("layout \"" + std::string(layout) + "\": " + std::string(why));
}

int Number(std::string_view digits, std::string_view layout) {
    if (digits.empty() || digits.size() > 4) BadLayout(layout, "a field needs its width");
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') BadLayout(layout, "a width holds digits only");
        value = value * 10 + (c - '0');
    }
    return value;
}

// One token such as 10X, I2, 3F11.2, E12.4 or A.
void AddToken(std::string_view token, std::string_view layout, std::vector<Item>& items) {
    std::size_t letter = 0;
    while (letter < token.size() && token[letter] >= '0' && token[letter] <= '9')
        ++letter;
    if (letter == token.size()) BadLayout(layout, "a count without its field");
    const int count = letter == 0 ? 1 : Number(token.substr(0, letter), layout);
    const char kind = token[letter];
    const std::string_view rest = token.substr(letter + 1);
    Item item(Kind::Blanks);
    switch (kind) {
    case 'X':
        if (!rest.empty()) BadLayout(layout, "X takes a count only");
        items.emplace_back(Kind::Blanks, count);
        return;
    case 'A':
        if (!rest.empty()) BadLayout(layout, "A takes no width");
        item.kind = Kind::Text;
        break;
    case 'I':
        item = Item(Kind::Integer, Number(rest, layout));
        break;
    case 'F':
    case 'E': {
        const std::size_t point = rest.find('.');
        if (point == std::string_view::npos) BadLayout(layout, "F and E take w.d");
        item = Item(kind == 'F' ? Kind::Fixed : Kind::Exponent,
                    Number(rest.substr(0, point), layout), Number(rest.substr(point + 1), layout));
        if (item.kind == Kind::Exponent && item.decimals < 1)
            BadLayout(layout, "E needs a digit after the point");
        break;
    }
    default:
        BadLayout(layout, "unknown field");
    }
    for (int i = 0; i < count; ++i)
        items.push_back(item);
}

std::vector<Item> Parse(std::string_view layout) {
    std::vector<Item> items;
    std::size_t at = 0;
    while (at < layout.size()) {
        const char c = layout[at];
        if (c == ' ' || c == ',') {
            ++at;
        } else if (c == '/' || c == '$') {
            items.emplace_back(c == '/' ? Kind::LineEnd : Kind::KeepOpen);
            ++at;
        } else if (c == '"') {
            const std::size_t end = layout.find('"', at + 1);
            if (end == std::string_view::npos) BadLayout(layout, "a text without its closing quote");
            items.emplace_back(Kind::Quoted, 0, 0, std::string(layout.substr(at + 1, end - at - 1)));
            at = end + 1;
        } else {
            const std::size_t end = layout.find_first_of(" ,/$\"", at);
            const std::size_t stop = end == std::string_view::npos ? layout.size() : end;
            AddToken(layout.substr(at, stop - at), layout, items);
            at = stop;
        }
    }
    return items;
}

std::string Printed(const char* format, int decimals, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, decimals, value);
    return buffer;
}

std::string RightAligned(const std::string& text, int width) {
    if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// "0.5" becomes ".5" and "-0.5" "-.5".
bool DropLeadingZero(std::string& text) {
    const std::size_t zero = text[0] == '-' ? 1 : 0;
    if (text.compare(zero, 2, "0.") != 0) return false;
    text.erase(zero, 1);
    return true;
}

double Real(const FieldNotationWriter::Value& value, std::string_view layout) {
    if (const double* real = std::get_if<double>(&value)) return *real;
    if (const long long* whole = std::get_if<long long>(&value)) return static_cast<double>(*whole);
    BadLayout(layout, "a text for a number field");
}

} // namespace

std::string NotationInteger(long long value, int width) {
    return RightAligned(std::to_string(value), width);
}

std::string NotationFixed(double value, int width, int decimals) {
    std::string text = Printed("%.*f", decimals, value);
    if (decimals == 0 && std::isfinite(value)) text += '.';
    if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
    if (static_cast<int>(text.size()) <= width) return RightAligned(text, width);
    if (DropLeadingZero(text) && static_cast<int>(text.size()) <= width)
        return RightAligned(text, width);
    return FormatFixedField(value, width, decimals);
}

std::string NotationExponent(double value, int width, int decimals) {
    if (!std::isfinite(value)) return RightAligned(Printed("%.*f", 0, value), width);
    // d.ddd...E+ee with `decimals` significant digits, shifted to 0.ddd...E+ee.
    const std::string printed = Printed("%.*E", decimals - 1, value);
    const std::size_t e = printed.find('E');
    const bool negative = printed[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (printed[i] != '.') digits += printed[i];
    int exponent = std::stoi(printed.substr(e + 1)) + 1;
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (zero) exponent = 0;
    const std::string magnitude = std::to_string(std::abs(exponent));
    std::string text = std::string(negative && !zero ? "-" : "") + "0." + digits + "E" +
                       (exponent < 0 ? "-" : "+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
    if (static_cast<int>(text.size()) > width) DropLeadingZero(text);
    return RightAligned(text, width);
}

void FieldNotationWriter::EndLine() {
    listing_.Write(line_);
    line_ = ListingLine();
    open_ = false;
}

void FieldNotationWriter::Flush() {
    if (open_) EndLine();
}

void FieldNotationWriter::Print(std::string_view layout, const std::vector<Value>& values) {
    const std::vector<Item> items = Parse(layout);
    bool hasData = false;
    for (const Item& item : items)
        hasData = hasData || IsData(item.kind);
    std::size_t next = 0;
    bool keepOpen = false;
    // One round through the layout; false when it stopped at a data field for
    // which no value was left.
    auto round = [&]() {
        for (const Item& item : items) {
            if (IsData(item.kind) && next == values.size()) return false;
            switch (item.kind) {
            case Kind::Blanks:
                line_.Blanks(item.width);
                break;
            case Kind::Quoted:
                line_.Text(item.text);
                break;
            case Kind::LineEnd:
                EndLine();
                break;
            case Kind::KeepOpen:
                keepOpen = true;
                break;
            case Kind::Integer: {
                const long long* whole = std::get_if<long long>(&values[next++]);
                if (!whole) BadLayout(layout, "I takes a whole number");
                line_.Raw(NotationInteger(*whole, item.width));
                break;
            }
            case Kind::Fixed:
                line_.Raw(NotationFixed(Real(values[next++], layout), item.width, item.decimals));
                break;
            case Kind::Exponent:
                line_.Raw(NotationExponent(Real(values[next++], layout), item.width, item.decimals));
                break;
            case Kind::Text: {
                const std::string* text = std::get_if<std::string>(&values[next++]);
                if (!text) BadLayout(layout, "A takes a text");
                line_.Raw(*text);
                break;
            }
            }
        }
        return true;
    };
    while (round() && next < values.size() && hasData) {
        EndLine();
        keepOpen = false;
    }
    if (next != values.size()) BadLayout(layout, "more values than the layout can take");
    if (keepOpen)
        open_ = true;
    else
        EndLine();
}

void ListingStop(FieldNotationWriter& listing, std::string_view layout,
                 const std::vector<FieldNotationWriter::Value>& values, std::string_view code) {
    listing.Print(layout, values);
    std::ostringstream bytes;
    {
        ListingWriter writer(bytes);
        FieldNotationWriter(writer).Print(layout, values);
    }
    std::string text;
    for (const char c : platform::DecodeText(bytes.str(), platform::CodePage::Windows1251))
        if (c != '\r') text += c;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!code.empty()) text += "\n" + std::string(code);
    throw SolverStop(text, true);
}

} // namespace quarnel::solvers
