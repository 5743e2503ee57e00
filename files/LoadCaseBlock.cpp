#include "files/LoadCaseBlock.h"

#include <cmath>
#include <functional>
#include <utility>

#include "files/DeckFields.h"
#include "files/LibrarySections.h"
#include "files/SteelSectionValues.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {

namespace {

constexpr float kThreshold = 0.001f; // loads at or below it are not written

bool Counts(float q1, float q2 = 0) {
    return std::abs(q1) > kThreshold || std::abs(q2) > kThreshold;
}

std::string Fields(std::initializer_list<float> values) {
    std::string line;
    for (float v : values)
        line += Fixed(v, 10, 3);
    return line;
}

// One load record: the value line, the numbers and the closing "    0".
void WriteRecord(DeckWriter& out, const std::string& valueLine, const std::vector<int32_t>& items) {
    out.Line(valueLine);
    for (int32_t i : items)
        out.Line(Functions::FL(i, 5));
    out.Line(Functions::FL(0, 5));
}

// Every row (ascending, repeated as often as its list names the load) whose
// list holds `row`.
template <class Table, class ListOf>
std::vector<int32_t> Carriers(const Table& rows, ListOf listOf, int32_t row) {
    std::vector<int32_t> items;
    for (int32_t i = 1; i <= Rows(rows); ++i) {
        const LongList& list = listOf(rows[i]);
        for (int32_t k = 1; k <= Rows(list); ++k)
            if (list[k] == row) items.push_back(i);
    }
    return items;
}

std::string Tag(const LoadRecord& load) {
    return load.Auto ? " VL" : "";
}

// Q1 in the column of the direction code 1, 2 or 3, zeros in the other two.
std::string DirectionFields(const LoadRecord& load) {
    std::string line;
    for (int32_t t = 1; t <= 3; ++t)
        line += Fixed(load.LoadType == t ? load.Q1 : 0.0f, 10, 3);
    return line;
}

// Group 4 of a case: the generated area loads, the self weight, then qy / qz.
void WriteGroup4(DeckWriter& out, clsFrame& frame, int32_t c) {
    const int32_t elements = Rows(frame.ElementTable);
    if (frame.StructureType() == 2 && frame.HasAutoLoads) {
        for (int32_t e = 1; e <= elements; ++e) {
            const int32_t row = (c - 1) * elements + e;
            if (row > Rows(frame.ALoadTable)) break;
            const LoadRecord& load = frame.ALoadTable[row];
            if (Counts(load.Q1, load.Q2))
                WriteRecord(out, Fields({load.Q1, load.Q2, 0, 0}) + " AL", {e});
        }
    }
    const float factor = SelfWeightFactor(frame, c);
    if (factor != 0) {
        frame.MarkPlateEdgeElements();
        for (int32_t e = 1; e <= elements; ++e) {
            const float w = LoadCaseBlock::ElementWeight(frame, e) * factor;
            if (std::abs(w) > kThreshold) WriteRecord(out, Fields({w, w, 0, 0}) + " SW", {e});
        }
        frame.RestoreElementIDs();
    }
    auto dist = [](const ElementRecord& el) -> const LongList& { return el.DistLoads; };
    for (int32_t r = 1; r <= Rows(frame.DLoadTable); ++r) {
        const LoadRecord& load = frame.DLoadTable[r];
        if (load.LoadCase == c && (load.LoadType == 2 || load.LoadType == 3) &&
            Counts(load.Q1, load.Q2))
            WriteRecord(out, Fields({load.Q1, load.Q2, load.A, load.L}) + Tag(load),
                        Carriers(frame.ElementTable, dist, r));
    }
}

void WriteCase(DeckWriter& out, clsFrame& frame, int32_t c) {
    out.Line(frame.CaseNames[c]);
    auto temp = [](const ElementRecord& el) -> const LongList& { return el.TempLoads; };
    auto joint = [](const JointRecord& j) -> const LongList& { return j.JLoads; };
    auto dist = [](const ElementRecord& el) -> const LongList& { return el.DistLoads; };
    auto point = [](const ElementRecord& el) -> const LongList& { return el.PointLoads; };

    for (int32_t r = 1; r <= Rows(frame.TLoadTable); ++r) {
        const LoadRecord& load = frame.TLoadTable[r];
        if (load.LoadCase == c && Counts(load.Q1, load.Q2))
            WriteRecord(out, Fields({load.Q2, load.Q1}), Carriers(frame.ElementTable, temp, r));
    }
    out.Line("0");
    for (int32_t r = 1; r <= Rows(frame.JLoadTable); ++r) {
        const LoadRecord& load = frame.JLoadTable[r];
        if (load.LoadCase == c && Counts(load.Q1))
            WriteRecord(out, DirectionFields(load) + Tag(load),
                        Carriers(frame.JointTable, joint, r));
    }
    out.Line("0");
    for (int32_t r = 1; r <= Rows(frame.DLoadTable); ++r) {
        const LoadRecord& load = frame.DLoadTable[r];
        if (load.LoadCase == c && (load.LoadType == 1 || load.LoadType == 4) &&
            Counts(load.Q1, load.Q2))
            WriteRecord(out, Fields({load.Q1, load.Q2, load.A, load.L}) + Tag(load),
                        Carriers(frame.ElementTable, dist, r));
    }
    out.Line("0");
    WriteGroup4(out, frame, c);
    out.Line("0");
    for (int32_t r = 1; r <= Rows(frame.CLoadTable); ++r) {
        const LoadRecord& load = frame.CLoadTable[r];
        if (load.LoadCase == c && Counts(load.Q1))
            WriteRecord(out, DirectionFields(load) + Fixed(load.A, 10, 3) + Tag(load),
                        Carriers(frame.ElementTable, point, r));
    }
    out.Line("0");
}

// The load records of one case through the model's load setters, each on the
// elements (joints) of its list as the selection.
void ApplyCase(clsFrame& frame, int32_t c, const LoadCaseImage& image) {
    const bool grillage = frame.StructureType() == 2;
    auto select = [](LongList& selection, const std::vector<int32_t>& items) {
        selection.assign(1, 0);
        selection.insert(selection.end(), items.begin(), items.end());
    };
    for (const LoadLine& l : image.groups[0]) {
        select(frame.SelElements, l.items);
        frame.SetTLoad(c, l.field[1], l.field[0], false);
    }
    for (const LoadLine& l : image.groups[1]) {
        select(frame.SelJoints, l.items);
        for (uint8_t t = 1; t <= 3; ++t)
            frame.SetJLoad(c, t, l.field[t - 1], false, l.autoLoad);
    }
    auto distributed = [&](const LoadLine& l, uint8_t type) {
        select(frame.SelElements, l.items);
        frame.SetDLoad(c, type, l.field[0], l.field[1], l.field[2], l.field[3], false, l.autoLoad);
    };
    for (const LoadLine& l : image.groups[2])
        distributed(l, grillage ? 4 : 1);
    for (const LoadLine& l : image.groups[3])
        if (!l.generated) distributed(l, grillage ? 3 : 2);
    for (const LoadLine& l : image.groups[4]) {
        const float c1 = l.field[0], c2 = l.field[1], c3 = l.field[2];
        const int type = (c1 != 0 ? 1 : 0) + (c2 != 0 ? 2 : 0) + (c3 != 0 ? 3 : 0);
        select(frame.SelElements, l.items);
        frame.SetCLoad(c, static_cast<uint8_t>(type), c1 + c2 + c3, l.field[3], false, l.autoLoad);
    }
}

LoadLine ParseValueLine(DeckReader& deck, const std::string& line) {
    LoadLine l;
    for (int f = 0; f < 4; ++f)
        l.field[f] = static_cast<float>(deck.Field(line, 10 * f + 1, 10));
    l.autoLoad = line.find("VL") != std::string::npos;
    return l;
}

} // namespace

