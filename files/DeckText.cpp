#include "files/DeckText.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <limits>
#include <sstream>

#include "model/Functions.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {

using platform::CodePage;

DocumentFormatError::DocumentFormatError(int number, const std::string& what, long line)
    : ProgramError(number, what), line_(line) {}

DeckReader::DeckReader(std::string_view bytes)
    : binary_(std::any_of(bytes.begin(), bytes.end(), [](char c) {
          const auto byte = static_cast<unsigned char>(c);
          return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
                 byte != 0x1a;
      })) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

DeckReader DeckReader::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) RaiseError(ErrorNumber::FileNotFound, "Файлът не е намерен: " + path);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return DeckReader(bytes);
}

void DeckReader::Fail(int number, const std::string& what) const {
    FailAt(LineNumber(), number, what);
}

void DeckReader::FailAt(long line, int number, const std::string& what) {
    throw DocumentFormatError(number, what + " - ред " + std::to_string(line) + ".", line);
}

std::string DeckReader::NextLine() {
    if (inLine_ && !platform::Trim(rest_).empty()) Fail(ErrorNumber::TypeMismatch, "Излишен текст");
    inLine_ = false;
    if (AtEnd()) {
        throw DocumentFormatError(
            ErrorNumber::InputPastEndOfFile,
            "Неочакван край на файла след ред " + std::to_string(LineNumber()) + ".", LineNumber());
    }
    Global::KeepAlive();
    return platform::DecodeText(lines_[next_++], CodePage::Windows1251);
}

std::string DeckReader::PeekLine() const {
    return AtEnd() ? std::string() : platform::DecodeText(lines_[next_], CodePage::Windows1251);
}

std::string DeckReader::NextTitle() {
    const std::string title = NextLine();
    if (WrittenByThisVersion()) return title;
    return Functions::OldPageText(lines_[next_ - 1]);
}

bool DeckReader::WrittenByThisVersion() {
    // This version writes its version line after the model block.
    if (!thisVersion_)
        thisVersion_ = std::ranges::find(lines_.begin() + static_cast<std::ptrdiff_t>(next_),
                                         lines_.end(), CurrentVersionLine) != lines_.end();
    return *thisVersion_;
}

void DeckReader::SkipSeparators() {
    std::size_t blanks = rest_.find_first_not_of(" \t");
    rest_.erase(0, blanks == std::string::npos ? rest_.size() : blanks);
    if (rest_.empty()) inLine_ = false;
}

std::string DeckReader::NextToken(bool text) {
    for (;;) {
        if (!inLine_) {
            rest_ = NextLine();
            inLine_ = true;
        }
        SkipSeparators();
        if (inLine_) break;
        if (text) return std::string();
    }
    std::size_t end = rest_.find_first_of(text ? "," : " \t,");
    if (end == std::string::npos) end = rest_.size();
    std::string token = platform::Trim(rest_.substr(0, end));
    rest_.erase(0, end);
    SkipSeparators();
    if (inLine_ && rest_.front() == ',') {
        rest_.erase(0, 1);
        SkipSeparators();
    }
    return token;
}

std::string DeckReader::NextItem() {
    return NextToken(true);
}

double DeckReader::NextNumber() {
    const std::string token = NextToken(false);
    return Number(token, " \"" + token + "\"");
}

long DeckReader::NextWhole() {
    const std::string token = NextToken(false);
    return Whole(Number(token, " \"" + token + "\""), " \"" + token + "\"");
}

std::vector<double> DeckReader::NumbersOfLine(std::string_view line) const {
    std::vector<double> numbers;
    std::size_t i = line.find_first_not_of(" \t,");
    while (i != std::string_view::npos) {
        std::size_t end = line.find_first_of(" \t,", i);
        const std::string_view token =
            line.substr(i, end == std::string_view::npos ? end : end - i);
        numbers.push_back(Number(token, " \"" + std::string(token) + "\""));
        i = end == std::string_view::npos ? end : line.find_first_not_of(" \t,", end);
    }
    return numbers;
}

