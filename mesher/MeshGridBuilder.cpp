/*
 * Turns the used layer points and element edges into a grid of nodes that bends to follow them.
 * Points are gathered into lines per direction, close lines merge, wide gaps are filled, and each
 * line is then threaded through its nearest points. Nodes are taken where X lines and Y lines
 * meet, with a surrounding ring, and are finally shifted onto slanted edges and beams. The order
 * matters: a line's position must be settled before points are placed on it, and fitting moves
 * nodes that must already exist.
 */
#include "mesher/MeshGridBuilder.h"

#include "mesher/MeshGeometry.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <cmath>
#include <limits>
#include <utility>

namespace quarnel::mesher {

namespace {

const Boundary kMesher = Boundary::InModule("Mesher");

// An edge steeper than this (|dy| over |dx|, or the reverse) is fitted by
// rows (columns) as well: the two passes overlap between about 29° and 61°.
constexpr double kPassSlope = 0.55;

// Where a line lies: its main coordinate, entry 0 read in (main, other)
// order while collected, in (x, y) order once finished.
float& Position(GridLine& line) {
    return line.Points[0].x;
}
float Position(const GridLine& line) {
    return line.Points[0].x;
}

// Entry 0 of a line array is a placeholder, so this is also the number of real lines; an empty
// array gives −1.
std::int32_t LastLine(const std::vector<GridLine>& lines) {
    return static_cast<std::int32_t>(lines.size()) - 1;
}

} // namespace

MeshGridBuilder::MeshGridBuilder(const std::vector<LayerPoint>& points,
                                 const std::vector<bool>& used,
                                 const std::vector<ConstructionLayerElement>& elements,
                                 float tolerance)
    : points_(points), used_(used), elements_(elements), tolerance_(tolerance) {}

void MeshGridBuilder::BuildMeshGrid(NodeGrid& grid, float size) const {
    Guard(
        [&] {
            std::vector<GridLine> xLines, yLines;
            CollectGridLines(xLines, GridDirection::XLines, size);
            CollectGridLines(yLines, GridDirection::YLines, size);
            FormGridNodes(grid, xLines, yLines);
            FitGridToEdges(grid);
        },
        kMesher);
}

// ---- Grid lines ----------------------------------------------------------------------

void MeshGridBuilder::CollectGridLines(std::vector<GridLine>& lines, GridDirection direction,
                                       float size) const {
    Guard(
        [&] {
            const bool yLines = direction == GridDirection::YLines;
            // The used points in (main, other) order.
            std::vector<PlaneVector> vertices;
            for (std::size_t row = 1; row < points_.size(); ++row) {
                // Rows beyond the end of used_ count as unused.
                if (row >= used_.size() || !used_[row]) continue;
                const LayerPoint& point = points_[row];
                vertices.push_back(yLines ? PlaneVector{point.Y, point.X}
                                          : PlaneVector{point.X, point.Y});
            }
            lines.assign(1, GridLine{0, {PlaneVector{kSentinel, 0}}});
            for (const PlaneVector vertex : vertices)
                JoinOrStartLine(lines, vertex);
            SubdivideGridLines(lines, size);
            // Without points only the placeholder exists, and front() below would have nothing to
            // read.
            if (vertices.empty()) return;
            float lo = vertices.front().y, hi = lo;
            for (const PlaneVector vertex : vertices) {
                // Points are assigned afresh to the finished lines, since merging and subdivision
                // may have put another line nearer than the one a point first joined.
                PlaceOnLine(lines[NearestGridLine(lines, vertex.x)], vertex);
                lo = std::min(lo, vertex.y);
                hi = std::max(hi, vertex.y);
            }
            for (std::int32_t index = 1; index <= LastLine(lines); ++index) {
                GridLine& line = lines[index];
                // Until here PointCount weighted the running mean; from now on it is the index of
                // the last entry, the upper end pushed below.
                line.PointCount = static_cast<std::int32_t>(line.Points.size());
                // Entry 0 turns from bare position into the lower end of the polyline. Both ends
                // overshoot the points by one tolerance so that the outermost lines of the other
                // direction are still crossed.
                line.Points[0].y = lo - tolerance_;
                line.Points.push_back({Position(line), hi + tolerance_});
            }
            // The swap to (x, y) comes last because Position, NearestGridLine and PlaceOnLine all
            // read x as the main coordinate.
            if (yLines)
                for (GridLine& line : lines)
                    for (PlaneVector& entry : line.Points)
                        std::swap(entry.x, entry.y);
        },
        kMesher);
}

// The first line within the tolerance takes the point, even when the following one is closer.
// Otherwise a new line goes in before the first line beyond the point, or at the end.
void MeshGridBuilder::JoinOrStartLine(std::vector<GridLine>& lines, PlaneVector point) const {
    std::size_t at = 1;
    for (; at < lines.size(); ++at) {
        GridLine& line = lines[at];
        float& position = Position(line);
        if (std::fabs(position - point.x) < tolerance_) {
            // Running mean of the joined points: with a tolerance of 0.1, a line at 2.00 from one
            // point moves to 2.03 when 2.06 joins, so 2.12 is then still within reach and moves it
            // to 2.06.
            position = static_cast<float>((double(position) * line.PointCount + point.x) /
                                          (line.PointCount + 1.0));
            ++line.PointCount;
            return;
        }
        if (point.x < position) break;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), GridLine{1, {point}});
}

