/*
 * Reads a stream in one go and hands it out either as whole lines or as single numbers. Both ways
 * share rest_, the unread tail of the current line, so calls may be mixed.
 */
#include "project/ProjectTextFile.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace quarnel::project {
namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

} // namespace

std::int32_t WholeValue(double value) {
    const double whole = std::nearbyint(value);
    // The test is negated so that NaN, which fails both comparisons, overflows as well. It follows
    // the rounding: 2147483647.4 still fits, 2147483647.5 does not.
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        RaiseError(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(whole);
}

ProjectTextFile::ProjectTextFile(std::istream& file) {
    reader_.OpenBytes(std::string(std::istreambuf_iterator<char>(file), {}),
                      platform::CodePage::Windows1251);
}

std::string ProjectTextFile::Line() {
    rest_.clear();
    std::optional<std::string> line = reader_.ReadLine();
    if (!line) RaiseError(ErrorNumber::InputPastEndOfFile);
    return *line;
}

double ProjectTextFile::Number() {
    std::size_t start = 0;
    for (;;) {
        // Runs of separators count as one: "1,,2" gives 1, leaves ",,2", and the next call skips
        // to 2.
        while (start < rest_.size() && IsSeparator(rest_[start]))
            ++start;
        if (start < rest_.size()) break;
        rest_ = Line();
        start = 0;
    }
    std::size_t end = start;
    while (end < rest_.size() && !IsSeparator(rest_[end]))
        ++end;
    const double value = Functions::NumVal(std::string_view(rest_).substr(start, end - start));
    rest_.erase(0, end);
    return value;
}

} // namespace quarnel::project
