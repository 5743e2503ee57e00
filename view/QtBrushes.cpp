#include "view/QtBrushes.h"

#include <QPainter>

namespace quarnel::view {

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QBrush ToQBrush(const ViewBrush& brush) {
    static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                 Qt::FDiagPattern, Qt::BDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
    switch (brush.style) {
    case BrushStyle::Solid:
        return QBrush(ToQColor(brush.colour));
    case BrushStyle::Hatched:
        return QBrush(ToQColor(brush.colour), hatches[static_cast<int>(brush.hatch)]);
    case BrushStyle::Hollow:
        break;
    }
    return Qt::NoBrush;
}

QPixmap FillPicture(std::uint8_t code, int pixels) {
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), ToQBrush(FillBrush(code, Rgb(0, 0, 0))));
    return picture;
}

} // namespace quarnel::view
