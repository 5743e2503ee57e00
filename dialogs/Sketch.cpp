#include "dialogs/Sketch.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace quarnel::dialogs {

QLabel* Sketch(const char* name, const QString& file, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QSvgRenderer renderer(file);
    QPixmap picture(renderer.defaultSize());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    label->setContentsMargins(6, 6, 6, 6);
    return label;
}

} // namespace quarnel::dialogs