double DeckReader::Number(std::string_view text, const std::string& where) const {
    double value = 0;
    const int error = FileNumber(text, value);
    if (error == ErrorNumber::TypeMismatch) Fail(error, "Невалидно число" + where);
    if (error != 0) Fail(error, "Число извън обхвата" + where);
    return value;
}

int FileNumber(std::string_view text, double& value) {
    if (!IsNumberText(text)) return ErrorNumber::TypeMismatch;
    value = HUGE_VAL;
    try {
        value = Functions::NumVal(text);
    } catch (const ProgramError&) {
        // beyond a double
    }
    return std::fabs(value) <= std::numeric_limits<float>::max() ? 0 : ErrorNumber::Overflow;
}

long DeckReader::Whole(double value, const std::string& where) const {
    if (std::fabs(value) >= 2147483647.5)
        Fail(ErrorNumber::Overflow, "Число извън обхвата" + where);
    return std::lround(value);
}

namespace {

std::string Columns(long start, long width) {
    return " в колони " + std::to_string(start) + "-" + std::to_string(start + width - 1);
}

} // namespace

double DeckReader::Field(std::string_view line, long start, long width) const {
    // A field that does not lie wholly in the line reads 0, as NumValMid gives.
    if (start <= 0 || static_cast<long>(platform::Len(line)) + 1 < start + width) return 0;
    return Number(
        platform::Mid(line, static_cast<std::size_t>(start), static_cast<std::size_t>(width)),
        Columns(start, width));
}

double DeckReader::ColumnValue(std::string_view line, long start, long width) const {
    return Number(
        platform::Mid(line, static_cast<std::size_t>(start), static_cast<std::size_t>(width)),
        Columns(start, width));
}

long DeckReader::WholeField(std::string_view line, long start, long width) const {
    return Whole(Field(line, start, width), Columns(start, width));
}

double DeckReader::LineNumberValue(std::string_view line) const {
    return Number(line, "");
}

long DeckReader::WholeLine(std::string_view line) const {
    return Whole(LineNumberValue(line), "");
}

bool DeckReader::BooleanLine(std::string_view line) const {
    const std::string word = platform::Trim(line);
    if (word == "True") return true;
    if (word == "False") return false;
    if (word.empty() || !IsNumberText(word))
        Fail(ErrorNumber::TypeMismatch, "Очаква се True или False");
    return Number(word, "") != 0;
}

bool IsNumberText(std::string_view text) {
    std::size_t i = 0, n = text.size();
    auto blanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    auto digits = [&] {
        std::size_t from = i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    blanks();
    if (i == n) return true;
    if (text[i] == '+' || text[i] == '-') ++i;
    std::size_t count = digits();
    if (i < n && (text[i] == '.' || text[i] == ',')) {
        ++i;
        count += digits();
    }
    if (count == 0) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    blanks();
    return i == n;
}

void DeckWriter::Line(std::string_view utf8) {
    bytes_ += platform::EncodeText(utf8, CodePage::Windows1251);
    bytes_ += "\r\n";
    Global::KeepAlive();
}

void DeckWriter::WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        RaiseError(ErrorNumber::PathFileAccessError, "Файлът не може да бъде записан: " + path);
}

namespace {

// The general form with `digits` significant digits, as the print statement
// shows a real: no zero in front of the decimal point. The text is the one
// the value read from it prints as again (7 digits do not always bring a
// float back), so that a second save is the first.
template <class Real> std::string PrintReal(Real value, int digits) {
    if (!std::isfinite(value))
        RaiseError(ErrorNumber::Overflow, "Стойност извън обхвата на числата във файла");
    auto form = [digits](Real v) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*G", digits, static_cast<double>(v));
        return std::string(text);
    };
    std::string s = form(value);
    for (int pass = 0; pass < 4; ++pass) {
        std::string again = form(static_cast<Real>(Functions::NumVal(s)));
        if (again == s) break;
        s = std::move(again);
    }
    if (s == "-0") s = "0";
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return (s.front() == '-' ? "" : " ") + s + " ";
}

} // namespace

std::string PrintLong(std::int64_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string PrintSingle(float value) {
    return PrintReal<float>(value, 7);
}

std::string PrintDouble(double value) {
    return PrintReal<double>(value, 15);
}

} // namespace quarnel::files
