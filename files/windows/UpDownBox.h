// A text box with two arrow buttons beside it that step the number in it,
// kept between two limits, and a unit after them.
#pragma once

class QLineEdit;
class QWidget;

namespace quarnel::files {

// The step of the arrows and the range they keep the number in.
struct Stepping {
    double step, low, high;
};

// The row of the box (reparented into it), its arrows and the unit (UTF-8).
// An arrow writes the new number into the box, so the box's change handler
// runs; a text that is no number steps from 0.
QWidget* UpDownBox(QLineEdit* box, const char* unit, Stepping stepping, QWidget* parent);

} // namespace quarnel::files
