// The reaction of the elastic (Winkler) foundation under an element for one
// result row, from the displacements of its two end joints.
//
// Conventions. The deflection y runs across the flexible part, positive in
// the sense of a positive transverse load (in a plane frame downwards on an
// element pointing along +X, as the listing's V; in a grillage the listing's
// W), and its slope is the end rotation of the row (PHI, clockwise positive
// in a plane frame). Between the ends y is the cubic of the two end
// deflections and rotations. The foundation pushes back: its transverse
// load intensity is q = -b k y, with k the element's Winkler modulus and b
// the width of the section's face on the foundation, in model units.
#pragma once

#include <array>
#include <cstdint>

class clsFrame;

namespace quarnel::files {

// The width of the section face that rests on the foundation: for a T
// section the flange on the foundation's side (the first for a positive
// modulus, the second for a negative one) or the web without that flange;
// for a library section the height when it is turned, else its wider flange
// (the first flange for a shape other than L, I, T, C, B, R), mm turned to
// m; for an arbitrary section its width.
float FoundationWidth(clsFrame& frame, int32_t element);

// Reaction intensities q_i at the ten stations x_i = i L / 9, i = 0..9, of
// element `element` for result row `row`: {x_i, q_i}.
std::array<std::array<float, 2>, 10> FoundationReaction(clsFrame& frame, int32_t element,
                                                        int32_t row);

} // namespace quarnel::files
