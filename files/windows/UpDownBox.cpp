#include "files/windows/UpDownBox.h"

#include "model/Functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace quarnel::files {

QWidget* UpDownBox(QLineEdit* box, const char* unit, Stepping stepping, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(box);
    for (const Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(row);
        button->setObjectName(arrow == Qt::UpArrow ? "Up" : "Down");
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        const double step = arrow == Qt::UpArrow ? stepping.step : -stepping.step;
        QObject::connect(button, &QToolButton::clicked, box, [box, step, stepping] {
            const double v = Functions::NumVal(box->text().toStdString()) + step;
            box->setText(QString::number(std::clamp(v, stepping.low, stepping.high)));
        });
        layout->addWidget(button);
    }
    if (*unit != '\0') layout->addWidget(new QLabel(QString::fromUtf8(unit), row));
    return row;
}

} // namespace quarnel::files
