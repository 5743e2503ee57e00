// The mesh generator's entry: one generation from the merge of the points to
// the node and cell arrays in the layer's frame. The grid is
// MeshGridBuilder's, the cells, segments and supports MeshCellBuilder's.

#include "mesher/clsMesher.h"

#include "mesher/MeshCellBuilder.h"
#include "mesher/MeshGridBuilder.h"
#include "mesher/MeshTransfer.h"
#include "mesher/NodeGrid.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarnel::mesher {

namespace {

// The grid's tolerance is this share of the element size, within the bounds
// (metres).
constexpr double kToleranceShare = 0.35;
constexpr float kLeastTolerance = 0.1f;
constexpr float kGreatestTolerance = 0.5f;

// (x, y) turned by the angle whose cosine and sine are c and s.
void Turn(float c, float s, float& x, float& y) {
    const float turnedX = c * x - s * y;
    y = c * y + s * x;
    x = turnedX;
}

} // namespace

void clsMesher::Mesh(float size, std::vector<float>& nodeX, std::vector<float>& nodeY,
                     std::vector<std::int32_t>& nodeSupport, std::vector<std::int32_t>& j1,
                     std::vector<std::int32_t>& j2, std::vector<std::int32_t>& j3,
                     std::vector<std::int32_t>& j4, std::vector<std::int32_t>& source,
                     float angle) {
    Guard(
        [&] {
            MergeLayerPoints();
            std::vector<bool> used(points_.size(), false);
            for (const ConstructionLayerElement& element : elements_)
                if (element.Selected)
                    for (const std::int32_t vertex : element.Vertices)
                        used.at(vertex) = true;
            // The grid is built in the frame turned by −angle, where its lines
            // run along x and y.
            const float c = std::cos(angle), s = std::sin(angle);
            if (angle != 0)
                for (LayerPoint& point : points_)
                    Turn(c, -s, point.X, point.Y);
            meshTolerance_ = static_cast<float>(kToleranceShare * size);
            if (meshTolerance_ > kGreatestTolerance) meshTolerance_ = kGreatestTolerance;
            if (meshTolerance_ < kLeastTolerance) meshTolerance_ = kLeastTolerance;
            Global::Message("");
            Global::Message("Генериране на мрежа...");
            NodeGrid grid;
            MeshGridBuilder(points_, used, elements_, meshTolerance_).BuildMeshGrid(grid, size);
            meshTolerance_ /= 2;
            const MeshCellBuilder cells(points_, elements_, sections_, meshTolerance_);
            const CellCorners corners{j1, j2, j3, j4};
            Global::Message("   Плочи...");
            cells.MeshPlates(grid, corners);
            MeshCellBuilder::CompactCells(corners);
            cells.AssignCellsToPlates(grid, corners, source);
            Global::Message("   Греди...");
            cells.MeshBeams(grid, j1, j2, source);
            Global::Message("   Опори...");
            Guard([&] { grid.FlattenNodeGrid(nodeX, nodeY); }, Boundary::InModule("Mesher"));
            Global::Message("   Опори...");
            nodeSupport.assign(nodeX.size(), 0);
            cells.MeshSupports(grid, nodeSupport);
            if (angle != 0) {
                for (LayerPoint& point : points_)
                    Turn(c, s, point.X, point.Y);
                for (std::size_t node = 1; node < std::min(nodeX.size(), nodeY.size()); ++node)
                    Turn(c, s, nodeX[node], nodeY[node]);
            }
            Global::Message("Край генериране на мрежа!");
        },
        Boundary::InModule("Mesher"));
}

void clsMesher::BuildModel(clsFrame& frame, shell::MeshArrays& mesh,
                           const shell::MeshTransferOptions& options,
                           std::function<double()> random) {
    MeshTransfer(frame, *this, std::move(random)).BuildModel(mesh, options);
}

} // namespace quarnel::mesher
