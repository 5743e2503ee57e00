#include "files/ResultGeometry.h"

#include "model/clsFrame.h"

namespace quarnel::files {

std::array<Point, 2> MovedEnds(const clsFrame& frame, int32_t element) {
    const ElementRecord& e = frame.ElementTable.at(element);
    const JointRecord& a = frame.JointTable.at(e.End1);
    const JointRecord& b = frame.JointTable.at(e.End2);
    std::array<Point, 2> ends{Point{a.X, a.Y}, Point{b.X, b.Y}};
    if (e.Offset >= 1 && e.Offset <= Rows(frame.OffsetTable)) {
        const RigidZoneRecord& zone = frame.OffsetTable[e.Offset];
        ends[0].X += zone.DX1;
        ends[0].Y += zone.DY1;
        ends[1].X += zone.DX2;
        ends[1].Y += zone.DY2;
    }
    return ends;
}

} // namespace quarnel::files
