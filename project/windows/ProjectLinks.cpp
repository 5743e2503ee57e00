/*
 * Wires a project window to its links generator and cases writer. Both get a hook that closes the
 * main window's document, and the writer stands as the store's generators for as long as this
 * object lives.
 */
#include "project/windows/ProjectLinks.h"

#include "project/windows/frmPirun.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

namespace quarnel::project {
namespace {

LinksGenerator::Hooks WindowHooks(frmPirun& window, shell::frmMain& main) {
    LinksGenerator::Hooks hooks;
    hooks.ReleaseDocuments = [&main] { return main.Document().CloseDocument(); };
    hooks.LinksChanged = [&window] { window.FillTableLinks(window.CurrentGroup); };
    return hooks;
}

} // namespace

ProjectLinks::ProjectLinks(frmPirun& window, shell::frmMain& main, platform::Prompter& prompter)
    : Links(window.Data(), window.Outlines, prompter, WindowHooks(window, main)), Cases(prompter),
      window_(window) {
    Cases.ReleaseDocuments = [&main] { return main.Document().CloseDocument(); };
    window_.Store().Generators = &Cases;
}

ProjectLinks::~ProjectLinks() {
    // Another object may have registered itself since, so the pointer is cleared only while it
    // still points here.
    if (window_.Store().Generators == &Cases) window_.Store().Generators = nullptr;
}

} // namespace quarnel::project
