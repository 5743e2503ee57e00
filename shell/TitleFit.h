#pragma once

class QWidget;

namespace quarnel::shell {

// The width a window needs for its title bar to show its whole title: the
// title in a bold face plus room for the window manager's icon and three
// buttons (about six text heights); at most nine tenths of its screen.
int WholeTitleWidth(const QWidget& window);

// Widens the window, where its title needs it, to WholeTitleWidth: a window
// of a fixed width gets that fixed width, any other that least width (never
// below what its controls need).
void FitTitle(QWidget& window);

} // namespace quarnel::shell
