// The Qt colours and brushes of the view's styles, and the small pictures of
// the fill codes that the palettes and tables show: the same patterns the
// view fills areas with.
#pragma once

#include "view/ViewStyle.h"

#include <QBrush>
#include <QColor>
#include <QPixmap>

#include <cstdint>

namespace quarnel::view {

QColor ToQColor(Colour c);
QBrush ToQBrush(const ViewBrush& brush);

// A square picture of `pixels` × `pixels` of fill code `code` in black on
// white (FillBrush: 0 solid, 1 hollow left white, 2..7 the hatches).
QPixmap FillPicture(std::uint8_t code, int pixels);

} // namespace quarnel::view
