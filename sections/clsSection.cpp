#include "sections/clsSection.h"

#include <array>
#include <string_view>
#include <utility>

#include "sections/Reported.h"

namespace {

using quarnel::sections::Reported;

constexpr std::array<std::pair<char, std::string_view>, 8> kShapeNames{{
    {'L', "ЪГЛОВ ПРОФИЛ     "},
    {'I', "ДВОЙНО Т ПРОФИЛ  "},
    {'T', "Т ПРОФИЛ         "},
    {'B', "ПРАВОЪГЪЛНА ТРЪБА"},
    {'P', "КРЪГЛА ТРЪБА     "},
    {'R', "ПРАВОЪГЪЛНО      "},
    {'O', "КРЪГЪЛ ПРОФИЛ    "},
    {'C', "П ПРОФИЛ         "},
}};

} // namespace

std::string clsSection::Shape() const {
    const char shape = Row().Shape;
    return shape == 0 ? std::string() : std::string(1, shape);
}

void clsSection::SetShape(const std::string& shape) {
    Row().Shape = shape.empty() ? 0 : shape.size() == 1 ? shape[0] : '?';
}

void clsSection::Add() {
    Reported([&] { SteelSectionTable::Add(); });
}

void clsSection::Clear() {
    Reported([&] { SteelSectionTable::Clear(); });
}

void clsSection::Copy(const SteelSectionTable& source) {
    Reported([&] {
        const SectionRecord& from = source.Row();
        SectionRecord& to = Row();
        to.Caption = from.Caption;
        to.Shape = from.Shape;
        to.Rotate = from.Rotate;
        to.Rolled = from.Rolled;
        to.H = from.H, to.S = from.S, to.B1 = from.B1, to.T1 = from.T1;
        to.b2 = from.b2, to.T2 = from.T2, to.ri = from.ri, to.ro = from.ro;
        to.Use = from.Use;
        to.ID = from.ID;
        Properties();
    });
}

void clsSection::Import(SteelSectionTable& source) {
    Reported([&] {
        const int32_t n = Count(), m = source.Count();
        rows_.resize(static_cast<std::size_t>(n + m) + 1);
        for (int32_t k = 1; k <= m; ++k) {
            source.SetCurrent(k);
            SetCurrent(n + k);
            Copy(source);
        }
        MaxID = source.MaxID;
    });
}

std::string clsSection::ShapeText() const {
    return Reported([&] { return ShapeName(Row().Shape); });
}

std::string clsSection::ShapeName(char shape) {
    for (const auto& [letter, name] : kShapeNames)
        if (shape == letter) return std::string(name);
    return std::string();
}
