#include "mesher/LayerPalette.h"

#include "mesher/LayerRecords.h"
#include "model/Functions.h"

namespace quarnel::mesher {

using view::Rgb;

LayerPalette LayerPalette::For(view::Colour background, bool locked) {
    const int sum = view::RedOf(background) + view::GreenOf(background) + view::BlueOf(background);
    const bool light = static_cast<float>(sum) / 255.f / 3.f > 0.5f;
    // The line, fill and tint levels.
    const int L = light ? 192 : 255, F = light ? 255 : 128, T = light ? 192 : 0;
    const auto solid = [](view::Colour colour, int width = 1) {
        return view::ViewPen{colour, width, view::PenStyle::Solid};
    };
    const auto dashed = [](view::Colour colour) {
        return view::ViewPen{colour, 1, view::PenStyle::Dash};
    };
    const auto fill = [](view::Colour colour) {
        return view::ViewBrush{colour, view::BrushStyle::Solid, view::Hatch::Horizontal};
    };

    LayerPalette palette;
    palette.Light = light;
    palette.Pens = {solid(Rgb(128, 128, 128)), dashed(Rgb(L, L, L)), solid(Rgb(0, L, 0)),
                    solid(Rgb(L, 0, L), 2), solid(Rgb(0, L, L))};
    const view::Colour red = Rgb(L, 0, 0);
    palette.SelectedPens = {solid(red), dashed(red), solid(red), solid(red, 2), solid(red)};
    palette.Brushes = {fill(Rgb(T, T, 255)), fill(Rgb(F, F, F)), fill(Rgb(T, F, T)),
                       fill(Rgb(F, T, F)), fill(Rgb(T, F, F))};
    palette.SelectedGripBrush = fill(Rgb(F, 0, 0));
    if (locked) {
        for (view::ViewPen& pen : palette.Pens)
            pen.colour = Functions::BlendColor(pen.colour, background);
        for (view::ViewBrush& brush : palette.Brushes)
            brush.colour = Functions::BlendColor(brush.colour, background);
    }
    return palette;
}

view::Colour LayerPalette::LabelColour(std::int32_t type, bool dark) {
    switch (type) {
    case Plate:
        return dark ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
    case Beam:
        return dark ? Rgb(0, 128, 0) : Rgb(0, 255, 0);
    case Column:
        return dark ? Rgb(128, 0, 128) : Rgb(255, 0, 255);
    case Wall:
        return dark ? Rgb(0, 128, 128) : Rgb(0, 255, 255);
    default:
        return dark ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
    }
}

} // namespace quarnel::mesher
