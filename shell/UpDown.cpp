#include "shell/UpDown.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace quarnel::shell {

UpDown::UpDown(QLineEdit& buddy, int step, QWidget* parent)
    : QWidget(parent), buddy_(buddy), step_(step) {
    auto* arrows = new QVBoxLayout(this);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (const auto& [arrow, sign] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFixedSize(18, 11);
        connect(button, &QToolButton::clicked, this,
                [this, s = sign] { Guard([&] { SetValue(Value() + s * step_); }); });
        arrows->addWidget(button);
    }
}

int UpDown::Value() const {
    const double value = Functions::NumVal(buddy_.text().toStdString());
    // Only the angle's place on the circle counts.
    return static_cast<int>(std::lrint(std::fmod(value, 360.0)));
}

void UpDown::SetValue(int degrees) {
    buddy_.setText(QString::number(((degrees % 360) + 360) % 360));
    Q_EMIT Changed();
}

} // namespace quarnel::shell
