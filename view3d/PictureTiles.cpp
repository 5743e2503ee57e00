/*
 * Splits a pixel buffer into square tiles, each with a flag for whether it must be drawn again.
 * Boxes are clipped to the buffer before their pixels become tile numbers, so the flag table is
 * not indexed out of range. Marking only sets flags and nothing here clears them, so each new move
 * needs a fresh object.
 */
#include "view3d/PictureTiles.h"

#include <algorithm>

namespace quarnel::view3d {

// Rounds up so that a partial last tile counts: 100 pixels give (100 + 31) / 32 = 4 columns. A
// zero or negative size gives an empty table.
PictureTiles::PictureTiles(long width, long height)
    : width_(std::max(width, 0L)), height_(std::max(height, 0L)),
      columns_((width_ + Side - 1) / Side), rows_((height_ + Side - 1) / Side),
      marked_(static_cast<std::size_t>(columns_ * rows_), false) {}

void PictureTiles::Mark(const PixelStrip& box) {
    const long left = std::max(box.Left, 0L), right = std::min(box.Right, width_);
    const long top = std::max(box.Top, 0L), bottom = std::min(box.Bottom, height_);
    if (left >= right || top >= bottom) return;
    // Right and Bottom are exclusive, hence the - 1: a box from 0 to 32 marks column 0 only.
    for (long row = top / Side; row <= (bottom - 1) / Side; ++row)
        for (long column = left / Side; column <= (right - 1) / Side; ++column)
            marked_[static_cast<std::size_t>(row * columns_ + column)] = true;
}

bool PictureTiles::Inside(const PixelStrip& box) const {
    return box.Left >= 0 && box.Top >= 0 && box.Right <= width_ && box.Bottom <= height_;
}

void PictureTiles::MarkClipped(const PixelStrip& box, long dx, long dy) {
    // The box comes in at its new place; taking the move off gives the old one.
    const PixelStrip before{box.Left - dx, box.Top - dy, box.Right - dx, box.Bottom - dy};
    if (!Inside(box) || !Inside(before)) Mark(box);
}

bool PictureTiles::Touches(const PixelStrip& box) const {
    const long left = std::max(box.Left, 0L), right = std::min(box.Right, width_);
    const long top = std::max(box.Top, 0L), bottom = std::min(box.Bottom, height_);
    if (left >= right || top >= bottom) return false;
    for (long row = top / Side; row <= (bottom - 1) / Side; ++row)
        for (long column = left / Side; column <= (right - 1) / Side; ++column)
            if (marked_[static_cast<std::size_t>(row * columns_ + column)]) return true;
    return false;
}

std::vector<PixelStrip> PictureTiles::Strips() const {
    std::vector<PixelStrip> strips;
    for (long row = 0; row < rows_; ++row)
        for (long column = 0; column < columns_;) {
            if (!marked_[static_cast<std::size_t>(row * columns_ + column)]) {
                ++column;
                continue;
            }
            const long first = column;
            while (column < columns_ && marked_[static_cast<std::size_t>(row * columns_ + column)])
                ++column;
            // The last tile may reach past the buffer: at a width of 100 a run ending with column
            // 3 stops at 100, not 128.
            strips.push_back({first * Side, row * Side, std::min(column * Side, width_),
                              std::min((row + 1) * Side, height_)});
        }
    return strips;
}

double PictureTiles::Share() const {
    // A buffer without tiles counts as wholly marked, which also avoids 0 / 0.
    if (marked_.empty()) return 1;
    return static_cast<double>(std::count(marked_.begin(), marked_.end(), true)) /
           static_cast<double>(marked_.size());
}

} // namespace quarnel::view3d
