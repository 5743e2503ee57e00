#pragma once

#include <string>

namespace quarnel::solvers {

// The name of a companion file of the input deck: the first character of the
// extension of the file name (the text after the last "." of the last path
// component) replaced by `letter`, in the letter case of the character it
// replaces (frame.dra with "P" gives frame.pra, FRAME.DRA gives FRAME.PRA); a
// name ending in "." gets the letter appended as given. A file name without
// "." stops the run with "***** Heкopeктнo имe нa вxoдния фaйл!".
std::string SolverCompanionName(const std::string& name, char letter);

} // namespace quarnel::solvers
