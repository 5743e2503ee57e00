#include "design/model/ElementDesignPages.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/clsFrame.h"
#include "sections/clsSection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace quarnel::design {

namespace {

constexpr int16_t True = -1;

// A number typed into a field, single precision.
float SingleOf(std::string_view text) {
    const double value = Functions::NumVal(text);
    if (std::fabs(value) > std::numeric_limits<float>::max()) RaiseError(ErrorNumber::Overflow);
    return static_cast<float>(value);
}

// The stirrup-leg count of its field: a whole number 0..255 (halves to
// even), else error 6.
uint8_t ByteOf(std::string_view text) {
    const double whole = std::nearbyint(Functions::NumVal(text));
    if (!(whole >= 0 && whole <= 255)) RaiseError(ErrorNumber::Overflow);
    return static_cast<uint8_t>(whole);
}

// A field that still shows what the element's data filled it with keeps
// their value, which its text may show rounded; a field typed into is read.
float Typed(const std::string& text, const std::string& filled, float stored) {
    return text == filled ? stored : SingleOf(text);
}

// The part of a property text from just after its first ";" up to, not
// including, its `last`-th ";" (or the end); the whole text without ";".
std::string Cut(const std::string& text, int last) {
    const std::size_t first = text.find(';');
    if (first == std::string::npos) return text;
    std::size_t to = first;
    for (int k = 1; k < last && to != std::string::npos; ++k)
        to = text.find(';', to + 1);
    return text.substr(first + 1, to == std::string::npos ? std::string::npos : to - first - 1);
}

// The list of a design material table: each row's property text, cut.
std::vector<std::string> Items(clsFrame& frame, int32_t kind, const char* separator, int last) {
    std::vector<std::string> items;
    const int32_t rows = frame.Count(kind).value_or(0);
    for (int32_t i = 1; i <= rows; ++i) {
        int32_t use = 0;
        items.push_back(Cut(frame.PropertyText(i, kind, use, separator).value_or(""), last));
    }
    return items;
}

} // namespace

std::string ElementDesignPages::Local(std::string text) const {
    std::replace(text.begin(), text.end(), '.', DecimalSeparator);
    return text;
}

std::string ElementDesignPages::Fixed(float value, const char* mask) const {
    return Local(Functions::FormatDot(value, mask));
}

int32_t ElementDesignPages::FactorRows(const clsFrame& frame, std::size_t tableSize) {
    const int32_t combinations = static_cast<int32_t>(tableSize) - 1;
    return std::max(0, std::min(combinations, frame.CombinationCount()));
}

// ---- The RC page ---------------------------------------------------------------

// What the RC page shows and saves of an element, as its design data hold it.
struct ElementDesignPages::RcData {
    int32_t concrete = 0, bars = 0, hoops = 0;
    float a1 = 0, a2 = 0, c = 0, L = 0, leffY = 0, leffZ = 0;
    int16_t symmetry = 0, plate = 0;
    uint8_t nw = 0;
    std::vector<WorkingFactors> gama;
    bool operator==(const RcData&) const = default;
};

ElementDesignPages::RcData ElementDesignPages::RcDataOf(const clsFrame& frame, int32_t element) {
    RcData d;
    GetDesignElement(frame, element, d.concrete, d.bars, d.hoops, d.a1, d.a2, d.symmetry, d.c,
                     d.nw, d.plate, d.L, d.leffY, d.leffZ, d.gama);
    return d;
}

void ElementDesignPages::FillRc(clsFrame& frame, int32_t element) {
    Rc = RcPageOf(frame, element, RcDataOf(frame, element));
}

RcDesignPage ElementDesignPages::RcPageOf(clsFrame& frame, int32_t element,
                                          const RcData& d) const {
    RcDesignPage page;
    page.Number = std::to_string(element);
    // The class name stands between the first and the second ";".
    page.Concretes = Items(frame, pkConcrete, ";", 2);
    page.Bars = Items(frame, pkBars, ";", 2);
    page.Hoops = Items(frame, pkHoops, ";", 2);
    page.Concrete = d.concrete - 1;
    page.Bar = d.bars - 1;
    page.Hoop = d.hoops - 1;
    page.a1 = Fixed(d.a1, "0.000");
    page.a2 = Fixed(d.a2, "0.000");
    page.c = Fixed(d.c, "0.000");
    page.nw = std::to_string(d.nw);
    page.L = Fixed(d.L, "0.00");
    page.LeffY = Fixed(d.leffY, "0.00");
    page.LeffZ = Fixed(d.leffZ, "0.00");
    page.Symmetry = d.symmetry != 0;
    page.Plate = d.plate != 0;

    const int32_t rows = FactorRows(frame, d.gama.size());
    for (int32_t i = 1; i <= rows; ++i) {
        std::array<std::string, 4>& row = page.Factors.emplace_back();
        for (int k = 1; k <= 4; ++k)
            row[k - 1] = Functions::FormatFixed(d.gama[i][k], 6, 3);
    }
    return page;
}

