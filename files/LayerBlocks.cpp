#include "files/LayerBlocks.h"

#include "files/DeckFields.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"


namespace quarnel::files {

using Functions::FL;

std::string DrawingLayerBlock::ColoursLine(long colour, long style, long fillColour,
                                           long fillStyle) {
    return "  " + PrintLong(colour) + "  " + PrintLong(style) + "  " + PrintLong(fillColour) +
           "  " + PrintLong(fillStyle);
}

} // namespace quarnel::files
