#include "files/ResultsListing.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

#include "model/Functions.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/TextFileReader.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {

namespace {

using platform::Mid;

// The texts by which the reader finds its tables. Letters that look Latin are
// the ASCII letters, as the solvers print them.
constexpr const char* kCountLine = "БPOЙ TOBAPHИ CЪCTOЯHИЯ:";
constexpr const char* kFrameDisplacements = "U            V            PHI";
constexpr const char* kGrillageDisplacements = "PHI X        PHI Y        W";
constexpr const char* kFrameReactions = "RX        RY        RM";
constexpr const char* kGrillageReactions = "RMx       RMy       RZ";
constexpr const char* kFrameForces = "M        N        Q";
constexpr const char* kGrillageForces = "M        T        Q";
// The last line of a listing whose run finished, from column 16.
constexpr const char* kEndOfRun = "КРАЙ НА ИЗЧИСЛЕНИЯТА";

const std::string kInvalid = " Резултатите са невалидни.";

// The listing, one line at a time: the raw bytes and their decoded text.
class LineSource {
public:
    explicit LineSource(std::istream& in) {
        file_.OpenBytes(std::string(std::istreambuf_iterator<char>(in), {}),
                        platform::CodePage::Windows1251);
    }

    // Reads the next line; false at the end of the file.
    bool Next() {
        Global::KeepAlive();
        std::optional<std::string> raw = file_.ReadRawLine();
        if (!raw) return false;
        raw_ = std::move(*raw);
        text_ = platform::DecodeText(raw_, platform::CodePage::Windows1251);
        return true;
    }
    // Reads the next line where the table must go on.
    void Require() {
        if (!Next())
            throw ListingFault("Файлът с резултати свършва преди края на таблица." + kInvalid);
    }
    void Skip(int lines) {
        for (int i = 0; i < lines; ++i)
            Require();
    }

    const std::string& Text() const { return text_; }
    const std::string& Raw() const { return raw_; }
    long Number() const { return static_cast<long>(file_.LineNumber()); }
    bool Blank() const { return platform::Trim(text_).empty(); }

private:
    platform::TextFileReader file_;
    std::string raw_, text_;
};

bool Contains(const std::string& text, const char* what) {
    return text.find(what) != std::string::npos;
}

// The field of `length` columns from `start`, which must lie wholly in the line.
std::string Field(const LineSource& src, std::size_t start, std::size_t length) {
    if (platform::Len(src.Text()) + 1 < start + length)
        throw ListingFault("Ред " + std::to_string(src.Number()) +
                           " на файла с резултати е непълен." + kInvalid);
    return platform::Trim(Mid(src.Text(), start, length));
}

[[noreturn]] void NotANumber(const LineSource& src, const std::string& field) {
    throw ListingFault("Нечислова стойност \"" + field + "\" на ред " +
                       std::to_string(src.Number()) + " на файла с резултати." + kInvalid);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits from `at` on; `at` moves past them.
std::size_t Digits(std::string_view text, std::size_t& at) {
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at - from;
}

// A number as the solvers write one: a sign, digits with at most one decimal
// point (or comma) and an optional exponent (E or D, a sign, digits).
bool IsNumberForm(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = Digits(text, at);
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        digits += Digits(text, at);
    }
    if (digits == 0) return false;
    if (at < text.size() && std::string_view("EeDd").find(text[at]) != std::string_view::npos) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (Digits(text, at) == 0) return false;
    }
    return at == text.size();
}

// A real number of a field, within single precision.
float Real(const LineSource& src, std::size_t start, std::size_t length) {
    const std::string field = Field(src, start, length);
    if (!IsNumberForm(field)) NotANumber(src, field);
    double value = 0;
    try {
        value = Functions::NumVal(field);
    } catch (const ProgramError&) {
        NotANumber(src, field);
    }
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        NotANumber(src, field);
    return static_cast<float>(value);
}

// A whole number of a field (a joint or element number, a count).
int32_t Whole(const LineSource& src, std::size_t start, std::size_t length) {
    const std::string field = Field(src, start, length);
    std::size_t at = field.size() > 0 && field[0] == '-' ? 1 : 0;
    const std::size_t digits = Digits(field, at);
    if (digits == 0 || digits > 9 || at != field.size()) NotANumber(src, field);
    return static_cast<int32_t>(std::stol(field));
}

// The columns of one table of joint groups: the first value of group g
// stands at FirstValue + g * Pitch; each group holds three values.
struct GroupLayout {
    std::size_t FirstValue, Pitch, ValueWidth;

    std::size_t ValueColumn(std::size_t g) const { return FirstValue + g * Pitch; }
    // The joint field: the lead-in from the column after the previous
    // group's last value up to the blank column before this group's values.
    std::size_t JointStart(std::size_t g) const {
        return g == 0 ? 1 : ValueColumn(g - 1) + 3 * ValueWidth;
    }
};
constexpr GroupLayout kDisplacementGroups{21, 59, 13};
constexpr GroupLayout kReactionGroups{21, 39, 10};

