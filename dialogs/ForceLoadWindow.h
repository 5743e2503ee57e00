#pragma once

#include "dialogs/LoadWindow.h"

namespace quarnel::dialogs {

// What the joint-load and the point-load windows share: one value, a force
// or a moment, in the directions Fx, Fy, Mz of a plane frame or building
// frame or Mx, My, Fz of a grillage or plate (the first chosen when the
// window opens), its label naming the direction. A frame of a building
// system lists its cases from case 4 on.
class ForceLoadWindow : public LoadWindow {
    Q_OBJECT

protected:
    ForceLoadWindow(shell::frmDocument& document, const char* name, const char* caption,
                    shell::SelectionKinds kinds, LoadMessages messages);

    std::vector<float> LoadValues() const override { return {ValueOf(*txtValue_)}; }
    QLineEdit& FirstValueBox() const override { return *txtValue_; }
    void DirectionChosen(const QString& caption) override;

    QLabel* lblValue_;
    QLineEdit* txtValue_;
};

} // namespace quarnel::dialogs
