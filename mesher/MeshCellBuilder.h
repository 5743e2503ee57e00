// The cells, beam segments and supports of one mesh generation, derived from
// its node grid: the quadrilateral cells of the grid (split into triangles
// along slanted edges, those outside the selected plates dropped) with the
// plate each belongs to, the two-node segments along the selected beams, and
// the support codes of the nodes under the selected columns and walls.
//
// Everything is in metres in the generator's frame, as the grid. The output
// arrays hold node numbers of the grid (NodeGrid::NodeNumber): j1..j4
// entries 1..C the corners of the cells, counter-clockwise from the lower
// left, j4 = 0 for a triangle; j1, j2 entries C + 1..C + B the ends of the
// beam segments; source the layer element of every cell and segment. Every
// operation reports its own failure (ErrorMessageText through
// Global::Message) and ends, so that the generation goes on.
#pragma once

#include "mesher/LayerRecords.h"
#include "mesher/NodeGrid.h"
#include "model/PlaneVector.h"

#include <cstdint>
#include <vector>

namespace quarnel::mesher {

// The four corner arrays of the cells.
struct CellCorners {
    std::vector<std::int32_t>& J1;
    std::vector<std::int32_t>& J2;
    std::vector<std::int32_t>& J3;
    std::vector<std::int32_t>& J4;
};

class MeshCellBuilder {
public:
    // The result of the inside test.
    enum Side : std::int32_t { Outside = -1, OnBoundary = 0, Inside = 1 };

    // `tolerance` is the layer's halved mesh tolerance (metres).
    MeshCellBuilder(const std::vector<LayerPoint>& points,
                    const std::vector<ConstructionLayerElement>& elements,
                    const std::vector<LayerSection>& sections, float tolerance);

    // Appends the cell of every grid column 1..nx + 1 and row 1..ny + 1, row
    // by row; splits a cell whose diagonal lies on a slanted edge of an
    // element that is not a wall into two triangles (the second appended);
    // deletes (all corners 0) the cells whose centre lies outside the
    // selected plates.
    void MeshPlates(const NodeGrid& grid, CellCorners cells) const;

    // Removes the deleted cells, filling the holes from the end.
    static void CompactCells(CellCorners cells);

    // source 0..C: the plate of every cell. A cell inside a plate other than
    // the default owner (the selected plate of the largest bounding box)
    // belongs to the smallest such plate, so that an island in an opening
    // belongs to the island; every other cell to the default owner.
    void AssignCellsToPlates(const NodeGrid& grid, CellCorners cells,
                             std::vector<std::int32_t>& source) const;

    // Appends to j1, j2 (and source) the chain of segments of every selected
    // two-point beam: by grid columns for a flat beam, by rows for a steep
    // one, the first node of each within half the section width of the
    // beam's line.
    void MeshBeams(const NodeGrid& grid, std::vector<std::int32_t>& j1,
                   std::vector<std::int32_t>& j2, std::vector<std::int32_t>& source) const;

    // nodeSupport (sized by the caller, all 0): the label of a selected
    // column on the node nearest to it (−1 when it has none or belongs to a
    // vertical load-bearing structure), −1 on the nodes within the
    // tolerance of a selected wall between its ends. Later elements win.
    void MeshSupports(const NodeGrid& grid, std::vector<std::int32_t>& nodeSupport) const;

    // Whether p lies inside the selected plates (plate 0) or inside the
    // selected plate `plate` alone, by the even-odd rule over the horizontal
    // line through p: 0 on a boundary, and 0 with a message when the
    // crossings left and right of p disagree.
    std::int32_t PointInPlate(PlaneVector p, std::int32_t plate) const;

    // The centre of a cell: the mean of its non-zero corners.
    static PlaneVector CellCentre(const NodeGrid& grid, CellCorners cells, std::size_t cell);

private:
    // A plate taking part in the inside test: selected, closed, three
    // corners or more.
    bool TestedPlate(std::int32_t row) const;
    // (largest y − least y) × (largest x − least x) of the element's points.
    double BoxArea(std::int32_t row) const;
    PlaneVector PointAt(std::int32_t row) const;
    void SplitAlongEdge(const NodeGrid& grid, CellCorners cells, PlaneVector p1,
                        PlaneVector p2) const;

    const std::vector<LayerPoint>& points_;
    const std::vector<ConstructionLayerElement>& elements_;
    const std::vector<LayerSection>& sections_;
    float tolerance_;
};

} // namespace quarnel::mesher
