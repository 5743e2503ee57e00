#include "drawing/windows/LayerPreview.h"

#include "view/QtBrushes.h"

#include <QPainter>

namespace quarnel::drawing {

namespace {

Qt::PenStyle PenOf(int style) {
    switch (style) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

LayerPreview::LayerPreview(int side, int inset, QWidget* parent)
    : QWidget(parent), inset_(inset) {
    setObjectName("shPreview");
    setFixedSize(side, side);
}

void LayerPreview::SetBackground(view::Colour colour) {
    background_ = colour;
    update();
}

void LayerPreview::SetBorder(view::Colour colour, int style) {
    border_ = colour;
    borderStyle_ = style;
    update();
}

void LayerPreview::SetBorderColour(view::Colour colour) {
    SetBorder(colour, borderStyle_);
}

void LayerPreview::SetBorderStyle(int style) {
    SetBorder(border_, style);
}

void LayerPreview::SetFill(view::Colour colour, std::uint8_t hatch) {
    fill_ = colour;
    hatch_ = hatch;
    update();
}

void LayerPreview::SetFillColour(view::Colour colour) {
    SetFill(colour, hatch_);
}

void LayerPreview::SetHatch(std::uint8_t hatch) {
    SetFill(fill_, hatch);
}

void LayerPreview::SetCircleShown(bool shown) {
    circleShown_ = shown;
    update();
}

void LayerPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), view::ToQColor(background_));
    if (!circleShown_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(view::ToQColor(border_), 1, PenOf(borderStyle_)));
    painter.setBrush(view::ToQBrush(view::FillBrush(hatch_, fill_)));
    painter.drawEllipse(rect().adjusted(inset_, inset_, -inset_ - 1, -inset_ - 1));
}

} // namespace quarnel::drawing
