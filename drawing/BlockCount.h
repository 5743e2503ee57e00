// The counts and last vertex indexes of the drawing-layer blocks: a whole
// number, not negative, within a Long. Anything else is refused at the line
// taken last, so that a damaged file ends the document read.
#pragma once

#include "files/DeckText.h"
#include "model/ErrorMessageText.h"

#include <cmath>

namespace quarnel::drawing {

inline long BlockCount(const files::DeckReader& deck, double value) {
    if (!(value >= 0) || value != std::floor(value) || value > 2147483647.0)
        deck.Fail(ErrorNumber::TypeMismatch, "Невалиден брой");
    return static_cast<long>(value);
}

} // namespace quarnel::drawing
