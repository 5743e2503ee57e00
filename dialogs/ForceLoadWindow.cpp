#include "dialogs/ForceLoadWindow.h"

#include <QBoxLayout>
#include <QLabel>

#include <array>

namespace quarnel::dialogs {

namespace {
// The directions (LoadType) of joint loads and of point loads on elements.
constexpr std::array<DirectionOption, 3> FrameDirections{{{1, "Fx"}, {2, "Fy"}, {3, "Mz"}}};
constexpr std::array<DirectionOption, 3> GridDirections{{{1, "Mx"}, {2, "My"}, {3, "Fz"}}};
} // namespace

ForceLoadWindow::ForceLoadWindow(shell::frmDocument& document, const char* name,
                                 const char* caption, shell::SelectionKinds kinds,
                                 LoadMessages messages)
    : LoadWindow(document, name, caption, FirstListedCase(document.StructureType()), kinds,
                 std::move(messages)),
      lblValue_(NewLabel("Fx =", "lblValue")), txtValue_(NewValueBox("txtValue")) {
    AddDirections(Body(), FrameDirections, 1, GridDirections, 1);
    if (Grillage()) lblValue_->setText("Mx = ");
}

void ForceLoadWindow::DirectionChosen(const QString& caption) {
    lblValue_->setText(caption + " =");
}

} // namespace quarnel::dialogs
