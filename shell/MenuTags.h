#pragma once

// The menu bar of the document window as data: every item with its place,
// caption, shortcut, tag and the command text it sends, and the rule by which
// the tag enables it.
//
// A tag is a short text: the digits 1 to 4 name the stages in which the item
// is enabled (pre-processor, post-processor, reinforced-concrete design,
// steel design); "F", "M" and "L" ask for the model, the construction layer
// and the current drawing layer to be visible and unlocked; "C" disables the
// item while an interactive command runs.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quarnel::shell {

struct MenuItemSpec {
    std::string_view parent;   // the submenu that holds the item; empty: the menu bar
    std::string_view name;     // a control array's items carry their index: "mnuMeshAuto(1)"
    std::string_view caption;  // "&" before the access letter
    std::string_view shortcut; // in the form of QKeySequence, or empty
    std::string_view tag;
    // The command text the item sends; empty for a submenu and for an item
    // whose click calls a routine of its own.
    std::string_view command;
    bool submenu = false;
};

// Every item, in the order of the menu bar.
std::span<const MenuItemSpec> MenuItems();
const MenuItemSpec* FindMenuItem(std::string_view name);

// The one item that sends exactly this command text; nullptr when none or
// more than one does (such a command checks its own items).
const MenuItemSpec* MenuItemOfCommand(std::string_view command);

// The control arrays whose items share one handler that gets the index:
// mnuMeshAuto, mnuDesignSteelCovering, mnuDesignSymmetry, mnuDesignDrawAs.
struct ControlArrayItem {
    std::string_view array;
    int index = 0;
};
// The array and index of such an item ("mnuDesignDrawAs(5)"); nullopt for
// any other item.
std::optional<ControlArrayItem> ControlArrayOf(std::string_view name);
// The command text the array's handler sends for the index: index 0 of
// mnuMeshAuto "MESH" and any other "MESH S"; in the other arrays the text of
// the item of that index, empty for an index without one.
std::string ControlArrayCommand(std::string_view array, int index);

// What the enabling of the menu items depends on.
struct MenuState {
    int job = 1;          // the stage digit: the model's stage + 1
    bool command = false; // an interactive command runs
    bool frameUsable = true;
    bool mesherUsable = true;
    bool layerUsable = true;
    int structureType = 1; // 1 plane frame, 2 grillage or plate, 3 building frame
    bool project = false;  // a building project is open
};

// Whether the item is enabled, and whether it is shown, in that state.
bool MenuItemEnabled(const MenuItemSpec& item, const MenuState& state);
bool MenuItemVisible(const MenuItemSpec& item, const MenuState& state);

} // namespace quarnel::shell
