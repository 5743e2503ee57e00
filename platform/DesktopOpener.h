// Opens a file with the desktop's program for its kind, through xdg-open with
// the file as its one argument (no shell is involved).
#pragma once

#include <functional>
#include <string>

namespace quarnel::platform {

// False when the desktop's opener could not be started. The opener itself
// ends with an error when the desktop has no program for the file or that
// program fails to start; `failed` (when given) then runs from the event
// loop.
bool OpenWithDesktop(const std::string& path, std::function<void()> failed = {});

} // namespace quarnel::platform
