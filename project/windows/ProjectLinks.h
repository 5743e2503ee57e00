#pragma once

// The links of a project window's VNK frames: the links generator of the
// window's "Генератор на &връзки", and the writing of the project's cases
// into the frame documents when a project with changed cases is saved. Both
// close the main window's document first, with its question, so that no
// VNK document is open while it is rewritten.

#include "platform/Prompter.h"
#include "project/LinksGenerator.h"
#include "project/VLSCasesWriter.h"
#include "shell/frmMain.h"

namespace quarnel::project {

class frmPirun;

class ProjectLinks {
public:
    // Sets itself as the store's generators; the window outlives it.
    ProjectLinks(frmPirun& window, shell::frmMain& main, platform::Prompter& prompter);
    // The store's generators gone with it.
    ~ProjectLinks();

    LinksGenerator Links;
    VLSCasesWriter Cases;

private:
    frmPirun& window_;
};

} // namespace quarnel::project
