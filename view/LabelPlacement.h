// Where the labels of one drawing of the view go, in buffer pixels (x to the
// right, y downwards): a label keeps clear of the labels placed before it by
// moving across its run, a whole line at a time, first away from the point it
// labels. Each label placed is kept under a number of the caller's, by which
// the boxes that meet a shape are found (and taken out).
//
// The boxes are filed in square cells of the buffer, so a label is tried
// against the few boxes of the cells it covers, never against all of them: a
// drawing of n labels costs a multiple of n. A cell that holds many boxes
// (a model zoomed out until its labels pile up) is taken as full: a label
// that cannot keep clear stays where it was asked for.
#pragma once

#include <cstddef>
#include <vector>

namespace quarnel::view {

struct LabelBox {
    int left = 0, top = 0, width = 0, height = 0;
    // The two boxes share pixels (boxes that only touch do not).
    bool Meets(const LabelBox& other) const {
        return left < other.left + other.width && other.left < left + width &&
               top < other.top + other.height && other.top < top + height;
    }
    LabelBox Moved(int dy) const { return {left, top + dy, width, height}; }
};

class LabelPlacement {
public:
    // Lines a label may move each way.
    static constexpr int Lines = 4;
    // Boxes of one cell beyond which it counts as full.
    static constexpr int Crowd = 16;

    // A drawing into a buffer of the size starts: no box is kept.
    void Start(int width, int height);
    // The vertical move (pixels, down positive) of a label asked for in
    // `box`: 0 when the box is clear, else the nearest whole number of its
    // heights upwards (`upFirst`) or downwards, then the other way, that
    // clears it; 0 when none does. The label is kept where it goes, as
    // `id`. A box wholly outside the buffer stays and is not kept.
    int Place(const LabelBox& box, bool upFirst, int id);
    // A box kept where it is, as `id` (a box wholly outside the buffer is
    // not kept).
    void Keep(const LabelBox& box, int id);
    // Calls `meets`(id) for every box kept that shares pixels with `box`
    // (a box in several cells may be named more than once) and forgets it in
    // the cells `box` covers, so that what many shapes cover is looked at
    // once.
    template <class Meets> void TakeMeeting(const LabelBox& box, Meets&& meets) {
        int c0, r0, c1, r1;
        if (!Cells(box, c0, r0, c1, r1)) return;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const std::size_t cell = Cell(c, r);
                for (int* link = &head_[cell]; *link >= 0;) {
                    Entry& e = entries_[Index(*link)];
                    if (!e.box.Meets(box)) {
                        link = &e.next;
                        continue;
                    }
                    meets(e.id);
                    *link = e.next;
                    --count_[cell];
                    --kept_;
                }
            }
    }
    // No box is kept.
    bool Empty() const { return kept_ == 0; }

private:
    static constexpr int CellSize = 32;
    struct Entry {
        LabelBox box;
        int id = 0;
        int next = -1; // the entry before it in the same cell
    };
    static std::size_t Index(int entry) { return static_cast<std::size_t>(entry); }
    std::size_t Cell(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    void Keep(const LabelBox& box, int id, int c0, int r0, int c1, int r1);
    // The cells a box covers, clamped to the buffer; false when it lies
    // wholly outside.
    bool Cells(const LabelBox& box, int& c0, int& r0, int& c1, int& r1) const;
    bool Clear(const LabelBox& box) const;

    int columns_ = 0, rows_ = 0;
    std::vector<int> head_;  // per cell: its last entry, -1 for none
    std::vector<int> count_; // per cell: its entries
    std::vector<Entry> entries_;
    std::size_t kept_ = 0; // entries still in their cells
};

} // namespace quarnel::view
