/*
 * Turns the links of the project's groups into joint lists in the VNK frame documents.
 * GenerateLinks settles the tolerance and wraps Run, which works in passes: frames and extents,
 * storey levels, meeting points, storey joints, numbers of unknowns, and only then the writing of
 * files. The passes share vectors indexed by VNK number, with entry 0 unused. Their order matters:
 * MeetingPoint needs the extents, Position turns its point into a place along each frame, and
 * NearestJoints is asked for joints there once FindStoreyJoints has run.
 */
#include "project/LinksGenerator.h"

#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "project/ProjectDocumentNames.h"
#include "project/VLSLinksRewrite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace quarnel::project {
namespace {

constexpr double kPi = 3.14159265358979;

double Radians(float degrees) {
    return degrees * kPi / 180;
}

int Sign(double value) {
    return (value > 0) - (value < 0);
}

// Within 5 degrees of the y axis, either way.
bool Upright(float degrees) {
    // The remainder brings any angle into -180 to 180 first: 270 becomes -90 and 450 becomes 90,
    // both upright. The limit itself is outside, so 85 is not upright and 86 is.
    return std::abs(std::abs(std::remainder(static_cast<double>(degrees), 360.0)) - 90) < 5;
}

std::string VLSDocument(const ProjectData& data, int vnk) {
    return ProjectDocumentName(data.FileName, ProjectDocument::Vls, vnk);
}

bool Exists(const std::string& path) {
    // With the error code a failed query gives false instead of throwing. A directory of that name
    // does not count either.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Reads the document of VNK h into the frame; false when there is none.
bool ReadFrame(const ProjectData& data, int h, VLSLinksRewrite& frame) {
    const std::string document = VLSDocument(data, h);
    if (!Exists(document)) return false;
    frame.Parse(files::ReadWhole(document));
    return true;
}

// One link of a group as the generator finds it.
struct LinkEntry {
    // Both are numbers counted from 1 into the project's Groups and their Links, so the current
    // record is looked up again in each pass.
    int Group = 0, Link = 0;
    LinksGenerator::Point Point;
};

// The position of a plan point along VNK v's axis.
float Position(const VlsRecord& v, const LinksGenerator::Point& p) {
    const double a = Radians(v.Angle), c = std::cos(a), s = std::sin(a);
    // Divides by the larger of the two components, so the divisor never comes near 0. With the VNK
    // at (2, 1) and angle 90, the point (2, 5) gives (5 - 1) / 1 = 4; the x form would divide by
    // almost nothing.
    return static_cast<float>(std::abs(c) >= std::abs(s) ? (p.X - v.X) / c : (p.Y - v.Y) / s);
}

} // namespace

LinksGenerator::LinksGenerator(ProjectData& data, const VLSOutlines& outlines,
                               platform::Prompter& prompter, Hooks hooks)
    : data_(data), outlines_(outlines), prompter_(prompter), hooks_(std::move(hooks)) {}

bool LinksGenerator::GenerateLinks(float tolerance) {
    bool asked = true;
    // A cancelled question leaves asked false and ends quietly as not failed. With asked true, a
    // false from Guard, such as Run turning back at a bad link number, leads to the closing
    // message and true. The sign is dropped, so -0.1 works as 0.1.
    const bool done = Guard([&] {
        if (tolerance == 0) asked = AskTolerance(tolerance);
        return asked && Run(std::abs(tolerance));
    });
    if (done || !asked) return false;
    Global::Message("Неуспешно генериране на връзки.");
    return true;
}

bool LinksGenerator::AskTolerance(float& tolerance) const {
    const std::optional<std::string> answer =
        prompter_.Input("Въведете максималното разстояние от възел на ВНК до етаж:",
                        "Quarnel. Генератор на връзки.", "0.1");
    if (!answer || answer->empty()) return false;
    tolerance = std::abs(static_cast<float>(Functions::NumVal(*answer)));
    // An answer that reads 0 becomes 0.001, so that joints slightly off the level can still count.
    if (tolerance == 0) tolerance = 0.001f;
    return true;
}

void LinksGenerator::CheckVLSGeometry(int h, float& min, float& max) const {
    min = max = 0;
    VLSLinksRewrite frame;
    if (ReadFrame(data_, h, frame)) frame.Extent(h, min, max);
}

LinksGenerator::Point LinksGenerator::MeetingPoint(int a, int b, const std::vector<float>& min,
                                                   const std::vector<float>& max) const {
    const VlsRecord& A = data_.VLS.at(static_cast<std::size_t>(a));
    const VlsRecord& B = data_.VLS.at(static_cast<std::size_t>(b));
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    const double a1 = Radians(A.Angle), a2 = Radians(B.Angle);
    const double X1 = A.X, Y1 = A.Y, X2 = B.X, Y2 = B.Y;
    const bool uprightA = Upright(A.Angle), uprightB = Upright(B.Angle);
    if (!uprightA && !uprightB) {
        const double t1 = std::tan(a1), t2 = std::tan(a2);
        // Equal slopes would make the divisor below 0. Example: A at x 0 with extent 0 to 6 and B
        // at x 10 with extent 0 to 4, both at angle 0. A's axis points towards B, so its max 6
        // counts; B's points away, so its min 0 counts, and the point lies at (6 + 10) / 2 = 8.
        if (std::abs(t1 - t2) < 0.000001) {
            // Parallel: midway between the ends that face each other.
            const double eA = Sign(std::cos(a1)) == Sign(X2 - X1) ? max[ua] : min[ua];
            const double eB = Sign(std::cos(a2)) == Sign(X1 - X2) ? max[ub] : min[ub];
            return {(X1 + std::cos(a1) * eA + X2 + std::cos(a2) * eB) / 2,
                    (Y1 + std::sin(a1) * eA + Y2 + std::sin(a2) * eB) / 2};
        }
        const double px = ((Y2 - t2 * X2) - (Y1 - t1 * X1)) / (t1 - t2);
        return {px, t1 * (px - X1) + Y1};
    }
    // An upright axis is taken as exactly vertical, so its own X is the x of the meeting point and
    // its huge tangent is never used. Only the other axis is evaluated there.
    if (!uprightA) return {X2, std::tan(a1) * (X2 - X1) + Y1};
    if (!uprightB) return {X1, std::tan(a2) * (X1 - X2) + Y2};
    // Both upright: midway between the facing ends in y, whichever way
    // each frame's axis points.
    const auto ends = [&](double y, double angle, std::size_t v) {
        // Only the direction of the axis counts, not its small tilt. A from y 0 upwards with
        // extent 0 to 6 spans 0 to 6; B at y 10 and angle 270 with extent 0 to 3 spans 7 to 10.
        // The facing ends are 6 and 7, so y is 6.5.
        const double s = Sign(std::sin(angle));
        return std::pair{std::min(y + s * min[v], y + s * max[v]),
                         std::max(y + s * min[v], y + s * max[v])};
    };
    const auto [lowA, highA] = ends(Y1, a1, ua);
    const auto [lowB, highB] = ends(Y2, a2, ub);
    return {(X1 + X2) / 2, Y2 > Y1 ? (highA + lowB) / 2 : (lowA + highB) / 2};
}

bool LinksGenerator::Run(float tolerance) {
    // Comes before any reading. A refusal here is reported by GenerateLinks as a failure, unlike a
    // cancelled tolerance.
    if (hooks_.ReleaseDocuments && !hooks_.ReleaseDocuments()) return false;
    Global::Message("Генериране на данни за връзки...");
    Global::KeepAlive();
    const int nvls = data_.NVLS;
    const auto count = static_cast<std::size_t>(std::max(nvls, 0)) + 1;

    // The frames and their extents.
    std::vector<VLSLinksRewrite> frames(count);
    std::vector<float> min(count), max(count);
    std::vector<bool> present(count);
    for (int h = 1; h <= nvls; ++h) {
        const auto i = static_cast<std::size_t>(h);
        present[i] = ReadFrame(data_, h, frames[i]);
        if (present[i]) frames[i].Extent(h, min[i], max[i]);
    }

    // The storey levels.
    VLSLinksRewrite::Storeys storeys;
    storeys.Tolerance = tolerance;
    storeys.Levels.assign(static_cast<std::size_t>(std::max(data_.NStoreys, 0)) + 1, data_.Level);
    storeys.Plates.assign(storeys.Levels.size(), 0);
    // Levels add up from the project's base level in entry 0: base 0 with heights 3 and 3.2 gives
    // 3 and 6.2. The loop must run upwards, as each level builds on the one before.
    for (std::size_t k = 1; k < storeys.Levels.size(); ++k) {
        storeys.Levels[k] = storeys.Levels[k - 1] + data_.Storeys.at(k).Height;
        storeys.Plates[k] = data_.Storeys.at(k).Plate;
    }

    // The meeting points, in each VNK's list.
    std::vector<std::vector<LinkEntry>> entries(count);
    for (int g = 1; g <= data_.NGroups; ++g) {
        const GroupRecord& group = data_.Groups.at(static_cast<std::size_t>(g));
        for (int l = 1; l <= group.LinkCount; ++l) {
            const LinkRecord& link = group.Links.at(static_cast<std::size_t>(l));
            const int a = link.VLS1, b = link.VLS2;
            if (a >= 1 && a <= nvls && b >= 1 && b <= nvls) {
                // The same point goes into the lists of both frames, so each can later turn it
                // into a position along its own axis.
                const LinkEntry entry{g, l, MeetingPoint(a, b, min, max)};
                entries[static_cast<std::size_t>(a)].push_back(entry);
                entries[static_cast<std::size_t>(b)].push_back(entry);
            } else if (!(g == 1 && l == 1 && a <= 0 && b <= 0)) {
                // Not the empty row of a new links table.
                Global::Message("Невалиден номер на ВНК във група " + std::to_string(g) +
                                ", връзка " + std::to_string(l));
                return false;
            }
        }
    }

    // The storey joints of every frame, before any document is written.
    for (int h = 1; h <= nvls; ++h) {
        const auto i = static_cast<std::size_t>(h);
        // A missing document was passed over while reading, with extent 0, 0. Here it raises,
        // after the link numbers are checked but before NX changes or a file is written.
        if (!present[i])
            RaiseError(ErrorNumber::FileNotFound, "File not found: " + VLSDocument(data_, h));
        VLSLinksRewrite::PlateMembers members;
        if (outlines_.Stored(h))
            members = [this, h](std::int32_t plate) { return outlines_.HasMembers(h, plate); };
        switch (frames[i].FindStoreyJoints(data_.VLS.at(i).LastStorey, storeys, members)) {
        case VLSLinksRewrite::Fault::JointNumber:
            Global::Message("Невалидна геометрия на ВНК " + std::to_string(h) + " .");
            return false;
        case VLSLinksRewrite::Fault::LastStorey:
            Global::Message("Номер последен етаж на ВНК " + std::to_string(h) +
                            " по голям от брой етажи.");
            return false;
        case VLSLinksRewrite::Fault::None:
            break;
        }
    }

    // The X of every link: as many as both of its frames can tie.
    for (std::size_t h = 1; h < count; ++h)
        for (const LinkEntry& entry : entries[h]) {
            LinkRecord& link = data_.Groups.at(static_cast<std::size_t>(entry.Group))
                                   .Links.at(static_cast<std::size_t>(entry.Link));
            const auto found = static_cast<std::int32_t>(
                frames[h].NearestJoints(Position(data_.VLS.at(h), entry.Point), link.NX).size());
            if (found != link.NX) {
                link.NX = found;
                data_.Saved = false;
            }
        }

    // Every document rewritten.
    for (int h = 1; h <= nvls; ++h) {
        const auto i = static_cast<std::size_t>(h);
        Global::Message("ВНК " + std::to_string(h) + "...");
        std::vector<VLSLinksRewrite::GroupLink> links;
        for (const LinkEntry& entry : entries[i]) {
            const LinkRecord& link = data_.Groups.at(static_cast<std::size_t>(entry.Group))
                                         .Links.at(static_cast<std::size_t>(entry.Link));
            const float position = Position(data_.VLS.at(i), entry.Point);
            links.push_back({entry.Link, position, frames[i].NearestJoints(position, link.NX)});
        }
        // The new text is complete before the disk is touched, so an error in Compose leaves this
        // document and its backup alone. The copy must precede the replacement, or the backup
        // would hold the new text.
        const std::string bytes = frames[i].Compose(links);
        const std::string document = VLSDocument(data_, h);
        files::CopyWhole(document, Functions::CompanionFile(document, 'b'));
        files::ReplaceWhole(document, bytes);
        Global::KeepAlive();
    }
    if (hooks_.LinksChanged) hooks_.LinksChanged();
    Global::Message("Край генериране връзки.");
    return true;
}

} // namespace quarnel::project
