#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quarnel::platform {

// Reads one environment variable; nullopt when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const std::string& name)>;

// The names looked up for the folder of temporary files, in this order.
inline constexpr const char* TempFolderVariables[] = {"TMP", "TEMP", "TMPDIR"};

// The folder of temporary files: the first of TMP, TEMP and TMPDIR that names
// an existing folder, else the system's temporary folder when it exists, else
// an empty text. The value is returned as the environment spells it.
std::string FindTempFolder(const EnvironmentReader& environment, const std::string& systemFolder);

// This process's environment.
EnvironmentReader ProcessEnvironment();

// The system's own folder of temporary files.
std::string SystemTempFolder();

} // namespace quarnel::platform
