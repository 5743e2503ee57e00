// The convex pieces of a planar polygon, for a depth-sorting tree that cuts
// faces by planes: a plane cuts a convex face into two convex pieces, but a
// face with a notch into pieces that may cover the notch.
#pragma once

#include <array>
#include <vector>

namespace quarnel::view3d {

// A piece by the positions of its corners in the polygon, in the polygon's
// order; Hidden[k] is True when the edge that ends at corner k (from corner
// k−1, corner 0's from the last) is a cut across the polygon, not a piece of
// its outline.
struct ConvexPiece {
    std::vector<int> Corners;
    std::vector<bool> Hidden;
};

// A convex polygon (straight angles allowed) is its own single piece.
// Otherwise the polygon is cut along diagonals between its corners, each cut
// from a corner whose inner angle exceeds a straight angle, until every piece
// is convex. The points run in order around a simple, planar polygon; a
// polygon without area, or one that offers no diagonal (it crosses itself),
// is returned whole.
std::vector<ConvexPiece> ConvexPieces(const std::vector<std::array<double, 3>>& polygon);

} // namespace quarnel::view3d
