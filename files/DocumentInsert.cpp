#include "files/DocumentInsert.h"

#include <cmath>

#include "files/DocumentFile.h"
#include "files/ModelBlockReader.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {

std::optional<InsertedModel> DocumentInsert::ReadModel(DeckReader& deck, int32_t modelKind,
                                                       long& version, bool echo) {
    const std::string refusal = ModelBlockReader::InsertRefusal(deck.PeekLine(), modelKind);
    if (!refusal.empty()) {
        Global::Message(refusal);
        return std::nullopt;
    }
    InsertedModel model{ModelBlockReader::Parse(deck, modelKind, true, echo), std::nullopt};
    version = DocumentFile::Version(deck, deck.NextLine());
    if (version >= 50) {
        model.plates = PlateBlock::Parse(deck, model.block, echo);
        PlateBlock::CheckBeams(model.block, &*model.plates);
    } else {
        PlateBlock::CheckBeams(model.block, nullptr);
    }
    return model;
}

void DocumentInsert::ApplyModel(const InsertedModel& model, clsFrame& frame) {
    ModelBlockReader::Apply(model.block, frame, true, true);
    if (model.plates) PlateBlock::Apply(*model.plates, frame);
}

void DocumentInsert::SkipToMarker(DeckReader& deck, std::string_view marker, long& version) {
    for (;;) {
        const std::string line = deck.NextLine();
        std::string word = platform::Trim(line);
        for (char& c : word)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (word == marker) return;
        // Whatever follows the V counts as far as it is a number.
        if (line.starts_with('V'))
            version = std::lround(10 * Functions::NumVal(platform::Mid(line, 2)));
    }
}

void DocumentInsert::ReadLayerFlags(DeckReader& deck, long version, bool& visible,
                                    bool& locked) {
    if (version <= 60) return;
    visible = deck.BooleanLine(deck.NextLine());
    locked = deck.BooleanLine(deck.NextLine());
}

} // namespace quarnel::files
