/*
 * Answers questions about command lines from constant tables and keeps no state between calls. A
 * line is first expanded from its abbreviation, then matched as a whole against the fixed routes
 * or split at its first blank and looked up as a handler word with an argument rule. The same
 * split decides which zooms may run while an input waits. Matching is exact and case-sensitive, so
 * text has to be in upper case before it gets here. Results that are views or spans point into the
 * static tables, except those of SplitLine, which point into the caller's line.
 */
#include "shell/CommandProtocol.h"

#include <QString>

#include <algorithm>
#include <array>

namespace quarnel::shell {

namespace {

// The entries with a blank do more than fill the list: GoesOnWithABlank reads them to decide
// whether a blank belongs to the line. Adding a form such as "GRID X" would make the blank after
// GRID stop ending the line. A handler word need not be listed: COMB and TRANSFORM stand in
// CommandTable alone.
constexpr std::string_view Words[] = {
    "?",
    "3D",
    "A",
    "ACAD",
    "ALL",
    "AR",
    "AREA",
    "AS",
    "ASYM",
    "B",
    "BAR",
    "BE",
    "BEAM",
    "C",
    "CA",
    "CASE",
    "CB",
    "CI",
    "CIRCLE",
    "CL",
    "CLAB",
    "CM",
    "CO",
    "COL",
    "COLLABELS",
    "COLUMN",
    "CONC",
    "CONCRETE",
    "COPYIMAGE",
    "COPYIMAGE BITMAP",
    "COPYIMAGE METAFILE",
    "COVBOT",
    "COVER BOTTOM",
    "COVER TOP",
    "COVTOP",
    "CP",
    "CPI",
    "D",
    "DE",
    "DEL",
    "DELETE",
    "DESEL",
    "DESELECTALL",
    "DESIGN",
    "DESIGNSTART",
    "DI",
    "DISTANCE",
    "DIV",
    "DIVIDE",
    "DRAWAS",
    "DRAWAS 0",
    "DRAWAS 1",
    "DRAWAS 2",
    "DRAWAS 3",
    "DRAWAS 4",
    "DRAWAS 5",
    "DS",
    "DXFIN",
    "DXFOUT",
    "E",
    "EL",
    "ELEMENT",
    "FILEIN",
    "G",
    "GAMA",
    "GR",
    "GRID",
    "H",
    "HELP",
    "IN",
    "J",
    "JO",
    "JOINT",
    "K",
    "L",
    "LA",
    "LAB",
    "LABELS",
    "LAR",
    "LAREA",
    "LAYER",
    "LBL",
    "LI",
    "LINE",
    "LJ",
    "LJOINT",
    "LL",
    "LLINE",
    "LO",
    "LOAD",
    "LOAD AREA",
    "LOAD JOINT",
    "LOAD LINE",
    "LOAD POINT",
    "LOAD PRE",
    "LOAD TEMP",
    "LP",
    "LPOINT",
    "LT",
    "LTEMP",
    "M",
    "MA",
    "MASSPROP",
    "MATCHPROP",
    "MATERIAL",
    "ME",
    "MESH",
    "MESH S",
    "MI",
    "MIRROR",
    "MO",
    "MOVE",
    "MP",
    "MS",
    "N",
    "NEW",
    "NUM",
    "O",
    "OF",
    "OFFSET",
    "OP",
    "OPEN",
    "OPTIONS",
    "OR",
    "ORTHO",
    "OS",
    "OSNAP",
    "P",
    "PAN",
    "PG",
    "PL",
    "PLATE",
    "PLATETHICKNESS",
    "PLI",
    "PLINE",
    "PO",
    "POINT",
    "POL",
    "POLY",
    "POLYGON",
    "POLYLINE",
    "POST",
    "PR",
    "PREP",
    "PRINT",
    "PT",
    "PU",
    "PURGE",
    "Q",
    "R",
    "RE",
    "REC",
    "RECT",
    "RECTANGLE",
    "REDO",
    "REDRAW",
    "REP",
    "REPLICATE",
    "RO",
    "ROTATE",
    "RTPAN",
    "RUN",
    "S",
    "SA",
    "SAVE",
    "SAVEAS",
    "SB",
    "SC",
    "SCALE",
    "SCO",
    "SE",
    "SEC",
    "SECTION",
    "SECTION BEAM",
    "SECTION CONC",
    "SECTION PRE",
    "SECTION STEEL",
    "SEL",
    "SELALL",
    "SELECTALL",
    "SELECTION",
    "SETTINGS",
    "SHC",
    "SHEARC",
    "SHEARNW",
    "SHNW",
    "SN",
    "SNAP",
    "SP",
    "SPR",
    "SPRING",
    "SS",
    "STEEL",
    "STIRRUP",
    "STR",
    "SU",
    "SUP",
    "SUPPORT",
    "SWAP",
    "SY",
    "SYM",
    "SYMMETRY",
    "SYMMETRY NO",
    "SYMMETRY YES",
    "T",
    "TEXT",
    "TH",
    "THICKNESS",
    "THK",
    "TY",
    "TYPE",
    "U",
    "UNDO",
    "VIEW3D",
    "VIEWLABELS",
    "VL",
    "VLS",
    "VLSLABELS",
    "W",
    "WALL",
    "WE",
    "WEIGHT",
    "WI",
    "WINKLER",
    "Z",
    "ZA",
    "ZE",
    "ZI",
    "ZL",
    "ZO",
    "ZON",
    "ZONES",
    "ZOOM",
    "ZOOM IN",
    "ZOOM LIMITS",
    "ZOOM OUT",
    "ZOOM WINDOW",
    "ZW",
    "ZWCAD",
};

// A full text may carry an argument: "ZE" becomes "ZOOM LIMITS", which SplitLine then parts into
// ZOOM and LIMITS. The first match wins, so an abbreviation entered twice would keep its upper
// row.
constexpr Alias AliasTable[] = {
    {"RE", "REDRAW"},
    {"AR", "AREA"},
    {"M", "MOVE"},
    {"MO", "MOVE"},
    {"R", "ROTATE"},
    {"RO", "ROTATE"},
    {"SC", "SCALE"},
    {"MI", "MIRROR"},
    {"PO", "POINT"},
    {"L", "LINE"},
    {"LI", "LINE"},
    {"REC", "RECTANGLE"},
    {"RECT", "RECTANGLE"},
    {"PG", "POLYGON"},
    {"POL", "POLYGON"},
    {"POLY", "POLYGON"},
    {"PLI", "POLYLINE"},
    {"PLINE", "POLYLINE"},
    {"CI", "CIRCLE"},
    {"T", "TEXT"},
    {"PL", "PLATE"},
    {"B", "BEAM"},
    {"BE", "BEAM"},
    {"C", "COLUMN"},
    {"K", "COLUMN"},
    {"COL", "COLUMN"},
    {"W", "WALL"},
    {"N", "NEW"},
    {"O", "OPEN"},
    {"S", "SAVE"},
    {"SA", "SAVEAS"},
    {"PR", "PRINT"},
    {"D", "DELETE"},
    {"DEL", "DELETE"},
    {"OP", "OPTIONS"},
    {"SETTINGS", "OPTIONS"},
    {"U", "UNDO"},
    {"A", "SELECTALL"},
    {"ALL", "SELECTALL"},
    {"SELALL", "SELECTALL"},
    {"DE", "DESELECTALL"},
    {"DESEL", "DESELECTALL"},
    {"Z", "ZOOM"},
    {"ZI", "ZOOM IN"},
    {"ZO", "ZOOM OUT"},
    {"ZW", "ZOOM WINDOW"},
    {"ZL", "ZOOM LIMITS"},
    {"ZE", "ZOOM LIMITS"},
    {"ZA", "ZOOM LIMITS"},
    {"P", "RTPAN"},
    {"PAN", "RTPAN"},
    {"VL", "VIEWLABELS"},
    {"LAB", "LABELS"},
    {"LBL", "LABELS"},
    {"CL", "COLLABELS"},
    {"CLAB", "COLLABELS"},
    {"CPI", "COPYIMAGE"},
    {"CB", "COPYIMAGE BITMAP"},
    {"CM", "COPYIMAGE METAFILE"},
    {"CO", "REPLICATE"},
    {"CP", "REPLICATE"},
    {"REP", "REPLICATE"},
    {"LA", "LAYER"},
    {"J", "JOINT"},
    {"JO", "JOINT"},
    {"E", "ELEMENT"},
    {"EL", "ELEMENT"},
    {"MP", "MATCHPROP"},
    {"TY", "TYPE"},
    {"SEC", "SECTION"},
    {"SCO", "SECTION CONC"},
    {"SS", "SECTION STEEL"},
    {"SB", "SECTION BEAM"},
    {"SP", "SECTION PRE"},
    {"PT", "PLATETHICKNESS"},
    {"TH", "THICKNESS"},
    {"THK", "THICKNESS"},
    {"ZON", "ZONES"},
    {"SU", "SUPPORT"},
    {"SUP", "SUPPORT"},
    {"SPR", "SPRING"},
    {"LO", "LOAD"},
    {"LJ", "LOAD JOINT"},
    {"LJOINT", "LOAD JOINT"},
    {"LP", "LOAD POINT"},
    {"LPOINT", "LOAD POINT"},
    {"LL", "LOAD LINE"},
    {"LLINE", "LOAD LINE"},
    {"LAR", "LOAD AREA"},
    {"LAREA", "LOAD AREA"},
    {"LT", "LOAD TEMP"},
    {"LTEMP", "LOAD TEMP"},
    {"DIV", "DIVIDE"},
    {"CA", "CASE"},
    {"Q", "WEIGHT"},
    {"WE", "WEIGHT"},
    {"VLS", "VLSLABELS"},
    {"CONC", "CONCRETE"},
    {"STR", "STIRRUP"},
    {"COVBOT", "COVER BOTTOM"},
    {"COVTOP", "COVER TOP"},
    {"SY", "SYMMETRY"},
    {"SYM", "SYMMETRY YES"},
    {"AS", "SYMMETRY NO"},
    {"ASYM", "SYMMETRY NO"},
    {"SHC", "SHEARC"},
    {"SHNW", "SHEARNW"},
    {"G", "GAMA"},
    {"DS", "DESIGNSTART"},
    {"SE", "SELECTION"},
    {"SEL", "SELECTION"},
    {"3D", "VIEW3D"},
    {"IN", "FILEIN"},
    {"PU", "PURGE"},
    {"?", "HELP"},
    {"H", "HELP"},
    {"GR", "GRID"},
    {"SN", "SNAP"},
    {"OR", "ORTHO"},
    {"OS", "OSNAP"},
    {"DI", "DISTANCE"},
    {"MS", "MESH S"},
    {"ME", "MESH"},
    {"WI", "WINKLER"},
    {"OF", "OFFSET"},
    {"MA", "MATERIAL"},
};

// FindCommand searches this table by halves, so a new word must go in at its sorted place. The
// words of the fixed routes are left out: MOVE has a route from RouteOf, but FindCommand gives
// nullptr for it. TRANSFORM is the one word whose argument is required.
constexpr CommandSpec CommandTable[] = {
    {"ACAD", Argument::None},
    {"AREA", Argument::None},
    {"BAR", Argument::None},
    {"CASE", Argument::None},
    {"COLLABELS", Argument::None},
    {"COMB", Argument::None},
    {"CONCRETE", Argument::None},
    {"COPYIMAGE", Argument::Optional},
    {"COVER", Argument::Optional},
    {"DELETE", Argument::None},
    {"DESELECTALL", Argument::None},
    {"DESIGN", Argument::None},
    {"DESIGNSTART", Argument::None},
    {"DISTANCE", Argument::None},
    {"DIVIDE", Argument::None},
    {"DRAWAS", Argument::Optional},
    {"DXFIN", Argument::None},
    {"DXFOUT", Argument::None},
    {"ELEMENT", Argument::None},
    {"FILEIN", Argument::None},
    {"GAMA", Argument::None},
    {"GRID", Argument::None},
    {"HELP", Argument::None},
    {"JOINT", Argument::None},
    {"LABELS", Argument::None},
    {"LAYER", Argument::None},
    {"LOAD", Argument::Optional},
    {"MASSPROP", Argument::None},
    {"MATCHPROP", Argument::None},
    {"MATERIAL", Argument::None},
    {"MESH", Argument::Optional},
    {"NEW", Argument::None},
    {"NUM", Argument::None},
    {"OFFSET", Argument::None},
    {"OPEN", Argument::None},
    {"OPTIONS", Argument::None},
    {"ORTHO", Argument::None},
    {"OSNAP", Argument::None},
    {"PLATETHICKNESS", Argument::None},
    {"POST", Argument::None},
    {"PREP", Argument::None},
    {"PRINT", Argument::None},
    {"PURGE", Argument::None},
    {"REDO", Argument::None},
    {"REDRAW", Argument::None},
    {"REPLICATE", Argument::None},
    {"RTPAN", Argument::None},
    {"RUN", Argument::None},
    {"SAVE", Argument::None},
    {"SAVEAS", Argument::None},
    {"SECTION", Argument::Optional},
    {"SELECTALL", Argument::None},
    {"SELECTION", Argument::None},
    {"SHEARC", Argument::None},
    {"SHEARNW", Argument::None},
    {"SNAP", Argument::None},
    {"SPRING", Argument::None},
    {"STEEL", Argument::None},
    {"STIRRUP", Argument::None},
    {"SUPPORT", Argument::None},
    {"SWAP", Argument::None},
    {"SYMMETRY", Argument::Optional},
    {"THICKNESS", Argument::None},
    {"TRANSFORM", Argument::Required},
    {"TYPE", Argument::None},
    {"UNDO", Argument::None},
    {"VIEW3D", Argument::None},
    {"VIEWLABELS", Argument::None},
    {"VLSLABELS", Argument::None},
    {"WEIGHT", Argument::None},
    {"WINKLER", Argument::None},
    {"ZONES", Argument::None},
    {"ZOOM", Argument::Optional},
    {"ZWCAD", Argument::None},
};

// A row out of order stops the build here instead of making some words impossible to find at run
// time. Equal neighbours still count as sorted, so a duplicate word passes and the search would
// find only its first row.
static_assert(std::ranges::is_sorted(CommandTable, {}, &CommandSpec::word));

// One spelling and its meaning; several spellings share a meaning, as A, L and EXTENTS all give
// Extents.
struct ZoomWord {
    std::string_view option;
    ZoomOption meaning;
};

// The extents letter "Е" is the Cyrillic capital, not the Latin E.
constexpr ZoomWord ZoomWords[] = {
    {"I", ZoomOption::In},      {"IN", ZoomOption::In},
    {"O", ZoomOption::Out},     {"OUT", ZoomOption::Out},
    {"A", ZoomOption::Extents}, {"ALL", ZoomOption::Extents},
    {"Е", ZoomOption::Extents}, {"EXTENTS", ZoomOption::Extents},
    {"L", ZoomOption::Extents}, {"LIMITS", ZoomOption::Extents},
    {"W", ZoomOption::Window},  {"WINDOW", ZoomOption::Window},
};

// The lines that stay available, besides the zooms, while an input waits.
constexpr std::string_view DuringInput[] = {
    "REDRAW", "VIEWLABELS", "SELECTALL", "DESELECTALL", "COPYIMAGE BITMAP",
    "GRID",   "SNAP",       "ORTHO",     "OSNAP",       "HELP",
};

// The array is as long as the longest route, the seven drawing words. Shorter routes are filled up
// with empty views, which RouteOf must not match. An eighth word in a route needs a larger array.
struct RouteWords {
    FixedRoute route;
    std::string_view guard;
    std::array<std::string_view, 7> words;
};

// A route has one guard for all its words, so TEXT and CIRCLE depend on mnuDrawPoint just as POINT
// does. FixedRoute::None has no row.
constexpr RouteWords Routes[] = {
    {FixedRoute::Transform, "mnuEditMove", {"MOVE", "ROTATE", "SCALE", "MIRROR"}},
    {FixedRoute::DrawObject,
     "mnuDrawPoint",
     {"POINT", "LINE", "RECTANGLE", "POLYGON", "POLYLINE", "CIRCLE", "TEXT"}},
    {FixedRoute::DrawStructure, "mnuDrawPlate", {"PLATE", "BEAM", "COLUMN", "WALL"}},
};

} // namespace

// The span covers a table of static storage, so callers may keep it and the views in it as long as
// the program runs.
std::span<const std::string_view> CommandWords() {
    return Words;
}

std::span<const Alias> Aliases() {
    return AliasTable;
}

// Compares the whole line, not its first word: "ZI" becomes "ZOOM IN", while "Z IN" equals no
// abbreviation and comes back as it is. The result is not expanded a second time, so a full text
// in the table must not itself be an abbreviation.
std::string ExpandAlias(const std::string& line) {
    for (const auto& [abbreviation, full] : AliasTable)
        if (line == abbreviation) return std::string(full);
    return line;
}

FixedRoute RouteOf(std::string_view line) {
    for (const RouteWords& route : Routes)
        if (!line.empty() && std::ranges::find(route.words, line) != route.words.end())
            return route.route;
    return FixedRoute::None;
}

std::string_view GuardOf(FixedRoute route) {
    for (const RouteWords& entry : Routes)
        if (entry.route == route) return entry.guard;
    // Reached for FixedRoute::None; the caller gets an empty name, not that of a menu item.
    return {};
}

std::span<const CommandSpec> Commands() {
    return CommandTable;
}

const CommandSpec* FindCommand(std::string_view word) {
    // The search gives the first word not less than the one sought, which may be another word:
    // "ZOO" lands on ZOOM and is refused by the comparison below. A word after ZWCAD gives the
    // end, so the end is tested before the entry is read.
    const auto found = std::ranges::lower_bound(CommandTable, word, {}, &CommandSpec::word);
    return found != std::end(CommandTable) && found->word == word ? found : nullptr;
}

// "COPYIMAGE BITMAP" gives COPYIMAGE and BITMAP; further blanks stay in the argument. "ZOOM " has
// an argument that is empty, whereas "ZOOM" has none, and hasArgument tells the two apart. A
// leading blank gives an empty word. The views look into the text passed in, which must outlive
// the result.
CommandLine SplitLine(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, false, {}};
    return {line.substr(0, blank), true, line.substr(blank + 1)};
}

