// The storey links and the group links of a building frame as the rows of
// the tables that edit them, and those rows read back. Plain C++, no Qt.
//
// A storey row: its storey number, then the joints tied to that storey's
// floor, left to right. A group row: its row number, the number of the
// project link, the link's position X along the frame (m), then the joints
// the link ties. Cells are texts as the grid holds them.
//
// Reading takes every cell with the one number parser (a decimal comma
// counts as a point); link and joint numbers are rounded to whole numbers,
// halves to even. A row's joints end at its first cell that reads 0 or is
// empty; a link holds at most 50 joints. A table of one row whose first
// cell after the number reads 0 holds no links at all.
//
// The whole table is read before the frame changes: a row that cannot be
// saved raises a ProgramError whose text names it, and the frame keeps the
// links it had.
#pragma once

#include "model/FrameRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class clsFrame;

namespace quarnel::project {

class LinkTable {
public:
    using Row = std::vector<std::string>;
    using Block = std::vector<Row>;
    using Links = std::vector<FloorLinkRecord>; // rows 0..n, row 0 unused

    // The most joints one link holds.
    static constexpr int MaxJoints = 50;

    static LinkTable Storeys();
    static LinkTable Groups();

    // The column of the first joint (1 for storeys, 3 for groups).
    int FirstJoint() const { return firstJoint_; }
    // The grid's format string: the headers before the joints (their
    // blanks set the widths), then a "Възли" column for each joint a row
    // shows: 51 for a storey, so that a storey of more than 50 is seen, and
    // 50 for a group link.
    std::string Format() const;
    // The frame's links of this kind, one row each (none without links).
    Block Rows(const clsFrame& frame) const;
    // The links the rows give. Raises 6 naming the storey for a joint
    // beyond the 50th, 9 naming the row for a joint the frame has not
    // got, 6 for a link number or an X out of range.
    Links Read(const Block& rows, std::int32_t jointCount) const;
    // The frame holds exactly these links of this kind.
    bool Holds(const clsFrame& frame, const Links& links) const;
    // The frame's links of this kind replaced by these.
    void Put(clsFrame& frame, const Links& links) const;

private:
    LinkTable(std::int32_t kind, int firstJoint) : kind_(kind), firstJoint_(firstJoint) {}
    const Links& Of(const clsFrame& frame) const;
    std::string RowName(std::size_t row) const;
    LongList ReadJoints(const Row& row, std::size_t number, std::int32_t jointCount) const;

    std::int32_t kind_;
    int firstJoint_;
};

} // namespace quarnel::project
