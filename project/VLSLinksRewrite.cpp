/*
 * Replaces the storey links and group links in the text of a VNK document and copies its other
 * lines through. Parse must come first: it keeps the lines, reads the geometry tables and notes
 * where the link block begins (ewt_) and ends (tail_). Extent needs only those tables.
 * FindStoreyJoints sorts the joints by storey into storeyJoints_ and sets last_, on which
 * StoreyJoints, NearestJoints and Compose depend. Compose then writes the new block between the
 * two kept parts.
 */
#include "project/VLSLinksRewrite.h"

#include "files/DeckFields.h"
#include "files/DeckText.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Utf8Text.h"

#include <algorithm>
#include <cmath>

namespace quarnel::project {
namespace {

// A whole number of a fixed field (columns from 1).
std::int32_t WholeField(const std::string& line, long start, long length) {
    return static_cast<std::int32_t>(
        std::lround(static_cast<double>(Functions::NumValMid(line, start, length))));
}

float RealField(const std::string& line, long start, long length) {
    return static_cast<float>(static_cast<double>(Functions::NumValMid(line, start, length)));
}

// The middle of lo and hi as a whole number, halves to even.
std::int32_t Middle(std::int32_t lo, std::int32_t hi) {
    // For 2 and 5 the sum 7 gives 3, which is odd, so 4 is returned; for 1 and 4 it gives 2. With
    // bounds at least 2 apart the result lies strictly between them, so the search in StoreyOf
    // keeps shrinking.
    const std::int32_t sum = lo + hi;
    if (sum % 2 == 0) return sum / 2;
    const std::int32_t below = sum / 2;
    return below % 2 == 0 ? below : below + 1;
}

std::string Whole(long long value, long width) {
    return files::Whole(value, width);
}

} // namespace

// Parse reads its lines through here, so a file that stops early raises an error with the line
// number, counted from 1, instead of reading past the vector.
const std::string& VLSLinksRewrite::Line(std::size_t index) const {
    if (index >= lines_.size())
        RaiseError(ErrorNumber::InputPastEndOfFile,
                   "Input past end of file (ред " + std::to_string(index + 1) + ")");
    return lines_[index];
}

void VLSLinksRewrite::Parse(std::string_view bytes) {
    files::DeckReader deck(bytes);
    lines_.clear();
    while (!deck.AtEnd())
        lines_.push_back(deck.NextLine());

    // The ninth line holds the table sizes in fields of five columns: joints, elements, materials,
    // two section counts and zones. A negative size counts as 0.
    const std::string& counts = Line(8);
    auto count = [&](long start) {
        return static_cast<std::size_t>(std::max(0, WholeField(counts, start, 5)));
    };
    const std::size_t materials = count(11), sections = count(16) + count(21);
    joints_.assign(count(1), Joint{});
    depths_.assign(sections, 0.0f);
    zones_.assign(count(26), Zone{});
    elements_.assign(count(6), Element{});
    std::size_t next = 9;
    // Counts beyond the file's lines are an early end, not a table to make.
    if (next + joints_.size() + materials + sections + zones_.size() + elements_.size() >
        lines_.size())
        Line(lines_.size());
    for (Joint& joint : joints_) {
        const std::string& line = Line(next++);
        joint.X = RealField(line, 1, 10);
        joint.Y = RealField(line, 11, 10);
    }
    // Material values are not used here, but their lines must be stepped over to reach the
    // sections.
    next += materials;
    for (float& depth : depths_)
        depth = RealField(Line(next++), 11, 10);
    for (Zone& zone : zones_) {
        const std::string& line = Line(next++);
        zone.Offset1 = RealField(line, 1, 10);
        zone.Offset2 = RealField(line, 21, 10);
    }
    for (Element& element : elements_) {
        const std::string& line = Line(next++);
        element = {WholeField(line, 6, 5), WholeField(line, 11, 5), WholeField(line, 26, 5),
                   WholeField(line, 31, 5)};
    }
    // "EWT", the old storey links, the old group links up to "$".
    while (platform::Trim(Line(next)) != "EWT")
        ++next;
    // This search and the one for "$" have no bound of their own; Line ends them with an error
    // when the mark is absent.
    ewt_ = next;
    const std::int32_t oldStoreys =
        std::max(0, static_cast<std::int32_t>(Functions::NumVal(Line(ewt_ + 1))));
    // Steps over the EWT line, the count and the old storey lines: with ewt_ 40 and 5 storeys,
    // next is 47.
    next = ewt_ + 2 + static_cast<std::size_t>(oldStoreys);
    Line(next); // the old group-link count
    do {
        ++next;
    } while (platform::Left(Line(next), 1) != "$");
    tail_ = next;
}

void VLSLinksRewrite::Extent(int vnk, float& min, float& max) const {
    // Both results stay 0 when no element qualifies.
    min = max = 0;
    bool first = true;
    const auto in = [](std::int32_t value, std::int32_t from, std::size_t to) {
        return value >= from && value <= static_cast<std::int32_t>(to);
    };
    for (const Element& e : elements_) {
        if (!in(e.Start, 1, joints_.size()) || !in(e.End, 1, joints_.size()) ||
            !in(e.Section, 1, depths_.size()) || !in(e.Zone, 0, zones_.size())) {
            Global::Message("Грешка! Невалидна геометрия за ВНК " + std::to_string(vnk));
            continue;
        }
        const Zone zone = e.Zone > 0 ? zones_[static_cast<std::size_t>(e.Zone - 1)] : Zone{};
        const Joint& start = joints_[static_cast<std::size_t>(e.Start - 1)];
        const Joint& end = joints_[static_cast<std::size_t>(e.End - 1)];
        const float g = end.X + zone.Offset2, f = start.X + zone.Offset1;
        // Only elements that rise more than they run are counted, measured between the shifted
        // ends. One at X 5 with depth 2 covers 4 to 6.
        if (!(std::abs(g - f) < std::abs(end.Y - start.Y))) continue;
        const float middle = (g + f) / 2,
                    half = depths_[static_cast<std::size_t>(e.Section - 1)] / 2;
        if (first || middle - half < min) min = middle - half;
        if (first || middle + half > max) max = middle + half;
        first = false;
    }
}

// Works in two steps: neighbour lists from the elements, then a storey for each joint that has one
// and ends a steep element. Each fault returns before last_ and storeyJoints_ change, so an
// earlier result stays in place.
VLSLinksRewrite::Fault VLSLinksRewrite::FindStoreyJoints(std::int32_t last, const Storeys& storeys,
                                                         const PlateMembers& members) {
    const auto joints = static_cast<std::int32_t>(joints_.size());
    for (Joint& joint : joints_)
        joint.Neighbours.clear();
    for (const Element& e : elements_) {
        if (e.Start < 1 || e.Start > joints || e.End < 1 || e.End > joints)
            return Fault::JointNumber;
        joints_[static_cast<std::size_t>(e.Start - 1)].Neighbours.push_back(e.End);
        joints_[static_cast<std::size_t>(e.End - 1)].Neighbours.push_back(e.Start);
    }
    // Levels[0] is the base below storey 1, so there is one storey fewer than levels.
    const auto storeyCount = static_cast<std::int32_t>(storeys.Levels.size()) - 1;
    if (last > storeyCount) return Fault::LastStorey;
    last_ = std::max(0, last);
    storeyJoints_.assign(static_cast<std::size_t>(last_) + 1, {});
    for (std::size_t j = 0; j < joints_.size(); ++j) {
        std::int32_t storey = StoreyOf(joints_[j].Y, storeys);
        if (storey == 0 || !EndsSteepElement(joints_[j])) continue;
        storey = MovedStorey(storey, storeys, members);
        storeyJoints_[static_cast<std::size_t>(storey)].push_back(static_cast<std::int32_t>(j + 1));
    }
    return Fault::None;
}

// Returns 0 for a joint at the base or between levels. The search needs the levels in ascending
// order: with 0, 3, 6, 9 and y 6, the middle of 0 and 3 is 2, whose level fits, so the storey is
// 2.
std::int32_t VLSLinksRewrite::StoreyOf(float y, const Storeys& storeys) const {
    const auto level = [&](std::int32_t s) { return storeys.Levels[static_cast<std::size_t>(s)]; };
    const float t = storeys.Tolerance;
    if (std::abs(level(0) - y) <= t) return 0;
    if (std::abs(level(last_) - y) <= t) return last_;
    if (!(level(0) < y && y < level(last_))) return 0;
    std::int32_t lo = 0, hi = last_;
    while (hi - lo >= 2) {
        const std::int32_t m = Middle(lo, hi);
        if (std::abs(level(m) - y) <= t) return m;
        (level(m) >= y ? hi : lo) = m;
    }
    return 0;
}

bool VLSLinksRewrite::EndsSteepElement(const Joint& joint) const {
    return std::any_of(joint.Neighbours.begin(), joint.Neighbours.end(), [&](std::int32_t n) {
        const Joint& other = joints_[static_cast<std::size_t>(n - 1)];
        // Equality counts, so a slope of exactly 45 degrees is steep here, whereas Extent leaves
        // it out.
        return std::abs(joint.X - other.X) <= std::abs(joint.Y - other.Y);
    });
}

std::int32_t VLSLinksRewrite::MovedStorey(std::int32_t storey, const Storeys& storeys,
                                          const PlateMembers& members) const {
    if (!members) return storey;
    const auto plate = [&](std::int32_t s) { return storeys.Plates[static_cast<std::size_t>(s)]; };
    const auto level = [&](std::int32_t s) { return storeys.Levels[static_cast<std::size_t>(s)]; };
    if (members(plate(storey))) return storey;
    const float t = storeys.Tolerance;
    if (storey > 1 && members(plate(storey - 1)) &&
        std::abs(level(storey) - level(storey - 1)) <= t)
        --storey;
    // After a step down, the storey above is the one just found without members, so this test
    // fails; the result moves by one storey at most and the lower one has preference.
    if (storey < last_ && members(plate(storey + 1)) &&
        std::abs(level(storey + 1) - level(storey)) <= t)
        ++storey;
    return storey;
}

const std::vector<std::int32_t>& VLSLinksRewrite::StoreyJoints(std::int32_t storey) const {
    return storeyJoints_.at(static_cast<std::size_t>(storey));
}

std::vector<std::int32_t> VLSLinksRewrite::NearestJoints(float position, std::int32_t count) const {
    std::vector<std::int32_t> found;
    for (std::int32_t k = 1; k <= last_ && static_cast<std::int32_t>(found.size()) < count; ++k) {
        float nearest = 1E+20f;
        std::int32_t joint = 0;
        for (std::int32_t j : StoreyJoints(k)) {
            const float distance = std::abs(joints_[static_cast<std::size_t>(j - 1)].X - position);
            // Of two joints equally near, the later in the list wins: for position 5 and joints at
            // 4 and 6, the one listed second.
            if (distance <= nearest) nearest = distance, joint = j;
        }
        // A storey without joints adds no entry, so place k in the result need not be storey k.
        if (joint > 0) found.push_back(joint);
    }
    return found;
}

std::string VLSLinksRewrite::Compose(const std::vector<GroupLink>& links) const {
    files::DeckWriter out;
    // The bound is inclusive, so the EWT line itself is kept.
    for (std::size_t i = 0; i <= ewt_; ++i)
        out.Line(lines_[i]);
    out.Line(Whole(last_, 3));
    for (std::int32_t s = 1; s <= last_; ++s) {
        const std::vector<std::int32_t>& joints = StoreyJoints(s);
        std::string line = Whole(s, 3) + Whole(static_cast<long long>(joints.size()), 3);
        for (std::int32_t j : joints)
            line += Whole(j, 5);
        out.Line(line);
    }
    out.Line(Whole(static_cast<long long>(links.size()), 3));
    for (const GroupLink& link : links) {
        std::string line = Whole(link.Number, 3) + files::Fixed(link.Position, 10, 3) +
                           Whole(static_cast<long long>(link.Joints.size()), 3);
        for (std::int32_t j : link.Joints)
            line += Whole(j, 5);
        out.Line(line);
    }
    // Copying resumes with the "$" line, so the old link block is the only part left out.
    for (std::size_t i = tail_; i < lines_.size(); ++i)
        out.Line(lines_[i]);
    return out.Bytes();
}

} // namespace quarnel::project
