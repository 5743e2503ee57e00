// Probes and gestures on a real view: the colour of the back-buffer pixel of
// a world point, a selection window by two clicks.
#pragma once

#include "view/clsView.h"
#include "view/ViewTestSupport.h"

#include <QColor>

namespace quarnel::testing {

inline view::Colour Probe(const view::clsView& v, float x, float y) {
    const view::ViewTransform& t = v.Transform();
    const QColor c = v.Buffer().pixelColor(static_cast<int>(view::Nearest(t.BufferX(x))),
                                           static_cast<int>(view::Nearest(t.BufferY(y))));
    return view::Rgb(c.red(), c.green(), c.blue());
}

// A window by two clicks, the first on empty space.
inline void ClickWindow(view::test::ViewFixture& fx, float x1, float y1, float x2, float y2) {
    fx.Click(x1, y1);
    QCOMPARE(fx.view->InputType(), 9);
    fx.Click(x2, y2);
}

} // namespace quarnel::testing
