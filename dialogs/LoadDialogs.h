// Plugs the load windows of this folder into the shell.
#pragma once

namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::dialogs {

// Sets the shell's `jointLoads`, `pointLoads`, `lineLoads`,
// `temperatureLoads` and `plateLoads`.
void InstallLoadDialogs(shell::ShellServices& services);

} // namespace quarnel::dialogs