float SelfWeightFactor(const clsFrame& frame, int32_t loadCase) {
    if (loadCase < 1 || loadCase >= static_cast<int32_t>(frame.CaseNames.size())) return 0;
    const std::string& name = frame.CaseNames[loadCase];
    const std::size_t tab = name.find('\t');
    if (tab == std::string::npos) return 0;
    return static_cast<float>(Functions::NumVal(std::string_view(name).substr(tab + 1)));
}

float LoadCaseBlock::ElementWeight(clsFrame& frame, int32_t element) {
    return Guard([&]() -> float {
        const ElementRecord& el = frame.ElementTable.at(element);
        float area = 0;
        if (el.SecType == 1) {
            const int32_t row = LibraryRow(frame, el.Section);
            if (row >= 1) {
                frame.SSections().SetCurrent(row);
                area = static_cast<float>(SteelSectionValues::Of(frame.SSections().Row()).A / 1e6);
            }
        } else if (el.SecType == 2) {
            area = frame.SectionTable.at(el.Section).A;
        } else {
            const RcSectionRecord& s = frame.TSectionTable.at(el.Section);
            float b = s.B, bf1 = s.Bf1, bf2 = s.Bf2;
            if (frame.StructureType() == 2 && el.Id == -1) {
                if (bf1 > 0)
                    bf1 /= 2;
                else if (bf2 > 0)
                    bf2 /= 2;
                else
                    b /= 2;
            }
            area = (s.H - s.Hf1 - s.Hf2) * b + s.Hf1 * bf1 + s.Hf2 * bf2;
        }
        return area * frame.MaterialTable.at(el.Material).G;
    });
}

