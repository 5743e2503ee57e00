// The pens and brushes of the construction layer, chosen by the brightness
// of the view's background and faded halfway to it while the layer is
// locked, and the colours of its label texts.
//
// Every table is indexed by the element type (1 plate, 2 beam, 3 column,
// 4 wall), index 0 standing for the grips of the points. Colours are RGB
// with red in the low byte.
#pragma once

#include "view/ViewStyle.h"

#include <array>
#include <cstdint>

namespace quarnel::mesher {

struct LayerPalette {
    std::array<view::ViewPen, 5> Pens{};
    std::array<view::ViewPen, 5> SelectedPens{};
    std::array<view::ViewBrush, 5> Brushes{};
    view::ViewBrush SelectedGripBrush{};
    // The background is light.
    bool Light = false;

    // A background is light when (R + G + B) / 255 / 3 > 0.5. Locked fades
    // the normal pens and brushes, never the selected ones.
    static LayerPalette For(view::Colour background, bool locked);
    // The text colour of a type's labels: bright ones, or with `dark` those
    // of pictures, which light backgrounds take as well (a white plate label
    // would not show on them).
    static view::Colour LabelColour(std::int32_t type, bool dark);
};

} // namespace quarnel::mesher
