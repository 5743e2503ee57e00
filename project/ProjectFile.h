// The building project file (".dvk"): the text of a ProjectData, also the
// input of the building solver.
//
// Windows-1251, one record a line, CR LF. Numbers stand right-aligned in
// fixed columns with a decimal point whatever the locale:
//   1        NStoreys I5, NVLS I5, 0 I5
//   2        modulus of elasticity I10 (rounded), Poisson's ratio F10.3,
//            thermal expansion F10.7, NGroups I5
//   3        "E", "W", "T" or "*" for each of the three building loads
//   4        C F8.3, R F7.3, Kc F7.3, SeismicOption I5, Modes I5, Damping F7.3,
//            Beta0 F6.3, BetaMin, BetaMax, T1, A, n, C F7.3
//   5-10     the titles Obect, Podobect, Shifur, Zadacha, Data, KTK
//   11       the units: "kN, m, deg", "tf, m, deg" or "kip, ft, deg"
//   storeys  Q F10.0, IQ F10.0, XM, YM, Height, 0, 0, Temperature F10.3
//   VNK      LastStorey I5, X, Y, Angle, B, L F10.3
//   groups   VLSCount I3, LinkCount I3; each link VLS1 I3, VLS2 I3, 0, 0
//            F10.3, C F10.0, NX I5
//   wind     (W on) per storey XFx, XFy, XMz, YFx, YFy, YMz F10.3
//   temp.    (T on) per storey Temperature F10.3
//   tail     NPlates; the Plate of each storey; "True" / "False" for the
//            foundation | Level F6.3; NColumns I3 | NCases I3; the cases;
//            NCombos I3; per combination the factors of the cases, F10.3
//            side by side
//
// Reading: the switches are on when their letter stands anywhere in line 3;
// B and L of a VNK are read only from lines longer than 54 characters; the
// units line is compared whole (any other leaves Units); the storeys'
// temperatures come from the temperature lines; each of the three tail parts
// is read only when the file goes on, so an older file without them opens
// with the values of a new project. The titles are Windows-1251 as written.
//
// Failure rules: ParseProject raises a files::DocumentFormatError naming the
// line for an early end, a field that is no number, a negative count, a count
// larger than the lines after it can hold, or more than 15 plate types;
// nothing is sized from a count before it is checked. ComposeProject raises
// 6 for a material text whose number no field can hold.
#pragma once

#include "project/ProjectData.h"

#include <functional>
#include <string>
#include <string_view>

namespace quarnel::project {

// Receives the progress messages ("   Етажи..." and the like).
using ProjectProgress = std::function<void(const std::string&)>;

// Reads the file's bytes into `data`, which should hold the values of a new
// project: members the file does not give keep them.
void ParseProject(std::string_view bytes, ProjectData& data, const ProjectProgress& progress = {});

// The file's bytes.
std::string ComposeProject(const ProjectData& data, const ProjectProgress& progress = {});

// The writer's rule for the groups: NGroups becomes the upper bound of
// Groups, and a single group without links, or with one link that names VNK
// 0, is dropped (NGroups 0, Groups emptied to entry 0).
void DropIncompleteGroup(ProjectData& data);

// The units line of a units set 1..3.
std::string UnitsLine(const ProjectData& data, std::int32_t units);

} // namespace quarnel::project
