// The model check before analysis of a plane-frame, grillage or
// building-frame model: tables empty or too large, references to rows that
// do not exist, property values out of range, unused rows, coincident
// joints, duplicate elements, loads outside their element and a structure
// without enough supports. Each finding is one entry of ErrLog (error,
// possible error or information); the caller starts and writes the log and
// decides whether to go on.
//
// Apart from the selection (the duplicate elements become the selected
// elements) the model is left as it was found; every joint's Id is its row
// number afterwards.
//
// Failure rules: an error inside the check ends it and is reported as
// ErrorMessageText through Global::Message; the entries added so far stay.
#pragma once

class clsFrame;

namespace quarnel {

// The model-check member of clsFrame (Frame.ErrorCheck).
void ErrorCheck(clsFrame& frame);

} // namespace quarnel
