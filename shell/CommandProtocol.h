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

// How a command handler takes the rest of the line: not at all, as an
// optional text (empty when the line has no rest), or as a required one.
enum class Argument { None, Optional, Required };

// A command word that has a handler of its own, with its argument rule.
struct CommandSpec {
    std::string_view word;
    Argument rule;
};
// The words with a handler, in alphabetical order.
std::span<const CommandSpec> Commands();
// The spec of a word; nullptr for a word that has no handler.
const CommandSpec* FindCommand(std::string_view word);

// The word of a line (up to its first blank) and its argument (everything
// after that blank; absent without a blank).
struct CommandLine {
    std::string_view word;
    bool hasArgument;
    std::string_view argument;
};
CommandLine SplitLine(std::string_view line);

// The options of ZOOM ("I", "EXTENTS", ...) and what they do.
enum class ZoomOption { Unknown, In, Out, Extents, Window };
ZoomOption ZoomOptionOf(std::string_view option);

// Whether an expanded line may run while another command waits for an input
// of the view: the zooms that need no input, REDRAW, VIEWLABELS, SELECTALL,
// DESELECTALL, COPYIMAGE BITMAP and the four drawing aids.
bool AvailableDuringInput(std::string_view line);

// What a command is told while another one waits for an input.
inline constexpr std::string_view InputWaitingRefusal = "Стоп!Има активна команда.Натиснете ESC";
// The answer to a command while a long work of another runs.
inline constexpr std::string_view BusyRefusal = "Стоп!Изпълнява се команда.Изчакайте края на командата.";

// Whether a blank typed after the upper-case text goes on with one of the
// command line's listed forms ("ZOOM" before "ZOOM IN", "COPYIMAGE" before
// "COPYIMAGE METAFILE"): the blank is then part of the line, not its end.
bool GoesOnWithABlank(std::string_view text);

// Upper case of every letter, Cyrillic included.
std::string UpperCase(const std::string& text);

} // namespace quarnel::shell
