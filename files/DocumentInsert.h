// Parts of another document file brought into the open document: its model
// (the model block in insert mode and the plate block), its construction
// layer after the line "MESHER", its drawing layers after "IHAR" with the
// view settings. Each part is found by its marker line and read whole before
// anything of the document changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "files/DeckText.h"
#include "files/ModelBlockImage.h"
#include "files/PlateBlock.h"

class clsFrame;

namespace quarnel::files {

// The model part of a file as read.
struct InsertedModel {
    ModelBlockImage block;
    std::optional<PlateBlockImage> plates; // files of version 50 and above
};

class DocumentInsert {
public:
    // The model block at the file's start, read for a model of the kind, the
    // version line after it and, from version 50 on, the plate block. A file
    // of the other family is refused with the reader's message (nullopt).
    static std::optional<InsertedModel> ReadModel(DeckReader& deck, int32_t modelKind,
                                                  long& version, bool echo);
    // Puts the model part into the model: its tables replace or extend the
    // model's; the rigid zones, library sections and springs of the file are
    // added after the model's own rows, which the file's elements and joints
    // then name. The plate areas, plate types and beams are replaced.
    static void ApplyModel(const InsertedModel& model, clsFrame& frame);

    // Takes lines up to the one that, blanks around it dropped and
    // upper-cased, is the marker; every line on the way that begins with "V"
    // sets the version (10 times the number after the "V", rounded). A file
    // without the marker raises 62 at its end.
    static void SkipToMarker(DeckReader& deck, std::string_view marker, long& version);
    // The construction layer's Visible and Locked lines in front of its
    // block, which files above version 60 have; older files leave both.
    static void ReadLayerFlags(DeckReader& deck, long version, bool& visible, bool& locked);
};

} // namespace quarnel::files
