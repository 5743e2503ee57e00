// The folder of the user's own program files: what the programs write that
// would lie beside them on a writable installation (the report templates,
// the start colour scale). $XDG_DATA_HOME/quarnel, else
// $HOME/.local/share/quarnel.
#pragma once

#include "platform/TempFolder.h"

#include <string>

namespace quarnel::platform {

// The folder's name; empty when the environment names neither variable. The
// folder itself may not exist yet.
std::string UserDataFolder(const EnvironmentReader& environment);

} // namespace quarnel::platform
