// Plugs the selection dialogs of this folder into the shell: the candidate
// picker of an ambiguous click, the selection by list and the
// match-properties dialog.
#pragma once

namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::dialogs {

// Sets the shell's `candidatePicker`, `selectionList` and
// `matchProperties`.
void InstallSelectionDialogs(shell::ShellServices& services);

} // namespace quarnel::dialogs
