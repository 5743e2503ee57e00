#pragma once

#include "shell/frmMain.h"
#include "shell/frmOutput.h"
#include "shell/ShellServices.h"
#include "support/ScriptedPrompter.h"

#include <QStringList>

#include <memory>

namespace quarnel::testing {

// A main window over a scripted prompter; the message list of its command
// window receives every message meanwhile.
struct ShellFixture {
    ScriptedPrompter prompter;
    std::unique_ptr<shell::frmMain> main;

    explicit ShellFixture(shell::ShellServices services = {}) {
        services.prompter = &prompter;
        main = std::make_unique<shell::frmMain>(std::move(services));
    }

    // The messages reported so far, oldest first, without their numbers.
    QStringList Messages() const {
        QStringList texts;
        const QStringList lines = main->Output().MessageLines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            texts << line->section(" - ", 1);
        return texts;
    }
};

} // namespace quarnel::testing
