// Plugs the link tables of a building frame into the shell: the storey
// links ("Етажи") and the group links ("Групови връзки").
#pragma once

namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::project {

// Sets the shell's `storeyLinks` and `groupLinks`.
void InstallLinkWindows(shell::ShellServices& services);

} // namespace quarnel::project
