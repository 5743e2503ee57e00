// The pictures of the section editor's shape buttons: each shape's
// silhouette, lines in the toolbar's text colour over a light blue fill,
// and the red cross of "Quit".
#pragma once

#include <QIcon>

namespace quarnel::sections {

QIcon ShapeIcon(char shape);
QIcon QuitIcon();

} // namespace quarnel::sections
