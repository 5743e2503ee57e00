#include "solvers/common/ListingLine.h"

#include "platform/CodePage.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace quarnel::solvers {

namespace {

std::string RightAligned(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string Printed(const char* format, int decimals, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, decimals, value);
    return buffer;
}

// "-0.000" and the like carry no sign.
void DropSignOfZero(std::string& text) {
    if (text.empty() || text[0] != '-') return;
    if (text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
}

// The exponent form with as many mantissa decimals as fit, at most
// `decimals`, always with a blank before it: a field in exponent form fills
// its whole width with digits and would run into the field before it.
std::optional<std::string> ExponentWithin(double value, int width, int decimals) {
    for (int digits = decimals; digits >= 0; --digits) {
        std::string exponent = Printed("%.*E", digits, value);
        if (static_cast<int>(exponent.size()) < width) return RightAligned(exponent, width);
    }
    return std::nullopt;
}

} // namespace

std::string FormatFixedField(double value, int width, int decimals) {
    std::string text = Printed("%.*f", decimals, value);
    if (decimals == 0 && std::isfinite(value)) text += '.';
    DropSignOfZero(text);
    if (static_cast<int>(text.size()) <= width) return RightAligned(text, width);
    if (auto exponent = ExponentWithin(value, width, width)) return *exponent;
    return std::string(static_cast<std::size_t>(width), '*');
}

std::string FormatExpField(double value, int width, int decimals) {
    if (auto exponent = ExponentWithin(value, width, decimals)) return *exponent;
    return FormatFixedField(value, width, decimals);
}

std::string ToListingPage(std::string_view utf8) {
    return platform::EncodeText(utf8, platform::CodePage::Windows1251);
}

std::string& ListingLine::field() {
    bytes_.append(static_cast<std::size_t>(pending_), ' ');
    pending_ = 0;
    return bytes_;
}

ListingLine& ListingLine::At(int column) {
    if (Position() < column) pending_ += column - Position();
    return *this;
}

ListingLine& ListingLine::Blanks(int count) {
    if (count > 0) pending_ += count;
    return *this;
}

ListingLine& ListingLine::Text(std::string_view utf8) {
    field() += ToListingPage(utf8);
    return *this;
}

ListingLine& ListingLine::Raw(std::string_view bytes) {
    field() += bytes;
    return *this;
}

ListingLine& ListingLine::Int(int width, long long value) {
    field() += RightAligned(std::to_string(value), width);
    return *this;
}

ListingLine& ListingLine::Fixed(int width, int decimals, double value) {
    field() += FormatFixedField(value, width, decimals);
    return *this;
}

ListingLine& ListingLine::Exp(int width, int decimals, double value) {
    field() += FormatExpField(value, width, decimals);
    return *this;
}

} // namespace quarnel::solvers
