// What the tests of the table tool windows do to them: press a toolbar
// button by its action's name, and find the window's grid.
#pragma once

#include "dialogs/FlexGrid.h"

#include <QAction>
#include <QTest>
#include <QWidget>

namespace quarnel::testing {

inline void Press(QWidget& window, const char* button) {
    QAction* action = window.findChild<QAction*>(button);
    QVERIFY2(action, button);
    action->trigger();
}

inline dialogs::FlexGrid& GridOf(QWidget& window) {
    return *window.findChild<dialogs::FlexGrid*>("Table");
}

} // namespace quarnel::testing
