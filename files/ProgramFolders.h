// The folders the program works in: its own (where kif, zup and the
// templates lie), the temporary folder and the user's private folder in it.
#pragma once

#include <string>

namespace quarnel::files {

// The folder of the running program ("." when it cannot be found).
std::string ProgramFolder();

// The temporary folder: TMP, else TEMP, else TMPDIR, else the system's; the
// first that names an existing folder. Empty when none does.
std::string TemporaryFolder();

// The user's private folder under the temporary folder, made with mode 0700
// when missing. Raises a ProgramError (70) when the name is taken by anything
// but a folder of this user that no one else may enter.
std::string PrivateFolder(const std::string& temporaryFolder);

} // namespace quarnel::files
