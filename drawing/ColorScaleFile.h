// The reinforcement colour scale file (".clr"): the ten entry texts of the
// scale, step 1 first, one per line, each ended by CR LF, in the Windows-1251
// code page; nothing else. A line may be empty.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace quarnel::drawing {

inline constexpr int ColorScaleSteps = 10;

using ColorScaleEntries = std::array<std::string, ColorScaleSteps>;

// Writes the file, replacing one of that name. The description of the
// failure when it cannot be written, else nothing.
std::optional<std::string> SaveColorScale(const std::string& path,
                                          const ColorScaleEntries& entries);

struct ColorScaleReading {
    int lines = 0;                      // the steps 1 … lines were read into the entries
    std::optional<std::string> failure; // the description of a read failure
};

// Reads the lines of the file into the entries of steps 1, 2, … until the
// file ends (lines after the tenth are not read); the other steps keep
// theirs. A line ends at CR LF or a lone CR. A missing file reads nothing and
// is no failure.
ColorScaleReading LoadColorScale(const std::string& path, ColorScaleEntries& entries);

} // namespace quarnel::drawing
