// The joints of the model as the rows of the joint table window: number,
// X and Y (model length unit) per joint, read from the model and written
// back. Use counts (element ends and plate-area corners at a joint) are read
// from the model at the moment they are asked for, since the window is
// modeless. Plain C++, no Qt.
#pragma once

#include "dialogs/TableText.h"

#include <cstdint>
#include <functional>
#include <string>

class clsFrame;

namespace quarnel::dialogs {

class JointTable {
public:
    // The grid's header and column widths.
    static constexpr const char* Format = "N   | X             |Y               ";
    static constexpr const char* Title = "Възли";

    explicit JointTable(clsFrame& frame) : frame_(frame) {}

    // One row per joint: its number and co-ordinates; one row "1" with empty
    // co-ordinates for a model without joints.
    TableText::Block Rows() const;
    // The elements and plate areas that use joint `row` now; 0 for a row the
    // model has not got yet.
    std::int32_t Use(long row) const;

    // Sets joint i to row i's co-ordinates (appending the joints the model
    // lacks) and then cuts the model to as many joints as rows; the joints
    // past the rows that elements still use stay. Every cell is read before
    // anything changes: a co-ordinate that is no number of single precision
    // raises error 6 naming its row and column and the model stays as it
    // was. `beforeChange` runs once the cells are read (the caller's undo
    // copy).
    void Write(const TableText::Block& rows, const std::function<void()>& beforeChange);

private:
    clsFrame& frame_;
};

} // namespace quarnel::dialogs