class Parser {
public:
    Parser(std::istream& in, const ListingShape& shape) : src_(in), shape_(shape) {}

    ResultsListing Run() {
        while (src_.Next())
            if (!src_.Blank()) Classify();
        CloseCase(out_.Complete);
        if (out_.DeclaredCases >= 0 &&
            static_cast<int32_t>(out_.Cases.size()) != out_.DeclaredCases)
            throw ListingFault(
                "Файлът с резултати е непълен: прочетени са " + std::to_string(out_.Cases.size()) +
                " от " + std::to_string(out_.DeclaredCases) + " товарни състояния." + kInvalid);
        return std::move(out_);
    }

private:
    void Classify() {
        const std::string& text = src_.Text();
        out_.Complete = Mid(text, 16, platform::Len(kEndOfRun)) == kEndOfRun &&
                        platform::Trim(text) == kEndOfRun;
        if (out_.Complete) {
            CloseCase(true);
        } else if (Mid(text, 16, 1) == "C" && Mid(text, 18, 3) == "CTO") {
            StartCase();
        } else if (Contains(text, shape_.Grillage ? kGrillageDisplacements : kFrameDisplacements)) {
            ReadDisplacements();
        } else if (Contains(text, shape_.Grillage ? kGrillageReactions : kFrameReactions)) {
            ReadReactions();
        } else if (Contains(text, shape_.Grillage ? kGrillageForces : kFrameForces)) {
            ReadForces();
        } else if (Mid(text, 16, 3) == "KOM") {
            CloseCase(true);
            ReadCombinations();
        } else if (Mid(text, 16, 23) == kCountLine) {
            out_.DeclaredCases = Whole(src_, 39, 3);
        }
    }

    void StartCase() {
        CloseCase(true);
        std::string name = Functions::OldPageText(
            src_.Raw().size() > 25 ? src_.Raw().substr(25) : std::string());
        for (std::size_t at; (at = name.find("Nш ")) != std::string::npos;)
            name.replace(at, std::string("Nш ").size(), "№");
        out_.Cases.push_back(ListingCase{});
        out_.Cases.back().Name = std::move(name);
        open_ = true;
    }

    ListingCase& Current() {
        if (!open_)
            throw ListingFault("Таблица без товарно състояние на ред " +
                               std::to_string(src_.Number()) + " на файла с резултати." + kInvalid);
        return out_.Cases.back();
    }

    // Checks the case just read: the displacements of every joint once, the
    // reaction table and the forces of every element once. (The main program
    // asks the solver for the forces of every case.) `wentOn`: the listing
    // goes on after the case, so a case without both tables was solved so and
    // not cut short.
    void CloseCase(bool wentOn) {
        if (!open_) return;
        open_ = false;
        const ListingCase& c = out_.Cases.back();
        const std::string number = std::to_string(out_.Cases.size());
        const std::string incomplete =
            "Файлът с резултати е непълен: в товарно състояние " + number + " липсват ";
        if (!EachOnce(c.Displacements, shape_.Joints, [](const JointValues& v) { return v.Joint; }))
            throw ListingFault(incomplete + "премествания на възли." + kInvalid);
        if (wentOn && !c.HasReactions && !c.HasForces)
            throw ListingFault("Товарно състояние " + number +
                               " е решено без реакции и усилия в елементите (отговор \"не\" на "
                               "въпроса за усилията). Стартирайте анализа отново." +
                               kInvalid);
        if (!c.HasReactions || !c.HasForces ||
            !EachOnce(c.Forces, shape_.Elements, [](const ElementEnds& e) { return e.Element; }))
            throw ListingFault(incomplete + "реакции или усилия в елементи." + kInvalid);
    }

    template <class Row, class Key>
    static bool EachOnce(const std::vector<Row>& rows, int32_t count, Key key) {
        if (static_cast<int32_t>(rows.size()) != count) return false;
        std::vector<bool> seen(count + 1, false);
        for (const Row& row : rows) {
            if (seen[key(row)]) return false;
            seen[key(row)] = true;
        }
        return true;
    }

    int32_t Joint(std::size_t start, std::size_t length) {
        const int32_t joint = Whole(src_, start, length);
        if (joint < 1 || joint > shape_.Joints)
            throw ListingFault("Не съществува възел " + std::to_string(joint) + "." + kInvalid);
        return joint;
    }

    // The groups of one table line of joints and their three values.
    void ReadGroups(const GroupLayout& layout, std::vector<JointValues>& into) {
        const std::size_t length = platform::Len(src_.Text());
        for (std::size_t g = 0;; ++g) {
            const std::size_t start = layout.JointStart(g);
            const std::size_t end = layout.ValueColumn(g) + 3 * layout.ValueWidth;
            if (start > length || platform::Trim(Mid(src_.Text(), start, end - start)).empty())
                return;
            JointValues v;
            v.Joint = Joint(start, layout.ValueColumn(g) - start);
            for (std::size_t m = 0; m < 3; ++m)
                v.Values[m] =
                    Real(src_, layout.ValueColumn(g) + m * layout.ValueWidth, layout.ValueWidth);
            into.push_back(v);
        }
    }

