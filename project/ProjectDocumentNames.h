// The names of a project's documents, all formed from the project file's
// name p.dvk (p the path without its three-letter extension, the dot kept):
//   the backup       p.bvk
//   the foundation   p.ds0
//   plate type N     p.dsN, N one hexadecimal digit 1 to F
//   VNK i            p.d0i for i up to 9, p.di for 10 to 99
// As every companion name of the program, each letter written in place of
// another keeps the case of the letter it replaces, a hexadecimal digit too:
// house.dvk gives house.bvk and house.dsa, HOUSE.DVK gives HOUSE.BVK and
// HOUSE.DSA.
//
// Failure rules: raises 5 for a number outside its range and for a path that
// does not end in "." and three letters or digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel::project {

enum class ProjectDocument { Backup, Foundation, Plate, Vls };

// Whether the path ends in "." and three letters or digits, so that the
// project's documents can be named from it.
bool HasProjectExtension(std::string_view project);

// The document of the kind; `number` is the plate type (1..15) or the VNK
// (1..99) and is not read for the backup and the foundation.
std::string ProjectDocumentName(std::string_view project, ProjectDocument kind,
                                std::int32_t number = 0);

// A companion of the project named by the letters after the dot: "lj1" gives
// house.lj1 of house.dvk and HOUSE.LJ1 of HOUSE.DVK, "v" house.v; letters
// after the third follow the case of the project's third ("lj12" gives
// house.lj12). Raises 5 for an empty extension, and as ProjectDocumentName.
std::string ProjectCompanionName(std::string_view project, std::string_view extension);

// The name a project is saved under when the user chose `chosen`: a name
// without an extension gets ".dvk", ".dvk" in any case stays; another
// extension is refused with the reason in `refusal` (nullopt).
std::optional<std::string> ProjectNameForSaveAs(const std::string& chosen, std::string& refusal);

} // namespace quarnel::project
