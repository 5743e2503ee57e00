// Entering a design stage and loading the RC design data of a saved
// document, as the document window does them; what needs a window (the
// automatic buckling lengths with their question, a new design run with its
// options dialog) comes in as a call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class clsFrame;

namespace quarnel::design {

// Puts the model into the stage `job` (2 RC design, 3 steel design) with its
// design data: the stage's own design data file when the document has one
// ("m" for RC, "y" for steel; a damaged file gives its message and the
// built-in tables with the defaults), else the built-in tables, the elements
// without design data given the defaults. The buckling lengths are computed
// (`autoBuckling`) whenever no file was read whole, except for an untitled
// document and for grillages and plates.
void EnterStage(clsFrame& frame, const std::string& document, int32_t job,
                const std::function<void()>& autoBuckling);

// Loads the RC design data (the "m" file, as the stage entry reads it) and
// the maximum reinforcement of the saved document: the "c" file when it is
// not older than the document; an older one starts a new run
// (`designStart`) in its place. True when the "m" file or the "c" file was
// read. An untitled document, or one not on disk, gives "Задачата не е записана.
// Запишете и стартирайте анализ." and false.
bool LoadDesignData(clsFrame& frame, const std::string& document,
                    const std::function<void()>& autoBuckling,
                    const std::function<void()>& designStart);

} // namespace quarnel::design
