#include "project/VLSLoadDistribution.h"

#include "model/Functions.h"
#include "model/Global.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace quarnel::project {

// A VNK's plan angle as its cosine and sine, and its origin.
struct VLSLoadDistribution::Placement {
    double c = 1, s = 0, x0 = 0, y0 = 0;
};

// A record in the plane of a VNK: its index among the storey's records and
// its coordinate along the VNK.
struct VLSLoadDistribution::Candidate {
    std::size_t record = 0;
    double u = 0;
};

namespace {

constexpr double kPi = 3.14159265358979;
// How far the direction of a plate edge may be from the VNK's, per cosine.
constexpr double kAlong = 0.3;

// The end shear of the first edge leaving the joint in the direction (c, s).
std::optional<double> EdgeShearAlong(const PlateReaction& record, double c, double s) {
    for (const EdgeShear& edge : record.Edges)
        if (std::fabs(edge.Cx - c) < kAlong && std::fabs(edge.Cy - s) < kAlong) return edge.V;
    return std::nullopt;
}

// A joint of a VNK that takes a record in pass 2, with the record's u.
struct Taker {
    std::size_t vnk = 0;
    std::int32_t joint = 0; // index into the frame's joints
    double u = 0;
};

std::string Fixed(double value) {
    std::string text = Functions::FormatFixed(value, 10, 3);
    return text.substr(text.find_first_not_of(' '));
}

} // namespace

VLSLoadDistribution::VLSLoadDistribution(const ProjectData& data, float tolerance)
    : data_(data), tolerance_(tolerance) {}

std::vector<VLSLoadDistribution::Candidate>
VLSLoadDistribution::Candidates(const std::vector<PlateReaction>& records,
                                const Placement& vnk) const {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PlateReaction& r = records[i];
        const double u = (r.Y - vnk.y0) * vnk.s + (r.X - vnk.x0) * vnk.c;
        const double d = std::fabs((r.Y - vnk.y0) * vnk.c - (r.X - vnk.x0) * vnk.s);
        if (d < tolerance_ && r.Joint > 0) candidates.push_back({i, u});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.u < b.u; });
    return candidates;
}

void VLSLoadDistribution::LineLoads(std::int32_t storey, std::int32_t userCase,
                                    const Placement& vnk, const std::vector<Candidate>& candidates,
                                    std::vector<PlateReaction>& records,
                                    FrameGeometry& frame) const {
    double level = data_.Level;
    for (std::int32_t s = 1; s <= storey; ++s)
        level += data_.Storeys.at(s).Height;
    const double reach = data_.Storeys.at(storey).Height / 4.0;
    std::vector<float>& lineLoad = frame.LineLoad.at(userCase - 1);
    for (std::size_t k = 1; k < candidates.size(); ++k) {
        const Candidate& a = candidates[k - 1];
        const Candidate& b = candidates[k];
        const std::optional<double> va = EdgeShearAlong(records[a.record], vnk.c, vnk.s);
        const std::optional<double> vb = EdgeShearAlong(records[b.record], -vnk.c, -vnk.s);
        const double length = b.u - a.u;
        if (!va || !vb || length == 0) continue;
        const double q = std::fabs(*va - *vb) / length;
        double covered = 0;
        for (std::size_t e = 0; e < frame.Elements.size(); ++e) {
            const FrameGeometry::Element& element = frame.Elements[e];
            const FrameGeometry::Joint& first = frame.Joints.at(element.First - 1);
            const FrameGeometry::Joint& second = frame.Joints.at(element.Second - 1);
            if (std::fabs(first.X - second.X) <= std::fabs(first.Y - second.Y)) continue;
            if (std::fabs(first.Y - level) >= reach || std::fabs(second.Y - level) >= reach)
                continue;
            const double start = first.X + element.Offset1, end = second.X + element.Offset2;
            const auto between = [&](double x) {
                return x > a.u - tolerance_ && x < b.u + tolerance_;
            };
            if (!between(start) || !between(end)) continue;
            covered += std::fabs(end - start);
            lineLoad[e] = static_cast<float>(q);
        }
        // The edge puts V on the reaction at its first end and -V at its
        // second, which end is which not being recorded: taken as the order
        // that makes the edge's own load q L downwards, A's share is s VA and
        // B's -s VB, s the sign of VA - VB. So the reactions lose exactly the
        // line load (|VA| and |VB| where the shear changes sign along the
        // edge), and an edge of constant shear, which carries no load of its
        // own, leaves both reactions whole.
        const double ratio = covered / length;
        const double sign = *va > *vb ? 1 : *va < *vb ? -1 : 0;
        records[a.record].R3 -= static_cast<float>(sign * *va * ratio);
        records[b.record].R3 -= static_cast<float>(-sign * *vb * ratio);
    }
}

