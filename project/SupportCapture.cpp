/*
 * Works in three steps: every foundation joint is projected once onto the line of the VNK, each
 * support then picks the joints within its reach, and each of its load cases is written as line
 * loads or as one joint load. The projection does not depend on the support, so all supports share
 * it. Loads are appended to the cases and nothing is cleared, so calls for several VNK add up in
 * the same cases.
 */
#include "project/SupportCapture.h"

#include "model/Functions.h"
#include "model/Global.h"

#include <cmath>
#include <optional>

namespace quarnel::project {
namespace {

using Functions::FL;
using Functions::FormatFixed;

// Joints at the edge of the reach are taken: a coordinate typed as the edge
// must not fall out by the rounding of its arithmetic.
constexpr double kEdge = 1e-6;

std::string Values(std::initializer_list<double> values) {
    std::string line;
    for (double v : values)
        line += FormatFixed(v, 10, 3);
    return line;
}

// Each load takes exactly three entries of the group: its values, the number of its element or
// joint, and a zero.
void AddLoad(std::vector<std::string>& group, const std::string& values, std::int32_t number) {
    group.push_back(values);
    group.push_back(FL(number, 5));
    group.push_back(FL(0, 5));
}

} // namespace

void CaptureSupports(const FoundationDocument& foundation, const VlsRecord& vnk,
                     std::int32_t number, double tolerance,
                     const std::vector<VLSSupportFile::Support>& supports,
                     std::vector<FoundationCaseLoads>& cases) {
    const double angle = vnk.Angle * 3.14159265358979 / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    const std::size_t joints = foundation.Joints.size();
    // u of every near joint; nothing for the others.
    std::vector<std::optional<double>> along(joints);
    for (std::size_t j = 0; j < joints; ++j) {
        const double dx = foundation.Joints[j].X - vnk.X, dy = foundation.Joints[j].Y - vnk.Y;
        // The left side is the distance from the line of the VNK and the stored value is the
        // position along it. At 90 degrees c is 0 and s is 1, so the distance is |dx| and the
        // position is dy.
        if (std::fabs(dy * c - dx * s) <= tolerance + kEdge) along[j] = dx * c + dy * s;
    }
    for (const VLSSupportFile::Support& support : supports) {
        const double reach = support.Width / 2 + tolerance + kEdge;
        std::vector<std::optional<double>> delta(joints);
        std::optional<double> low, high;
        std::int32_t jc = 0;
        for (std::size_t j = 0; j < joints; ++j) {
            if (!along[j] || std::fabs(*along[j] - support.X) > reach) continue;
            const double d = *along[j] - support.X;
            delta[j] = d;
            // Both tests are made before either bound changes, so the first joint sets low and
            // high together. A joint equal to a bound changes nothing, so where all joints share
            // one position jc stays the first of them.
            const bool lower = !low || d < *low, higher = !high || d > *high;
            if (lower) low = d;
            if (higher) high = d;
            if (lower || higher) jc = static_cast<std::int32_t>(j + 1);
        }
        if (!low) {
            Global::Message("Внимание! Не са намерени възли от фундамента в обсега на възел " +
                            std::to_string(support.Joint) + " от ВНК " + std::to_string(number));
            continue;
        }
        // Stops at the shorter of the two lists, so a support with more loads than there are cases
        // does not write past the end.
        for (std::size_t d = 0; d < support.Loads.size() && d < cases.size(); ++d) {
            const double n = support.Loads[d].N, m = support.Loads[d].M;
            if (n == 0 && m == 0) continue;
            if (*low < *high) {
                const double middle = (*low + *high) / 2, length = *high - *low;
                // For joints at -1 and 1 with N = 10 and M = 2 the length is 2, k = 12 * 2 / 8 = 3
                // and q0 = 5. The load runs from 2 to 8: its mean 5 over length 2 gives back N =
                // 10, and 3 * 8 / 12 gives back M = 2.
                const double k = 12 * (m - n * middle) / (length * length * length);
                const double q0 = n / length - k * middle;
                for (std::size_t e = 0; e < foundation.Elements.size(); ++e) {
                    // Elements number their joints from 1, hence the - 1. An element with only one
                    // captured end gets no load.
                    const auto& first = delta[foundation.Elements[e].First - 1];
                    const auto& second = delta[foundation.Elements[e].Second - 1];
                    if (!first || !second) continue;
                    AddLoad(cases[d].Line, Values({q0 + k * *first, q0 + k * *second, 0, 0}),
                            static_cast<std::int32_t>(e + 1));
                }
            } else {
                // Moves the moment to the joint: M = 5, N = 10 and a joint at 0.2 leave 3. With
                // the VNK at angle 0 the joint gets the moments 0 and 3 and the force 10.
                const double moment = m - n * *low;
                AddLoad(cases[d].Joint, Values({-moment * s, moment * c, n}), jc);
            }
        }
    }
}

} // namespace quarnel::project
