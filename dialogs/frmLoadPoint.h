#pragma once

#include "dialogs/ForceLoadWindow.h"

namespace quarnel::dialogs {

// "Точкови товари": a force or moment at the distance A along the elements
// the user picks, in one load case.
class frmLoadPoint final : public ForceLoadWindow {
    Q_OBJECT

public:
    // Opens the window over the document, in the middle of the main window.
    static frmLoadPoint* Show(shell::frmDocument& document);

    explicit frmLoadPoint(shell::frmDocument& document);

protected:
    void Apply(std::int32_t loadCase, const LoadChange& change) override;

private:
    QLineEdit* txtA_;
};

} // namespace quarnel::dialogs
