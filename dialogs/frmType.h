#pragma once

#include "dialogs/ToolWindow.h"

#include <array>

class QToolButton;

namespace quarnel::dialogs {

// "Тип стави": four picture buttons that give the elements the user picks an
// end-release type: button 1 type 1 (hinged at both ends), button 2 type 2
// (fixed at end 1, hinged at end 2), button 0 the ends swapped and type 2
// (hinged at the first end, fixed at the second), button 3 type 3 (fixed at
// both ends).
class frmType final : public ToolWindow {
    Q_OBJECT

public:
    // Opens the window over the document, in the middle of the screen.
    static frmType* Show(shell::frmDocument& document);

    explicit frmType(shell::frmDocument& document);

    // The click of button 0 to 3.
    void cmdOK_Click(int index);

private:
    std::array<QToolButton*, 4> cmdOK_{};
};

} // namespace quarnel::dialogs
