#pragma once

#include <cstdint>

namespace quarnel::shell {

class frmDocument;

// The two smaller commands of the mesh workflow: NUM, which opens the
// optimal joint renumbering dialog over the model, and DIVIDE, which splits
// the selected elements into equal parts. Each does nothing while its menu
// item is disabled; NUM is left out when the build has no renumbering
// dialog.
class MeshToolCommands {
public:
    // Adds the commands to the document window's command table.
    explicit MeshToolCommands(frmDocument& document);

    // The tool windows closed, then the renumbering dialog shown modally.
    void Command_NUM();
    // Asks the number of parts (the last one given, 2 at first), takes the
    // undo copy of everything and splits every selected element into that
    // many equal parts; a count below 2 splits nothing. The elements are
    // asked for when none is selected, and ESC there changes nothing.
    void Command_DIVIDE();

    // The number of parts the last DIVIDE was given, 0 before the first.
    std::int32_t Parts() const { return parts_; }

private:
    frmDocument& document_;
    std::int32_t parts_ = 0;
};

} // namespace quarnel::shell
