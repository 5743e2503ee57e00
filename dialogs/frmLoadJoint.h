#pragma once

#include "dialogs/ForceLoadWindow.h"

namespace quarnel::dialogs {

// "Възлови товари": a force or moment on the joints the user picks, in one
// load case.
class frmLoadJoint final : public ForceLoadWindow {
    Q_OBJECT

public:
    // Opens the window over the document, in the middle of the main window.
    static frmLoadJoint* Show(shell::frmDocument& document);

    explicit frmLoadJoint(shell::frmDocument& document);

protected:
    void Apply(std::int32_t loadCase, const LoadChange& change) override;
};

} // namespace quarnel::dialogs
