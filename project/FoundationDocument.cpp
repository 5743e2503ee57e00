/*
 * Parses the counts, joints and elements of a line-based slab document and produces a new version
 * of it with other load cases. Read keeps the raw lines beside the parsed values; Rewrite walks
 * those lines again from the start, copying, replacing or passing over each in turn. Text is
 * decoded only to read or build fields, so copied lines keep their bytes. Rewrite also relies on
 * CaseCount as Read found it, to know how many old area loads to drop.
 */
#include "project/FoundationDocument.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"
#include "project/FoundationStop.h"
#include "project/TextLines.h"

#include <algorithm>
#include <array>

namespace quarnel::project {
namespace {

constexpr std::array<const char*, 5> kVersions = {"V5.0", "V6.1", "V6.2", "V6.3", "V6.6"};
const std::string kUnchanged = " Файлът на фундамента не е променен.";

// Compares the whole trimmed line, so a line that merely contains the text does not match.
bool IsLine(const std::string& raw, const char* text) {
    return platform::Trim(raw) == text;
}

bool IsVersion(const std::string& raw) {
    return std::any_of(kVersions.begin(), kVersions.end(),
                       [&](const char* v) { return IsLine(raw, v); });
}

// The document's lines read in order.
class LineCursor {
public:
    // Holds a reference to the lines, and Next hands out references into them, so the vector must
    // outlive the cursor and stay unchanged.
    explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
    const std::string& Next() {
        if (next_ >= lines_.size())
            RaiseError(ErrorNumber::InputPastEndOfFile,
                       "Файлът на фундамента свършва на ред " + std::to_string(next_));
        return lines_[next_++];
    }
    bool AtEnd() const { return next_ >= lines_.size(); }
    // next_ already counts the line last handed out, so it is that line's number from 1. Call this
    // after Next, not before.
    std::string Where() const { return "ред " + std::to_string(next_) + " на файла на фундамента"; }

private:
    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
};

std::int32_t Count(const std::string& counts, std::size_t start, const std::string& where) {
    const double value = NumberField(counts, start, 5, where);
    if (value < 0) RaiseError(ErrorNumber::InvalidCall, "Отрицателен брой в " + where);
    return static_cast<std::int32_t>(value);
}

// The first two numbers of a free-format line.
FoundationDocument::Joint JointLine(const std::string& raw, const std::string& where) {
    std::vector<double> numbers;
    std::size_t at = 0;
    while (numbers.size() < 2) {
        at = raw.find_first_not_of(" \t", at);
        if (at == std::string::npos) break;
        // At the last token find_first_of gives npos, which min turns into the line's end. "  1.5
        // 2 7" yields 1.5 and 2; whatever follows the second number is not looked at.
        const std::size_t end = std::min(raw.find_first_of(" \t", at), raw.size());
        const std::string token = raw.substr(at, end - at);
        numbers.push_back(NumberField(token, 1, token.size(), where));
        at = end;
    }
    if (numbers.size() < 2)
        RaiseError(ErrorNumber::InputPastEndOfFile, "Липсва координата на възел в " + where);
    return {numbers[0], numbers[1]};
}

} // namespace

FoundationDocument FoundationDocument::Read(std::string_view bytes) {
    FoundationDocument doc;
    doc.lines_ = SplitLines(bytes);
    LineCursor in(doc.lines_);
    for (int i = 0; i < 8; ++i)
        in.Next();
    const std::string counts = LineText(in.Next());
    const std::string where = in.Where();
    const std::int32_t joints = Count(counts, 1, where), elements = Count(counts, 6, where);
    std::int32_t skipped = 0;
    for (std::size_t start : {11, 16, 21, 26})
        skipped += Count(counts, start, where);
    doc.CaseCount = Count(counts, 31, where);
    for (std::int32_t j = 0; j < joints; ++j) {
        const std::string& line = in.Next();
        doc.Joints.push_back(JointLine(LineText(line), in.Where()));
    }
    for (std::int32_t k = 0; k < skipped; ++k)
        in.Next();
    for (std::int32_t e = 1; e <= elements; ++e) {
        const std::string line = LineText(in.Next());
        Element element;
        element.First = static_cast<std::int32_t>(NumberField(line, 6, 5, in.Where()));
        element.Second = static_cast<std::int32_t>(NumberField(line, 11, 5, in.Where()));
        // Joint numbers run from 1, so after this check First - 1 and Second - 1 are valid entries
        // of Joints.
        for (std::int32_t joint : {element.First, element.Second})
            if (joint < 1 || joint > joints)
                throw FoundationStop("Несъществуващ възел на елемент " + std::to_string(e));
        doc.Elements.push_back(element);
    }
    return doc;
}

std::string FoundationDocument::Rewrite(const std::vector<std::string>& names,
                                        const std::vector<FoundationCaseLoads>& cases,
                                        const std::vector<std::string>& variants) const {
    LineCursor in(lines_);
    std::vector<std::string> out;
    const auto copy = [&] { out.push_back(in.Next()); };
    in.Next();
    out.push_back("    2    0    0");
    for (int i = 2; i <= 8; ++i)
        copy();
    const std::string counts = LineText(in.Next());
    // Columns 1 to 30 are kept, padded when the line is shorter, so that the two new counts land
    // in columns 31 to 35 and 36 to 40.
    out.push_back(LineBytes(platform::PadRight(platform::Left(counts, 30), 30)) +
                  Functions::FL(static_cast<std::int64_t>(cases.size()), 5) +
                  Functions::FL(static_cast<std::int64_t>(variants.size()), 5));
    for (;;) {
        if (in.AtEnd())
            throw FoundationStop("Грешка! Във файла на фундамента липсва блокът на товарите." +
                                 kUnchanged);
        copy();
        if (IsLine(out.back(), "$")) break;
    }
    for (int i = 0; i < 4; ++i)
        copy();
    for (std::size_t d = 0; d < cases.size(); ++d) {
        // Each "0" closes one of the five load groups: group 1 is empty, the joint loads fill
        // group 2, group 3 is empty, the line loads fill group 4, and group 5 is empty. A case
        // without loads is thus its name and five "0" lines.
        out.push_back(LineBytes(d < names.size() ? names[d] : std::string()));
        out.push_back("0");
        out.insert(out.end(), cases[d].Joint.begin(), cases[d].Joint.end());
        out.push_back("0");
        out.push_back("0");
        out.insert(out.end(), cases[d].Line.begin(), cases[d].Line.end());
        out.push_back("0");
        out.push_back("0");
    }
    out.insert(out.end(), variants.begin(), variants.end());
    // The old load cases and combinations are read without being copied, which is what removes
    // them. Testing for the end first makes a missing version line raise FoundationStop instead of
    // the cursor's own error.
    for (;;) {
        if (in.AtEnd())
            throw FoundationStop("Грешка! Във файла на фундамента няма ред с версия (V5.0, V6.1, "
                                 "V6.2, V6.3 или V6.6)." +
                                 kUnchanged);
        const std::string& line = in.Next();
        if (IsVersion(line)) {
            out.push_back(line);
            break;
        }
    }
    copy();
    const std::string areaCount = LineText(out.back());
    const double areas = NumberField(areaCount, 1, platform::Len(areaCount), in.Where());
    for (long a = 0; a < static_cast<long>(areas); ++a) {
        // Each area's lines are copied up to and including its closing "0"; its loads follow, one
        // line per case.
        do
            copy();
        while (!IsLine(out.back(), "0"));
        for (std::size_t d = 0; d < cases.size(); ++d)
            out.push_back(Functions::FormatFixed(0.0, 10, 3));
        // Passes over the loads of the old cases. With 2 old cases and 3 new ones, three zero
        // lines are written and two old lines dropped; a wrong CaseCount would shift the reading
        // of the next area.
        for (std::int32_t k = 0; k < CaseCount; ++k)
            in.Next();
    }
    while (!in.AtEnd())
        copy();
    return JoinLines(out);
}

} // namespace quarnel::project
