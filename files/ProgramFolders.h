// The user's private folder under the temporary folder (which
// platform/TempFolder finds), where the run writes job.bat.
#pragma once

#include <string>

namespace quarnel::files {

// The user's private folder under the temporary folder, made with mode 0700
// when missing. Raises a ProgramError (70) when the name is taken by anything
// but a folder of this user that no one else may enter.
std::string PrivateFolder(const std::string& temporaryFolder);

// The folder made with mode 0700 when missing (its parent must exist), under
// the same rule as PrivateFolder; returns the folder.
std::string MakePrivateFolder(const std::string& folder);

} // namespace quarnel::files
