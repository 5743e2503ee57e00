// Which faces of a painter's walk end up wholly painted over by faces drawn
// after them, so that drawing them changes no pixel. The walk is examined
// from its last node back to its first: a node's faces are tested against
// what the nodes drawn after it cover, then add what they cover themselves.
//
// A pixel is covered when its centre lies inside a face drawn as a filled
// polygon, at least Inset pixels from each of its edges: the fill paints it
// whatever the rounding of the rasteriser. A face is hidden when every pixel
// of its points' box, widened by a pixel for its pen, is covered.
#pragma once

#include "view3d/SceneRecords.h"

#include <cstdint>
#include <vector>

namespace quarnel::view3d {

class FaceCover {
public:
    // The area in back-buffer pixels: left <= x < right, top <= y < bottom.
    FaceCover(long left, long top, long right, long bottom);

    // Every pixel the face may paint (fill and pen of width 1) is covered.
    bool Hidden(const SceneFace& face) const;
    // The pixels inside a face drawn filled (Size 2 or more) become covered.
    // A face whose points do not turn one way (rounding of a face seen
    // nearly edge-on) covers nothing, nor does one reaching farther than
    // Reach pixels from the buffer's corner, where a rasteriser may take
    // other ways.
    void Add(const SceneFace& face);

    static constexpr double Inset = 0.125; // pixels
    static constexpr std::int32_t Reach = 32767;

private:
    using Word = std::uint64_t;
    static constexpr long WordBits = 64;

    // Pixels x0..x1 of row y (area co-ordinates, inside the area).
    bool AllSet(long y, long x0, long x1) const;
    void Set(long y, long x0, long x1);

    // An edge's inner side for the pixel centres (x + 1/2, cy) of a row:
    // From: x >= base + step · cy; To: x <= base + step · cy; Row (a level
    // edge): step · cy >= base.
    struct Edge {
        double base, step;
        enum { From, To, Row } kind;
    };

    long left_, top_, width_, height_;
    long words_; // a row
    std::vector<Word> bits_; // row by row
    std::vector<Edge> edges_; // of the face being added
};

} // namespace quarnel::view3d
