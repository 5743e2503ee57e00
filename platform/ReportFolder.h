// The folder of the report templates that the main program fills in and the
// report composer edits.
//
// The templates that ship with the programs lie in the folder "report"
// beside the main program, which also holds the composer's program file.
// That folder is read-only once installed, so both programs keep the
// templates in the folder "report" of the user's data folder
// (platform/UserDataFolder). When that folder is first made, the
// shipped templates (*.rpt) are copied into it; afterwards it is the user's
// alone and is never filled again.
#pragma once

#include <string>

#include "platform/TempFolder.h"

namespace quarnel::platform {

// The name of the shipped folder beside the main program.
inline constexpr const char* ShippedReportFolderName = "report";

// The user's report folder, made and seeded from `shippedFolder` when
// missing. When it cannot be made (no home folder, no permission), the
// shipped folder itself.
std::string ReportFolder(const EnvironmentReader& environment, const std::string& shippedFolder);

} // namespace quarnel::platform
