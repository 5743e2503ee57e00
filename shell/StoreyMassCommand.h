#pragma once

namespace quarnel::shell {

class frmDocument;

// MASSPROP: the weight of the storey and its moments from the construction
// layer of a saved floor-plate document, written as the storey mass report
// (the "i" companion of the document, replaced on every run) and shown in a
// text window. Nothing is written while the layer is hidden, when the
// storey height is not given or the sums could not be made (the building
// project would read old values as the storey's mass), nor for a document
// never saved (it has no place of its own for the report).
class StoreyMassCommand {
public:
    // Adds MASSPROP to the document window's command table.
    explicit StoreyMassCommand(frmDocument& document);

    void Command_MASSPROP();

private:
    frmDocument& document_;
};

} // namespace quarnel::shell