    // The value lines of a table, after its title line, up to an empty line or
    // the end of the file.
    template <class Line> void ReadTable(Line line) {
        if (!src_.Next()) return;
        while (src_.Next() && !src_.Blank())
            line();
    }

    void ReadDisplacements() {
        ListingCase& c = Current();
        ReadTable([&] { ReadGroups(kDisplacementGroups, c.Displacements); });
    }

    void ReadReactions() {
        ListingCase& c = Current();
        c.HasReactions = true;
        ReadTable([&] { ReadGroups(kReactionGroups, c.Reactions); });
    }

    void ReadForces() {
        ListingCase& c = Current();
        c.HasForces = true;
        ReadTable([&] {
            ElementEnds e;
            e.Element = Whole(src_, 16, 4);
            if (e.Element < 1 || e.Element > shape_.Elements)
                throw ListingFault("Не съществува елемент " + std::to_string(e.Element) + "." +
                                   kInvalid);
            for (std::size_t end = 0; end < 2; ++end) {
                const std::size_t b = 24 + 44 * end;
                e.M[end] = Real(src_, b, 11);
                e.N[end] = Real(src_, b + 11, 9);
                e.Q[end] = Real(src_, b + 20, 9);
                if (RigidEnd(e.Element, end)) {
                    if (platform::Trim(Mid(src_.Text(), b + 29, 10)).empty())
                        throw ListingFault("Ред " + std::to_string(src_.Number()) +
                                           ": липсва моментът при коравата зона на елемент " +
                                           std::to_string(e.Element) + "." + kInvalid);
                    e.M[end] = Real(src_, b + 29, 10);
                }
            }
            c.Forces.push_back(e);
        });
    }

    bool RigidEnd(int32_t element, std::size_t end) const {
        return element < static_cast<int32_t>(shape_.RigidEnds.size()) &&
               shape_.RigidEnds[element][end];
    }

    // Lines per element of combination c: two, or in a building frame twelve
    // with the earthquake, six with the wind.
    std::vector<int> GroupLines(int32_t count) const {
        std::vector<int> lines(count + 1, 2);
        if (!shape_.BuildingFrame) return lines;
        const int32_t known = static_cast<int32_t>(shape_.QuakeCombination.size()) - 1;
        if (count != known)
            throw ListingFault("Файлът с резултати съдържа " + std::to_string(count) +
                               " комбинации, а моделът - " + std::to_string(known) + "." +
                               kInvalid);
        for (int32_t c = 1; c <= count; ++c)
            lines[c] = shape_.QuakeCombination[c] ? 12 : shape_.WindCombination[c] ? 6 : 2;
        return lines;
    }

    void ReadCombinations() {
        src_.Skip(5);
        int32_t count = 0;
        for (src_.Require(); !src_.Blank(); src_.Require())
            ++count;
        src_.Skip(2);
        out_.Combinations = count;
        const std::vector<int> lines = GroupLines(count);

        std::vector<std::size_t> first(count + 1, out_.ComboRows.size());
        for (int32_t c = 1; c <= count; ++c) {
            first[c] = out_.ComboRows.size();
            for (int i = 1; i <= lines[c]; i += 2) {
                ListingComboRow row;
                row.Name = "Комбинация " + std::to_string(c);
                row.Combination = c;
                row.Line = shape_.BuildingFrame ? i : 0;
                row.Forces.resize(shape_.Elements + 1);
                out_.ComboRows.push_back(std::move(row));
            }
        }
        for (int32_t e = 1; e <= shape_.Elements; ++e) {
            src_.Skip(1);
            for (int32_t c = 1; c <= count; ++c)
                for (int i = 1; i <= lines[c]; ++i) {
                    src_.Require();
                    if (i % 2 == 0) continue;
                    ListingComboRow& row = out_.ComboRows[first[c] + i / 2];
                    if (shape_.BuildingFrame && e == 1) row.Name += " " + Mid(src_.Text(), 25, 8);
                    for (std::size_t end = 0; end < 2; ++end)
                        for (std::size_t k = 0; k < 3; ++k)
                            row.Forces[e][end][k] = Real(src_, 49 + 49 * end + 11 * k, 11);
                }
        }
    }

    LineSource src_;
    const ListingShape& shape_;
    ResultsListing out_;
    bool open_ = false; // a load case is being read
};

} // namespace

ResultsListing ResultsListing::Parse(std::istream& in, const ListingShape& shape) {
    return Parser(in, shape).Run();
}

} // namespace quarnel::files
