#include "shell/TitleFit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quarnel::shell {

int WholeTitleWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    const int width = title.horizontalAdvance(window.windowTitle()) + 6 * title.height();
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? width : std::min(width, screen->availableGeometry().width() * 9 / 10);
}

void FitTitle(QWidget& window) {
    const int width = WholeTitleWidth(window);
    if (window.minimumWidth() == window.maximumWidth()) {
        if (window.width() < width) window.setFixedWidth(width);
        return;
    }
    window.setMinimumWidth(std::max(window.minimumSizeHint().width(), width));
}

} // namespace quarnel::shell
