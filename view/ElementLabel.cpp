#include "view/ElementLabel.h"

#include "model/clsFrame.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"

#include <charconv>

namespace quarnel::view {

namespace {

// The shortest text that reads back as the same single value.
std::string Plain(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string Fixed2(float value) {
    return Functions::FormatDot(value, "0.00");
}

// A name from a grade table, empty for a row outside it.
std::string GradeName(const std::vector<DesignMaterialRecord>& table, int32_t row) {
    return row >= 1 && row <= Rows(table) ? table[row].Name : std::string();
}

std::string LibraryCaption(clsFrame& frame, int32_t row) {
    SteelSectionTable& sections = frame.SSections();
    return row >= 1 && row <= sections.Count() ? sections.Row(row).Caption : std::string();
}

std::string Holes(const HoleRow& web, const HoleRow& flange) {
    return "w " + std::to_string(web.Count) + "d" + Plain(web.Diameter) + "-" + Plain(web.Spacing) +
           " f " + std::to_string(flange.Count) + "d" + Plain(flange.Diameter) + "-" +
           Plain(flange.Spacing);
}

// Factor kind (0 steel, 1..4 RC) of the visible combination, 4.2; empty when
// the element's table has no such combination.
std::string VisibleFactor(const clsFrame& frame, const ElementRecord& e, int kind) {
    const int32_t combo = frame.VisibleCombo;
    if (combo < 1 || combo > Rows(e.GAMA)) return std::string();
    return Functions::FormatFixed(e.GAMA[combo][kind], 4, 2);
}

std::optional<std::string> ModelLabel(clsFrame& frame, const ElementRecord& e) {
    switch (frame.ElementLabels) {
    case 1:
        return std::to_string(e.Id);
    case 2:
        return std::to_string(e.Type1);
    case 3:
        return std::to_string(e.Material);
    case 4:
        switch (e.SecType) {
        case 0:
            return std::to_string(e.Section) + "R";
        case 1:
            return LibraryCaption(frame, e.Section);
        default:
            return std::to_string(e.Section) + "G";
        }
    default:
        return std::nullopt;
    }
}

std::optional<std::string> ConcreteLabel(clsFrame& frame, int32_t i, const ElementRecord& e) {
    const uint8_t code = frame.ElementLabels;
    const bool known = code >= 1 && code <= 15;
    if (!known) return std::nullopt;
    if (e.SecType == 1) return std::string();
    switch (code) {
    case 1:
        return std::to_string(i);
    case 2:
        return GradeName(frame.ConcreteTypes, e.Concrete);
    case 3:
        return GradeName(frame.SteelTypes, e.Bars);
    case 4:
        return GradeName(frame.SteelTypes, e.Hoops);
    case 5:
        return Functions::FormatFixed(e.A1, 5, 3);
    case 6:
        return Functions::FormatFixed(e.a2, 5, 3);
    case 7:
        return e.Symmetry ? "S" : "A";
    case 8:
        return Functions::FormatFixed(e.c, 4, 2);
    case 9:
        return std::to_string(e.nw);
    case 10:
    case 11:
    case 12:
    case 13:
        return VisibleFactor(frame, e, code - 9);
    case 14:
        return e.Plate ? "P" : "B";
    default:
        return "L:" + Fixed2(e.L) + " Ly:" + Fixed2(e.LeffY) + " Lz:" + Fixed2(e.LeffZ);
    }
}

std::string BendingData(const ElementRecord& e) {
    std::string text = "Lb " + Fixed2(e.LeffB);
    if (e.LoadPos == 1) text += ";д.п";
    if (e.LoadPos == 2) text += ";г.п";
    static const char* const kinds[] = {"", ";к.чт", ";к.ср", ";разпр", ";ч.ог"};
    if (e.LoadType >= 1 && e.LoadType <= 4) text += kinds[e.LoadType];
    if (e.RibBeam > 0) text += ";р/" + Fixed2(e.RibBeam);
    return text;
}

std::optional<std::string> SteelLabel(clsFrame& frame, int32_t i, const ElementRecord& e) {
    const uint8_t code = frame.ElementLabels;
    if (code == 0) return std::nullopt;
    if (e.SecType == 0) return std::string();
    switch (code) {
    case 1:
        return std::to_string(i);
    case 2:
        return e.SecType == 1 ? LibraryCaption(frame, e.Section) : std::string();
    case 3:
        return platform::Trim(GradeName(frame.SteelTypes, e.Steel));
    case 4:
        return VisibleFactor(frame, e, 0);
    case 5:
        return "L " + Fixed2(e.L) + ";Ly " + Fixed2(e.LeffY) + ";Lz " + Fixed2(e.LeffZ) +
               (e.RibCol > 0 ? ";р" : "");
    case 6:
        return BendingData(e);
    case 7:
        return Holes(e.Holes[0], e.Holes[2]);
    case 8:
        return Holes(e.Holes[1], e.Holes[3]);
    default:
        return std::string();
    }
}

} // namespace

std::optional<std::string> ElementLabel(clsFrame& frame, int32_t i) {
    const ElementRecord& e = frame.ElementTable.at(i);
    switch (frame.Job()) {
    case 2:
        return ConcreteLabel(frame, i, e);
    case 3:
        return SteelLabel(frame, i, e);
    default:
        return ModelLabel(frame, e);
    }
}

} // namespace quarnel::view
