// Plugs the table windows of this folder into the shell: the property tables
// window (one, reused), the joint table window, the load-case table, the
// combination table, the plate-type table and the beam-type and
// preliminary-section table.
#pragma once

namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::dialogs {

// Sets the shell's `propertyTables`, `jointTable`, `loadCases`,
// `loadCasesModal`, `combinations`, `plateTypes`, `beamTypes` and
// `preliminarySections`.
void InstallTableDialogs(shell::ShellServices& services);

} // namespace quarnel::dialogs
