#include "solvers/common/SolverDeck.h"

#include "solvers/common/SolverStop.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <sstream>

namespace quarnel::solvers {

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

// A whole token as a real: digits with an optional sign, point and exponent
// (E or D).
bool ParseReal(std::string text, double& value) {
    if (text.empty()) return false;
    for (char& c : text) {
        if (c == 'd' || c == 'D') c = 'E';
        const bool allowed =
            (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
        if (!allowed) return false;
    }
    if (text[0] == '+') text.erase(0, 1);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseInteger(std::string text, long long& value) {
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string FieldText(std::string_view line, int column, int width) {
    std::string field;
    for (int c = column; c < column + width; ++c) {
        const auto at = static_cast<std::size_t>(c - 1);
        if (at >= line.size()) break;
        if (line[at] != ' ' && line[at] != '\t') field += line[at];
    }
    return field;
}

} // namespace

SolverDeck::SolverDeck(std::istream& in)
    : lines_(SplitLines(std::string(std::istreambuf_iterator<char>(in), {}))) {}

SolverDeck::SolverDeck(std::string_view text) : lines_(SplitLines(text)) {}

void SolverDeck::Fail(std::string_view text, std::string_view record) const {
    std::ostringstream message;
    message << "***** " << text << " (" << record << ", ред " << next_ << " на входния файл)";
    throw SolverStop(message.str());
}

std::string SolverDeck::NextLine(std::string_view record) {
    if (next_ >= lines_.size()) {
        ++next_;
        Fail("Неочакван край на входния файл", record);
    }
    return lines_[next_++];
}

bool SolverDeck::PeekLine(std::string& line) const {
    if (next_ >= lines_.size()) return false;
    line = lines_[next_];
    return true;
}

std::vector<std::string> SolverDeck::tokens(int count, std::string_view record) {
    std::vector<std::string> found;
    while (static_cast<int>(found.size()) < count) {
        const std::string line = NextLine(record);
        std::size_t i = 0;
        while (i < line.size() && static_cast<int>(found.size()) < count) {
            while (i < line.size() && IsSeparator(line[i]))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !IsSeparator(line[i]))
                ++i;
            if (i > start) found.push_back(line.substr(start, i - start));
        }
    }
    return found;
}

std::vector<double> SolverDeck::ReadReals(int count, std::string_view record) {
    std::vector<double> values;
    for (const std::string& token : tokens(count, record)) {
        double value = 0;
        if (!ParseReal(token, value)) Fail("Невалидно число", record);
        values.push_back(value);
    }
    return values;
}

std::vector<long long> SolverDeck::ReadIntegers(int count, std::string_view record) {
    std::vector<long long> values;
    for (const std::string& token : tokens(count, record)) {
        long long value = 0;
        if (!ParseInteger(token, value)) Fail("Невалидно цяло число", record);
        values.push_back(value);
    }
    return values;
}

double SolverDeck::FieldReal(std::string_view line, int column, int width, int implied,
                             std::string_view record) const {
    std::string field = FieldText(line, column, width);
    if (field.empty()) return 0;
    std::string exponent;
    if (const std::size_t e = field.find_first_of("eEdD"); e != std::string::npos) {
        exponent = field.substr(e);
        field.erase(e);
    }
    double value = 0;
    if (!ParseReal(field + exponent, value)) Fail("Невалидно число", record);
    if (field.find('.') == std::string::npos) value /= std::pow(10.0, implied);
    return value;
}

long long SolverDeck::FieldInteger(std::string_view line, int column, int width,
                                   std::string_view record) const {
    const std::string field = FieldText(line, column, width);
    if (field.empty()) return 0;
    long long value = 0;
    if (!ParseInteger(field, value)) Fail("Невалидно цяло число", record);
    return value;
}

} // namespace quarnel::solvers
