/*
 * Sets two callbacks of the shell's services, so that calling one with a document opens frmFloors
 * or frmLinks for it.
 */
#include "project/windows/LinkWindows.h"

#include "project/windows/frmFloors.h"
#include "project/windows/frmLinks.h"
#include "shell/ShellServices.h"

namespace quarnel::project {

void InstallLinkWindows(shell::ShellServices& services) {
    services.storeyLinks = [](shell::frmDocument& document) { frmFloors::Show(document); };
    services.groupLinks = [](shell::frmDocument& document) { frmLinks::Show(document); };
}

} // namespace quarnel::project
