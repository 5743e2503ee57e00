#pragma once

#include <cstdint>
#include <vector>

namespace quarnel::shell {

class frmDocument;

// The purge of the model's tables: PURGE (every table) and the items of the
// purge submenu (one table each). A purge removes the rows that nothing uses
// and moves the references to later rows down; it reports nothing. Each
// takes the document's undo copy of a kind that holds both the table and
// what refers to it, so that one UNDO brings the model back whole.
class PurgeCommands {
public:
    // Registers PURGE and binds the seven single-table items.
    explicit PurgeCommands(frmDocument& document);

    void Command_PURGE();

private:
    // The copy of `undoKind`, then the tables (PropertyKind) in that order;
    // the view regenerated when asked.
    void Purge(std::int32_t undoKind, const std::vector<std::int32_t>& kinds, bool regen);

    frmDocument& document_;
};

} // namespace quarnel::shell
