// The layer manager's preview of the current drawing layer: a circle drawn
// with the layer's pen colour and line style and filled with its fill
// colour and hatch, on a square of the document's background colour.
#pragma once

#include "view/ViewStyle.h"

#include <QWidget>

#include <cstdint>

namespace quarnel::drawing {

class LayerPreview final : public QWidget {
    Q_OBJECT

public:
    // `side` pixels square, the circle inset by `inset` pixels.
    LayerPreview(int side, int inset, QWidget* parent);

    void SetBackground(view::Colour colour);
    // The border: a colour and a style 1 solid, 2 dash, 3 dot, 4 dash-dot
    // (a drawing layer's line style + 1).
    void SetBorder(view::Colour colour, int style);
    void SetBorderColour(view::Colour colour);
    void SetBorderStyle(int style);
    // The fill: a colour and a hatch code (0 solid, 1 hollow, 2..7 hatched).
    void SetFill(view::Colour colour, std::uint8_t hatch);
    void SetFillColour(view::Colour colour);
    void SetHatch(std::uint8_t hatch);
    // Whether the circle is drawn (hidden for the model's and the
    // construction layer's rows); the square always is.
    void SetCircleShown(bool shown);

    view::Colour BorderColour() const { return border_; }
    int BorderStyle() const { return borderStyle_; }
    view::Colour FillColour() const { return fill_; }
    std::uint8_t Hatch() const { return hatch_; }
    bool CircleShown() const { return circleShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int inset_;
    view::Colour background_ = 0, border_ = 0, fill_ = 0;
    int borderStyle_ = 1;
    std::uint8_t hatch_ = 0;
    bool circleShown_ = true;
};

} // namespace quarnel::drawing
