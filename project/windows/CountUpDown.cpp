/*
 * Places two small arrow buttons that change the number in a text box kept elsewhere. The box's
 * text is the only state: each click reads it anew, so typing and arrows can be mixed, but the box
 * must outlive this widget.
 */
#include "project/windows/CountUpDown.h"

#include "model/Functions.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarnel::project {

CountUpDown::CountUpDown(QLineEdit& buddy, int min, int max, int step, QWidget* parent)
    : QWidget(parent), buddy_(buddy), min_(min), max_(max), step_(step) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const int direction : {1, -1}) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setObjectName(direction > 0 ? "Up" : "Down");
        arrow->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(16, 11);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { Stepped(direction); });
        layout->addWidget(arrow);
    }
}

void CountUpDown::Stepped(int direction) {
    double typed = min_;
    try {
        typed = Functions::NumVal(buddy_.text().toStdString());
    } catch (...) {
        // A number beyond every count: stepped from the end of the range.
        typed = max_;
    }
    // Clamped while still a double, so a huge number never reaches the cast to int.
    const int value =
        static_cast<int>(std::clamp(std::nearbyint(typed), double(min_), double(max_)));
    const int next = std::clamp(value + direction * step_, min_, max_);
    // A box that needs correcting is still rewritten: in a range of 1 to 15, a typed 40 stepped up
    // becomes 15 and Changed is emitted.
    if (next == value && typed == value) return;
    buddy_.setText(QString::number(next));
    Q_EMIT Changed();
}

} // namespace quarnel::project
