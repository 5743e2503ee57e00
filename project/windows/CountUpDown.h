#pragma once

#include <QWidget>

class QLineEdit;

namespace quarnel::project {

// The up-down arrows beside a count box: each arrow steps the whole number in
// the box by Step within Min .. Max (no wrapping; a box holding no number
// starts from Min), writes it into the box and tells of the change. An arrow
// at the end of the range does nothing.
class CountUpDown : public QWidget {
    Q_OBJECT

public:
    CountUpDown(QLineEdit& buddy, int min, int max, int step, QWidget* parent);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Step() const { return step_; }
    // One step up (+1) or down (-1).
    void Stepped(int direction);

Q_SIGNALS:
    void Changed();

private:
    QLineEdit& buddy_;
    int min_, max_, step_;
};

} // namespace quarnel::project