void MeshGridBuilder::SubdivideGridLines(std::vector<GridLine>& lines, float size) const {
    Guard(
        [&] {
            if (LastLine(lines) < 1) return;
            // Written as a negation so that NaN is refused as well; the check runs before any line
            // is changed.
            if (!(size > 0) || !std::isfinite(size)) RaiseError(ErrorNumber::InvalidCall);
            // Merge: interior neighbours closer than 1.5 tolerances become one.
            const double closest = 1.5 * tolerance_;
            // The first and last lines stay put, keeping the extent of the grid. After a merge i
            // does not advance, so the merged line is tested again: with a tolerance of 0.1, lines
            // at 2.00, 2.12 and 2.20 become 2.06 and 2.20, then 2.13.
            for (std::int32_t i = 2; i < LastLine(lines) - 1;) {
                float& position = Position(lines[i]);
                const float next = Position(lines[i + 1]);
                if (next - position < closest) {
                    position = (position + next) / 2;
                    lines.erase(lines.begin() + i + 1);
                } else {
                    ++i;
                }
            }
            // Subdivide: n − 1 new lines in a gap of n sizes, rounded.
            std::vector<GridLine> subdivided(1, lines[0]);
            float previous = Position(lines[1]) - size;
            for (std::size_t index = 1; index < lines.size(); ++index) {
                const float position = Position(lines[index]);
                // With size 1, a gap of 2.6 gives 3 parts and two new lines, a gap of 2.4 gives 2
                // parts and one. The range is checked while still a double, because converting an
                // oversized value to an integer is undefined.
                const double parts = std::floor((double(position) - previous) / size + 0.5);
                if (parts > std::numeric_limits<std::int32_t>::max())
                    RaiseError(ErrorNumber::Overflow);
                const auto n = std::max<std::int32_t>(1, static_cast<std::int32_t>(parts));
                for (std::int32_t k = 1; k < n; ++k) {
                    const auto at =
                        static_cast<float>(previous + (double(position) - previous) * k / n);
                    subdivided.push_back(GridLine{0, {PlaneVector{at, 0}}});
                }
                subdivided.push_back(std::move(lines[index]));
                previous = position;
            }
            lines = std::move(subdivided);
        },
        kMesher);
}

std::int32_t MeshGridBuilder::NearestGridLine(const std::vector<GridLine>& lines, float main) {
    const std::int32_t last = LastLine(lines);
    std::int32_t k = 1;
    while (k < last && Position(lines[k]) < main)
        ++k;
    return Position(lines[k]) - main <= main - Position(lines[k - 1]) ? k : k - 1;
}

// Keeps entries from 1 on ascending in y; entry 0 holds only the position and is left out of the
// comparison. The point keeps its own main coordinate, which is what bends the line through it.
void MeshGridBuilder::PlaceOnLine(GridLine& line, PlaneVector point) const {
    std::vector<PlaneVector>& entries = line.Points;
    std::size_t h = 1;
    while (h < entries.size() && !(entries[h].y > point.y))
        ++h;
    const auto near = [&](std::size_t entry) {
        return std::fabs(entries[entry].y - point.y) < tolerance_;
    };
    // Only the two neighbours need testing. With entries at 1.0 and 3.0 and a tolerance of 0.1, a
    // point at 3.05 is dropped.
    if ((h < entries.size() && near(h)) || (h >= 2 && near(h - 1))) return;
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(h), point);
}

// ---- Nodes -------------------------------------------------------------------------------

