/*
 * Turns the members of one VNK into numbered tables of joints, elements, sections and rigid end
 * zones. Build walks the storeys upwards, and Joint and Section hand back the number of an entry
 * that is near enough or append a new one. JoinEnds then runs over the finished elements, moves
 * ends that nearly meet onto a common joint and stores the shift as a zone. The tables only grow,
 * so a number once given stays valid.
 */
#include "project/VLSFrameBuilder.h"

#include <algorithm>
#include <cmath>

namespace quarnel::project {
namespace {

constexpr std::uint8_t kBeam = 2, kColumn = 3;

bool AllZero(const VLSFrame::Zone& z) {
    return z.Dx1 == 0 && z.Dy1 == 0 && z.Dx2 == 0 && z.Dy2 == 0 && z.A1 == 0 && z.A2 == 0;
}

} // namespace

int VLSFrameBuilder::Joint(VLSFrame& frame, float x, float y) const {
    // The first joint that fits wins and keeps its own coordinates. With a tolerance of 0.2, a
    // point 0.05 away in both directions takes the old number, and one 0.15 away from every joint
    // becomes a new one.
    const float merge = t_ / 2;
    for (std::size_t k = 0; k < frame.Joints.size(); ++k)
        if (std::fabs(frame.Joints[k].X - x) < merge && std::fabs(frame.Joints[k].Y - y) < merge)
            return static_cast<int>(k) + 1;
    frame.Joints.push_back({x, y});
    return static_cast<int>(frame.Joints.size());
}

int VLSFrameBuilder::Section(VLSFrame& frame, float b, float h) {
    for (std::size_t k = 0; k < frame.Sections.size(); ++k)
        if (std::fabs(frame.Sections[k].B - b) < 0.01f && std::fabs(frame.Sections[k].H - h) < 0.01f)
            return static_cast<int>(k) + 1;
    frame.Sections.push_back({b, h});
    return static_cast<int>(frame.Sections.size());
}

int VLSFrameBuilder::Zone(VLSFrame& frame, const VLSFrame::Zone& zone) {
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    // The limit is a tenth of the stored value: a stored 10 accepts 9.5 but not 8.5, and a stored
    // 0 accepts only 0.
    auto close = [](float stored, float value) {
        return std::fabs(stored - value) <= std::fabs(stored) / 10;
    };
    for (std::size_t k = 0; k < frame.Zones.size(); ++k) {
        const VLSFrame::Zone& z = frame.Zones[k];
        if (near(z.Dx1, zone.Dx1) && near(z.Dy1, zone.Dy1) && near(z.Dx2, zone.Dx2) &&
            near(z.Dy2, zone.Dy2) && close(z.A1, zone.A1) && close(z.A2, zone.A2))
            return static_cast<int>(k) + 1;
    }
    frame.Zones.push_back(zone);
    return static_cast<int>(frame.Zones.size());
}

bool VLSFrameBuilder::TurnedAcross(float angle) const {
    // This is the cosine of the angle between column and plane, and the absolute value makes
    // opposite directions equal. For direction (1, 0) a quarter turn gives about 0, so Build swaps
    // B and H.
    return std::fabs(std::cos(angle) * c_ + std::sin(angle) * s_) < 0.707f;
}

VLSFrame VLSFrameBuilder::Build(float level, const std::vector<Storey>& storeys) const {
    VLSFrame frame;
    float lower = level;
    float upper = level + (storeys.empty() ? 0 : storeys.front().Height);
    for (std::size_t k = 0; k < storeys.size(); ++k) {
        const std::vector<VLSMember>& members = storeys[k].Members;
        if (!members.empty()) frame.LastStorey = static_cast<int>(k) + 1;
        // Verticals go in before the storey's beams, so JoinEnds, which pairs an element with
        // later ones, meets the wall as the first of the pair.
        for (const VLSMember& m : members) {
            if (m.Kind == kBeam) continue;
            const bool across = m.Kind == kColumn && TurnedAcross(m.Angle);
            VLSFrame::Element e;
            e.First = Joint(frame, m.X, lower);
            e.Second = Joint(frame, m.X, upper);
            e.Section = across ? Section(frame, m.H, m.B) : Section(frame, m.B, m.H);
            frame.Elements.push_back(e);
            if (k == 0 && std::find(frame.Supports.begin(), frame.Supports.end(), e.First) ==
                              frame.Supports.end())
                frame.Supports.push_back(e.First);
        }
        for (const VLSMember& m : members) {
            if (m.Kind != kBeam) continue;
            VLSFrame::Element e;
            e.First = Joint(frame, m.X - m.Length / 2, upper);
            e.Second = Joint(frame, m.X + m.Length / 2, upper);
            e.Section = Section(frame, m.B, m.H);
            frame.Elements.push_back(e);
        }
        // Only a storey with members lifts the lower level. With three storeys of 3 from level 0
        // and the second empty, the third storey's verticals run from 3 to 9.
        if (!members.empty()) lower = upper;
        if (k + 1 < storeys.size()) upper += storeys[k + 1].Height;
    }
    JoinEnds(frame);
    return frame;
}

void VLSFrameBuilder::JoinEnds(VLSFrame& frame) const {
    std::vector<VLSFrame::Zone> zones(frame.Elements.size());
    auto joint = [&frame](int j) -> const VLSFrame::Joint& {
        return frame.Joints[static_cast<std::size_t>(j) - 1];
    };
    auto depth = [&frame](const VLSFrame::Element& e) {
        return frame.Sections[static_cast<std::size_t>(e.Section) - 1].H;
    };
    for (std::size_t i = 0; i < frame.Elements.size(); ++i) {
        for (std::size_t j = i + 1; j < frame.Elements.size(); ++j) {
            VLSFrame::Element& a = frame.Elements[i];
            VLSFrame::Element& b = frame.Elements[j];
            // The start of j at the end of i, or the end of i at the start of j.
            if (a.Second != b.First && std::fabs(joint(a.Second).Y - joint(b.First).Y) < t_) {
                const float d = joint(b.First).X - joint(a.Second).X;
                // The gap is measured between the real ends, joint plus offset, because an earlier
                // pair may already have shifted one. For a wall at 0 of depth 2 and a beam
                // starting at 1, d and g are 1; with t 0.1 that is below 1.1, so the beam takes
                // the wall's joint with Dx1 = 1.
                const float g = std::fabs(d + zones[j].Dx1 - zones[i].Dx2);
                if (g < t_ + depth(a) / 2) {
                    b.First = a.Second;
                    zones[j].Dx1 = d;
                } else if (g < t_ + depth(b) / 2) {
                    a.Second = b.First;
                    zones[i].Dx2 = -d;
                }
            }
            // The end of j at the end of i.
            if (a.Second != b.Second && std::fabs(joint(a.Second).Y - joint(b.Second).Y) < t_) {
                const float d = joint(b.Second).X - joint(a.Second).X;
                const float g = std::fabs(d + zones[j].Dx2 - zones[i].Dx2);
                if (g < t_ + depth(a) / 2) {
                    b.Second = a.Second;
                    zones[j].Dx2 = d;
                }
            }
        }
    }
    for (std::size_t i = 0; i < frame.Elements.size(); ++i) {
        VLSFrame::Element& e = frame.Elements[i];
        VLSFrame::Zone& zone = zones[i];
        if (AllZero(zone)) continue;
        // Only level elements count a rigid length, a quarter of their own depth: 0.15 for a beam
        // 0.6 deep.
        if (std::fabs(joint(e.First).Y - joint(e.Second).Y) < t_) {
            if (zone.Dx1 != 0) zone.A1 = depth(e) / 4;
            if (zone.Dx2 != 0) zone.A2 = depth(e) / 4;
        }
        e.Zone = Zone(frame, zone);
    }
}

} // namespace quarnel::project