void LoadCaseBlock::Write(DeckWriter& out, clsFrame& frame) {
    const int32_t cases = Rows(frame.CaseNames);
    for (int32_t c = frame.StructureType() == 3 ? 4 : 1; c <= cases; ++c)
        WriteCase(out, frame, c);
    const int32_t combos = frame.CombinationCount();
    for (int32_t k = 1; k <= combos; ++k) {
        std::string line;
        for (int32_t j = 1; j <= cases; ++j)
            line += FixedKeepingValue(frame.ComboMatrix.at(j).at(k), 10, 3);
        out.Line(line);
    }
}

std::vector<int32_t> LoadCaseBlock::ReadNumberList(DeckReader& deck, long limit, const char* what) {
    std::vector<int32_t> items;
    for (std::string line = deck.NextLine(); line != "    0"; line = deck.NextLine()) {
        const long n = deck.WholeLine(line);
        if (n < 1 || n > limit)
            deck.Fail(ErrorNumber::SubscriptOutOfRange,
                      std::string(what) + " " + std::to_string(n));
        items.push_back(static_cast<int32_t>(n));
    }
    return items;
}

void LoadCaseBlock::Parse(DeckReader& deck, long fileCases, long combos, ModelBlockImage& image) {
    image.Progress("Товари...");
    if (platform::Left(deck.NextLine(), 1) != "$")
        deck.Fail(ErrorNumber::TypeMismatch, "Очаква се ред \"$\"");
    const bool building = image.kind == 3;
    const long elements = static_cast<long>(image.elements.size());
    const long joints = static_cast<long>(image.joints.size());
    image.caseNames.clear();
    if (building) image.caseNames = {"E", "W", "T"};
    image.firstFileCase = building ? 4 : 1;
    for (long c = 0; c < fileCases; ++c) {
        LoadCaseImage one;
        one.name = deck.NextLine();
        for (int g = 0; g < 5; ++g) {
            if (g == 3 && image.oldGrillage)
                for (long skip = 0; skip < 3 * elements; ++skip)
                    deck.SkipLine();
            for (std::string line = deck.NextLine(); line != "0"; line = deck.NextLine()) {
                LoadLine l = ParseValueLine(deck, line);
                // A concentrated load acts in one direction: its value stands
                // in the column of that direction, zeros in the other two.
                if (g == 4 && (l.field[0] != 0) + (l.field[1] != 0) + (l.field[2] != 0) > 1)
                    deck.Fail(ErrorNumber::TypeMismatch,
                              "Концентриран товар в повече от едно направление");
                l.generated = g == 3 && (line.find("AL") != std::string::npos ||
                                         line.find("SW") != std::string::npos);
                l.items = g == 1 ? ReadNumberList(deck, joints, "Несъществуващ възел")
                                 : ReadNumberList(deck, elements, "Несъществуващ елемент");
                one.groups[g].push_back(std::move(l));
            }
        }
        image.caseNames.push_back(one.name);
        image.cases.push_back(std::move(one));
    }
    image.Progress("Комбинации...");
    if (building && image.caseNames.size() < 4) image.caseNames.push_back("Вертикален товар");
    if (image.caseNames.empty()) image.caseNames.push_back("Case 1");
    const std::size_t n = image.caseNames.size();
    for (long k = 0; k < combos; ++k) {
        const std::string line = deck.NextLine();
        std::vector<float> factors(n);
        for (std::size_t j = 0; j < n; ++j)
            factors[j] = static_cast<float>(deck.Field(line, 10 * static_cast<long>(j) + 1, 10));
        image.combos.push_back(std::move(factors));
    }
    // A document always has a combination; without one in the file it gets
    // one of zero factors and no line is taken for it.
    if (image.combos.empty()) image.combos.emplace_back(n, 0.0f);
    image.Progress("Основната информация е прочетена!");
}

void LoadCaseBlock::Apply(const ModelBlockImage& image, clsFrame& frame, bool readLoads) {
    frame.CaseNames.assign(1, std::string());
    frame.CaseNames.insert(frame.CaseNames.end(), image.caseNames.begin(), image.caseNames.end());
    if (readLoads) {
        for (std::size_t c = 0; c < image.cases.size(); ++c)
            ApplyCase(frame, image.firstFileCase + static_cast<int32_t>(c), image.cases[c]);
    }
    const std::size_t n = image.caseNames.size(), m = image.combos.size();
    frame.ComboMatrix.assign(n + 1, std::vector<float>(m + 1, 0.0f));
    for (std::size_t k = 0; k < m; ++k)
        for (std::size_t j = 0; j < n; ++j)
            frame.ComboMatrix[j + 1][k + 1] = image.combos[k][j];
}

} // namespace quarnel::files
