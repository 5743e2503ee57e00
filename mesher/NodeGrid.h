// The node grid of one mesh generation: columns 0..nx + 1 and rows
// 0..ny + 1 of points (metres, in the generator's frame, turned by −angle
// from the layer's). Column c lies on x line c and row r on y line r;
// columns 0 and nx + 1 and rows 0 and ny + 1 are the border ring.
//
// Node (c, r) has the number r × (nx + 2) + c + 1: numbers run
// 1..(nx + 2) × (ny + 2), row by row from the bottom, each row from the left.
#pragma once

#include "model/PlaneVector.h"

#include <cstdint>
#include <vector>

namespace quarnel::mesher {

class NodeGrid {
public:
    // The grid of columns 0..lastColumn and rows 0..lastRow, every node (0, 0).
    NodeGrid(std::int32_t lastColumn = 0, std::int32_t lastRow = 0);

    std::int32_t LastColumn() const { return lastColumn_; }
    std::int32_t LastRow() const { return lastRow_; }
    PlaneVector& Node(std::int32_t column, std::int32_t row) {
        return nodes_.at(Index(column, row));
    }
    const PlaneVector& Node(std::int32_t column, std::int32_t row) const {
        return nodes_.at(Index(column, row));
    }

    // The number of node (column, row) in a grid whose last column is
    // `lastColumn`, and back.
    static std::int32_t NodeNumber(std::int32_t column, std::int32_t row,
                                   std::int32_t lastColumn);
    static void NodeColRow(std::int32_t node, std::int32_t lastColumn, std::int32_t& column,
                           std::int32_t& row);

    // The node nearest to p: two rounds of a binary search, each first for
    // the column along the current row (row 0 at the start), then for the
    // row along the column found. Coordinates within 1e-6 of a node's count
    // as on it; a point halfway between two nodes goes to the upper one.
    void NearestGridNode(PlaneVector p, std::int32_t& column, std::int32_t& row) const;

    // The nodes in number order: entries 1..(nx + 2) × (ny + 2) of the two
    // arrays, entry 0 being 0.
    void FlattenNodeGrid(std::vector<float>& nodeX, std::vector<float>& nodeY) const;

private:
    std::size_t Index(std::int32_t column, std::int32_t row) const;

    std::int32_t lastColumn_;
    std::int32_t lastRow_;
    std::vector<PlaneVector> nodes_;
};

} // namespace quarnel::mesher
