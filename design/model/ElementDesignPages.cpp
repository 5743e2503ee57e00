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

void ElementDesignPages::FillRc(clsFrame& frame, int32_t element) {
    RcDesignPage& page = Rc;
    page.Number = std::to_string(element);
    // The class name stands between the first and the second ";".
    page.Concretes = Items(frame, pkConcrete, ";", 2);
    page.Bars = Items(frame, pkBars, ";", 2);
    page.Hoops = Items(frame, pkHoops, ";", 2);

    int32_t concrete = 0, bars = 0, hoops = 0;
    float a1 = 0, a2 = 0, c = 0, L = 0, leffY = 0, leffZ = 0;
    int16_t symmetry = 0, plate = 0;
    uint8_t nw = 0;
    std::vector<WorkingFactors> gama;
    GetDesignElement(frame, element, concrete, bars, hoops, a1, a2, symmetry, c, nw, plate, L,
                     leffY, leffZ, gama);
    page.Concrete = concrete - 1;
    page.Bar = bars - 1;
    page.Hoop = hoops - 1;
    page.a1 = Fixed(a1, "0.000");
    page.a2 = Fixed(a2, "0.000");
    page.c = Fixed(c, "0.000");
    page.nw = std::to_string(nw);
    page.L = Fixed(L, "0.00");
    page.LeffY = Fixed(leffY, "0.00");
    page.LeffZ = Fixed(leffZ, "0.00");
    page.Symmetry = symmetry != 0;
    page.Plate = plate != 0;

    page.Factors.clear();
    const int32_t rows = FactorRows(frame, gama.size());
    for (int32_t i = 1; i <= rows; ++i) {
        std::array<std::string, 4>& row = page.Factors.emplace_back();
        for (int k = 1; k <= 4; ++k)
            row[k - 1] = Functions::FormatFixed(gama[i][k], 6, 3);
    }
}

void ElementDesignPages::SaveRc(clsFrame& frame, int32_t element,
                                const std::function<void()>& backUp) {
    const RcDesignPage& page = Rc;
    std::vector<WorkingFactors> gama(page.Factors.size() + 1, WorkingFactors{});
    for (std::size_t i = 1; i < gama.size(); ++i)
        for (int k = 1; k <= 4; ++k)
            gama[i][k] = SingleOf(page.Factors[i - 1][k - 1]);
    const float a1 = SingleOf(page.a1), a2 = SingleOf(page.a2), c = SingleOf(page.c);
    const float L = SingleOf(page.L), leffY = SingleOf(page.LeffY), leffZ = SingleOf(page.LeffZ);
    const uint8_t nw = ByteOf(page.nw);

    backUp();
    SetDesignElement(frame, element, page.Concrete + 1, page.Bar + 1, page.Hoop + 1, a1, a2,
                     page.Symmetry ? True : 0, c, nw, page.Plate ? True : 0, L, leffY, leffZ,
                     gama);
}

// ---- The steel page ------------------------------------------------------------

void ElementDesignPages::FillSteel(clsFrame& frame, int32_t element, int32_t libraryRow) {
    SteelDesignPage& page = Steel;
    page.Number = std::to_string(element);
    page.LibraryRow = libraryRow;
    // A grade's first three fields, with their separators.
    page.Grades = Items(frame, pkSteel, "; ", 4);

    int32_t grade = 0, loadType = 0;
    float L = 0, leffY = 0, leffZ = 0, leffB = 0;
    uint8_t loadPos = 0;
    std::vector<float> gama;
    EndHoles = {};
    GetSteelElement(frame, element, grade, L, leffY, leffZ, leffB, loadPos, loadType, gama,
                    EndHoles);
    page.Grade = grade - 1;
    page.L = Fixed(L, "0.00");
    page.LeffY = Fixed(leffY, "0.00");
    page.LeffZ = Fixed(leffZ, "0.00");
    page.LeffB = Fixed(leffB, "0.00");
    // Values out of range leave the buttons as they are.
    if (loadPos == 1 || loadPos == 2) page.LoadPos = loadPos;
    if (loadType >= 1 && loadType <= 4) page.LoadType = loadType;

    page.Factors.clear();
    const int32_t rows = FactorRows(frame, gama.size());
    for (int32_t i = 1; i <= rows; ++i)
        page.Factors.push_back(Functions::FormatFixed(gama[i], 6, 3));

    ShowHoles(page.ShownEnd());
    ApplyHoles(frame);
}

void ElementDesignPages::SaveSteel(clsFrame& frame, int32_t element,
                                   const std::function<void()>& backUp) {
    const SteelDesignPage& page = Steel;
    std::vector<float> gama(page.Factors.size() + 1, 0.f);
    for (std::size_t i = 1; i < gama.size(); ++i)
        gama[i] = SingleOf(page.Factors[i - 1]);
    const float L = SingleOf(page.L), leffY = SingleOf(page.LeffY);
    const float leffZ = SingleOf(page.LeffZ), leffB = SingleOf(page.LeffB);
    StoreHoles(page.ShownEnd());
    const uint8_t loadPos = page.LoadPos == 2 ? 2 : 1;
    const uint8_t loadType =
        page.LoadType >= 1 && page.LoadType <= 4 ? static_cast<uint8_t>(page.LoadType) : 0;

    backUp();
    SetSteelElement(frame, element, page.Grade + 1, L, leffY, leffZ, leffB, loadType, loadPos,
                    gama, EndHoles);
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
