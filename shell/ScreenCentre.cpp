#include "shell/ScreenCentre.h"

#include "shell/TitleFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quarnel::shell {

void CentreOnScreen(QWidget& window, const QWidget& owner) {
    FitTitle(window);
    window.adjustSize();
    const QScreen* screen = owner.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace quarnel::shell
