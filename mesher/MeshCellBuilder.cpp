#include "mesher/MeshCellBuilder.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarnel::mesher {

namespace {

const Boundary kMesher = Boundary::InModule("Mesher");

// A corner of a cell this near to a slanted edge's line lies on it (metres).
constexpr double kOnEdge = 0.001;
// Heights and abscissae of the inside test this close are one (metres).
constexpr double kSame = 1e-6;

// −1, 0 or 1: the side of the horizontal line at height `y` on which a
// point at height `of` lies, 0 within kSame.
int SideOf(double y, double of) {
    const double d = y - of;
    return std::fabs(d) < kSame ? 0 : (d > 0 ? 1 : -1);
}

std::int32_t LastIndex(const std::vector<std::int32_t>& array) {
    return static_cast<std::int32_t>(array.size()) - 1;
}

} // namespace

MeshCellBuilder::MeshCellBuilder(const std::vector<LayerPoint>& points,
                                 const std::vector<ConstructionLayerElement>& elements,
                                 const std::vector<LayerSection>& sections, float tolerance)
    : points_(points), elements_(elements), sections_(sections), tolerance_(tolerance) {}

PlaneVector MeshCellBuilder::PointAt(std::int32_t row) const {
    const LayerPoint& point = points_.at(row);
    return {point.X, point.Y};
}

PlaneVector MeshCellBuilder::CellCentre(const NodeGrid& grid, CellCorners cells,
                                        std::size_t cell) {
    double x = 0, y = 0;
    int count = 0;
    for (const std::vector<std::int32_t>* corners : {&cells.J1, &cells.J2, &cells.J3, &cells.J4}) {
        const std::int32_t node = corners->at(cell);
        if (node == 0) continue;
        std::int32_t column, row;
        NodeGrid::NodeColRow(node, grid.LastColumn(), column, row);
        x += grid.Node(column, row).x;
        y += grid.Node(column, row).y;
        ++count;
    }
    if (count == 0) return {};
    return {static_cast<float>(x / count), static_cast<float>(y / count)};
}

// ---- Cells ---------------------------------------------------------------------------

void MeshCellBuilder::MeshPlates(const NodeGrid& grid, CellCorners cells) const {
    Guard(
        [&] {
            const std::int32_t last = grid.LastColumn();
            for (std::int32_t r = 1; r <= grid.LastRow(); ++r)
                for (std::int32_t c = 1; c <= last; ++c) {
                    cells.J1.push_back(NodeGrid::NodeNumber(c - 1, r - 1, last));
                    cells.J2.push_back(NodeGrid::NodeNumber(c, r - 1, last));
                    cells.J3.push_back(NodeGrid::NodeNumber(c, r, last));
                    cells.J4.push_back(NodeGrid::NodeNumber(c - 1, r, last));
                }
            for (const ConstructionLayerElement& element : elements_) {
                if (element.EType == Wall) continue;
                for (std::size_t k = 1; k < element.Vertices.size(); ++k)
                    SplitAlongEdge(grid, cells, PointAt(element.Vertices[k - 1]),
                                   PointAt(element.Vertices[k]));
            }
            for (std::size_t cell = 1; cell < cells.J1.size(); ++cell) {
                if (PointInPlate(CellCentre(grid, cells, cell), 0) == Outside)
                    cells.J1[cell] = cells.J2[cell] = cells.J3[cell] = cells.J4[cell] = 0;
                Global::KeepAlive();
            }
        },
        kMesher);
}

void MeshCellBuilder::SplitAlongEdge(const NodeGrid& grid, CellCorners cells, PlaneVector p1,
                                     PlaneVector p2) const {
    std::int32_t c1, r1, c2, r2;
    grid.NearestGridNode(p1, c1, r1);
    grid.NearestGridNode(p2, c2, r2);
    if (c1 == c2 || r1 == r2) return;
    if (c1 > c2) std::swap(c1, c2);
    if (r1 > r2) std::swap(r1, r2);
    const std::int32_t last = grid.LastColumn();
    // The distance of a corner from the edge's line, without its sign.
    const auto off = [&](std::int32_t node) {
        std::int32_t column, row;
        NodeGrid::NodeColRow(node, last, column, row);
        const PlaneVector at = grid.Node(column, row);
        return Functions::AbsDist(p1.x, p1.y, p2.x, p2.y, at.x, at.y);
    };
    for (std::int32_t c = c1 + 1; c <= c2; ++c)
        for (std::int32_t r = r1 + 1; r <= r2; ++r) {
            const std::size_t cell = static_cast<std::size_t>((r - 1) * last + c);
            const std::int32_t n1 = cells.J1.at(cell), n2 = cells.J2.at(cell),
                               n3 = cells.J3.at(cell), n4 = cells.J4.at(cell);
            if (n4 <= 0) continue;
            if (off(n1) < kOnEdge && off(n3) < kOnEdge) {
                cells.J1.push_back(n1);
                cells.J2.push_back(n3);
                cells.J3.push_back(n4);
                cells.J4.push_back(0);
                cells.J4[cell] = 0;
            } else if (off(n2) < kOnEdge && off(n4) < kOnEdge) {
                cells.J1.push_back(n2);
                cells.J2.push_back(n3);
                cells.J3.push_back(n4);
                cells.J4.push_back(0);
                cells.J3[cell] = n4;
                cells.J4[cell] = 0;
            }
        }
}

