#pragma once

#include <QWidget>

class QLineEdit;

namespace quarnel::shell {

// An up-down control bound to the text box beside it: its arrows step the
// whole number in the box by Step, wrapping round within 0 .. 359 (view
// angles in degrees), and tell of the change.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(QLineEdit& buddy, int step, QWidget* parent);

    // The number in the box, as a whole number of degrees.
    int Value() const;
    // Writes the angle, wrapped into 0 .. 359, into the box, then tells of
    // the change.
    void SetValue(int degrees);
    int Step() const { return step_; }

Q_SIGNALS:
    void Changed();

private:
    QLineEdit& buddy_;
    int step_;
};

} // namespace quarnel::shell
