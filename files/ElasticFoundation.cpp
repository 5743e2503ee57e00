#include "files/ElasticFoundation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/clsFrame.h"

namespace quarnel::files {

namespace {

constexpr double kPi = 3.14159265358979;

// Deflection and rotation at one end of the flexible part.
struct EndState {
    double Deflection = 0, Rotation = 0;
};

// The deflection and rotation at the two ends of the flexible part. In a
// plane frame a rigid arm (dx, dy) turns with its joint (clockwise PHI): its
// end moves by PHI (dy, -dx) in model axes (y upwards), which adds PHI dy to
// U and PHI dx to the downward V. In a grillage W is carried to the end of
// the arm by the two rotations, and the rotation is the one about the
// element's normal axis.
std::array<EndState, 2> EndStates(const clsFrame& frame, const ElementRecord& e, int32_t row,
                                  double c, double s) {
    const RigidZoneRecord& zone =
        frame.OffsetTable.at(e.Offset >= 1 && e.Offset <= Rows(frame.OffsetTable) ? e.Offset : 0);
    const std::array<int32_t, 2> joints{e.End1, e.End2};
    const std::array<std::array<double, 2>, 2> arms{{{zone.DX1, zone.DY1}, {zone.DX2, zone.DY2}}};
    const bool grillage = frame.StructureType() == 2;
    std::array<EndState, 2> ends;
    for (int k = 0; k < 2; ++k) {
        const auto& d = frame.JointTable.at(joints[k]).Displacements.at(row);
        const double dx = arms[k][0], dy = arms[k][1];
        if (grillage) {
            ends[k] = {d[2] + d[0] * dx + d[1] * dy, -s * d[0] + c * d[1]};
        } else {
            const double u = d[0] + d[2] * dy, v = d[1] + d[2] * dx;
            ends[k] = {c * v + s * u, d[2]};
        }
    }
    return ends;
}

} // namespace

float FoundationWidth(clsFrame& frame, int32_t element) {
    const ElementRecord& e = frame.ElementTable.at(element);
    switch (e.SecType) {
    case 0: {
        const RcSectionRecord& r = frame.TSectionTable.at(e.Section);
        const float flange = e.Winkler > 0 ? r.Bf1 : r.Bf2;
        return flange != 0 ? flange : r.B;
    }
    case 1: {
        SteelSectionTable& library = frame.SSections();
        if (e.Section < 1 || e.Section > library.Count()) return 0;
        const SectionRecord& section = library.Row(e.Section);
        const bool flanged = section.Shape != 0 && std::strchr("LITCBR", section.Shape) != nullptr;
        const double width = !flanged         ? section.B1
                             : section.Rotate ? section.H
                                              : std::max(section.B1, section.b2);
        return static_cast<float>(width / 1000);
    }
    default:
        return frame.SectionTable.at(e.Section).B;
    }
}

std::array<std::array<float, 2>, 10> FoundationReaction(clsFrame& frame, int32_t element,
                                                        int32_t row) {
    const ElementRecord& e = frame.ElementTable.at(element);
    const double r = -static_cast<double>(FoundationWidth(frame, element)) * e.Winkler;
    const double a = e.AxisAngle * kPi / 180, c = std::cos(a), s = std::sin(a);
    const auto ends = EndStates(frame, e, row, c, s);
    const double length = e.Length;
    const double d1 = ends[0].Deflection, t1 = ends[0].Rotation;
    const double d2 = ends[1].Deflection, t2 = ends[1].Rotation;
    const double c2 = 3 * (d2 - d1) / (length * length) - (2 * t1 + t2) / length;
    const double c3 = 2 * (d1 - d2) / (length * length * length) + (t1 + t2) / (length * length);
    std::array<std::array<float, 2>, 10> stations{};
    for (int i = 0; i <= 9; ++i) {
        const double x = i * length / 9;
        const double y = d1 + t1 * x + c2 * x * x + c3 * x * x * x;
        stations[i] = {static_cast<float>(x), static_cast<float>(r * y)};
    }
    return stations;
}

} // namespace quarnel::files
