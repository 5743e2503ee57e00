#include "report/windows/TriStateBox.h"

namespace quarnel::report {

TriStateBox::TriStateBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setTristate(true);
    setCheckState(Qt::PartiallyChecked);
}

BoxState TriStateBox::State() const {
    switch (checkState()) {
    case Qt::Checked:
        return BoxState::Checked;
    case Qt::Unchecked:
        return BoxState::Unchecked;
    default:
        return BoxState::Grayed;
    }
}

void TriStateBox::SetState(BoxState state) {
    setCheckState(state == BoxState::Checked     ? Qt::Checked
                  : state == BoxState::Unchecked ? Qt::Unchecked
                                                 : Qt::PartiallyChecked);
}

void TriStateBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace quarnel::report
