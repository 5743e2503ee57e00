#pragma once

class QWidget;

namespace quarnel::shell {

// Twips (1/1440 inch) to the widget's pixels and back, through the logical
// resolution of its screen.
int Pixels(const QWidget* widget, int twips);
int Twips(const QWidget* widget, int pixels);

} // namespace quarnel::shell
