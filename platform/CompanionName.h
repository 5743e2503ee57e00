// The name of a companion file of a document, the one rule that the main
// program and the solvers share: the path with the first letter of its
// three-letter extension replaced by the companion's letter ("x.dra", 'p' ->
// "x.pra"; "x.d00", 'p' -> "x.p00").
//
// On Linux names are case-sensitive, so the new letter takes the case of the
// letter it replaces: "FRAME.DRA" gives "FRAME.PRA", "frame.dra" gives
// "frame.pra" (whatever the case of `letter`).
//
// Positions count characters (UTF-8). The rule relies on the path ending in
// a three-letter extension; a path of fewer than three characters, or one
// whose last three characters hold a "/" ("dir/ab"), has no companion
// (nullopt). Documents are named so that they always have one (see
// files/DocumentNames.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnel::platform {

std::optional<std::string> CompanionName(std::string_view path, char letter);

} // namespace quarnel::platform
