// Opens a file with the desktop's program for its kind, through the desktop
// services (no shell is involved).
#pragma once

#include <string>

namespace quarnel::platform {

// False when no program could open it.
bool OpenWithDesktop(const std::string& path);

} // namespace quarnel::platform
