#pragma once

#include <span>
#include <string_view>

namespace quarnel::shell {

// One button of a command toolbar: its key is the command text it sends, its
// tag "C" keeps it usable while an interactive command runs. A button with an
// empty key is a separator.
struct ToolButtonSpec {
    std::string_view key;
    std::string_view toolTip;
    std::string_view tag;
};

// A toolbar of the main window, by its key in the toolbar collection.
struct ToolbarSpec {
    std::string_view key;
    std::string_view objectName;
    std::span<const ToolButtonSpec> buttons;
    bool collected; // in the toolbar collection: the key is appended to the tool tips
};

// The seven command toolbars: the six of the collection in its order, then
// the design toolbar.
std::span<const ToolbarSpec> CommandToolbars();

// One button of the object-snap toolbar; mode 0 stands for all modes.
struct SnapButtonSpec {
    std::string_view key;
    std::string_view toolTip;
    int mode;
};

std::span<const SnapButtonSpec> SnapButtons();

// The tool tip a collected button shows: its own tip, " [", its key and "]".
std::string ToolTipWithKey(std::string_view toolTip, std::string_view key);

} // namespace quarnel::shell
