#include "drawing/DxfStructure.h"

#include <cstdint>

#include "model/clsFrame.h"

namespace quarnel::drawing {

namespace {

constexpr float kJointReach = 1e-6f; // model units

} // namespace

bool SameLayerName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool OnStructureLayer(const DxfEntity& entity) {
    return SameLayerName(entity.layer, "STRUCTURE");
}

void AddStructureLine(clsFrame& frame, const DxfEntity& line, float scale) {
    if (line.kind != DxfEntity::Kind::Line) return;
    const float x1 = static_cast<float>(line.x[0]) * scale, y1 = static_cast<float>(line.y[0]) * scale;
    const float x2 = static_cast<float>(line.x[1]) * scale, y2 = static_cast<float>(line.y[1]) * scale;
    const std::int32_t start = frame.AddJoint(0, x1, y1, kJointReach);
    const std::int32_t end = frame.AddJoint(0, x2, y2, kJointReach);
    std::int32_t element = 0;
    frame.AddElement(element, start, end, x1, y1, x2, y2, false);
}

} // namespace quarnel::drawing
