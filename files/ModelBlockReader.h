// Reads the model block of a document file into a model.
//
// Reading is done in two steps: Parse takes the block apart and checks every
// line, raising a DocumentFormatError (with the line where it stopped) for a
// truncated or malformed block before anything of the model is touched;
// Apply then puts the block into the model and cannot fail half-way.
#pragma once

#include <string>

#include "files/DeckText.h"
#include "files/ModelBlockImage.h"

class clsFrame;

namespace quarnel::files {

class ModelBlockReader {
public:
    // Reads the block at the deck's current line. With `insert` the block goes
    // into the open model without changing its kind; false (with a message)
    // when the file's kind cannot go into it. `echo` reports the progress
    // texts; without `readLoads` no load is applied. A malformed block raises
    // a DocumentFormatError and leaves the model as it was.
    static bool Read(DeckReader& deck, clsFrame& frame, bool readLoads, bool echo, bool insert);

    // The refusal message for inserting a file of that kind line into a model
    // of that kind; empty when it may go in.
    static std::string InsertRefusal(const std::string& kindLine, int32_t modelKind);

    // `modelKind` is the kind of the model the block goes into. The block's
    // messages go out as they are met, progress texts only with `echo`.
    static ModelBlockImage Parse(DeckReader& deck, int32_t modelKind, bool insert, bool echo);
    static void Apply(const ModelBlockImage& image, clsFrame& frame, bool readLoads, bool insert);
};

} // namespace quarnel::files
