// Where a tool window opens so that it does not hide what it edits.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quarnel::shell {

// The top left corner of a window of the size given, inside `area`, beside
// `keep` (what the window edits): to its right, else to its left, above or
// below it, a small gap away, at the first of these with room; where none
// has room, the corner of `area` farthest from `keep`. Without anything to
// keep clear of (an empty `keep`), the top right corner of `area`.
QPoint PlaceBeside(QSize window, const QRect& area, const QRect& keep);

// Sizes the window to its controls and moves it beside `keep` (screen
// coordinates) within the document view `view`.
void PlaceBeside(QWidget& window, const QWidget& view, const QRect& keep);

} // namespace quarnel::shell
