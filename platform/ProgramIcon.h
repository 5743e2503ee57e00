// The window icon of a program, drawn from its picture at the sizes the
// desktop asks for (title bar, task bar, window switcher).
#pragma once

#include <QIcon>
#include <QString>

namespace quarnel::platform {

// The icon of the SVG picture at Resource (a Qt resource path); an empty
// icon when the picture cannot be read.
QIcon ProgramIcon(const QString& resource);

} // namespace quarnel::platform
