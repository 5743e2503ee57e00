// Whether a window is wide enough for the window manager to show its whole
// title: the title in a bold face, the title bar's icon and its three
// buttons (each more than a text height).
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace quarnel::testing {

inline bool TitleFits(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    return window.width() >= title.horizontalAdvance(window.windowTitle()) + 5 * title.height();
}

} // namespace quarnel::testing
