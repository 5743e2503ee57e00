// The names a plane-frame, grillage or building-frame document may have.
//
// Every companion of a document (the "b" backup, the "n" joint names, the "p"
// listing, the design data, the answer file "job") is named from the
// document's own name by replacing its extension or its first letter. They
// can only be told apart from the document when its extension is one of its
// kind: ".dra" (plane frame), ".dsk" or ".ds" and one more letter or digit
// (grillage or plate), ".d" and two digits (frame of a building project),
// letters in either case. Save As gives a name without an extension the
// kind's own and refuses one with any other, so that no companion is ever the
// document itself, nor lies outside its folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quarnel::files {

class DocumentNames {
public:
    // The extension a new name of the kind gets: "dra", "dsk" or "d00".
    static std::string DefaultExtension(int32_t kind);
    // Whether the name ends in an extension of the kind (kind 0, a model of
    // no kind yet: of any of the three).
    static bool HasKindExtension(const std::string& path, int32_t kind);
    // The name Save As writes for the chosen one: as it is when its extension
    // is the kind's, with the kind's extension added when its last part has
    // none; nothing, and the message in `refusal`, for any other.
    static std::optional<std::string> ForSaveAs(const std::string& chosen, int32_t kind,
                                                std::string& refusal);
};

} // namespace quarnel::files
