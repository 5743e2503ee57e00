// The tiles of the back buffer that a moved picture draws again: the strips
// that come into view and wherever a shape is drawn differently at its new
// place, because the raster engine clips it at the buffer's edge there or
// did at its old place (a clipped line is stepped from where the edge cuts
// it, so its pixels inside the buffer may differ by one). A shape that
// stays wholly inside the buffer is drawn the same moved by whole pixels.
//
// Plain C++: pixels of the buffer, x to the right and y down from its
// top-left corner; a box is Left <= x < Right, Top <= y < Bottom.
#pragma once

#include "view3d/SceneRecords.h"

#include <vector>

namespace quarnel::view3d {

class PictureTiles {
public:
    static constexpr long Side = 32; // pixels a tile

    PictureTiles(long width, long height);

    // The tiles a box (clipped to the buffer) lies on.
    void Mark(const PixelStrip& box);
    // A box that lies on the buffer partly or not at all here or at its
    // place before the move (dx, dy): its tiles.
    void MarkClipped(const PixelStrip& box, long dx, long dy);
    // Whether the box lies on a marked tile.
    bool Touches(const PixelStrip& box) const;
    // The marked tiles, clipped to the buffer, as runs along each row of
    // tiles.
    std::vector<PixelStrip> Strips() const;
    // The share of the buffer's tiles that are marked, 0 to 1.
    double Share() const;

private:
    bool Inside(const PixelStrip& box) const;
    long width_, height_, columns_, rows_;
    std::vector<bool> marked_; // row by row
};

} // namespace quarnel::view3d
