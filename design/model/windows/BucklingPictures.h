// The pictures of the buckling-coefficient calculator: the eight standard
// cases of a column (supports, axial load and the buckled shape) and the
// three frames whose column the frame formulas take, with the names of the
// bars the calculator asks for. Lines in the palette's text colour, the
// buckled shape in blue, loads in red.
#pragma once

#include <QPixmap>

namespace quarnel::design {

// Case 0 to 7 of EulerCoefficients (BucklingCoefficients.h).
QPixmap EulerCasePicture(int index);

enum class FramePicture { OneStoreyPin, OneStoreyFix, MultyStorey };
QPixmap FrameColumnPicture(FramePicture picture);

} // namespace quarnel::design
