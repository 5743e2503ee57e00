#include "files/DeformedShape.h"

#include <algorithm>
#include <cmath>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

namespace quarnel::files {

namespace {

constexpr double kPi = 3.14159265358979;

// The largest deflection between the ends of an element of length L from its
// end rotations alone: w(x) = d x^3 + e x^2 + f1 x, w(0) = w(L) = 0.
double LargestDeflection(double f1, double f2, double length) {
    const double d = (f1 + f2) / (length * length), e = -(2 * f1 + f2) / length;
    auto w = [&](double x) { return std::fabs(((d * x) + e) * x * x + f1 * x); };
    double largest = 0;
    if (std::fabs(d) >= 1e-7) {
        const double root = e * e - 3 * d * f1;
        if (root < 0) return 0;
        for (double sign : {-1.0, 1.0}) {
            const double x = -e / (3 * d) + sign * std::sqrt(root) / (3 * d);
            if (x > 0) largest = std::max(largest, w(x));
        }
    } else if (e != 0) {
        const double x = -f1 / (2 * e);
        if (x > 0) largest = w(x);
    }
    return largest;
}

// An angle brought into -pi..pi.
double Wrapped(double angle) {
    if (std::fabs(angle) > 3.1415927) angle += angle < 0 ? 2 * kPi : -2 * kPi;
    return angle;
}

} // namespace

void DeformedShape(clsFrame& frame) {
    Guard([&] {
        if (frame.StructureType() == 2) {
            for (ElementRecord& e : frame.ElementTable) {
                e.DeformedPoints.assign(1, DrawPoint{});
                e.DeformedScreen.assign(1, ScreenPoint{});
            }
            return;
        }
        const int32_t row = frame.VisiblePostCase;
        if (frame.StructureType() == 3 && frame.PostCases.at(row).Combination > 0) {
            Global::Message("Не се поддържа деформирана схема от комбинации за ВНК.");
            frame.DisplayMode = 0;
            return;
        }
        auto slot = [&](int32_t joint) -> const std::array<float, 3>& {
            return frame.JointTable.at(joint).Displacements.at(row);
        };
        double largest = 0;
        for (int32_t j = 1; j <= Rows(frame.JointTable); ++j)
            largest = std::max(largest, std::hypot(double(slot(j)[0]), double(slot(j)[1])));
        for (int32_t i = 1; i <= Rows(frame.ElementTable); ++i) {
            const ElementRecord& e = frame.ElementTable[i];
            if (e.Length > 0)
                largest = std::max(largest,
                                   LargestDeflection(slot(e.End1)[2], slot(e.End2)[2], e.Length));
        }
        const double scale = largest > 0 ? frame.MaxOrdinate / largest : 1;
        for (int32_t j = 1; j <= Rows(frame.JointTable); ++j) {
            JointRecord& p = frame.JointTable[j];
            p.DefX = static_cast<float>(p.X + scale * slot(j)[0]);
            p.DefY = static_cast<float>(p.Y - scale * slot(j)[1]);
            p.DefRotation = static_cast<float>(scale * slot(j)[2]);
        }
        for (int32_t i = 1; i <= Rows(frame.ElementTable); ++i) {
            ElementRecord& e = frame.ElementTable[i];
            const JointRecord& a = frame.JointTable[e.End1];
            const JointRecord& b = frame.JointTable[e.End2];
            double x1 = a.DefX, y1 = a.DefY, x2 = b.DefX, y2 = b.DefY;
            const double r1 = a.DefRotation, r2 = b.DefRotation;
            if (e.Offset >= 1 && e.Offset <= Rows(frame.OffsetTable)) {
                const RigidZoneRecord& z = frame.OffsetTable[e.Offset];
                x1 += std::cos(r1) * z.DX1 + std::sin(r1) * z.DY1;
                y1 += std::cos(r1) * z.DY1 - std::sin(r1) * z.DX1;
                x2 += std::cos(r2) * z.DX2 + std::sin(r2) * z.DY2;
                y2 += std::cos(r2) * z.DY2 - std::sin(r2) * z.DX2;
            }
            const double turn = Functions::Angle(x1, y1, x2, y2) - e.AxisAngle * kPi / 180;
            const double t1 = Wrapped(-r1 - turn), t2 = Wrapped(-r2 - turn);
            const double chord = std::hypot(x2 - x1, y2 - y1);
            const double cx = chord > 0 ? (x2 - x1) / chord : 0,
                         cy = chord > 0 ? (y2 - y1) / chord : 0;
            double a3 = 0, a2 = 0, a1 = 0;
            if (e.Type1 == 3 && chord > 0) {
                a3 = (t1 + t2) / (chord * chord);
                a2 = -(2 * t1 + t2) / chord;
                a1 = t1;
            } else if (e.Type1 == 2 && chord > 0) {
                a2 = -t1 / chord;
                a1 = t1;
            }
            e.DeformedPoints.assign(15, DrawPoint{});
            e.DeformedPoints[1] = {a.DefX, a.DefY, 0, 0};
            for (int k = 2; k <= 13; ++k) {
                const double t = (k - 2) * chord / 11;
                const double u = ((a3 * t + a2) * t + a1) * t;
                e.DeformedPoints[k] = {static_cast<float>(x1 + t * cx - u * cy),
                                       static_cast<float>(y1 + t * cy + u * cx), 0, 0};
            }
            e.DeformedPoints[14] = {b.DefX, b.DefY, 0, 0};
            frame.UpdateDeformedScreen(e);
        }
    });
}

} // namespace quarnel::files
