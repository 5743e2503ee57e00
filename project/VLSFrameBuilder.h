#pragma once

// The plane frame of one VNK built from its members on the storeys' plates,
// already turned into the VNK's plane (a member's X its position along the
// plane, Y its distance from it): every wall and column a vertical element
// per storey, every beam a horizontal element at the storey's top, joints
// closer than half the tolerance merged, and beam ends that fall within a
// wall's or column's half depth (plus the tolerance) of its axis joined to
// it through a horizontal rigid end zone. Lengths in the project's length
// unit, levels upwards from the foundation level.

#include "project/VLSOutlines.h"

#include <vector>

namespace quarnel::project {

// The working tables of one frame; joint, element, section and zone k
// (from 1) are entry k - 1, and 0 names none.
struct VLSFrame {
    struct Joint {
        float X = 0, Y = 0;
    };
    struct Element {
        int First = 0, Second = 0, Section = 0, Zone = 0;
    };
    struct Section {
        float B = 0, H = 0; // H lies in the frame's plane
    };
    struct Zone {
        // The offsets (x, y) of each end from its joint, and the lengths a1,
        // a2 of the rigid parts that the design counts at each end.
        float Dx1 = 0, Dy1 = 0, Dx2 = 0, Dy2 = 0, A1 = 0, A2 = 0;
    };
    std::vector<Joint> Joints;
    std::vector<Element> Elements;
    std::vector<Section> Sections;
    std::vector<Zone> Zones;
    // The joints at the foundation, each once.
    std::vector<int> Supports;
    // The highest storey on whose plate the VNK has members; 0 when none.
    int LastStorey = 0;
};

class VLSFrameBuilder {
public:
    // `tolerance` t of the generator; (cosine, sine) the VNK's direction.
    VLSFrameBuilder(float tolerance, float cosine, float sine)
        : t_(tolerance), c_(cosine), s_(sine) {}

    // One storey from the bottom: its height and the VNK's members on its
    // plate (none when the storey has no plate).
    struct Storey {
        float Height = 0;
        std::vector<VLSMember> Members;
    };
    // The frame of the storeys from the foundation `level` up. A storey
    // where the VNK has no members adds nothing, and the members of the
    // next storey start from the last level the VNK reached.
    VLSFrame Build(float level, const std::vector<Storey>& storeys) const;

private:
    int Joint(VLSFrame& frame, float x, float y) const;
    static int Section(VLSFrame& frame, float b, float h);
    static int Zone(VLSFrame& frame, const VLSFrame::Zone& zone);
    void JoinEnds(VLSFrame& frame) const;
    // A column turned more than 45 degrees from the VNK's plane.
    bool TurnedAcross(float angle) const;

    float t_, c_, s_;
};

} // namespace quarnel::project