void MeshGridBuilder::FormGridNodes(NodeGrid& grid, const std::vector<GridLine>& xLines,
                                    const std::vector<GridLine>& yLines) const {
    Guard(
        [&] {
            // Clamped because an empty array would give −1; the grid then still has its ring.
            const std::int32_t nx = std::max(0, LastLine(xLines));
            const std::int32_t ny = std::max(0, LastLine(yLines));
            grid = NodeGrid(nx + 1, ny + 1);
            for (std::int32_t c = 1; c <= nx; ++c)
                for (std::int32_t r = 1; r <= ny; ++r) {
                    const std::vector<PlaneVector>& xLine = xLines[c].Points;
                    // Lines that never meet give the crossing of their positions.
                    PlaneVector node{xLine[0].x, yLines[r].Points[0].y};
                    for (std::size_t s = 1; s < xLine.size(); ++s) {
                        // Kept apart from node because IntersectSegments can write a crossing even
                        // when it returns false.
                        PlaneVector met;
                        if (SegmentCrossesLine(met, xLine[s - 1], xLine[s], yLines[r].Points)) {
                            node = met;
                            break;
                        }
                    }
                    grid.Node(c, r) = node;
                }
            // The ring: rows first, then the columns from the rows so made,
            // each node one tolerance outside its inner neighbour as that
            // stands (without lines the top row follows the bottom one).
            for (std::int32_t c = 0; c <= nx + 1; ++c) {
                (grid.Node(c, 0) = grid.Node(c, 1)).y -= tolerance_;
                (grid.Node(c, ny + 1) = grid.Node(c, ny)).y += tolerance_;
            }
            // Rows 0 and ny + 1 are included, so the corners copy nodes already moved vertically
            // and end up one tolerance out in both directions.
            for (std::int32_t r = 0; r <= ny + 1; ++r) {
                (grid.Node(0, r) = grid.Node(1, r)).x -= tolerance_;
                (grid.Node(nx + 1, r) = grid.Node(nx, r)).x += tolerance_;
            }
        },
        kMesher);
}

void MeshGridBuilder::FitGridToEdges(NodeGrid& grid) const {
    Guard(
        [&] {
            for (std::size_t row = 1; row < elements_.size(); ++row) {
                const ConstructionLayerElement& element = elements_[row];
                // Only consecutive vertices form edges, so an outline has a closing edge only if
                // its first vertex is repeated at the end. Edges are fitted in turn, each seeing
                // the nodes as earlier ones left them.
                for (std::size_t k = 1; k < element.Vertices.size(); ++k) {
                    const LayerPoint& from = points_.at(element.Vertices[k - 1]);
                    const LayerPoint& to = points_.at(element.Vertices[k]);
                    FitEdge(grid, {from.X, from.Y}, {to.X, to.Y}, element.EType == Beam);
                }
            }
        },
        kMesher);
}

void MeshGridBuilder::FitEdge(NodeGrid& grid, PlaneVector p1, PlaneVector p2, bool beam) const {
    std::int32_t c1, r1, c2, r2;
    grid.NearestGridNode(p1, c1, r1);
    grid.NearestGridNode(p2, c2, r2);
    if (c1 > c2) std::swap(c1, c2);
    if (r1 > r2) std::swap(r1, r2);
    // An edge within one grid column or row has no block of cells to cross. Only a beam acts here,
    // drawing the nodes between its ends onto its own line.
    if (c1 == c2 || r1 == r2) {
        if (!beam) return;
        for (std::int32_t c = c1; c <= c2; ++c)
            for (std::int32_t r = r1; r <= r2; ++r) {
                PlaneVector& node = grid.Node(c, r);
                Functions::PerpendicularFoot(p1.x, p1.y, p2.x, p2.y, node.x, node.y);
            }
        return;
    }
    // The nearer of the two nodes of a grid segment moves to where the edge
    // meets it; the second one on a tie.
    const auto fitSegment = [&](PlaneVector& first, PlaneVector& second) {
        PlaneVector met;
        if (!IntersectSegments(met, p1, p2, first, second)) return false;
        (PointDistance(first, met) < PointDistance(second, met) ? first : second) = met;
        return true;
    };
    const float dx = std::fabs(p2.x - p1.x), dy = std::fabs(p2.y - p1.y);
    // Each column stops at its first hit, so this pass moves at most one node per column. For dx =
    // 4, dy = 1 only this pass runs (0.55 < 4, but 2.2 is not below 1); for dx = 3, dy = 4 both
    // run, and the row pass works on the nodes already moved here.
    if (kPassSlope * dy < dx)
        for (std::int32_t c = c1; c <= c2; ++c)
            for (std::int32_t r = r1; r < r2; ++r)
                if (fitSegment(grid.Node(c, r), grid.Node(c, r + 1))) break;
    if (kPassSlope * dx < dy)
        for (std::int32_t r = r1; r <= r2; ++r)
            for (std::int32_t c = c1; c < c2; ++c)
                if (fitSegment(grid.Node(c, r), grid.Node(c + 1, r))) break;
}

} // namespace quarnel::mesher
