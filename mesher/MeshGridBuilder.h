// The node grid of one mesh generation, built from the construction layer's
// points and elements: grid lines in x and in y through the vertices of the
// selected elements, the wide gaps subdivided to the element size, a node at
// every crossing of an x line with a y line, a border ring one tolerance
// out, and the nodes nearest to slanted edges and to beams pulled onto them.
//
// Everything is in metres in the generator's frame: the layer's points as
// the caller hands them, already turned by −angle when the grid is turned.
// Every operation reports its own failure (ErrorMessageText through
// Global::Message) and ends, leaving its output as far as it got, so that
// the generation goes on with the next step.
#pragma once

#include "mesher/LayerRecords.h"
#include "mesher/NodeGrid.h"
#include "model/PlaneVector.h"

#include <cstdint>
#include <vector>

namespace quarnel::mesher {

// One grid line: a polyline through its own vertices, closed at both ends by
// points at the line's position.
//
// While the lines are collected, entry 0 holds (position, other) in (main,
// other) order (main is x for an x line, y for a y line) and PointCount
// counts the vertices averaged into the position. A finished line has
// Points 0..PointCount as (x, y): entry 0 at (position, lowest − tolerance),
// entries 1..PointCount − 1 the vertices assigned to it sorted along the
// line, entry PointCount at (position, highest + tolerance).
struct GridLine {
    std::int32_t PointCount = 0;
    std::vector<PlaneVector> Points{PlaneVector{}};
};

enum class GridDirection : std::uint8_t { XLines = 0, YLines = 1 };

class MeshGridBuilder {
public:
    // The position of the sentinel line 0 of a list being collected.
    static constexpr float kSentinel = -1e20f;

    // `used` flags the point rows of the selected elements; `tolerance` is
    // the layer's full mesh tolerance (metres).
    MeshGridBuilder(const std::vector<LayerPoint>& points, const std::vector<bool>& used,
                    const std::vector<ConstructionLayerElement>& elements, float tolerance);

    // The lines in x, then in y, the nodes at their crossings, the nodes
    // fitted to the edges. `size` is the wanted element size (metres).
    void BuildMeshGrid(NodeGrid& grid, float size) const;

    // The finished lines of one direction, entries 1..n in ascending order
    // of position; entry 0 stays the sentinel of the collection, no line.
    void CollectGridLines(std::vector<GridLine>& lines, GridDirection direction,
                          float size) const;

    // Merges interior lines closer than 1.5 tolerances (the first and the
    // last never, nothing in a list of fewer than four), then splits every
    // gap of 1.5 sizes or more in round(gap / size) equal parts.
    void SubdivideGridLines(std::vector<GridLine>& lines, float size) const;

    // The grid of columns 0..nx + 1 and rows 0..ny + 1: node (c, r) where
    // x line c first meets y line r, the border ring one tolerance outside.
    void FormGridNodes(NodeGrid& grid, const std::vector<GridLine>& xLines,
                       const std::vector<GridLine>& yLines) const;

    // For every edge of every element of the layer: the nearest node of
    // each grid column (flat edges) or row (steep edges) that the edge
    // crosses moves onto it; an edge at about 29° to 61° goes through both.
    // A beam along one grid column or row pulls the nodes between its ends
    // onto its line.
    void FitGridToEdges(NodeGrid& grid) const;

    // The line 1..n of a list being collected (entry 0 the sentinel) that a
    // point whose main coordinate is `main` belongs to: the nearer of the
    // two lines around it, the upper one on a tie.
    static std::int32_t NearestGridLine(const std::vector<GridLine>& lines, float main);

private:
    // The first pass: the point joins the first line within the tolerance,
    // its position becoming the mean of its points, else starts a line.
    void JoinOrStartLine(std::vector<GridLine>& lines, PlaneVector point) const;
    // The second pass: the point takes its place along its line unless a
    // vertex of the line lies within the tolerance of it.
    void PlaceOnLine(GridLine& line, PlaneVector point) const;
    void FitEdge(NodeGrid& grid, PlaneVector p1, PlaneVector p2, bool beam) const;

    const std::vector<LayerPoint>& points_;
    const std::vector<bool>& used_;
    const std::vector<ConstructionLayerElement>& elements_;
    float tolerance_;
};

} // namespace quarnel::mesher
