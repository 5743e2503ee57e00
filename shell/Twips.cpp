#include "shell/Twips.h"

#include <QWidget>

namespace quarnel::shell {

int Pixels(const QWidget* widget, int twips) {
    return twips * widget->logicalDpiY() / 1440;
}

int Twips(const QWidget* widget, int pixels) {
    return pixels * 1440 / widget->logicalDpiY();
}

} // namespace quarnel::shell
