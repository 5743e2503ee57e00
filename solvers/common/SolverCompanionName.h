#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnel::solvers {

// The name rule of every file a solver forms from another file's name: the
// "." that begins the extension of the file name (the last "." of the last
// path component) and the characters after it are written over by `ext`
// (".PVK", ".V07", ".K"), one character for one, the rest of the name staying
// as it was. Each letter written takes the case of the letter it replaces
// (house.dvk with ".PVK" gives house.pvk, HOUSE.DVK gives HOUSE.PVK); past the
// end of the extension the case of the last letter replaced, and over any
// other character the letter as given. A name whose file name has no "."
// has no extension: std::nullopt.
std::optional<std::string> ReplaceExtensionFrom(const std::string& name, std::string_view ext);

// The name of a companion file of the input deck: the first character of the
// extension of the file name replaced by `letter` (ReplaceExtensionFrom with
// "." and the letter: frame.dra with "P" gives frame.pra, FRAME.DRA gives
// FRAME.PRA); a name ending in "." gets the letter appended as given. A file
// name without "." stops the run with "***** Heкopeктнo имe нa вxoдния фaйл!".
std::string SolverCompanionName(const std::string& name, char letter);

} // namespace quarnel::solvers
