// The DXF export of the reinforced-concrete design stage: the bar elements
// of the model with the diagram and the values of the reinforcement kind the
// view shows, as a DXF text file built on the template "cad.dxf" beside the
// program.
//
// The template gives everything before the entities: its lines are copied
// up to "$HANDSEED", the handle seed is put in place of the template's, then
// the lines up to "ENTITIES" and the "  0" after it; the entities follow,
// then "ENDSEC", "  0", "EOF". Lines end in CR LF; reals are written with
// six decimals and a decimal point whatever the locale. Entities take the
// handles from hex 1001 on; the seed is the last handle + 1.
//
// Layers: "e" the element axes, "d" the diagrams, "s0" … "s10" the values by
// their step on the reinforcement colour scale. Co-ordinates are the model's
// (its length unit); Z is 0.
#pragma once

#include "drawing/ColorScaleFile.h"

#include <array>
#include <string>

class clsFrame;

namespace quarnel::drawing {

// The reinforcement areas of the ten steps of the colour scale, step 1 at
// index 0, ascending as the user gave them; 0 for an empty step.
using ReinforcementScale = std::array<float, ColorScaleSteps>;

// The step of a value: the first step whose area is above the value, 0 when
// there is none (a value equal to a step's area belongs to the next step).
int ScaleStep(float value, const ReinforcementScale& scale);

// The DXF text of the model's selected elements (all of them, selected, when
// the selection is not shown), in the order of the selection: each one's
// axis between the ends of its flexible part on "e"; with a design value
// shown (AsLabels 1 to 5) also the three lines of its diagram on "d" and
// its start and end values, text height `textHeight`, on their steps'
// layers. `cadTemplate` is the template's text. Raises a ProgramError when
// the template lacks "$HANDSEED" or "ENTITIES" with the lines after them.
std::string CadText(clsFrame& frame, const std::string& cadTemplate, float textHeight,
                    const ReinforcementScale& scale);

// Writes CadText with the template "cad.dxf" of the program folder into
// `fileName`, which is replaced only by a whole file: true then. Failures
// are reported through the message list; the file is then left as it was.
bool Cad(clsFrame& frame, const std::string& fileName, float textHeight,
         const ReinforcementScale& scale);

// The name proposed for the export of the document `documentPath`: without
// its last four characters, with "_pl<n>" for a grillage or plate (structure
// type 2) whose name does not end in "k" (n what its last character reads
// as), "_vnk<n>" for a frame of a building (structure type 3) when its last
// two characters read as n > 0, then "_d", "_g", "_n", "_u" or "_nu" for the
// design value shown (AsLabels 1 to 5), and ".dxf".
std::string ProposedDxfName(const std::string& documentPath, int structureType, int asLabels);

} // namespace quarnel::drawing
