#pragma once

// One VNK frame as the load transfers read it from its document: the joints
// with their storeys and column widths, the elements with their rigid ends,
// the frame's own load-case count, and the loads gathered for it per user
// case before they are written into the document. Lengths in the units of
// the project; joint and element k (from 1) are entry k - 1.

#include <cstdint>
#include <vector>

namespace quarnel::project {

struct FrameGeometry {
    struct Joint {
        float X = 0, Y = 0;
        // The width of the column meeting the joint, 0 when none does.
        float ColumnWidth = 0;
        // The storey the joint is tied to, 0 when none.
        std::int32_t Storey = 0;
    };
    struct Element {
        std::int32_t First = 0, Second = 0;
        // The rigid offsets at the first and the second end, 0 without a zone.
        float Offset1 = 0, Offset2 = 0;
    };
    std::vector<Joint> Joints;
    std::vector<Element> Elements;
    // The frame's own load cases: columns 31 to 35 of its counts line.
    std::int32_t LoadCases = 0;
    // Per user case (entry k - 1 for case k), per joint or element: the
    // joint force and moment, the line load of the element, in the signs
    // the frame document's loads take.
    std::vector<std::vector<float>> JointForce, JointMoment, LineLoad;

    // The three accumulators sized `cases` by the joints or elements, zero.
    void ClearLoads(int cases) {
        JointForce.assign(cases, std::vector<float>(Joints.size()));
        JointMoment.assign(cases, std::vector<float>(Joints.size()));
        LineLoad.assign(cases, std::vector<float>(Elements.size()));
    }
};

} // namespace quarnel::project
