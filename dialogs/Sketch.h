#pragma once

class QLabel;
class QString;
class QWidget;

namespace quarnel::dialogs {

// A label showing one of the program's sketches (resources/sketches, built
// in under ":/sketches/"), drawn at its own size on white.
QLabel* Sketch(const char* name, const QString& file, QWidget* parent);

} // namespace quarnel::dialogs