void ElementDesignPages::SaveRc(clsFrame& frame, int32_t element,
                                const std::function<void()>& backUp) {
    const RcDesignPage& page = Rc;
    const RcData stored = RcDataOf(frame, element);
    const RcDesignPage filled = RcPageOf(frame, element, stored);

    RcData saved = stored;
    // The factor rows of the page only: the table is cut to them, or a row
    // the element lacks is added. Combination 0 and the steel factor of
    // each row, which the page does not show, stay as they are.
    saved.gama.resize(page.Factors.size() + 1, WorkingFactors{});
    for (std::size_t i = 1; i < saved.gama.size(); ++i) {
        const bool shown = i <= filled.Factors.size();
        for (int k = 1; k <= 4; ++k)
            saved.gama[i][k] =
                shown ? Typed(page.Factors[i - 1][k - 1], filled.Factors[i - 1][k - 1],
                              stored.gama[i][k])
                      : SingleOf(page.Factors[i - 1][k - 1]);
    }
    saved.a1 = Typed(page.a1, filled.a1, stored.a1);
    saved.a2 = Typed(page.a2, filled.a2, stored.a2);
    saved.c = Typed(page.c, filled.c, stored.c);
    saved.L = Typed(page.L, filled.L, stored.L);
    saved.leffY = Typed(page.LeffY, filled.LeffY, stored.leffY);
    saved.leffZ = Typed(page.LeffZ, filled.LeffZ, stored.leffZ);
    saved.nw = page.nw == filled.nw ? stored.nw : ByteOf(page.nw);
    saved.concrete = page.Concrete + 1;
    saved.bars = page.Bar + 1;
    saved.hoops = page.Hoop + 1;
    saved.symmetry = page.Symmetry ? True : 0;
    saved.plate = page.Plate ? True : 0;
    // Stepping past a page leaves the element as it was: no copy, the
    // document unchanged.
    if (saved == stored) return;

    backUp();
    SetDesignElement(frame, element, saved.concrete, saved.bars, saved.hoops, saved.a1, saved.a2,
                     saved.symmetry, saved.c, saved.nw, saved.plate, saved.L, saved.leffY,
                     saved.leffZ, saved.gama);
}

// ---- The steel page ------------------------------------------------------------

// What the steel page shows and saves of an element, as its design data
// hold it.
struct ElementDesignPages::SteelData {
    int32_t grade = 0, loadType = 0;
    float L = 0, leffY = 0, leffZ = 0, leffB = 0;
    uint8_t loadPos = 0;
    std::vector<float> gama;
    ElementHoles holes{};
    bool operator==(const SteelData&) const = default;
};

ElementDesignPages::SteelData ElementDesignPages::SteelDataOf(const clsFrame& frame,
                                                              int32_t element) {
    SteelData d;
    GetSteelElement(frame, element, d.grade, d.L, d.leffY, d.leffZ, d.leffB, d.loadPos,
                    d.loadType, d.gama, d.holes);
    return d;
}

void ElementDesignPages::FillSteel(clsFrame& frame, int32_t element, int32_t libraryRow) {
    const SteelData stored = SteelDataOf(frame, element);
    Steel = SteelPageOf(frame, element, libraryRow, stored);
    EndHoles = stored.holes;
    ShowHoles(Steel.ShownEnd());
    ApplyHoles(frame);
}

