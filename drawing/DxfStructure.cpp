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

StructureLines::StructureLines(clsFrame& frame, float scale) : frame_(frame), scale_(scale) {}

void StructureLines::Add(const DxfEntity& line) {
    if (line.kind != DxfEntity::Kind::Line) return;
    const float x1 = static_cast<float>(line.x[0]) * scale_, y1 = static_cast<float>(line.y[0]) * scale_;
    const float x2 = static_cast<float>(line.x[1]) * scale_, y2 = static_cast<float>(line.y[1]) * scale_;
    const std::int32_t start = Joint(x1, y1);
    const std::int32_t end = Joint(x2, y2);
    std::int32_t element = 0;
    frame_.AddElement(element, start, end, x1, y1, x2, y2, false);
}

std::int32_t StructureLines::Joint(float x, float y) {
    if (!joints_) joints_.emplace(frame_, kJointReach);
    if (const std::int32_t found = joints_->Find(x, y)) return found;
    frame_.SetJoint(0, x, y);
    const std::int32_t made = frame_.JointCount();
    joints_->Add(made, x, y);
    return made;
}

} // namespace quarnel::drawing
