// The design data of the elements of a model: the operations that give them
// to the selected elements or read and write those of one element, and the
// defaults an element gets when it has no design data yet.
//
// Every operation reports its own failure through Global::Message and keeps
// what it wrote before it; none takes an undo backup or draws. Lengths are in
// the model's length unit (m, or ft in the kip, ft set); hole diameters and
// spacings in mm. Flags are 0 (false) or -1 (true). Whatever changes a grade
// reference keeps the use counts of the grade tables. Factor kinds: 0 the steel
// factor, 1..4 the RC factors gamma b, gamma bt, gamma s, gamma sc.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/FrameRecords.h"

class clsFrame;

namespace quarnel::design {

// The holes of one element end, entries 1..6 (entry 0 unused): web count,
// diameter, spacing, flange count, diameter, spacing.
using EndHoles = std::array<float, 7>;
// The holes of both ends, entries 1..12: end 1 at 1..6, end 2 at 7..12, each
// laid out as EndHoles.
using ElementHoles = std::array<float, 13>;

// ---- On every selected element ------------------------------------------------
void IsPlate(clsFrame& frame, int16_t data);
// Side 1 the bottom cover A1, side 2 the top cover a2; another side changes
// nothing.
void SetCover(clsFrame& frame, float cover, uint8_t side);
void SetSymmetry(clsFrame& frame, int16_t value);
void SetC(clsFrame& frame, float c);
void SetNw(clsFrame& frame, uint8_t nw);
// The holes of end `section` (0 end 1, 1 end 2; another changes nothing),
// counts rounded to whole numbers, halves to even.
void SetHoles(clsFrame& frame, int32_t section, const EndHoles& holes);
// A negative value (for L one not above 0) leaves its field as it is; lType
// and lPos (0: unchanged) are taken only together with a given lefB.
void SetBuckling(clsFrame& frame, float L, float lefY, float lefZ, float lefB, uint8_t lType,
                 uint8_t lPos, float ribBeam, float ribCol);
// Factor `strength` (0..4) of the combination; a strength above 4 changes
// nothing and says so once per selected element. A combination outside an
// element's table stops the operation with the error.
void SetGAMA(clsFrame& frame, int16_t combination, float factor, uint8_t strength);
void SetSteelGAMA(clsFrame& frame, int16_t combination, float factor);

// ---- On one element (outside 1..count: nothing happens) ---------------------------
void GetDesignElement(const clsFrame& frame, int32_t element, int32_t& concrete, int32_t& bars,
                      int32_t& hoops, float& A1, float& a2, int16_t& symmetry, float& c,
                      uint8_t& nw, int16_t& plate, float& L, float& leffY, float& leffZ,
                      std::vector<WorkingFactors>& gama);
void SetDesignElement(clsFrame& frame, int32_t element, int32_t concrete, int32_t bars,
                      int32_t hoops, float A1, float a2, int16_t symmetry, float c, uint8_t nw,
                      int16_t plate, float L, float leffY, float leffZ,
                      const std::vector<WorkingFactors>& gama);
// gama receives the steel factor of every combination 0..n of the element's
// table; loadPos comes before loadType.
void GetSteelElement(const clsFrame& frame, int32_t element, int32_t& steel, float& L,
                     float& leffY, float& leffZ, float& leffB, uint8_t& loadPos,
                     int32_t& loadType, std::vector<float>& gama, ElementHoles& holes);
// gama[j] becomes the steel factor of combination j; lType comes before
// lPos. A gama longer than the element's table stops with the error after
// the lengths are written.
void SetSteelElement(clsFrame& frame, int32_t element, int32_t steel, float L, float leffY,
                     float leffZ, float leffB, uint8_t lType, uint8_t lPos,
                     const std::vector<float>& gama, const ElementHoles& holes);

// ---- Defaults of one element (the design data readers) -----------------------------
// Grades (concrete row 6, bars row 3, stirrups row 1 of the built-in tables),
// covers, stirrup legs, symmetry and plate mark by the model's kind, then the
// RC factors and the lengths.
// The material rows the defaults refer to: the RC design's concrete, bars
// and stirrups, and the highest of the steel grades (4 or 5 for a solid
// rectangle, 6 for any other section).
inline constexpr int32_t kDefaultConcrete = 6, kDefaultBars = 3, kDefaultHoops = 1;
inline constexpr int32_t kDefaultSteelGrade = 6;

void SetRcDefaults(clsFrame& frame, int32_t element);
// L, LeffY and LeffZ become the element's length.
void SetDefaultLengths(clsFrame& frame, int32_t element);
// The default RC factors of every combination of the model. With keep, an
// element whose table already has every combination keeps its factors; one
// that has fewer gets the defaults from its former last combination on.
void SetDefaultGama(clsFrame& frame, int32_t element, bool keep);
// The grade by the library section's shape and height, the top flange
// loaded by a distributed load, steel factor 1 in every combination and every
// length the element's length. An element of a regular RC section keeps its
// lengths: they are the buckling lengths of its RC design, which reading a
// steel design data file keeps as well.
void SetSteelDefaults(clsFrame& frame, int32_t element);

} // namespace quarnel::design