SteelDesignPage ElementDesignPages::SteelPageOf(clsFrame& frame, int32_t element,
                                                int32_t libraryRow, const SteelData& d) const {
    // The buttons and the hole switch keep their state.
    SteelDesignPage page = Steel;
    page.Number = std::to_string(element);
    page.LibraryRow = libraryRow;
    // A grade's first three fields, with their separators.
    page.Grades = Items(frame, pkSteel, "; ", 4);
    page.Grade = d.grade - 1;
    page.L = Fixed(d.L, "0.00");
    page.LeffY = Fixed(d.leffY, "0.00");
    page.LeffZ = Fixed(d.leffZ, "0.00");
    page.LeffB = Fixed(d.leffB, "0.00");
    // Values out of range leave the buttons as they are.
    if (d.loadPos == 1 || d.loadPos == 2) page.LoadPos = d.loadPos;
    if (d.loadType >= 1 && d.loadType <= 4) page.LoadType = d.loadType;

    page.Factors.clear();
    const int32_t rows = FactorRows(frame, d.gama.size());
    for (int32_t i = 1; i <= rows; ++i)
        page.Factors.push_back(Functions::FormatFixed(d.gama[i], 6, 3));
    return page;
}

void ElementDesignPages::SaveSteel(clsFrame& frame, int32_t element,
                                   const std::function<void()>& backUp) {
    const SteelDesignPage& page = Steel;
    const SteelData stored = SteelDataOf(frame, element);
    const SteelDesignPage filled = SteelPageOf(frame, element, page.LibraryRow, stored);

    // Combination 0 and the factor rows of the page; the element's table
    // keeps its rows past them.
    std::vector<float> gama(page.Factors.size() + 1, 0.f);
    for (std::size_t i = 1; i < gama.size(); ++i)
        gama[i] = i <= filled.Factors.size() && i < stored.gama.size()
                      ? Typed(page.Factors[i - 1], filled.Factors[i - 1], stored.gama[i])
                      : SingleOf(page.Factors[i - 1]);
    SteelData saved = stored;
    saved.L = Typed(page.L, filled.L, stored.L);
    saved.leffY = Typed(page.LeffY, filled.LeffY, stored.leffY);
    saved.leffZ = Typed(page.LeffZ, filled.LeffZ, stored.leffZ);
    saved.leffB = Typed(page.LeffB, filled.LeffB, stored.leffB);
    StoreHoles(page.ShownEnd());
    saved.loadPos = page.LoadPos == 2 ? 2 : 1;
    saved.loadType = page.LoadType >= 1 && page.LoadType <= 4 ? page.LoadType : 0;
    saved.grade = page.Grade + 1;
    saved.holes = EndHoles;
    for (std::size_t j = 0; j < gama.size() && j < saved.gama.size(); ++j)
        saved.gama[j] = gama[j];
    // Stepping past a page leaves the element as it was: no copy, the
    // document unchanged.
    if (gama.size() <= stored.gama.size() && saved == stored) return;

    backUp();
    SetSteelElement(frame, element, saved.grade, saved.L, saved.leffY, saved.leffZ, saved.leffB,
                    static_cast<uint8_t>(saved.loadType), saved.loadPos, gama, EndHoles);
}

// ---- The holes -----------------------------------------------------------------

void ElementDesignPages::ShowHoles(int32_t end) {
    end = std::clamp(end, 0, 1);
    for (int k = 1; k <= 6; ++k)
        Steel.Holes[k - 1] = Local(Functions::SingleText(EndHoles[end * 6 + k]));
}

void ElementDesignPages::StoreHoles(int32_t end) {
    end = std::clamp(end, 0, 1);
    for (int k = 1; k <= 6; ++k) {
        const std::optional<float> value =
            ReadLocaleNumber ? ReadLocaleNumber(Steel.Holes[k - 1]) : std::nullopt;
        if (!value) RaiseError(ErrorNumber::TypeMismatch);
        EndHoles[end * 6 + k] = *value;
    }
}

void ElementDesignPages::ApplyHoles(clsFrame& frame) const {
    auto* sections = dynamic_cast<clsSection*>(&frame.SSections());
    if (sections == nullptr) return;
    if (!Steel.DrawHoles) {
        sections->ClearHoles();
        return;
    }
    const auto& h = Steel.Holes;
    const auto count = [](const std::string& text) {
        return HoleRow::CountOf(Functions::NumVal(text));
    };
    sections->SetCurrent(Steel.LibraryRow);
    sections->AddHoles(count(h[0]), SingleOf(h[1]), SingleOf(h[2]), count(h[3]), SingleOf(h[4]),
                       SingleOf(h[5]));
}

void ElementDesignPages::ChooseEnd(clsFrame& frame, int32_t end) {
    StoreHoles(Steel.ShownEnd());
    Steel.End = std::clamp(end, 0, 1);
    ShowHoles(Steel.End);
    ApplyHoles(frame);
}

} // namespace quarnel::design
