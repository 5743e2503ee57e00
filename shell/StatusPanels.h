#pragma once

#include <span>
#include <string_view>

namespace quarnel::shell {

// One panel of the main window's status bar, looked up by its key.
struct StatusPanelSpec {
    std::string_view key;
    std::string_view text; // at load
    std::string_view toolTip;
    bool isSwitch; // Grid, Snap, Ortho, OSnap: an on/off look the user clicks
};

std::span<const StatusPanelSpec> StatusPanels();

// The single text of the status bar's simple style.
inline constexpr std::string_view SimpleStatusText =
    "Използвай среден бутон за местене, колелцето за увеличаване/намаляване и десен бутон "
    "за въртене";

} // namespace quarnel::shell
