#pragma once

#include "dialogs/LoadWindow.h"

namespace quarnel::dialogs {

// "Температурни товари": the upper and the lower temperature of the
// elements the user picks, in one load case; a pair of zeros is no load. A
// frame of a building system lists its cases from case 4 on.
class frmLoadTemp final : public LoadWindow {
    Q_OBJECT

public:
    // Opens the window over the document, in the middle of the main window.
    static frmLoadTemp* Show(shell::frmDocument& document);

    explicit frmLoadTemp(shell::frmDocument& document);

protected:
    // Tinf, Tsup.
    std::vector<float> LoadValues() const override;
    QLineEdit& FirstValueBox() const override { return *txtTsup_; }
    void Apply(std::int32_t loadCase, const LoadChange& change) override;

private:
    QLineEdit* txtTsup_;
    QLineEdit* txtTinf_;
};

} // namespace quarnel::dialogs
