#pragma once

#include "dialogs/ToolWindow.h"

class QToolBar;

namespace quarnel::dialogs {

// "Опори": a toolbar of eight buttons, button i giving the joints the user
// picks the built-in support kind i - 1 (0 removes the support; kinds 1 to 7
// fix the degrees of freedom their tool tips name, those of a plane frame or
// of a grillage). Spring supports are assigned in the property tables.
class frmRestraints final : public ToolWindow {
    Q_OBJECT

public:
    // Opens the window over the document, in the middle of the screen.
    static frmRestraints* Show(shell::frmDocument& document);

    explicit frmRestraints(shell::frmDocument& document);

    // The click of button 1 to 8.
    void Toolbar1_ButtonClick(int button);

private:
    QToolBar* toolbar_;
};

} // namespace quarnel::dialogs
