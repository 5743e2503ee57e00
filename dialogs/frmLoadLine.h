#pragma once

#include "dialogs/LoadWindow.h"

namespace quarnel::dialogs {

// "Разпределени товари": a trapezoidal distributed load on the elements the
// user picks, in one load case: q1 at the distance A after the element's
// inner first end, q2 at the end of the length L, linear between. The
// directions are qx and qy in a plane frame or building frame (qy chosen
// first), qz and mt in a grillage or plate (qz first). What is typed into
// q1 is copied into q2, so a uniform load needs one entry. A frame of a
// building system lists its cases from case 4 on.
class frmLoadLine final : public LoadWindow {
    Q_OBJECT

public:
    // Opens the window over the document, in the middle of the main window.
    static frmLoadLine* Show(shell::frmDocument& document);

    explicit frmLoadLine(shell::frmDocument& document);

protected:
    std::vector<float> LoadValues() const override;
    QLineEdit& FirstValueBox() const override { return *txtValue1_; }
    void DirectionChosen(const QString& caption) override;
    void Apply(std::int32_t loadCase, const LoadChange& change) override;

private:
    QLabel* lblValue1_;
    QLabel* lblValue2_;
    QLineEdit* txtValue1_;
    QLineEdit* txtValue2_;
    QLineEdit* txtA_;
    QLineEdit* txtL_;
};

} // namespace quarnel::dialogs
