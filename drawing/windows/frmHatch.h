// The hatch palette: a small borderless pop-up of the eight fill codes
// (0 solid, 1 hollow, 2 to 7 hatched), two columns of four pictures. The
// caller places it, shows it modally over itself and reads the code back: a
// click on a picture chooses its code; the arrow keys move the selection
// frame through the codes 1 to 7 (from 7 on to 1, from 1 back to 7); Enter
// and Esc close it on the code under the frame. It has no cancel.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPoint;

namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::drawing {

class frmHatch : public QDialog {
    Q_OBJECT

public:
    explicit frmHatch(QWidget* owner);

    // The code under the frame while the palette is open, the code chosen
    // once it has closed.
    std::int32_t Hatch = 0;

    // Shows the palette modally with its top-left corner at `place` (screen
    // pixels) and returns the code chosen.
    std::int32_t Choose(QPoint place);

    // The picture of code k and the selection frame, for the callers' tests.
    QLabel* Picture(int code) const { return im_.at(std::size_t(code)); }
    const QFrame& SelectionFrame() const { return *Shape2_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the selection frame onto the picture of Hatch; a code without a
    // picture is an error, reported.
    void MoveFrame();
    void Pick(std::int32_t code);

    QFrame* Shape1_ = nullptr;
    QFrame* Shape2_ = nullptr;
    std::array<QLabel*, 8> im_{};
};

// Gives the shell its `hatchPalette`: the palette keeps the last code handed
// back for a showing that presets none.
void InstallHatchPalette(shell::ShellServices& services);

} // namespace quarnel::drawing
