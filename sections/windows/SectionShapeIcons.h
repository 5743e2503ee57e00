// The pictures of the section editor's shape buttons: each shape's
// silhouette, lines in the toolbar's text colour over a light blue fill,
// the red cross of "Quit" and the house of the library's "Home".
#pragma once

#include <QIcon>

namespace quarnel::sections {

QIcon ShapeIcon(char shape);
QIcon QuitIcon();
QIcon HomeIcon();

} // namespace quarnel::sections
