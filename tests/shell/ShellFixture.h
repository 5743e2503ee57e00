#pragma once

#include "drawing/windows/LayerView.h"
#include "shell/CommandProtocol.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmOutput.h"
#include "shell/ShellServices.h"
#include "support/ScriptedPrompter.h"

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace quarnel::testing {

// A main window over a scripted prompter, with the program's drawing layers;
// the message list of its command window receives every message meanwhile.
struct ShellFixture {
    ScriptedPrompter prompter;
    std::unique_ptr<shell::frmMain> main;

    explicit ShellFixture(shell::ShellServices services = {}) {
        services.prompter = &prompter;
        drawing::InstallDrawingLayers(services);
        main = std::make_unique<shell::frmMain>(std::move(services));
    }

    // The lines that reached a command handler or a fixed route's tool, as
    // word(argument) and route(line), once RecordAllCommands has run.
    std::vector<std::string> calls;

    // Gives every command word and every fixed route a handler that records
    // its call, so that the whole command table is available: the menus and
    // toolbars then follow their stage and lock rules alone.
    void RecordAllCommands() {
        shell::frmDocument& document = main->Document();
        for (const shell::CommandSpec& command : shell::Commands()) {
            const std::string word(command.word);
            document.RegisterCommand(word, [this, word](const std::string& argument) {
                calls.push_back(word + "(" + argument + ")");
            });
        }
        for (const auto route : {shell::FixedRoute::Transform, shell::FixedRoute::DrawObject,
                                 shell::FixedRoute::DrawStructure})
            document.RegisterRoute(
                route, [this](const std::string& line) { calls.push_back("route(" + line + ")"); });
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
