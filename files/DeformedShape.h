// The deformed shape of a plane frame for the result row VisiblePostCase.
//
// Every joint moves to its displaced position and every element bends between
// its displaced ends, both exaggerated by one scale s that draws the largest
// displacement MaxOrdinate long: DefX = X + s U, DefY = Y - s V (V is positive
// downwards, as the listing prints it) and DefRotation = s PHI (clockwise
// positive). An element is drawn as 14 points (DeformedPoints): its displaced
// start joint, the end of its rigid arm, ten inner points of the bent flexible
// part, the end of the far arm and the displaced end joint, and the same in
// pixels of the view's last transform (DeformedScreen). The flexible part
// follows the cubic of its end rotations relative to its chord (a parabola
// for an element hinged at its second end, the chord for one hinged at both).
//
// A grillage or plate has its displacements out of the drawing plane: only
// the element points are emptied. A building frame's combination rows are
// refused with a message and DisplayMode 0.
#pragma once

class clsFrame;

namespace quarnel::files {

void DeformedShape(clsFrame& frame);

} // namespace quarnel::files
