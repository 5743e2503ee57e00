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
    message << mark_ << text << " (" << record << ", ред " << next_ << " на входния файл)";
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

const std::string& SolverDeck::Record::token() {
    while (next_ >= tokens_.size()) {
        const std::string line = deck_.NextLine(name_);
        tokens_.clear();
        next_ = 0;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsSeparator(line[i]))
                ++i;
            const std::size_t begin = i;
            while (i < line.size() && !IsSeparator(line[i]))
                ++i;
            if (i > begin) tokens_.push_back(line.substr(begin, i - begin));
        }
    }
    return tokens_[next_++];
}

double SolverDeck::Record::Real() {
    double value = 0;
    if (!ParseReal(token(), value)) deck_.Fail("Невалидно число", name_);
    return value;
}

long long SolverDeck::Record::Integer() {
    long long value = 0;
    if (!ParseInteger(token(), value)) deck_.Fail("Невалидно цяло число", name_);
    return value;
}

std::vector<long long> SolverDeck::Record::Integers(int count) {
    std::vector<long long> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Integer());
    return values;
}

std::vector<double> SolverDeck::ReadReals(int count, std::string_view record) {
    Record reader(*this, record);
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(reader.Real());
    return values;
}

std::vector<long long> SolverDeck::ReadIntegers(int count, std::string_view record) {
    return Record(*this, record).Integers(count);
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