// An empty option matches no row and is Unknown, as is any other text outside the table.
ZoomOption ZoomOptionOf(std::string_view option) {
    for (const auto& [text, meaning] : ZoomWords)
        if (option == text) return meaning;
    return ZoomOption::Unknown;
}

bool AvailableDuringInput(std::string_view line) {
    // The whole line is compared, so "COPYIMAGE BITMAP" passes here but "COPYIMAGE" alone does
    // not, and "GRID 1" fails both this test and the one for ZOOM.
    if (std::ranges::find(DuringInput, line) != std::end(DuringInput)) return true;
    const CommandLine command = SplitLine(line);
    // ZOOM without an option is refused even though the word fits.
    if (command.word != "ZOOM" || !command.hasArgument) return false;
    const ZoomOption option = ZoomOptionOf(command.argument);
    // Window and Unknown are left out: "ZOOM IN" may run, "ZOOM W" may not.
    return option == ZoomOption::In || option == ZoomOption::Out || option == ZoomOption::Extents;
}

// For "ZOOM" the entry "ZOOM IN" has a blank at index 4, so the answer is true; for "ZO" the
// character at index 2 is O, so it is false.
bool GoesOnWithABlank(std::string_view text) {
    if (text.empty()) return false;
    // The size test comes first: it keeps the index inside the word and asks for at least one
    // character after the blank. "MESH S", six characters against four, just meets it.
    for (const std::string_view word : CommandWords())
        if (word.size() > text.size() + 1 && word.starts_with(text) && word[text.size()] == ' ')
            return true;
    return false;
}

// The text passes through QString as UTF-8, because a Cyrillic letter takes two bytes there and a
// byte-by-byte conversion would leave it unchanged.
std::string UpperCase(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

} // namespace quarnel::shell
