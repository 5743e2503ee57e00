#pragma once

#include "solvers/common/ExchangeReader.h"

#include <fstream>
#include <string>

namespace quarnel::solvers::building {

// The files of a building run, named from the project file name by the
// solvers' one name rule (ReplaceExtensionFrom): the listing ".PVK" and, per
// VNK n (1 to 99), the exchange files ".V", ".K" and ".F" with the two-digit
// number: house.dvk gives house.pvk, house.v07, house.k07 and house.f07.
// A project name without extension stops the run.
std::string ListingName(const std::string& project);
std::string VlsFileName(const std::string& project, int vnk);
std::string VlsMatrixFileName(const std::string& project, int vnk); // the ".K" file
std::string VlsForcesFileName(const std::string& project, int vnk); // the ".F" file

// Opens an exchange file that kif wrote, for reading from its front. A
// missing file stops the run naming it, and so does every later read past
// its end or of a real that is NaN or infinite (naming the value and its
// place).
ExchangeReader OpenExchangeFile(const std::string& name);

// Opens the forces file of VNK n for writing, created when it does not exist:
// mode 2 appends to its content, any other mode replaces it. A file that
// cannot be opened stops the run.
std::ofstream OpenVlsForcesFile(const std::string& project, int vnk, int mode);

} // namespace quarnel::solvers::building