void MeshCellBuilder::CompactCells(CellCorners cells) {
    Guard(
        [&] {
            std::int32_t a = LastIndex(cells.J1);
            for (std::int32_t i = 1;; ++i) {
                while (i < a && cells.J1.at(a) <= 0)
                    --a;
                if (i > a) break;
                if (cells.J1.at(i) == 0) {
                    cells.J1[i] = cells.J1.at(a);
                    cells.J2.at(i) = cells.J2.at(a);
                    cells.J3.at(i) = cells.J3.at(a);
                    cells.J4.at(i) = cells.J4.at(a);
                    --a;
                }
            }
            const std::size_t size = static_cast<std::size_t>(std::max(a, 0)) + 1;
            for (std::vector<std::int32_t>* corners : {&cells.J1, &cells.J2, &cells.J3, &cells.J4})
                corners->resize(size);
        },
        kMesher);
}

// ---- Owners --------------------------------------------------------------------------

bool MeshCellBuilder::TestedPlate(std::int32_t row) const {
    const ConstructionLayerElement& element = elements_.at(row);
    return element.EType == Plate && element.Selected && element.Closed &&
           element.Vertices.size() >= 4;
}

double MeshCellBuilder::BoxArea(std::int32_t row) const {
    const std::vector<std::int32_t>& vertices = elements_.at(row).Vertices;
    if (vertices.empty()) return 0;
    PlaneVector low = PointAt(vertices[0]), high = low;
    for (const std::int32_t vertex : vertices) {
        const PlaneVector p = PointAt(vertex);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return (double(high.y) - low.y) * (double(high.x) - low.x);
}

void MeshCellBuilder::AssignCellsToPlates(const NodeGrid& grid, CellCorners cells,
                                          std::vector<std::int32_t>& source) const {
    Guard(
        [&] {
            const auto rows = static_cast<std::int32_t>(elements_.size());
            std::int32_t owner = 0;
            double largest = 0;
            for (std::int32_t row = 1; row < rows; ++row)
                if (TestedPlate(row) && BoxArea(row) > largest) {
                    owner = row;
                    largest = BoxArea(row);
                }
            source.assign(cells.J1.size(), 0);
            for (std::size_t cell = 1; cell < cells.J1.size(); ++cell) {
                Global::KeepAlive();
                const PlaneVector centre = CellCentre(grid, cells, cell);
                source[cell] = owner;
                double smallest = 0;
                for (std::int32_t row = 1; row < rows; ++row) {
                    if (row == owner || !TestedPlate(row)) continue;
                    const double area = BoxArea(row);
                    if (source[cell] != owner && area >= smallest) continue;
                    if (PointInPlate(centre, row) == Inside) {
                        source[cell] = row;
                        smallest = area;
                    }
                }
            }
        },
        kMesher);
}

// ---- The inside test -----------------------------------------------------------------

std::int32_t MeshCellBuilder::PointInPlate(PlaneVector p, std::int32_t plate) const {
    return Guard(
        [&]() -> std::int32_t {
            int right = 0, left = 0;
            const auto count = [&](double b) {
                if (b > p.x - kSame) ++right;
                if (b < p.x + kSame) ++left;
            };
            const auto rows = static_cast<std::int32_t>(elements_.size());
            for (std::int32_t row = plate == 0 ? 1 : plate; row < (plate == 0 ? rows : plate + 1);
                 ++row) {
                if (!TestedPlate(row)) continue;
                // The ring of corners 1..n (vertex 0 repeats corner n).
                const std::vector<std::int32_t>& vertices = elements_[row].Vertices;
                const std::size_t n = vertices.size() - 1;
                std::vector<PlaneVector> ring(n);
                std::vector<int> side(n);
                for (std::size_t i = 0; i < n; ++i) {
                    ring[i] = PointAt(vertices[i + 1]);
                    side[i] = SideOf(p.y, ring[i].y);
                }
                // Where the edge from corner i to the next one meets the line.
                const auto crossing = [&](std::size_t i) {
                    const PlaneVector v1 = ring[i], v2 = ring[(i + 1) % n];
                    return double(v1.x) +
                           (double(v2.x) - v1.x) * (double(p.y) - v1.y) / (double(v2.y) - v1.y);
                };
                for (std::size_t i = 0; i < n; ++i)
                    if (side[i] != side[(i + 1) % n] && std::fabs(p.x - crossing(i)) < kSame)
                        return OnBoundary;
                for (std::size_t i = 0; i < n; ++i) {
                    const std::size_t next = (i + 1) % n;
                    if (side[i] * side[next] < 0) count(crossing(i));
                    // A run of corners on the line, entered from corner i.
                    if (side[i] != 0 && side[next] == 0) {
                        std::size_t after = next;
                        while (side[after] == 0)
                            after = (after + 1) % n;
                        if (side[after] != side[i]) count(crossing(i));
                    }
                }
            }
            if (right % 2 == 1 && left % 2 == 1) return Inside;
            if (right % 2 == 0 && left % 2 == 0) return Outside;
            Global::Message("Грешка! Двусмислен резултат за вътрешна точка.");
            return OnBoundary;
        },
        kMesher);
}

// ---- Beams and supports --------------------------------------------------------------

void MeshCellBuilder::MeshBeams(const NodeGrid& grid, std::vector<std::int32_t>& j1,
                                std::vector<std::int32_t>& j2,
                                std::vector<std::int32_t>& source) const {
    Guard(
        [&] {
            const std::int32_t last = grid.LastColumn();
            for (std::size_t row = 1; row < elements_.size(); ++row) {
                const ConstructionLayerElement& beam = elements_[row];
                if (!beam.Selected || beam.EType != Beam || beam.Vertices.size() != 2) continue;
                const PlaneVector p1 = PointAt(beam.Vertices[0]), p2 = PointAt(beam.Vertices[1]);
                const double reach = sections_.at(beam.Section).B / 2.0;
                std::int32_t c1, r1, c2, r2;
                grid.NearestGridNode(p1, c1, r1);
                grid.NearestGridNode(p2, c2, r2);
                if (c1 > c2) std::swap(c1, c2);
                if (r1 > r2) std::swap(r1, r2);
                const auto nearLine = [&](std::int32_t c, std::int32_t r) {
                    const PlaneVector at = grid.Node(c, r);
                    return Functions::AbsDist(p1.x, p1.y, p2.x, p2.y, at.x, at.y) < reach;
                };
                const bool flat = std::fabs(p2.y - p1.y) < std::fabs(p2.x - p1.x);
                std::int32_t previous = 0;
                // The first node near the line across the grid column (flat)
                // or row (steep) `across`, 0 none.
                const auto nodeAcross = [&](std::int32_t across) -> std::int32_t {
                    for (std::int32_t along = flat ? r1 : c1; along <= (flat ? r2 : c2); ++along) {
                        const std::int32_t c = flat ? across : along, r = flat ? along : across;
                        if (nearLine(c, r)) return NodeGrid::NodeNumber(c, r, last);
                    }
                    return 0;
                };
                for (std::int32_t across = flat ? c1 : r1; across <= (flat ? c2 : r2); ++across) {
                    const std::int32_t node = nodeAcross(across);
                    if (node == 0) continue;
                    if (previous != 0) {
                        j1.push_back(previous);
                        j2.push_back(node);
                        source.resize(j1.size(), 0);
                        source.back() = static_cast<std::int32_t>(row);
                    }
                    previous = node;
                }
            }
        },
        kMesher);
}

void MeshCellBuilder::MeshSupports(const NodeGrid& grid,
                                   std::vector<std::int32_t>& nodeSupport) const {
    Guard(
        [&] {
            const std::int32_t last = grid.LastColumn();
            for (const ConstructionLayerElement& element : elements_) {
                if (!element.Selected) continue;
                if (element.EType == Column) {
                    std::int32_t c, r;
                    grid.NearestGridNode(PointAt(element.Vertices.at(0)), c, r);
                    nodeSupport.at(NodeGrid::NodeNumber(c, r, last)) =
                        element.Label == 0 || element.VLS > 0 ? -1 : element.Label;
                } else if (element.EType == Wall) {
                    const PlaneVector p1 = PointAt(element.Vertices.at(0)),
                                      p2 = PointAt(element.Vertices.at(1));
                    std::int32_t c1, r1, c2, r2;
                    grid.NearestGridNode(p1, c1, r1);
                    grid.NearestGridNode(p2, c2, r2);
                    if (c1 > c2) std::swap(c1, c2);
                    if (r1 > r2) std::swap(r1, r2);
                    for (std::int32_t c = c1; c <= c2; ++c)
                        for (std::int32_t r = r1; r <= r2; ++r) {
                            const PlaneVector at = grid.Node(c, r);
                            if (Functions::AbsDist(p1.x, p1.y, p2.x, p2.y, at.x, at.y) <
                                tolerance_)
                                nodeSupport.at(NodeGrid::NodeNumber(c, r, last)) = -1;
                        }
                }
            }
        },
        kMesher);
}

} // namespace quarnel::mesher
