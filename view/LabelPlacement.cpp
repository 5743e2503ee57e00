#include "view/LabelPlacement.h"

#include <algorithm>

namespace quarnel::view {

void LabelPlacement::Start(int width, int height) {
    columns_ = std::max(1, (width + CellSize - 1) / CellSize);
    rows_ = std::max(1, (height + CellSize - 1) / CellSize);
    head_.assign(Cell(0, rows_), -1);
    count_.assign(Cell(0, rows_), 0);
    entries_.clear();
    kept_ = 0;
}

bool LabelPlacement::Cells(const LabelBox& box, int& c0, int& r0, int& c1, int& r1) const {
    if (box.width <= 0 || box.height <= 0) return false;
    const auto cell = [](int pixel) {
        return pixel >= 0 ? pixel / CellSize : -((-pixel + CellSize - 1) / CellSize);
    };
    c0 = cell(box.left);
    c1 = cell(box.left + box.width - 1);
    r0 = cell(box.top);
    r1 = cell(box.top + box.height - 1);
    if (c1 < 0 || r1 < 0 || c0 >= columns_ || r0 >= rows_) return false;
    c0 = std::max(c0, 0);
    r0 = std::max(r0, 0);
    c1 = std::min(c1, columns_ - 1);
    r1 = std::min(r1, rows_ - 1);
    return true;
}

void LabelPlacement::Keep(const LabelBox& box, int id, int c0, int r0, int c1, int r1) {
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const std::size_t cell = Cell(c, r);
            entries_.push_back({box, id, head_[cell]});
            head_[cell] = static_cast<int>(entries_.size() - 1);
            ++count_[cell];
            ++kept_;
        }
}

void LabelPlacement::Keep(const LabelBox& box, int id) {
    int c0, r0, c1, r1;
    if (Cells(box, c0, r0, c1, r1)) Keep(box, id, c0, r0, c1, r1);
}

bool LabelPlacement::Clear(const LabelBox& box) const {
    int c0, r0, c1, r1;
    if (!Cells(box, c0, r0, c1, r1)) return true;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const std::size_t cell = Cell(c, r);
            if (count_[cell] > Crowd) return false;
            for (int e = head_[cell]; e >= 0; e = entries_[Index(e)].next)
                if (entries_[Index(e)].box.Meets(box)) return false;
        }
    return true;
}

int LabelPlacement::Place(const LabelBox& box, bool upFirst, int id) {
    int c0, r0, c1, r1;
    if (!Cells(box, c0, r0, c1, r1)) return 0;
    int move = 0;
    if (!Clear(box)) {
        const int first = upFirst ? -box.height : box.height;
        for (int way : {first, -first})
            for (int line = 1; line <= Lines && move == 0; ++line)
                if (Clear(box.Moved(way * line))) move = way * line;
    }
    const LabelBox placed = box.Moved(move);
    if (Cells(placed, c0, r0, c1, r1)) Keep(placed, id, c0, r0, c1, r1);
    return move;
}

} // namespace quarnel::view
