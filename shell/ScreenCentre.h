#pragma once

class QWidget;

namespace quarnel::shell {

// Sizes the window to what its controls and its whole title need
// (FitTitle) and puts it in the middle of the screen the owner is on (the
// primary screen when the owner has none).
void CentreOnScreen(QWidget& window, const QWidget& owner);

} // namespace quarnel::shell
