// Automatic buckling lengths of every bar element of a frame model.
//
// AutoLeff splits the model into members (runs of elements of one direction
// between the joints where a member must end), finds the rotational
// stiffness of every member at both ends from the bending stiffness of its
// elements, the distribution factors at the ends of every column and whether
// the column can sway, solves the stability equation of a column with
// elastically restrained ends for its buckling coefficient and writes L,
// LeffY, LeffZ and LeffB of every element reached.
//
// Axes: X horizontal, Y vertical. Lengths in the model's unit, E in its
// force per length squared; stiffnesses are moment per unit rotation, 1E20
// standing for an infinite one. Loads keep the model's sign (Fy and qy
// positive downwards, so a gravity load is positive).
//
// Errors are reported through Global::Message (those of the two numeric
// routines in the plain box); after every call each element's Id is its row
// number again and the joint index lists the elements at every joint.
#pragma once

#include <cstdint>

#include "model/FrameRecords.h"

class clsFrame;

namespace quarnel::design {

void AutoLeff(clsFrame& frame, bool braced);

// ---- The steps, for the tests --------------------------------------------------

// One member: a run of elements from Joint1 to Joint2.
struct MemberRecord {
    int32_t Count = 0;
    LongList Elements{0};         // 1..Count, in walking order
    int32_t Joint1 = 0, Joint2 = 0;
    uint8_t Class = 0;            // DirectionClass of the chord Joint1 -> Joint2
    uint8_t End1Code = 0;         // 0 free, 1 hinged, 2 rigid
    uint8_t End2Code = 0;
    float K1 = 0, K2 = 0;         // rotational stiffness at Joint1, Joint2
    float Length = 0;             // sum of the element lengths
};

// 1 horizontal (below 30 or above 150 degrees), 2 rising diagonal (30 to
// 60), 3 vertical (60 to 120), 4 any other (exactly 30 or 60, 120 to 150).
uint8_t DirectionClass(double angleDegrees);
// E I of the element (0 for a section without data).
double ElementBendingStiffness(clsFrame& frame, int32_t element);
// The integral over l of a quadratic with the values a, m, b at the start,
// the middle and the end.
double SimpsonIntegral(double l, double a, double m, double b);
// K1 and K2 of the member from its end codes and its elements' E I.
void MemberEndStiffness(clsFrame& frame, MemberRecord& member);
// The buckling coefficient of a column with the distribution factors eta1,
// eta2 at its ends (0 fixed, 1 hinged): 0.5..1 braced, 1..100 sway.
double BucklingCoefficient(bool sway, double eta1, double eta2);
double StabilityFunction(bool sway, double v, double s, double p);
// The vertical load of the member is mostly distributed along it, or little
// of it sits at its top joint.
bool DistributedLoadDominates(const clsFrame& frame, const MemberRecord& member);

} // namespace quarnel::design
