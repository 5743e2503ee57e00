// The finite-element model built from one mesh generation: the generated
// nodes become joints, the cells plate areas with a thickness row per source
// plate, the beam segments elements with their beam rows and loads, the
// support codes supports and column names; then the grillage elements along
// the area edges, the automatic plate sections and loads, the purge of the
// unused joints and the renumbering for a narrow band.
//
// Plain C++ over the generator's arrays (metres in the layer's frame, node
// numbers as the generator gives them) and the construction layer's tables
// through its interface.
#pragma once

#include "shell/Neighbours.h"

#include <cstdint>
#include <functional>
#include <vector>

class clsFrame;

namespace quarnel::mesher {

using shell::MeshArrays;
using shell::MeshTransferOptions;

class MeshTransfer {
public:
    // `random` draws uniform numbers in [0, 1) for the colours of the new
    // thickness and beam rows.
    MeshTransfer(clsFrame& frame, const shell::ConstructionLayer& layer,
                 std::function<double()> random);

    // Builds the model from the arrays (whose corner and end numbers become
    // joint numbers) and reports the counts it ends with.
    void BuildModel(MeshArrays& mesh, const MeshTransferOptions& options);

    // A bar at this direction (degrees, from its first to its second end) is
    // stored reversed, so that every bar points into [−45°, 135°].
    static bool Reversed(double degrees);

private:
    // The joint of every node 1..N (entry 0 unused).
    std::vector<std::int32_t> PlaceJoints(MeshArrays& mesh, float size);
    void AddAreas(const MeshArrays& mesh, std::int32_t firstArea);
    // reversed: per bar 1..B, whether its ends are exchanged. The element of
    // every bar 1..B, 0 where the model refused it.
    std::vector<std::int32_t> AddBars(const MeshArrays& mesh, const std::vector<bool>& reversed);
    void AddBeamRowsAndLoads(const MeshArrays& mesh, const std::vector<std::int32_t>& bars);
    void AddSupports(const MeshArrays& mesh, const std::vector<std::int32_t>& joints);
    // A pale colour around (red, green, blue) less 80 times three fresh
    // random numbers.
    std::int32_t PaleColour(int red, int green, int blue);

    clsFrame& frame_;
    const shell::ConstructionLayer& layer_;
    std::function<double()> random_;
};

} // namespace quarnel::mesher
