// Result diagrams of the elements for one result row, and their drawing
// points.
//
// An element on an elastic foundation also carries the foundation's reaction
// of the row (ElasticFoundation.h) at ten stations.
//
// Sign conventions. Positions run along the flexible part of an element from
// its first end, in model units. The diagrams start from the end values of
// the row at end 0 (M = EndM, N = EndN, Q = EndQ), integrate the loads of the
// row along the element, and end on the end values at end 1. A transverse
// load intensity w (positive in the sense of a plane frame's global Y load on
// an element pointing along +X) lowers the shear, dQ/dx = -w, and the moment
// follows dM/dx = Q; an axial intensity p lowers the axial force, dN/dx = -p.
// So a simply supported span under w with Q = wL/2 at its start carries
// wL^2/8 at midspan.
//
// Loads of a row: every load of case c enters with the factor of case c in
// the row (GetCaseFactor). The earthquake-form cases (names holding the Latin
// letters "EMETP") have no loads along the elements: in an earthquake row, or
// a combination with an earthquake factor, the span carries the loads of the
// other cases of the row on top of the straight earthquake part that the end
// values give.
#pragma once

#include <cstdint>

class clsFrame;
struct ElementRecord;

namespace quarnel::files {

// Rebuilds DiagramM, DiagramN and DiagramQ of every element for result row
// `row` (1-based) and empties what is drawn along the elements.
void Diagrams(clsFrame& frame, int32_t row);

// Places the diagram that DisplayMode chooses (3 moment, 4 axial force or
// torsion, 5 shear force; any other mode does nothing) along every element,
// in model co-ordinates (DeformedPoints) and in pixels of the view's last
// transform (DeformedScreen), scaled so that the largest absolute ordinate of
// the model is drawn MaxOrdinate long. Positive moments lie on the right of
// the element's direction; in a frame the shear and axial force, in a
// grillage the moment and torsion, of an element pointing backwards (angle in
// (135, 315] or at most -45 degrees) are mirrored. DiagramSideFlag keeps the
// side rule of the kind drawn.
void DiagramPoints(clsFrame& frame);

// The design value that mode `mode` draws at end `end` (0, 1) of an element:
// in the steel stage the check ratio, else the RC run's reinforcement of kind
// `mode` (1..5).
float DesignValue(const clsFrame& frame, const ElementRecord& e, int mode, int end);

// The design values of display mode `mode` (1 bottom, 2 top, 3 transverse
// reinforcement, 4 longitudinal and 5 transverse reinforcement for torsion;
// in the steel stage 1 the check value) drawn along every element as the
// trapezoid between its two end values, the largest value 0.5 model units
// off the axis; top reinforcement (2) on the other side from the rest. The
// mode is stored in AsLabels; 0 draws nothing. Switches DiagramValues off.
void AsLabels(clsFrame& frame, uint8_t mode);

// The divisor of the per-metre diagrams (DiagramPerMeter): the width B of a
// T section without flanges on an element that is no beam under plates, or
// of an arbitrary section; 1 for every other section, for a width of 0 and
// while DiagramPerMeter is off.
float PerMetreDivisor(const clsFrame& frame, int32_t element);

// The weight per unit length of an element: the unit weight of its material
// times the area of its section (a T section with its flanges, an arbitrary
// section's A, a library section's area).
float ElementWeight(const clsFrame& frame, int32_t element);

} // namespace quarnel::files
