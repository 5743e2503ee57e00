#include "report/ReportPageFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "files/DeckText.h"
#include "files/SafeFile.h"
#include "model/Functions.h"

namespace quarnel::report {

using files::DeckReader;
using files::DeckWriter;
using files::PrintLong;

namespace {

// The "e" of "eлементи" is a Latin letter in the message the users know.
constexpr std::string_view JointsOutOfRange = "Недопустима стойност за възли.";
constexpr std::string_view ElementsOutOfRange = "Недопустима стойност за eлементи.";
constexpr std::string_view ReinforcementOutOfRange = "Недопустима стойност за армировки.";

// A number rounded to a whole one (halves away from zero); raises 6 beyond
// the range of a long whole number of the files.
long Whole(double value) {
    if (!(std::fabs(value) < 2147483647.5)) RaiseError(ErrorNumber::Overflow);
    return std::lround(value);
}

// The leading number of a text, rounded.
long LeadingWhole(std::string_view text) {
    return Whole(Functions::NumVal(text));
}

std::string WithSeparator(std::string text, char decimalSeparator) {
    for (char& c : text)
        if (c == '.' || c == ',') c = decimalSeparator;
    return text;
}

// A fractional number in print form, with the user's decimal separator.
std::string PrintFraction(double value, char decimalSeparator) {
    return WithSeparator(files::PrintDouble(value), decimalSeparator);
}

// A number as a text box shows it: the shortest form that reads back alike.
std::string NumberText(double value, char decimalSeparator) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return WithSeparator(std::string(text, end), decimalSeparator);
}

std::string PrintState(BoxState state) {
    return PrintLong(static_cast<int>(state));
}

BoxState StateOf(bool on) {
    return on ? BoxState::Checked : BoxState::Unchecked;
}

// A tag, its value line and its closing tag.
void Section(DeckWriter& out, std::string_view tag, std::string_view value) {
    const std::string name(tag.substr(1));
    out.Line(tag);
    out.Line(value);
    out.Line("</" + name);
}

// The letters of the checked boxes, in the order of the letters.
template <std::size_t N>
std::string Letters(const std::array<BoxState, N>& boxes, std::string_view letters) {
    std::string chosen;
    for (std::size_t i = 0; i < N; ++i)
        if (boxes[i] == BoxState::Checked) chosen += letters[i];
    return chosen;
}

void WriteHeading(DeckWriter& out, std::string_view heading) {
    out.Line("<TITLE>");
    for (std::size_t start = 0;;) {
        const std::size_t end = heading.find('\n', start);
        std::string_view line = heading.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.Line(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    out.Line("</TITLE>");
}

void WriteSelection(DeckWriter& out, const ReportPage& page) {
    if (page.selection != BoxState::Checked) return;
    switch (page.option) {
    case SelectionOption::All:
        Section(out, "<SELECT>", "ALL");
        break;
    case SelectionOption::None:
        Section(out, "<SELECT>", "NONE");
        break;
    case SelectionOption::Some:
        Section(out, "<SELECT>", page.criteria);
        break;
    }
}

void WriteLoads(DeckWriter& out, const ReportPage& page) {
    if (page.loads == BoxState::Grayed) return;
    out.Line("<LOADS>");
    if (page.loads == BoxState::Unchecked) {
        Section(out, "<CASE>", "0");
    } else {
        if (!page.loadCase.empty()) Section(out, "<CASE>", page.loadCase);
        const std::string types = Letters(page.loadTypes, LoadTypeLetters);
        if (!types.empty()) Section(out, "<TYPE>", types);
        const std::string directions = Letters(page.directions, DirectionLetters);
        if (!directions.empty()) Section(out, "<DIRECTION>", directions);
        if (page.loadValues != BoxState::Grayed)
            Section(out, "<VALUES>", PrintState(page.loadValues));
        if (page.average != BoxState::Grayed) Section(out, "<AVERAGE>", PrintState(page.average));
    }
    out.Line("</LOADS>");
}

// False when the page is refused.
bool WriteSymbols(DeckWriter& out, const ReportPage& page) {
    if (!page.symbolScale.empty()) {
        if (!files::IsNumberText(page.symbolScale))
            RaiseError(ErrorNumber::TypeMismatch,
                       "Мащабът на символите не е число: " + page.symbolScale);
        if (Functions::NumVal(page.symbolScale) < 0) return false;
        Section(out, "<SYMBOLS>", page.symbolScale);
    }
    if (!page.textSize.empty()) {
        const double size = std::clamp(Functions::NumVal(page.textSize), 2.0, 72.0);
        Section(out, "<FONT>", std::to_string(std::lround(size)));
    }
    return true;
}

// The displacement component shown, 1 X .. 4 total; 0 while "Стойности" is
// off, whatever the list still holds.
long DisplayedComponent(const ReportPage& page) {
    return page.diagramValues == BoxState::Checked ? page.component + 1 : 0;
}

// False when the page is refused.
bool WriteResults(DeckWriter& out, const ReportPage& page, char decimalSeparator) {
    if (page.Results() != BoxState::Checked || page.resultKind < 1) return true;
    out.Line("<RESULTS>");
    out.Line(PrintLong(page.resultKind));
    if (!page.resultsRow.empty()) {
        const long row = LeadingWhole(page.resultsRow);
        if (row < 0) return false;
        Section(out, "<CASE>", std::to_string(row));
    }
    if (page.diagramValues != BoxState::Grayed) {
        Section(out, "<VALUES>",
                page.resultKind == DisplacementsKind ? PrintLong(DisplayedComponent(page))
                                                     : PrintState(page.diagramValues));
    }
    if (page.perMeter != BoxState::Grayed) Section(out, "<UNIT>", PrintState(page.perMeter));
    if (page.selection != BoxState::Grayed) Section(out, "<SELECTION>", PrintState(page.selection));
    if (!page.maxOrdinate.empty())
        Section(out, "<SCALE>",
                PrintFraction(Functions::NumVal(page.maxOrdinate), decimalSeparator));
    out.Line("</RESULTS>");
    return true;
}

void WriteReinforcement(DeckWriter& out, const ReportPage& page) {
    if (page.Reinforcement() != BoxState::Checked || page.reinforcementKind < 0) return;
    out.Line("<REINFORCEMENT>");
    out.Line(PrintLong(page.reinforcementKind));
    if (page.selection != BoxState::Grayed) Section(out, "<SELECTION>", PrintState(page.selection));
    out.Line("</REINFORCEMENT>");
}

// Reads a page block line by line; a reader of the block's sections.
class BlockReader {
public:
    BlockReader(DeckReader& in, ReportPage& page, PageReading& reading, char decimalSeparator)
        : in_(in), page_(page), reading_(reading), separator_(decimalSeparator) {}

    // Every block of the file; lines outside a block are skipped.
    void ReadAll() {
        while (!in_.AtEnd()) {
            if (in_.NextLine() != "<IMAGE>") continue;
            if (!in_.AtEnd()) in_.SkipLine(); // the page number line
            ReadBlock();
        }
    }

private:
    void ReadBlock() {
        while (!in_.AtEnd()) {
            const std::string line = in_.NextLine();
            if (line == "</IMAGE>") return;
            if (line == "<TITLE>")
                ReadHeading();
            else if (line == "<SELECT>")
                ReadSelect();
            else if (line == "<JOINTS>")
                page_.jointLabels = ListIndex(JointLabelKinds, JointsOutOfRange);
            else if (line == "<ELEMENTS>")
                page_.elementLabels = ListIndex(ElementLabelKinds, ElementsOutOfRange);
            else if (line == "<LOADS>")
                ReadLoads();
            else if (line == "<SYMBOLS>")
                page_.symbolScale = NumberText(in_.LineNumberValue(in_.NextLine()), separator_);
            else if (line == "<FONT>")
                ReadFont();
            else if (line == "<RESULTS>")
                ReadResults();
            else if (line == "<REINFORCEMENT>")
                ReadReinforcement();
        }
    }

    void ReadHeading() {
        page_.heading.clear();
        while (!in_.AtEnd()) {
            const std::string line = in_.NextLine();
            if (line == "</TITLE>") return;
            page_.heading += line;
        }
    }

    void ReadSelect() {
        page_.selection = BoxState::Checked;
        const std::string line = in_.NextLine();
        if (line == "ALL") {
            page_.option = SelectionOption::All;
        } else if (line == "NONE") {
            page_.option = SelectionOption::None;
        } else {
            page_.option = SelectionOption::Some;
            page_.criteria = line;
        }
    }

    // The index of a list of `count` items; -1 and the message when out of range.
    int ListIndex(int count, std::string_view outOfRange) {
        const long index = LeadingWhole(in_.NextLine());
        if (index >= 0 && index < count) return static_cast<int>(index);
        reading_.messages.emplace_back(outOfRange);
        return -1;
    }

    bool Truth() { return in_.BooleanLine(in_.NextLine()); }

    // The tags of a section up to its closing tag, each handled by `handle`;
    // false when the file ends first.
    template <class Handle> bool ReadSection(std::string_view closing, Handle&& handle) {
        while (!in_.AtEnd()) {
            const std::string line = in_.NextLine();
            if (line == closing) return true;
            handle(line);
        }
        return false;
    }

    void ReadLoads() {
        // A later loads section takes the place of an earlier one whole.
        const ReportPage fresh;
        page_.loads = fresh.loads;
        page_.loadCase.clear();
        page_.loadTypes = fresh.loadTypes;
        page_.directions = fresh.directions;
        page_.loadValues = fresh.loadValues;
        page_.average = fresh.average;
        const bool closed = ReadSection("</LOADS>", [&](const std::string& tag) {
            if (tag == "<CASE>")
                page_.loadCase = std::to_string(LeadingWhole(in_.NextLine()));
            else if (tag == "<TYPE>")
                ReadLetters(page_.loadTypes, LoadTypeLetters);
            else if (tag == "<DIRECTION>")
                ReadLetters(page_.directions, DirectionLetters);
            else if (tag == "<VALUES>")
                page_.loadValues = StateOf(Truth());
            else if (tag == "<AVERAGE>")
                page_.average = StateOf(Truth());
        });
        if (closed) page_.loads = StateOf(Functions::NumVal(page_.loadCase) > 0);
    }

    template <std::size_t N>
    void ReadLetters(std::array<BoxState, N>& boxes, std::string_view letters) {
        std::string line = in_.NextLine();
        for (char& c : line)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        for (std::size_t i = 0; i < N; ++i)
            boxes[i] = StateOf(line.find(letters[i]) != std::string::npos);
    }

    void ReadFont() {
        const long size = LeadingWhole(in_.NextLine());
        if (size >= 3 && size <= 71) page_.textSize = std::to_string(size);
    }

    void ReadResults() {
        const long kind = LeadingWhole(in_.NextLine());
        if (kind < 1 || kind >= ResultKinds) return; // the section's lines are skipped
        // A later results section takes the place of an earlier one whole:
        // the values of displacements are a component of this section's.
        const ReportPage fresh;
        page_.resultKind = static_cast<int>(kind);
        page_.resultsRow.clear();
        page_.diagramValues = fresh.diagramValues;
        page_.component = fresh.component;
        page_.perMeter = fresh.perMeter;
        page_.maxOrdinate.clear();
        const bool closed = ReadSection("</RESULTS>", [&](const std::string& tag) {
            if (tag == "<CASE>")
                page_.resultsRow = NumberText(Functions::NumVal(in_.NextLine()), separator_);
            else if (tag == "<VALUES>")
                ReadDiagramValues();
            else if (tag == "<UNIT>")
                page_.perMeter = StateOf(Truth());
            else if (tag == "<SELECTION>")
                page_.selection = StateOf(Truth());
            else if (tag == "<SCALE>")
                page_.maxOrdinate = in_.NextLine();
        });
        if (closed) page_.SetResults(BoxState::Checked);
    }

    void ReadDiagramValues() {
        const long value = LeadingWhole(in_.NextLine());
        if (value < 1 || value > DisplacementComponents) return;
        page_.diagramValues = BoxState::Checked;
        if (page_.resultKind == DisplacementsKind) page_.component = static_cast<int>(value - 1);
    }

    void ReadReinforcement() {
        const long kind = LeadingWhole(in_.NextLine());
        if (kind < 0 || kind >= ReinforcementKinds) {
            reading_.messages.emplace_back(ReinforcementOutOfRange);
            return;
        }
        page_.SetReinforcement(BoxState::Checked);
        page_.reinforcementKind = static_cast<int>(kind);
        ReadSection("</REINFORCEMENT>", [&](const std::string& tag) {
            if (tag == "<SELECTION>") page_.selection = StateOf(Truth());
        });
    }

    DeckReader& in_;
    ReportPage& page_;
    PageReading& reading_;
    char separator_;
};

} // namespace

std::optional<std::string> PageBlock(const ReportPage& page, long pageNumber,
                                     char decimalSeparator) {
    DeckWriter out;
    out.Line("<IMAGE>");
    out.Line(PrintLong(pageNumber));
    WriteHeading(out, page.heading);
    WriteSelection(out, page);
    if (page.jointLabels >= 0) Section(out, "<JOINTS>", PrintLong(page.jointLabels));
    if (page.elementLabels >= 0) Section(out, "<ELEMENTS>", PrintLong(page.elementLabels));
    WriteLoads(out, page);
    if (!WriteSymbols(out, page)) return std::nullopt;
    if (!WriteResults(out, page, decimalSeparator)) return std::nullopt;
    WriteReinforcement(out, page);
    out.Line("</IMAGE>");
    return out.Bytes();
}

bool WritePageFile(const std::string& pageFile, const ReportPage& page, long pageNumber,
                   char decimalSeparator) {
    const std::optional<std::string> block = PageBlock(page, pageNumber, decimalSeparator);
    if (!block) return false;
    files::ReplaceWhole(pageFile, *block);
    return true;
}

PageReading ReadPageBlock(std::string_view bytes, ReportPage& page, char decimalSeparator) {
    PageReading reading;
    DeckReader in(bytes);
    try {
        BlockReader(in, page, reading, decimalSeparator).ReadAll();
    } catch (...) {
        reading.failure = CurrentError();
    }
    return reading;
}

PageReading ReadPageFile(const std::string& pageFile, ReportPage& page, char decimalSeparator) {
    std::string bytes;
    try {
        bytes = files::ReadWhole(pageFile);
    } catch (...) {
        return {{}, CurrentError()};
    }
    return ReadPageBlock(bytes, page, decimalSeparator);
}

} // namespace quarnel::report
