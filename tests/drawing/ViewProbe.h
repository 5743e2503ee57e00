// The colour of the back-buffer pixel of a world point of a real view.
#pragma once

#include "view/clsView.h"

#include <QColor>

namespace quarnel::testing {

inline view::Colour Probe(const view::clsView& v, float x, float y) {
    const view::ViewTransform& t = v.Transform();
    const QColor c = v.Buffer().pixelColor(static_cast<int>(view::Nearest(t.BufferX(x))),
                                           static_cast<int>(view::Nearest(t.BufferY(y))));
    return view::Rgb(c.red(), c.green(), c.blue());
}

} // namespace quarnel::testing
