// The material quantities of a model for its RC design: the concrete volume
// of its elements from their cross-sections and lengths, and the mass of the
// reinforcement from the largest reinforcement kept at both ends of every
// element (MaxReinforcement: set by the last RC design run or read from the
// "c" file, 0 where neither gave any).
//
// Units: volume m³, mass kg. A model in feet has its lengths and section
// dimensions taken in metres (x 0.3048). Reinforcement is in cm² (cm² per
// metre of width for a plate strip); steel 7850 kg/m³, so the mass of 1 cm²
// over 1 m is 0.785 kg.
//
// Per element: a regular RC section counts its web between the flanges and
// both flanges, an arbitrary section its width times its height, a library
// steel section no concrete. In a grillage or plate model an element on a
// plate edge counts half of its first flange that has a width (bottom, then
// top), or of its web when it has no flange. Each of the five kinds of
// reinforcement is taken as an area along the whole element, the mean of its
// two ends; a plate strip's times its width.
#pragma once

class clsFrame;

namespace quarnel::design {

// Sets `concrete` and `steel` to the totals of the model; a model without
// elements leaves them as they are. A failure is reported through
// Global::Message; the totals then hold what was reached. Every element's Id
// is its row number again afterwards.
void CalcQuantities(clsFrame& frame, float& concrete, float& steel);

} // namespace quarnel::design
