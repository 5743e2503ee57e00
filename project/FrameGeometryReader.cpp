/*
 * Reads a frame document from top to bottom into joints, elements and the load-case count. The
 * order of the reads is the layout of the document, so a table that is not needed must still be
 * read past. Section heights and rigid offsets live in local tables while the elements are read,
 * and the column widths follow in a last pass over the finished elements. An unsound element ends
 * the reading with false and leaves the frame partly filled.
 */
#include "project/FrameGeometryReader.h"

#include "model/Functions.h"
#include "model/Global.h"
#include "project/ProjectTextFile.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quarnel::project {
namespace {

// A whole number of the columns `start` .. `start` + `length` - 1.
std::int32_t Field(const std::string& line, long start, long length) {
    return WholeValue(Functions::NumValMid(line, start, length));
}

float Value(const std::string& line, long start, long length) {
    return static_cast<float>(Functions::NumValMid(line, start, length));
}

// The message of an element that names what the frame does not have; empty
// when the element is sound.
std::string ElementFault(std::int32_t element, std::int32_t first, std::int32_t second,
                         std::int32_t section, std::int32_t zone, std::int32_t joints,
                         std::int64_t sections, std::int32_t zones) {
    const std::string number = std::to_string(element);
    if (first < 1 || first > joints || second < 1 || second > joints)
        return "Несъществуващ възел зададен на елемент " + number;
    if (section < 1 || section > sections)
        return "Несъществуващ тип сечение зададен на елемент " + number;
    if (zone < 0 || zone > zones) return "Несъществуващ тип БКЗ зададен на елемент " + number;
    return {};
}

// The line "EWT" before the storey and group links, trailing blanks allowed.
bool IsLinksHeading(const std::string& line) {
    // A blank line has no last character other than a space and is no heading; "EWT" followed by
    // spaces is one.
    const std::size_t end = line.find_last_not_of(' ');
    return end != std::string::npos && line.compare(0, end + 1, "EWT") == 0;
}

} // namespace

bool ReadFrameGeometry(std::istream& document, FrameGeometry& frame) {
    ProjectTextFile file(document);
    std::string counts;
    // The first eight lines are read past, and `counts` keeps the ninth.
    for (int line = 1; line <= 9; ++line)
        counts = file.Line();
    const std::int32_t joints = std::max(Field(counts, 1, 5), 0);
    const std::int32_t elements = std::max(Field(counts, 6, 5), 0);
    const std::int32_t materials = Field(counts, 11, 5);
    // Sections are numbered through both kinds: 2 in columns 16 to 20 and 3 in 21 to 25 give
    // sections 1 to 5. The sum is 64 bits wide so that two large counts cannot overflow.
    const std::int64_t sections = std::int64_t{std::max(Field(counts, 16, 5), 0)} +
                                  std::max(Field(counts, 21, 5), 0); // T sections first
    const std::int32_t zones = std::max(Field(counts, 26, 5), 0);
    frame.LoadCases = Field(counts, 31, 5);
    frame.Joints.clear();
    frame.Elements.clear();

    // Every table grows as its lines are read: a count beyond the file ends
    // at its last line.
    for (std::int32_t j = 0; j < joints; ++j) {
        FrameGeometry::Joint& joint = frame.Joints.emplace_back();
        joint.X = static_cast<float>(file.Number());
        joint.Y = static_cast<float>(file.Number());
    }
    for (std::int32_t m = 0; m < materials; ++m)
        file.Line();
    // Entry 0 is a filler, so a section number is used directly as the index.
    std::vector<float> height{0}; // per section 1 .., its height
    for (std::int64_t s = 1; s <= sections; ++s)
        height.push_back(Value(file.Line(), 11, 10));
    // Here entry 0 is in use: zone 0 means no rigid zone and gives both offsets as 0 without a
    // special case.
    std::vector<float> offset1{0}, offset2{0}; // per rigid zone 1 .., 0 for none
    for (std::int32_t z = 1; z <= zones; ++z) {
        const std::string line = file.Line();
        offset1.push_back(Value(line, 1, 10));
        offset2.push_back(Value(line, 21, 10));
    }
    std::vector<float> elementHeight;
    for (std::int32_t e = 1; e <= elements; ++e) {
        const std::string line = file.Line();
        const std::int32_t first = Field(line, 6, 5), second = Field(line, 11, 5);
        const std::int32_t section = Field(line, 26, 5), zone = Field(line, 31, 5);
        // Must run before the numbers are used: the zone and section index the tables just below,
        // and the joints index frame.Joints in the last pass.
        const std::string fault =
            ElementFault(e, first, second, section, zone, joints, sections, zones);
        if (!fault.empty()) {
            Global::Message(fault);
            return false;
        }
        frame.Elements.push_back({first, second, offset1[zone], offset2[zone]});
        elementHeight.push_back(height[section]);
    }

    // Skips whatever stands between the elements and the links heading.
    while (!IsLinksHeading(file.Line())) {
    }
    const auto links = WholeValue(file.Number());
    for (std::int32_t k = 0; k < links; ++k) {
        const auto storey = WholeValue(file.Number());
        const auto count = WholeValue(file.Number());
        for (std::int32_t c = 0; c < count; ++c) {
            const auto joint = WholeValue(file.Number());
            // A joint number outside the frame is passed over without a message. A joint named by
            // several links keeps the storey of the last.
            if (joint >= 1 && joint <= joints) frame.Joints[joint - 1].Storey = storey;
        }
    }

    // elementHeight has one entry per element in the same order, so `e` serves both lists.
    for (std::size_t e = 0; e < frame.Elements.size(); ++e) {
        FrameGeometry::Joint& a = frame.Joints[frame.Elements[e].First - 1];
        FrameGeometry::Joint& b = frame.Joints[frame.Elements[e].Second - 1];
        // Ends within 0.1 in Y make a beam, which gives no width. For a joint between columns of
        // height 0.3 and 0.5 the larger, 0.5, stays.
        if (std::fabs(a.Y - b.Y) <= 0.1f) continue;
        a.ColumnWidth = std::max(a.ColumnWidth, elementHeight[e]);
        b.ColumnWidth = std::max(b.ColumnWidth, elementHeight[e]);
    }
    return true;
}

} // namespace quarnel::project
