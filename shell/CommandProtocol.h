#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quarnel::shell {

// The command texts of the document window: the repeat word, the
// abbreviations and the words of the fixed routes.

// The text that repeats the last command; recognised only as it stands.
inline constexpr std::string_view RepeatWord = "LAST";

// The full command text of an abbreviation, when the whole upper-case line is
// one; otherwise the line unchanged.
std::string ExpandAlias(const std::string& line);

// The command words of the command line's list, in its fixed order: the
// abbreviations, the full texts they stand for and the further words.
std::span<const std::string_view> CommandWords();

// The abbreviations, each with the full text it stands for.
struct Alias {
    std::string_view abbreviation;
    std::string_view full;
};
std::span<const Alias> Aliases();

// The tools the fixed routes hand their words to.
enum class FixedRoute { None, Transform, DrawObject, DrawStructure };

// The route of a whole line: MOVE, ROTATE, SCALE, MIRROR go to the transform
// command; POINT, LINE, RECTANGLE, POLYGON, POLYLINE, CIRCLE, TEXT to the
// drawing-object tool; PLATE, BEAM, COLUMN, WALL to the structural-object tool.
FixedRoute RouteOf(std::string_view line);

// The menu item that guards a route.
std::string_view GuardOf(FixedRoute route);

// Upper case of every letter, Cyrillic included.
std::string UpperCase(const std::string& text);

} // namespace quarnel::shell
