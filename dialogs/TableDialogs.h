// Plugs the table windows of this folder into the shell: the property tables
// window (one, reused), the joint table window, the load-case table and the
// combination table.
#pragma once

namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::dialogs {

// Sets the shell's `propertyTables`, `jointTable`, `loadCases`,
// `loadCasesModal` and `combinations`.
void InstallTableDialogs(shell::ShellServices& services);

} // namespace quarnel::dialogs
