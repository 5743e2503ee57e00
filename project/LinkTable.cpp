/*
 * Converts link records of a frame to rows of text and back. Storeys and Groups fix the kind and
 * the first joint column, and the other methods branch on these two values. Going back, Read
 * checks the whole block through ReadJoints and builds a separate list, which Holds can compare
 * with the frame and Put can store. Read never touches the frame, so an error raised there leaves
 * it alone.
 */
#include "project/LinkTable.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/NumberLocale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarnel::project {

namespace {

constexpr const char* NotSaved = ". Данните не са записани.";

// A cell read as the grid shows numbers: with the one parser, empty as 0.
double CellValue(const LinkTable::Row& row, std::size_t column) {
    // A column past the end of a short row reads as 0, just like an empty cell, so rows need not
    // be padded.
    return column < row.size() ? Functions::NumVal(row[column]) : 0.0;
}

// The position as the user reads it, in the user's decimal separator.
std::string PositionText(float x) {
    std::string text = Functions::SingleText(x);
    std::replace(text.begin(), text.end(), '.', platform::UserDecimalSeparator());
    return text;
}

bool SameLink(const FloorLinkRecord& a, const FloorLinkRecord& b) {
    if (a.Number != b.Number || a.X != b.X || Rows(a.Joints) != Rows(b.Joints)) return false;
    // Without joints the lists may lack even the unused row 0, and begin() + 1 would then step
    // past the end. The joint counts are known to be equal here, so the three-iterator form of
    // equal stays within b.
    return Rows(a.Joints) == 0 ||
           std::equal(a.Joints.begin() + 1, a.Joints.end(), b.Joints.begin() + 1);
}

} // namespace

LinkTable LinkTable::Storeys() {
    return LinkTable(pkFloors, 1);
}

LinkTable LinkTable::Groups() {
    return LinkTable(pkGroups, 3);
}

const LinkTable::Links& LinkTable::Of(const clsFrame& frame) const {
    return kind_ == pkFloors ? frame.FloorTable : frame.GroupTable;
}

std::string LinkTable::Format() const {
    std::string format = kind_ == pkFloors ? "Етаж" : "N    |Връзка |X           ";
    const int shown = kind_ == pkFloors ? MaxJoints + 1 : MaxJoints;
    for (int c = 0; c < shown; ++c)
        format += "|Възли";
    return format;
}

std::string LinkTable::RowName(std::size_t row) const {
    return (kind_ == pkFloors ? "Етаж " : "Групова връзка ") + std::to_string(row);
}

LinkTable::Block LinkTable::Rows(const clsFrame& frame) const {
    const Links& links = Of(frame);
    Block rows;
    // The :: is needed: inside the class, plain Rows names this method and hides the global one
    // that counts the records.
    for (std::int32_t b = 1; b <= ::Rows(links); ++b) {
        const FloorLinkRecord& link = links[static_cast<std::size_t>(b)];
        Row row{std::to_string(b)};
        if (kind_ == pkGroups) {
            row.push_back(std::to_string(link.Number));
            row.push_back(PositionText(link.X));
        }
        for (std::int32_t j = 1; j <= ::Rows(link.Joints); ++j)
            row.push_back(std::to_string(link.Joints[static_cast<std::size_t>(j)]));
        rows.push_back(std::move(row));
    }
    return rows;
}

LongList LinkTable::ReadJoints(const Row& row, std::size_t number,
                               std::int32_t jointCount) const {
    LongList joints{0};
    for (std::size_t c = static_cast<std::size_t>(firstJoint_); c < row.size(); ++c) {
        // Rounding comes before the test for 0, so 0.4 ends the row as well. Cells after that
        // point are not looked at: 4, 0, 7 gives joint 4 alone.
        const double joint = std::nearbyint(CellValue(row, c));
        if (joint == 0) break;
        // Tested before the joint number, so a filled 51st cell is reported as one joint too many
        // even when that joint does not exist.
        if (::Rows(joints) == MaxJoints)
            RaiseError(ErrorNumber::Overflow, RowName(number) + " има повече от " +
                                                  std::to_string(MaxJoints) + " възела" +
                                                  NotSaved);
        if (!(joint >= 1 && joint <= jointCount))
            RaiseError(ErrorNumber::SubscriptOutOfRange,
                       RowName(number) + ": несъществуващ възел " + row[c] + NotSaved);
        joints.push_back(static_cast<std::int32_t>(joint));
    }
    return joints;
}

LinkTable::Links LinkTable::Read(const Block& rows, std::int32_t jointCount) const {
    Links links(1);
    // This applies to a single row only. In a longer table a blank row still becomes a link
    // without joints, so the rows after it keep their storey numbers: 5, blank, 7 gives three
    // storeys, the second one empty.
    if (rows.size() == 1 && CellValue(rows[0], 1) == 0) return links;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t number = r + 1;
        FloorLinkRecord link;
        if (kind_ == pkGroups) {
            const double linkNumber = std::nearbyint(CellValue(rows[r], 1));
            // The negated comparison also catches a value that is not a number. The test has to
            // precede the cast below, because converting a double outside the integer range is
            // undefined.
            if (!(std::abs(linkNumber) <= std::numeric_limits<std::int32_t>::max()))
                RaiseError(ErrorNumber::Overflow,
                           RowName(number) + ": номер на връзка извън обхвата" + NotSaved);
            const double x = CellValue(rows[r], 2);
            if (!(std::abs(x) <= std::numeric_limits<float>::max()))
                RaiseError(ErrorNumber::Overflow, RowName(number) + ": X извън обхвата" + NotSaved);
            link.Number = static_cast<std::int32_t>(linkNumber);
            link.X = static_cast<float>(x);
        }
        link.Joints = ReadJoints(rows[r], number, jointCount);
        links.push_back(std::move(link));
    }
    return links;
}

bool LinkTable::Holds(const clsFrame& frame, const Links& links) const {
    const Links& held = Of(frame);
    if (::Rows(held) != ::Rows(links)) return false;
    for (std::size_t i = 1; i < links.size(); ++i)
        if (!SameLink(held[i], links[i])) return false;
    return true;
}

void LinkTable::Put(clsFrame& frame, const Links& links) const {
    // The old links must go first, since the loop only adds. Adding in row order keeps storey k at
    // position k, which is the only place its number is held.
    frame.RemoveProperties(kind_);
    for (std::size_t i = 1; i < links.size(); ++i) {
        if (kind_ == pkFloors)
            frame.AddFloor(links[i].Joints);
        else
            frame.AddGroup(links[i].Number, links[i].X, links[i].Joints);
    }
}

} // namespace quarnel::project