void VLSLoadDistribution::Storey(std::int32_t storey, std::int32_t userCase,
                                 std::vector<PlateReaction> records,
                                 std::vector<FrameGeometry>& frames) const {
    const std::size_t count =
        std::min(frames.size(), static_cast<std::size_t>(std::max(data_.NVLS, 0)));
    std::vector<Placement> placements(count);
    std::vector<std::vector<Candidate>> candidates(count);
    for (std::size_t v = 0; v < count; ++v) {
        const VlsRecord& vls = data_.VLS.at(v + 1);
        const double angle = vls.Angle * kPi / 180;
        placements[v] = {std::cos(angle), std::sin(angle), vls.X, vls.Y};
        candidates[v] = Candidates(records, placements[v]);
    }
    for (std::size_t v = 0; v < count; ++v)
        LineLoads(storey, userCase, placements[v], candidates[v], records, frames[v]);

    std::vector<std::vector<Taker>> takers(records.size());
    for (std::size_t v = 0; v < count; ++v) {
        const FrameGeometry& frame = frames[v];
        for (const Candidate& candidate : candidates[v]) {
            for (std::size_t j = 0; j < frame.Joints.size(); ++j) {
                const FrameGeometry::Joint& joint = frame.Joints[j];
                if (joint.Storey != storey ||
                    std::fabs(candidate.u - joint.X) >= joint.ColumnWidth / 2 + tolerance_)
                    continue;
                takers[candidate.record].push_back({v, static_cast<std::int32_t>(j), candidate.u});
                break;
            }
        }
    }
    const std::int32_t plate = data_.Storeys.at(storey).Plate;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PlateReaction& r = records[i];
        if (r.Joint <= 0) continue;
        if (takers[i].empty()) {
            if (r.R3 != 0 || r.R1 != 0 || r.R2 != 0)
                Global::Message("Внимание! Реакцията във възел " + std::to_string(r.Joint) +
                                " на плоча " + std::to_string(plate) + ", състояние " +
                                std::to_string(userCase) + ", етаж " + std::to_string(storey) +
                                ", не е поета от ВНК: R3 = " + Fixed(r.R3));
            continue;
        }
        const double share = r.R3 / static_cast<double>(takers[i].size());
        for (const Taker& taker : takers[i]) {
            FrameGeometry& frame = frames[taker.vnk];
            const Placement& vnk = placements[taker.vnk];
            const double x = frame.Joints[taker.joint].X;
            frame.JointForce.at(userCase - 1).at(taker.joint) += static_cast<float>(share);
            frame.JointMoment.at(userCase - 1).at(taker.joint) +=
                static_cast<float>((taker.u - x) * share + vnk.c * r.R2 - vnk.s * r.R1);
        }
    }
}

void VLSLoadDistribution::Distribute(const std::vector<PlateCaseReactions>& plates,
                                     std::vector<FrameGeometry>& frames) const {
    const std::int32_t cases = std::max(data_.CaseCount() - 3, 0);
    for (std::int32_t k = 1; k <= cases; ++k) {
        for (std::int32_t s = 1; s <= data_.NStoreys; ++s) {
            const std::int32_t plate = data_.Storeys.at(s).Plate;
            if (plate <= 0 || static_cast<std::size_t>(plate) >= plates.size()) continue;
            const PlateCaseReactions& reactions = plates[plate];
            if (static_cast<std::size_t>(k) > reactions.size()) continue;
            Storey(s, k, reactions[k - 1], frames);
        }
    }
}

} // namespace quarnel::project
