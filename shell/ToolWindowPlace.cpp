#include "shell/ToolWindowPlace.h"

#include <QWidget>

#include <algorithm>
#include <array>

namespace quarnel::shell {

namespace {

constexpr int Gap = 8;

// The position inside `area` nearest to `wanted` along the axis it may slide.
int Slide(int wanted, int low, int high) {
    return std::max(low, std::min(wanted, high));
}

bool Inside(const QRect& area, const QRect& window) {
    return area.contains(window);
}

} // namespace

QPoint PlaceBeside(QSize window, const QRect& area, const QRect& keep) {
    const int w = window.width(), h = window.height();
    const int lowX = area.left(), highX = area.right() - w + 1;
    const int lowY = area.top(), highY = area.bottom() - h + 1;
    if (keep.isEmpty()) return {std::max(lowX, highX - Gap), std::min(highY, lowY + Gap)};
    const int besideY = Slide(keep.center().y() - h / 2, lowY, highY);
    const int besideX = Slide(keep.center().x() - w / 2, lowX, highX);
    const std::array<QPoint, 4> sides = {QPoint(keep.right() + Gap + 1, besideY),
                                         QPoint(keep.left() - Gap - w, besideY),
                                         QPoint(besideX, keep.top() - Gap - h),
                                         QPoint(besideX, keep.bottom() + Gap + 1)};
    for (const QPoint& side : sides)
        if (Inside(area, QRect(side, window))) return side;
    // No side has room: the corner farthest from what is edited.
    const QPoint centre = keep.center();
    return {centre.x() - area.center().x() > 0 ? lowX : highX,
            centre.y() - area.center().y() > 0 ? lowY : highY};
}

void PlaceBeside(QWidget& window, const QWidget& view, const QRect& keep) {
    window.adjustSize();
    const QRect area(view.mapToGlobal(QPoint(0, 0)), view.size());
    window.move(PlaceBeside(window.frameGeometry().size(), area, keep));
}

} // namespace quarnel::shell
