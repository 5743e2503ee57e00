/*
 * Stores the nodes row by row in one vector and converts between three ways of naming a node:
 * column and row, a number from 1, and a position in the plane. Access to a node goes through
 * Index, which refuses anything outside the grid. The search by position uses one halving search
 * for both directions. Flattening writes each node at the number NodeNumber gives it, so
 * NodeColRow leads from an array entry back to the grid.
 */
#include "mesher/NodeGrid.h"

#include "model/ErrorMessageText.h"

#include <cmath>

namespace quarnel::mesher {

namespace {

// Coordinates this close are one (metres).
constexpr float kSame = 1e-6f;

// The index 0..last whose coordinate (read through `at`) is nearest to
// `value`, searched by halving on the assumption that the coordinates rise
// with the index.
template <class Coordinate>
std::int32_t NearestIndex(float value, std::int32_t last, Coordinate at) {
    if (value <= at(0) + kSame) return 0;
    if (value >= at(last) - kSame) return last;
    std::int32_t lo = 0, hi = last;
    // While lo and hi are two or more apart, the rounded midpoint falls strictly between them, so
    // each pass narrows the range; 0 and 3 give 1.5, rounded to 2.
    while (hi - lo >= 2) {
        // The midpoint rounded half to even.
        const auto mid = static_cast<std::int32_t>(std::nearbyint((lo + hi) / 2.0));
        const float here = at(mid);
        if (std::fabs(here - value) < kSame) return mid;
        if (value < here)
            hi = mid;
        else
            lo = mid;
    }
    return std::fabs(value - at(lo)) < std::fabs(value - at(hi)) ? lo : hi;
}

} // namespace

NodeGrid::NodeGrid(std::int32_t lastColumn, std::int32_t lastRow)
    : lastColumn_(lastColumn), lastRow_(lastRow) {
    if (lastColumn < 0 || lastRow < 0) RaiseError(ErrorNumber::SubscriptOutOfRange);
    nodes_.resize((static_cast<std::size_t>(lastColumn) + 1) *
                  (static_cast<std::size_t>(lastRow) + 1));
}

std::size_t NodeGrid::Index(std::int32_t column, std::int32_t row) const {
    // A column one past the end would otherwise alias the first node of the next row, which the
    // vector's own bounds check cannot notice.
    if (column < 0 || column > lastColumn_ || row < 0 || row > lastRow_)
        RaiseError(ErrorNumber::SubscriptOutOfRange);
    return static_cast<std::size_t>(row) * (static_cast<std::size_t>(lastColumn_) + 1) +
           static_cast<std::size_t>(column);
}

std::int32_t NodeGrid::NodeNumber(std::int32_t column, std::int32_t row,
                                  std::int32_t lastColumn) {
    return row * (lastColumn + 1) + column + 1;
}

void NodeGrid::NodeColRow(std::int32_t node, std::int32_t lastColumn, std::int32_t& column,
                          std::int32_t& row) {
    const std::int32_t perRow = lastColumn + 1;
    // With lastColumn 4, node 18 gives floor(17 / 5) = row 3 and column 17 − 15 = 2.
    row = static_cast<std::int32_t>(std::floor(double(node - 1) / perRow));
    column = node - 1 - row * perRow;
}

void NodeGrid::NearestGridNode(PlaneVector p, std::int32_t& column, std::int32_t& row) const {
    column = 0;
    row = 0;
    // The second round reads the column again along the row just found, since fitted nodes can
    // make a column's x differ from row to row.
    for (int round = 0; round < 2; ++round) {
        column = NearestIndex(p.x, lastColumn_, [&](std::int32_t c) { return Node(c, row).x; });
        row = NearestIndex(p.y, lastRow_, [&](std::int32_t r) { return Node(column, r).y; });
    }
}

void NodeGrid::FlattenNodeGrid(std::vector<float>& nodeX, std::vector<float>& nodeY) const {
    nodeX.assign(nodes_.size() + 1, 0.f);
    nodeY.assign(nodes_.size() + 1, 0.f);
    for (std::int32_t row = 0; row <= lastRow_; ++row)
        for (std::int32_t column = 0; column <= lastColumn_; ++column) {
            const std::int32_t number = NodeNumber(column, row, lastColumn_);
            nodeX[number] = Node(column, row).x;
            nodeY[number] = Node(column, row).y;
        }
}

} // namespace quarnel::mesher
