#pragma once

#include <string>

namespace quarnel::platform {

// The folder of the running program, where the programs and the files that
// ship beside them lie; "." when it cannot be found.
std::string ProgramFolder();

} // namespace quarnel::platform
