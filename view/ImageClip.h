// Painting into an image with Qt's raster engine.
#pragma once

#include <QImage>
#include <QPainter>

namespace quarnel::view {

// Clips the painter to its whole image: no pixel changes, but Qt's raster
// engine then writes the pixels of a thin solid pen (the edges of polygons,
// lines, polylines) straight into the image; without a clip of its own it
// hands each pixel to its span blender one at a time, several times slower.
inline void ClipToImage(QPainter& painter, const QImage& image) {
    painter.setClipRect(image.rect());
}

} // namespace quarnel::view
