#pragma once

#include <string>

class QWidget;

namespace quarnel::shell {

class frmDocument;

// The document window's commands that change what its view shows without
// changing the document: ZOOM, RTPAN, REDRAW, VIEWLABELS and LAYER, and the menu items that
// show or hide the main window's toolbar strips and the command window.
// Each command does nothing while the menu item of what it does is disabled.
class ViewCommands {
public:
    // Adds the commands to the document window's command table and binds
    // the menu items.
    explicit ViewCommands(frmDocument& document);

    // The option, upper case: I/IN, O/OUT, A/ALL/Е/EXTENTS/L/LIMITS,
    // W/WINDOW; empty asks for it.
    void Command_ZOOM(const std::string& option);
    void Command_RTPAN();
    void Command_REDRAW();
    // The labels and symbols tool window over the document's model, view and
    // layers.
    void Command_VIEWLABELS();
    // The layer manager, when the build has one.
    void Command_LAYER();

private:
    // Zooms to what the document holds, the drawing limits for a side that
    // nothing defines, with a margin of 5 % on each side.
    void ZoomExtents();
    void ZoomWindow();
    static void ToggleShown(QWidget* widget);

    frmDocument& document_;
};

} // namespace quarnel::shell
