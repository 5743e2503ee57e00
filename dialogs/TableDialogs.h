// Plugs the table windows of this folder into the shell: the property tables
// window (one, reused) and the joint table window.
#pragma once

namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::dialogs {

// Sets the shell's `propertyTables` and `jointTable`.
void InstallTableDialogs(shell::ShellServices& services);

} // namespace quarnel::dialogs
