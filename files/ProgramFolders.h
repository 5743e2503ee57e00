// The folders the program works in: its own (where kif, zup and the
// templates lie) and the user's private folder under the temporary folder
// (which platform/TempFolder finds).
#pragma once

#include <string>

namespace quarnel::files {

// The folder of the running program ("." when it cannot be found).
std::string ProgramFolder();

// The user's private folder under the temporary folder, made with mode 0700
// when missing. Raises a ProgramError (70) when the name is taken by anything
// but a folder of this user that no one else may enter.
std::string PrivateFolder(const std::string& temporaryFolder);

} // namespace quarnel::files
