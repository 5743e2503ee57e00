// The classes of every document, installed once by the first input of a
// harness, through the routine the main program starts with.
#pragma once

#include "apps/startup/DocumentClasses.h"
#include "support/ScriptedPrompter.h"

namespace quarnel::fuzz {

inline void InstallDocumentClassesOnce() {
    static quarnel::testing::ScriptedPrompter prompter; // answers Cancel, enters nothing
    static const bool installed = (startup::InstallDocumentClasses(prompter), true);
    (void)installed;
}

} // namespace quarnel::fuzz
