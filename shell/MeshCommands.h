#pragma once

#include <random>
#include <string>
#include <string_view>

namespace quarnel::shell {

class frmDocument;

// MESH: the construction layer meshed into the model. "MESH" meshes the
// whole layer and replaces the model; "MESH S" meshes the selected layer
// objects and joins them to the model at coincident joints. It asks the
// element size and the grid angle, takes one undo copy of everything, and
// leaves the layer locked, deselected and drawn faded.
class MeshCommands {
public:
    // Adds MESH to the document window's command table.
    explicit MeshCommands(frmDocument& document);

    void Command_MESH(const std::string& argument);

    // The answer "size" or "size<angle": the size (metres, raised to the
    // least size) and the angle (degrees after "<", given back in radians;
    // 0 without "<"). A decimal comma reads as a point.
    static void ReadSizeAnswer(std::string_view answer, float& size, float& angle);
    static constexpr float kLeastSize = 0.2f;

private:
    frmDocument& document_;
    // The colours of the new thickness and beam rows: one sequence per
    // document window, the same in every run.
    std::mt19937 colours_;
};

} // namespace quarnel::shell
